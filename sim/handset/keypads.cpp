#include "sim/handset/keypads.h"

namespace velbrin::sim {
namespace {

constexpr std::string_view DIGIT_NAMES = "123456789*0#";
using Digits = std::array<std::uint8_t, DIGIT_NAMES.size()>;

constexpr Digits GRID_DIGITS = {0x00, 0x01, 0x02, 0x10, 0x11, 0x12, 0x20, 0x21, 0x22, 0x30, 0x31, 0x32};
constexpr Digits Q50H_DIGITS = {0x00, 0x01, 0x02, 0x05, 0x06, 0x07, 0x0A, 0x0B, 0x0C, 0x0F, 0x10, 0x11};
constexpr Digits K19_DIGITS = {0x21, 0x11, 0x01, 0x22, 0x12, 0x02, 0x23, 0x13, 0x03, 0x24, 0x14, 0x04};
constexpr Digits L93_DIGITS = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0B, 0x00, 0x0C};

constexpr Key Q50S_KEYS[] = {
    {"SEND", 0x03}, {"OUT", 0x04},  {"END", 0x13},      {"VOIP", 0x14},   {"IN", 0x23},   {"DOWN", 0x24},
    {"UP", 0x33},   {"MUTE", 0x41}, {"VOL_DOWN", 0x42}, {"VOL_UP", 0x43}, {"RING", 0x44},
};
constexpr Key EARLY_Q50H_KEYS[] = {
    {"SEND", 0x03}, {"OUT", 0x04}, {"END", 0x08}, {"VOIP", 0x09}, {"IN", 0x0D}, {"DOWN", 0x0E}, {"UP", 0x12},
};
constexpr Key LATE_Q50H_KEYS[] = {
    {"SEND", 0x03}, {"RING", 0x04}, {"END", 0x08}, {"VOIP", 0x09},
    {"IN", 0x0D},   {"DOWN", 0x0E}, {"UP", 0x12},  {"MUTE", 0x13},
};
// A second send key, 0x25, is left to RawKeyDown.
constexpr Key EARLY_K19_KEYS[] = {
    {"SEND", 0x00},     {"SWITCH", 0x05},   {"CALLS", 0x10},    {"RELEASE", 0x15},
    {"HANDFREE", 0x20}, {"DOWN", 0x30},     {"VOL_UP", 0x31},   {"UP", 0x32},
    {"VOIP", 0x33},     {"CONTACTS", 0x34}, {"VOL_DOWN", 0x40}, {"REDIAL", 0x44},
};
// The key 0x10 has no name.
constexpr Key LATE_K19_KEYS[] = {
    {"VOL_DOWN", 0x00}, {"MUTE", 0x05}, {"HOLD", 0x15},   {"HANDFREE", 0x20}, {"RING", 0x25}, {"DOWN", 0x30},
    {"CALLS", 0x31},    {"UP", 0x32},   {"VOL_UP", 0x33}, {"CONTACTS", 0x34}, {"VOIP", 0x40}, {"SEND", 0x44},
};
constexpr Key DOT_KEYS[] = {
    {"SEND", 0x03}, {"RING", 0x04}, {"END", 0x13},  {"CONTACTS", 0x14}, {"SWITCH", 0x23},
    {"DOWN", 0x24}, {"UP", 0x33},   {"VOIP", 0x34}, {"CALLS", 0x35},    {"HANDFREE", 0x55},
};

constexpr std::uint16_t FIRST_LATE_Q50H = 0x1100;
constexpr std::uint16_t FIRST_LATE_K19 = 0x330;

std::vector<Key> Keypad(const Digits& digits, std::span<const Key> functionKeys = {})
{
    std::vector<Key> keys;
    for (std::size_t i = 0; i < digits.size(); ++i)
        keys.push_back({DIGIT_NAMES.substr(i, 1), digits[i]});
    keys.insert(keys.end(), functionKeys.begin(), functionKeys.end());
    return keys;
}

}  // namespace

std::vector<Key> KeypadOf(Model model, std::uint16_t wFirmware)
{
    switch (model) {
    case Model::Q50s: return Keypad(GRID_DIGITS, Q50S_KEYS);
    case Model::Q50H:
        return wFirmware < FIRST_LATE_Q50H ? Keypad(Q50H_DIGITS, EARLY_Q50H_KEYS)
                                           : Keypad(Q50H_DIGITS, LATE_Q50H_KEYS);
    case Model::K19:
        return wFirmware < FIRST_LATE_K19 ? Keypad(K19_DIGITS, EARLY_K19_KEYS)
                                          : Keypad(K19_DIGITS, LATE_K19_KEYS);
    case Model::L93: return Keypad(L93_DIGITS);
    default: return Keypad(GRID_DIGITS, DOT_KEYS);
    }
}

}  // namespace velbrin::sim
