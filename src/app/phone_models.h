#pragma once

#include "logic/logic_phone.h"
#include "logic/phone_host.h"

#include <memory>
#include <span>

namespace velbrin {

struct PhoneModel {
    std::unique_ptr<LogicPhone> (*Create)(PhoneHost& host);
    unsigned nFamilyMask;
    std::span<const FirmwareRange> firmware;
};

// In the order in which they are tried.
std::span<const PhoneModel> PhoneModels();

enum class AudioPath { Speaker, Microphone };

// What a handset with this firmware takes for a volume of 0 to 100. A volume outside that range is limited
// to it first.
std::uint16_t DeviceVolume(std::uint16_t wVersion, AudioPath path, int nVolume);

bool IsInRanges(std::span<const FirmwareRange> ranges, std::uint16_t wVersion);

}  // namespace velbrin
