/*
 * Runs the device drivers against each handset model, plugged in as a USB device by the fixture.
 * Commands go in through DeviceControl, and their effect is read from the simulated handset's
 * state. In the other direction, key presses and the removal come back as window messages, which
 * m_Owner collects and NextEvent hands out one at a time. The handle from PlugAndOpen serves all
 * later steps, so that must come first.
 */
#include "device/device_control.h"
#include "sim/handset/screen.h"
#include "tests/kernel/kernel_fixture.h"
#include "tests/support/device_owner.h"

namespace velbrin::test {
namespace {

using sim::Model;

class RealDrivers : public KernelFixture, public testing::WithParamInterface<Model> {
protected:
    RealDrivers() { EXPECT_TRUE(InstallDeviceDriver()); }
    // This runs before the base destructor, which unplugs the handset and counts the open files.
    // Drivers still installed by then could hold some of them.
    ~RealDrivers() override { UninstallDeviceDriver(); }

    // The next event, leaving out the news that a V72 sits in its base.
    Event NextEvent()
    {
        // One round may bring several events. They queue up in m_listEvents, and later calls get
        // the rest in order.
        const bool bCame = WaitUntil([&] {
            for (const Event& event : m_Owner.Take()) {
                if (event.uMsg != WM_DEVICE_DOCK)
                    m_listEvents.push_back(event);
            }
            return !m_listEvents.empty();
        });
        // On a timeout the empty event makes the caller's comparison fail, where front() on an
        // empty deque would be undefined.
        if (!bCame)
            return {};
        const Event event = m_listEvents.front();
        m_listEvents.pop_front();
        return event;
    }

    void PlugAndOpen()
    {
        Plug(GetParam());
        m_hDevice = DeviceControl(0, CMD_DEV_OPEN_DEVICE, ToParam<uCWindow>(&m_Owner), FamilyOf(GetParam()));
        // A failed ASSERT leaves only this function, so the test wraps the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(DeviceControl(m_hDevice, CMD_DEV_GET_VERSION), m_pHandset->GetFirmware());
    }

    void ExpectKeys()
    {
        m_pHandset->KeyDown("7");
        m_pHandset->KeyUp();
        EXPECT_EQ(NextEvent(), (Event{WM_DEVICE_DIGIT_KEY, '7', KEY_PRESSED}));
        // No release is expected from an L93. If one came, it would stay queued and fail the check
        // for WM_DEVICE_LOSE.
        if (GetParam() != Model::L93) {
            EXPECT_EQ(NextEvent(), (Event{WM_DEVICE_DIGIT_KEY, '7', KEY_RELEASED}));
        }
    }

    void ExpectText()
    {
        DeviceControl(m_hDevice, CMD_DEV_DRAW_SCREEN, LCD_TYPE_TEXT_LEFT, ToParam("HELLO 123456"));
        EXPECT_TRUE(WaitUntil([&] {
            return ReadSegments(GetParam(), m_pHandset->GetFirmware(), m_pHandset->State().screen)
                .Shows("HELLO 123456");
        }));
    }

    // The top row of each page, so that every packet of a whole screen counts.
    void ExpectPicture()
    {
        const sim::Packet image(DOT_IMAGE_SIZE, 0x01);
        sim::DotScreen stripes;
        // The division gives the row, so rows 0, 8, 16 and so on are lit, matching bit 0 of every
        // image byte.
        for (std::size_t i = 0; i < stripes.dots.size(); ++i)
            stripes.dots[i] = i / DOT_SCREEN_WIDTH % 8 == 0;
        DeviceControl(m_hDevice, CMD_DEV_DRAW_SCREEN, ToParam(image.data()), DOT_IMAGE_SIZE);
        EXPECT_TRUE(WaitUntil([&] { return sim::ReadDots(m_pHandset->State().screen) == stripes; }));
    }

    void ExpectRing(unsigned nCommand)
    {
        DeviceControl(m_hDevice, nCommand, 5000, 5000);
        EXPECT_TRUE(WaitUntil([&] { return m_pHandset->State().bRinging; }));
        DeviceControl(m_hDevice, nCommand, 0, 0);
        EXPECT_TRUE(WaitUntil([&] { return !m_pHandset->State().bRinging; }));
    }

    EventLog m_Owner;
    std::deque<Event> m_listEvents;
    DeviceHandle m_hDevice = 0;
};

TEST_P(RealDrivers, OpenReadKeysDrawRingAndNoticeTheRemoval)
{
    ASSERT_NO_FATAL_FAILURE(PlugAndOpen());
    ExpectKeys();

    const sim::Glass glass = HardwareOf(GetParam(), m_pHandset->GetFirmware()).glass;
    if (glass == sim::Glass::Dots)
        ExpectPicture();
    else if (glass != sim::Glass::None)
        ExpectText();
    if (GetParam() != Model::K19)  // has no ringer
        ExpectRing(GetParam() == Model::L93 ? CMD_DEV_BOX_RING_CADENCE : CMD_DEV_RING);
    EXPECT_EQ(m_pHandset->BadPackets(), 0);

    Unplug();
    // This also proves that the steps before left no unexpected event in the queue.
    EXPECT_EQ(NextEvent(), Event{WM_DEVICE_LOSE});
    EXPECT_EQ(DeviceControl(m_hDevice, CMD_DEV_GET_VERSION), 0);
}

INSTANTIATE_TEST_SUITE_P(, RealDrivers,
                         testing::Values(Model::Q50s, Model::Q50H, Model::K19, Model::L93, Model::M57,
                                         Model::V72),
                         [](const auto& test) { return std::string(NameOf(test.param)); });

}  // namespace
}  // namespace velbrin::test
