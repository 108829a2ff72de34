#include "app/phone_models.h"

#include "logic/dot/m57_phone.h"
#include "logic/dot/v72/v72_phone.h"
#include "logic/k19/k19_phone.h"
#include "logic/l93/l93_phone.h"
#include "logic/q50/q50_phone.h"

namespace velbrin {
namespace {

template <class Phone>
std::unique_ptr<LogicPhone> Create(PhoneHost& host)
{
    return std::make_unique<Phone>(host);
}

constexpr FirmwareRange Q50S_FIRMWARE[] = {{0x100, 0x1AF}, FIRMWARE_ICON_GLASS};
constexpr FirmwareRange Q50H_FIRMWARE[] = {{0x1000, 0x111F}};
constexpr FirmwareRange L93_FIRMWARE[] = {{0x520, 0x58F}};
constexpr FirmwareRange K19_FIRMWARE[] = {{0x200, 0x2FF}, {0x330, 0x4FF}};
constexpr FirmwareRange M57_FIRMWARE[] = {{0xA00, 0xAAF}, {0x1120, 0x113F}};
constexpr FirmwareRange V72_FIRMWARE[] = {{0xAB0, 0xAFF}};

constexpr unsigned FAMILY_GATEWAYS = FAMILY_L93 | 0x10;  // no driver answers to the second bit

constexpr PhoneModel MODELS[] = {
    {Create<Q50_Phone>, FAMILY_Q50, Q50S_FIRMWARE},      //
    {Create<Q50_Phone>, FAMILY_Q50, Q50H_FIRMWARE},      //
    {Create<L93_Phone>, FAMILY_GATEWAYS, L93_FIRMWARE},  //
    {Create<K19_Phone>, FAMILY_K19, K19_FIRMWARE},       //
    {Create<M57_Phone>, FAMILY_DOT, M57_FIRMWARE},       //
    {Create<V72_Phone>, FAMILY_DOT, V72_FIRMWARE},
};

// The device value for volume 0, and how much more it is for 100.
struct VolumeScale {
    int nLowest;
    int nSpan;
};

constexpr VolumeScale Q50H_SPEAKER{-1024, 2560};
constexpr VolumeScale Q50H_MICROPHONE{256, 3584};
constexpr VolumeScale FULL_SCALE{-32768, 65535};
constexpr VolumeScale USUAL_SCALE{0, 4080};

constexpr FirmwareRange FULL_SCALE_FIRMWARE[] = {
    {0x100, 0x169}, {0x230, 0x235}, {0x520, 0x551}, {0x570, 0x579}, {0xA80, 0xA80}};

VolumeScale ScaleOf(std::uint16_t wVersion, AudioPath path)
{
    if (IsInRanges(Q50H_FIRMWARE, wVersion))
        return path == AudioPath::Speaker ? Q50H_SPEAKER : Q50H_MICROPHONE;
    return IsInRanges(FULL_SCALE_FIRMWARE, wVersion) ? FULL_SCALE : USUAL_SCALE;
}

}  // namespace

std::span<const PhoneModel> PhoneModels()
{
    return MODELS;
}

std::uint16_t DeviceVolume(std::uint16_t wVersion, AudioPath path, int nVolume)
{
    const VolumeScale scale = ScaleOf(wVersion, path);
    return static_cast<std::uint16_t>(std::clamp(nVolume, 0, 100) * scale.nSpan / 100 + scale.nLowest);
}

bool IsInRanges(std::span<const FirmwareRange> ranges, std::uint16_t wVersion)
{
    return std::any_of(ranges.begin(), ranges.end(),
                       [=](FirmwareRange range) { return range.Contains(wVersion); });
}

}  // namespace velbrin
