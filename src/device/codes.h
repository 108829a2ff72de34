// The numbers that the device layer shares with its users: commands, events and keys.
#pragma once

#include "foundation/message.h"

namespace velbrin {

// Commands for DeviceControl, with their p1 and p2. Times are milliseconds. A command that the device does
// not take returns 0, and so does one that has nothing to report.
inline constexpr unsigned CMD_DEV_FIRST = 0x500;
inline constexpr unsigned CMD_DEV_OPEN_DEVICE = 0x501;   // owner uCWindow*, FAMILY_ mask; gives the handle
inline constexpr unsigned CMD_DEV_CLOSE_DEVICE = 0x503;  // gives 1
inline constexpr unsigned CMD_DEV_GET_VERSION = 0x504;   // gives the firmware version
inline constexpr unsigned CMD_DEV_GET_INFO = 0x505;      // char[1024] or 0 for the audio output, input name
inline constexpr unsigned CMD_DEV_SET_VOLUME = 0x506;    // speaker, microphone; 16 bits or PARAM_UNCHANGED
inline constexpr unsigned CMD_DEV_GET_SERIAL = 0x507;    // char[SERIAL_SIZE]
inline constexpr unsigned CMD_DEV_SET_ICONS = 0x509;     // ICON_ bits
inline constexpr unsigned CMD_DEV_DRAW_SCREEN = 0x50A;   // LCD_TYPE, its data; or a dot image, its size
inline constexpr unsigned CMD_DEV_REDRAW_SCREEN = 0x50B;
inline constexpr unsigned CMD_DEV_DIAL_TONE = 0x50C;         // a DIAL_TONE_ value
inline constexpr unsigned CMD_DEV_KEY_TONE = 0x50D;          // no device takes it
inline constexpr unsigned CMD_DEV_RING = 0x510;              // repeat period, 0 stops
inline constexpr unsigned CMD_DEV_SELECT_RING = 0x511;       // ring code, whether to play it once
inline constexpr unsigned CMD_DEV_BEEP = 0x512;              // Hz | duration << 16, count | pause << 16
inline constexpr unsigned CMD_DEV_RING_MELODY = 0x513;       // ring time, 0 stops; no device takes it
inline constexpr unsigned CMD_DEV_SELECT_MELODY = 0x514;     // index, whether to play it; no device takes it
inline constexpr unsigned CMD_DEV_BOX_RING_CADENCE = 0x516;  // on time, off time; a zero stops
inline constexpr unsigned CMD_DEV_BOX_RING = 0x517;          // on
inline constexpr unsigned CMD_DEV_BACKLIGHT = 0x518;         // on
inline constexpr unsigned CMD_DEV_BACKLIGHT_TIMED = 0x519;   // on, time until it is toggled back
inline constexpr unsigned CMD_DEV_LED_BLINK = 0x51A;         // on time, off time
inline constexpr unsigned CMD_DEV_SET_SPEAKER = 0x51D;       // on
inline constexpr unsigned CMD_DEV_BOX_LINE_PATH = 0x51E;     // switch A (PSTN) on, switch B (VoIP) on
inline constexpr unsigned CMD_DEV_BOX_PSTN_RELAY = 0x520;    // on
inline constexpr unsigned CMD_DEV_BOX_REFUSE_PSTN = 0x526;   // on
inline constexpr unsigned CMD_DEV_GET_BATTERY = 0x52B;       // gives the level, 0 to 5
inline constexpr unsigned CMD_DEV_SET_CHANNEL = 0x52C;       // 16-bit value or PARAM_UNCHANGED, address
inline constexpr unsigned CMD_DEV_GET_CHANNEL = 0x52D;       // int* or 0 for the value, for the address
inline constexpr unsigned CMD_DEV_LAST = 0x52E;

constexpr bool IsDeviceCommand(unsigned uMsg)
{
    return uMsg >= CMD_DEV_FIRST && uMsg <= CMD_DEV_LAST;
}

inline constexpr WPARAM PARAM_UNCHANGED = 0xFFFFFFFF;

inline constexpr int AUDIO_NAME_SIZE = 1024;
inline constexpr int SERIAL_SIZE = 22;

inline constexpr unsigned FAMILY_Q50 = 0x01;  // only as the whole mask
inline constexpr unsigned FAMILY_K19 = 0x02;
inline constexpr unsigned FAMILY_L93 = 0x08;
inline constexpr unsigned FAMILY_DOT = 0x20;

// Both ends belong to the range.
struct FirmwareRange {
    std::uint16_t wFirst;
    std::uint16_t wLast;

