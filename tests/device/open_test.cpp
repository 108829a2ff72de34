#include "tests/device/device_bench.h"

namespace velbrin::test {
namespace {

TEST(DeviceOpen, EachDriverTakesItsOwnFirmwareAndNoOther)
{
    const struct {
        Model model;
        std::vector<std::uint16_t> accepted;
        std::vector<std::uint16_t> refused;
    } cases[] = {
        {Model::Q50s, {0x100, 0x1AF, 0x1C0, 0x1CF}, {0xFF, 0x1B0, 0x1BF, 0x1D0}},
        {Model::Q50H, {0x1000, 0x10FF, 0x1100, 0x111F}, {0xFFF, 0x1120}},
        {Model::K19, {0x200, 0x2FF, 0x330, 0x4FF}, {0x1FF, 0x300, 0x32F, 0x500}},
        {Model::L93, {0x520, 0x53F, 0x570, 0x58F}, {0x51F, 0x540, 0x56F, 0x590}},
        {Model::M57, {0xA00, 0xAFF, 0x1120, 0x113F}, {0x9FF, 0xB00, 0x111F, 0x1140}},
    };
    for (const auto& [model, accepted, refused] : cases) {
        for (const std::uint16_t wFirmware : accepted)
            EXPECT_EQ(OpenBench(model, wFirmware).Ask(CMD_DEV_GET_VERSION), wFirmware);
        for (const std::uint16_t wFirmware : refused) {
            DeviceBench bench(model, wFirmware);
            EXPECT_FALSE(bench.Open());
            bench.ExpectNothingOpen();
        }
    }
}

}  // namespace
}  // namespace velbrin::test
