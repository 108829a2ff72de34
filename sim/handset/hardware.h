// What differs from one kind of handset to the next.
#pragma once

#include "sim/handset/handset.h"

namespace velbrin::sim {

inline constexpr std::uint16_t HANDSET_VENDOR = 0x2E4A;
inline constexpr std::uint16_t HANDSET_PRODUCT = 0xC7D3;
inline constexpr std::uint16_t HANDSET_USAGE_PAGE = 0x0B;
inline constexpr std::uint16_t HANDSET_USAGE = 1;
inline constexpr std::string_view HANDSET_MANUFACTURER = "Velbrin simulation";

enum class Glass { None, SevenSegment, FourteenSegment, Dots };

// The size of the display's memory.
std::size_t BytesOf(Glass glass);

// What an opcode means; the same number means different things to different hardware.
enum class Command {
    // Queries, which are always answered.
    Version,
    Identity,
    KeyIndex,
    KeyAtIndex,
    HookStatus,
    BoxStatus,
    DockStatus,
    Battery,
    GetChannel,
    // Orders, which only polled hardware echoes.
    ScreenWrite,
    Lamp,
    SpeakerLamp,
    Speaker,
    DialTone,
    RingMode,
    ToneData,
    Ring,
    Bell,
    LinePath,
    PSTNRelay,
    RefusePSTN,
    SetChannel,
    SetChannelAndBase,
};

struct Opcode {
    std::uint8_t nCode;
    Command command;
};

struct Key {
    std::string_view name;
    std::uint8_t nRaw;
};

// The volume controls of the audio function, as a request addresses them.
struct AudioUnits {
    std::uint16_t wControl;
    std::uint16_t wSpeaker;
    std::uint16_t wMicrophone;
};

struct Hardware {
    std::string_view product;
    std::size_t nPacketSize = 0;  // from the host
    std::size_t nReportSize = 0;  // to the host
    bool bPolled = false;         // keeps its keys in a ring and echoes orders; the others push keys
    bool bCordless = false;       // has a base and stored rings
    Glass glass = Glass::None;
    AudioUnits audio{};
    std::span<const Opcode> opcodes;
    std::vector<Key> keys;
};

Hardware HardwareOf(Model model, std::uint16_t wFirmware);

}  // namespace velbrin::sim