    constexpr bool Contains(unsigned nVersion) const { return nVersion >= wFirst && nVersion <= wLast; }
};

// The Q50s whose glass has ten text positions and the status icons.
inline constexpr FirmwareRange FIRMWARE_ICON_GLASS{0x1C0, 0x1CF};

inline constexpr unsigned ICON_SKYPE_ONLINE = 1;
inline constexpr unsigned ICON_SKYPE_OFFLINE = 2;
inline constexpr unsigned ICON_USER_ONLINE = 4;
inline constexpr unsigned ICON_USER_OFFLINE = 8;

inline constexpr unsigned DIAL_TONE_OFF = 1;
inline constexpr unsigned DIAL_TONE_ON = 2;
inline constexpr unsigned DIAL_TONE_MESSAGE = 5;  // silence on every device

// What a segment screen paints.
enum LCD_TYPE : unsigned {
    LCD_TYPE_CLOCK,
    LCD_TYPE_CURSOR,
    LCD_TYPE_TEXT_RIGHT,   // data: the text
    LCD_TYPE_TEXT_LEFT,    // data: the text
    LCD_TYPE_TEXT_CENTER,  // data: the text
    LCD_TYPE_TALK_TIME,    // data: the milliseconds that have already passed
    LCD_TYPE_ANIM_RIGHT,
    LCD_TYPE_ANIM_LEFT,
    LCD_TYPE_FORMAT,  // data: lines of "key=value" mark-up
};

// A dot image is 6 pages of 104 columns; bit n of a byte is the dot in row 8 * page + n.
inline constexpr int DOT_SCREEN_WIDTH = 104;
inline constexpr int DOT_SCREEN_HEIGHT = 48;
inline constexpr int DOT_IMAGE_SIZE = DOT_SCREEN_WIDTH * DOT_SCREEN_HEIGHT / 8;

// Events that a device posts to its owner, with their wParam and lParam.
inline constexpr unsigned WM_DEVICE_FIRST = 0x52F;
inline constexpr unsigned WM_DEVICE_LOSE = 0x530;
inline constexpr unsigned WM_DEVICE_DIGIT_KEY = 0x531;     // the character, a KeyAction
inline constexpr unsigned WM_DEVICE_FUNC_KEY = 0x532;      // the KEY_ code, a KeyAction
inline constexpr unsigned WM_DEVICE_HANDFREE_KEY = 0x533;  // KEY_HANDFREE, a KeyAction
inline constexpr unsigned WM_DEVICE_HOOK = 0x534;          // lifted
inline constexpr unsigned WM_DEVICE_PSTN_RING = 0x537;     // the telephone line rings
inline constexpr unsigned WM_DEVICE_LINE_DIGIT = 0x539;    // a character dialled on the line, KEY_PRESSED
inline constexpr unsigned WM_DEVICE_DOCK = 0x53A;          // the handset sits in its base
inline constexpr unsigned WM_DEVICE_CHANNEL_REQUEST = 0x53B;
inline constexpr unsigned WM_DEVICE_LAST = 0x53C;

constexpr bool IsDeviceEvent(unsigned uMsg)
{
    return uMsg >= WM_DEVICE_FIRST && uMsg <= WM_DEVICE_LAST;
}

constexpr bool IsKeyEvent(unsigned uMsg)
{
    return uMsg == WM_DEVICE_DIGIT_KEY || uMsg == WM_DEVICE_FUNC_KEY || uMsg == WM_DEVICE_HANDFREE_KEY;
}

enum KeyAction : unsigned {
    KEY_RELEASED,
    KEY_PRESSED,
    KEY_REPEATED,  // never from a device: a phone posts it to itself
};

// Function keys. A value below FIRST_FUNCTION_KEY is a digit key: '0' to '9', '*' or '#'.
inline constexpr unsigned char FIRST_FUNCTION_KEY = 0x80;
inline constexpr unsigned char KEY_IN = 0x81;
inline constexpr unsigned char KEY_OUT = 0x82;
inline constexpr unsigned char KEY_UP = 0x83;
inline constexpr unsigned char KEY_DOWN = 0x84;
inline constexpr unsigned char KEY_VOIP = 0x85;
inline constexpr unsigned char KEY_MUTE = 0x86;
inline constexpr unsigned char KEY_SEND = 0x87;
inline constexpr unsigned char KEY_END = 0x88;
inline constexpr unsigned char KEY_SWITCH = 0x8B;
inline constexpr unsigned char KEY_RELEASE = 0x8D;
inline constexpr unsigned char KEY_HANDFREE = 0x8E;
inline constexpr unsigned char KEY_REDIAL = 0x91;
inline constexpr unsigned char KEY_VOL_UP = 0x94;
inline constexpr unsigned char KEY_VOL_DOWN = 0x95;
inline constexpr unsigned char KEY_CONTACTS = 0x96;
inline constexpr unsigned char KEY_CALLS = 0x97;
inline constexpr unsigned char KEY_HOLD = 0x99;
inline constexpr unsigned char KEY_RING = 0x9A;

}  // namespace velbrin
