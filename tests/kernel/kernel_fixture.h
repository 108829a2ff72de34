// These tests only run in the virtual machine that run.sh boots.
#pragma once

#include "foundation/service.h"
#include "sim/handset/hardware.h"
#include "tests/kernel/gadget.h"
#include "tests/support/wait.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace velbrin::test {

inline constexpr HidFilter HANDSET_FILTER = {sim::HANDSET_VENDOR, sim::HANDSET_PRODUCT,
                                             sim::HANDSET_USAGE_PAGE, sim::HANDSET_USAGE};

// The machine's own USB bus; no test may leave a file open on it.
class KernelFixture : public testing::Test {
protected:
    ~KernelFixture() override
    {
        Unplug();
        EXPECT_EQ(OpenFiles(), m_nFilesAtStart);
    }

    std::optional<UsbDeviceInfo> Find(std::uint16_t wVendor)
    {
        for (const UsbDeviceInfo& device : m_pBus->FindDevices()) {
            if (device.wVendor == wVendor)
                return device;
        }
        return {};
    }

    // Both wait until the host has noticed.
    void Plug(sim::Model model)
    {
        m_pHandset = std::make_unique<sim::Handset>(model);
        m_pGadget = std::make_unique<Gadget>(*m_pHandset);
        EXPECT_TRUE(WaitUntil([&] { return !m_pBus->OpenHidInterfaces(HANDSET_FILTER).empty(); }));
    }

    void Unplug()
    {
        m_pGadget.reset();
        EXPECT_TRUE(WaitUntil([&] { return !Find(sim::HANDSET_VENDOR); }));
    }

    static long OpenFiles()
    {
        return std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    }

    const long m_nFilesAtStart = OpenFiles();
    const std::unique_ptr<UsbBus> m_pBus = CreateSystemUsbBus();
    const Service<UsbBus> m_Service{*m_pBus};
    std::unique_ptr<sim::Handset> m_pHandset;
    std::unique_ptr<Gadget> m_pGadget;
};

}  // namespace velbrin::test
