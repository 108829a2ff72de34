#pragma once

#include "platform/usb.h"

namespace velbrin {

// Every model has the same ids; only the product string and the firmware tell them apart.
inline constexpr std::uint16_t PHONE_VENDOR_ID = 0x2E4A;
inline constexpr std::uint16_t PHONE_PRODUCT_ID = 0xC7D3;
inline constexpr const char* PHONE_NAME = "VOIP USB Phone";
inline constexpr const char* PHONE_NAME_PADDED = "VOIP USB Phone           ";

inline constexpr std::uint16_t ANY_USB_ID = 0xFFFF;

class xUSBPhoneFinder {
public:
    // The first device with these ids whose product string begins with the name. A null or empty name
    // matches without a look at the string.
    static std::optional<UsbDeviceInfo> LockUSBPhone(std::uint16_t wProduct, std::uint16_t wVendor,
                                                     const char* szName);
};

}  // namespace velbrin
