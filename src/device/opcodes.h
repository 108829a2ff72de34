// Byte 0 of a packet. An answer has the opcode of its command.
#pragma once

#include <cstdint>

namespace velbrin {

inline constexpr std::uint8_t USBTEL_OP_BOX_RING = 0x01;
inline constexpr std::uint8_t USBTEL_OP_TONE_DATA = 0x02;  // tones, or the index of a stored ring
inline constexpr std::uint8_t USBTEL_OP_RING = 0x03;       // how often to play them; 0 stops
inline constexpr std::uint8_t USBTEL_OP_SCREEN_WRITE = 0x04;
inline constexpr std::uint8_t USBTEL_OP_LED = 0x05;
inline constexpr std::uint8_t USBTEL_OP_SET_CHANNEL_FULL = 0x06;
inline constexpr std::uint8_t USBTEL_OP_SET_CHANNEL = 0x07;
inline constexpr std::uint8_t USBTEL_OP_DIAL_TONE = 0x09;
inline constexpr std::uint8_t USBTEL_OP_SPEAKER = 0x0C;
inline constexpr std::uint8_t USBTEL_OP_BOX_PSTN_RELAY = 0x0E;
inline constexpr std::uint8_t USBTEL_OP_RING_MODE = 0x11;
inline constexpr std::uint8_t USBTEL_OP_BACKLIGHT = 0x12;
inline constexpr std::uint8_t USBTEL_OP_HANDFREE = 0x13;
inline constexpr std::uint8_t USBTEL_OP_SPEAKER_LAMP = 0x14;
inline constexpr std::uint8_t USBTEL_OP_CHANNEL_REQUEST = 0x27;  // only from the device
inline constexpr std::uint8_t USBTEL_OP_KEY_INDEX = 0x80;
inline constexpr std::uint8_t USBTEL_OP_READ_KEY = 0x81;
inline constexpr std::uint8_t USBTEL_OP_DOCK = 0x85;
inline constexpr std::uint8_t USBTEL_OP_GET_CHANNEL = 0x86;
inline constexpr std::uint8_t USBTEL_OP_GET_VERSION = 0x87;
inline constexpr std::uint8_t USBTEL_OP_GET_BATTERY = 0x88;
inline constexpr std::uint8_t USBTEL_OP_HOOK_STATUS = 0x8B;
inline constexpr std::uint8_t USBTEL_OP_BOX_STATUS = 0x8D;
inline constexpr std::uint8_t USBTEL_OP_READ_ID = 0x8E;

// The gateway box gives two opcodes a meaning of its own.
inline constexpr std::uint8_t USBTEL_OP_BOX_LINE_PATH = USBTEL_OP_LED;
inline constexpr std::uint8_t USBTEL_OP_BOX_REFUSE_PSTN = USBTEL_OP_SET_CHANNEL;

}  // namespace velbrin
