// The address of the radio channel between the handset and its base.
#pragma once

#include "logic/logic_phone.h"
#include "logic/phone_host.h"

namespace velbrin {

void SeedChannelDraw();

// Gives the base a random address from the settings' range, other than the one it has. Where the range has no
// other, nothing is sent.
void ChangeChannel(const LogicPhone& phone, const PhoneSettings& settings);

}  // namespace velbrin
