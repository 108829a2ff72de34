// Each driver is a unit of its own, and a row in the device manager's table.
#pragma once

#include "device/base_phone.h"

#include <memory>

namespace velbrin {

std::unique_ptr<_BasePhone> CreateDevice_Q50s();
std::unique_ptr<_BasePhone> CreateDevice_Q50H();
std::unique_ptr<_BasePhone> CreateDevice_M57H();
std::unique_ptr<_BasePhone> CreateDevice_K19s();
std::unique_ptr<_BasePhone> CreateDevice_L93();
std::unique_ptr<_BasePhone> CreateDevice_G38();

}  // namespace velbrin
