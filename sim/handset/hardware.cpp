#include "sim/handset/hardware.h"

#include "sim/handset/keypads.h"

#include <algorithm>
#include <cctype>

namespace velbrin::sim {
namespace {

struct ModelInfo {
    Model model;
    std::string_view name;
    std::uint16_t wDefaultFirmware;
};

constexpr ModelInfo MODELS[] = {
    {Model::Q50s, "Q50s", 0x150}, {Model::Q50H, "Q50H", 0x1000}, {Model::K19, "K19", 0x330},
    {Model::L93, "L93", 0x520},   {Model::M57, "M57", 0xA50},    {Model::V72, "V72", 0xAB0},
};

constexpr std::string_view SHORT_NAME = "VOIP USB Phone";
constexpr std::string_view PADDED_NAME = "VOIP USB Phone           ";

constexpr AudioUnits COMMON_AUDIO = {.wControl = 0x0201, .wSpeaker = 0x0600, .wMicrophone = 0x0500};
constexpr AudioUnits Q50H_AUDIO = {.wControl = 0x0200, .wSpeaker = 0x0200, .wMicrophone = 0x0600};

using enum Command;

constexpr Opcode Q50S_OPCODES[] = {
    {0x02, ToneData}, {0x03, Ring},       {0x04, ScreenWrite}, {0x05, Lamp},     {0x11, RingMode},
    {0x80, KeyIndex}, {0x81, KeyAtIndex}, {0x87, Version},     {0x8E, Identity},
};
constexpr Opcode Q50H_OPCODES[] = {
    {0x02, ToneData}, {0x03, Ring},    {0x04, ScreenWrite}, {0x05, Lamp},
    {0x11, RingMode}, {0x87, Version}, {0x8E, Identity},
};
constexpr Opcode K19_OPCODES[] = {
    {0x04, ScreenWrite}, {0x09, DialTone},   {0x0C, Speaker}, {0x12, Lamp},
    {0x80, KeyIndex},    {0x81, KeyAtIndex}, {0x87, Version}, {0x8B, HookStatus},
};
constexpr Opcode L93_OPCODES[] = {
    {0x01, Bell},     {0x05, LinePath},   {0x07, RefusePSTN}, {0x09, DialTone},  {0x0E, PSTNRelay},
    {0x80, KeyIndex}, {0x81, KeyAtIndex}, {0x87, Version},    {0x8D, BoxStatus},
};
constexpr Opcode DOT_OPCODES[] = {
    {0x02, ToneData},   {0x03, Ring},     {0x04, ScreenWrite}, {0x05, Lamp},        {0x06, SetChannelAndBase},
    {0x07, SetChannel}, {0x11, RingMode}, {0x13, Speaker},     {0x14, SpeakerLamp}, {0x85, DockStatus},
    {0x86, GetChannel}, {0x87, Version},  {0x88, Battery},
};

const ModelInfo& InfoOf(Model model)
{
    return *std::ranges::find(MODELS, model, &ModelInfo::model);
}

}  // namespace

std::optional<Model> ModelNamed(std::string_view name)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    for (const ModelInfo& info : MODELS) {
        if (std::ranges::equal(info.name, name, {}, lower, lower))
            return info.model;
    }
    return {};
}

std::string_view NameOf(Model model)
{
    return InfoOf(model).name;
}

std::uint16_t DefaultFirmware(Model model)
{
    return InfoOf(model).wDefaultFirmware;
}

std::size_t BytesOf(Glass glass)
{
    switch (glass) {
    case Glass::SevenSegment: return 24;
    case Glass::FourteenSegment: return 26;
    case Glass::Dots: return 624;
    default: return 0;
    }
}

Hardware HardwareOf(Model model, std::uint16_t wFirmware)
{
    Hardware hardware = {.product = PADDED_NAME,
                         .nPacketSize = 16,
                         .nReportSize = 16,
                         .bPolled = true,
                         .glass = Glass::SevenSegment,
                         .audio = COMMON_AUDIO,
                         .opcodes = {},
                         .keys = KeypadOf(model, wFirmware)};
    switch (model) {
    case Model::Q50s:
        hardware.opcodes = Q50S_OPCODES;
        if (wFirmware >= 0x1C0 && wFirmware <= 0x1CF)
            hardware.glass = Glass::FourteenSegment;
        break;
    case Model::Q50H:
        hardware.opcodes = Q50H_OPCODES;
        hardware.product = SHORT_NAME;
        hardware.nPacketSize = hardware.nReportSize = 8;
        hardware.bPolled = false;
        hardware.audio = Q50H_AUDIO;
        break;
    case Model::K19: hardware.opcodes = K19_OPCODES; break;
    case Model::L93:
        hardware.opcodes = L93_OPCODES;
        hardware.glass = Glass::None;
        break;
    case Model::M57:
    case Model::V72:
        hardware.opcodes = DOT_OPCODES;
        hardware.nPacketSize = 64;
        hardware.bPolled = false;
        hardware.bCordless = wFirmware >= 0xAB0 && wFirmware <= 0xAFF;
        hardware.glass = Glass::Dots;
        break;
    }
    return hardware;
}

}  // namespace velbrin::sim
