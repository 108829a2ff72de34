/*
 * Calls the window's slider and command handlers directly, with a stub slider that reports a fixed
 * value, and looks at what reached the settings, the sound device and the client.
 */
#include "app/main_window.h"
#include "tests/support/phone_test.h"

namespace velbrin::test {
namespace {

struct SliderAt : Slider {
    explicit SliderAt(int nAt) : nValue(nAt) {}
    int GetValue() const override { return nValue; }
    void SetValue(int) override {}
    void SetAction(std::function<void(Slider&)>) override {}

    int nValue;
};

struct MainWindow : PhoneTest {
    MainWindow() : PhoneTest(sim::Model::Q50s) { Start(); }

    static void MoveBoth(int nValue)
    {
        SliderAt slider(nValue);
        OutSliderEventHandle(slider);
        InSliderEventHandle(slider);
    }
};

TEST_F(MainWindow, SlidersActOnlyWhileTheHandsetsSoundDeviceIsListedAndLeaveItClosed)
{
    MoveBoth(10);
    MoveBoth(20);
    EXPECT_EQ(rig.sound.OpenInputs(), 0);

    // With the device hidden, 30 must be dropped before it is stored, so both keys keep the 20 of
    // the last move.
    rig.sound.HideHandset(true);
    MoveBoth(30);
    EXPECT_EQ(Stored("Audio", "SPKVolume"), 20);
    EXPECT_EQ(Stored("Audio", "MICVolume"), 20);
}

TEST_F(MainWindow, SendSendsNothingAndOtherCommandsAreNotHandled)
{
    EXPECT_EQ(WindowCommandHandler("send"), noErr);
    EXPECT_EQ(WindowCommandHandler("quit"), eventNotHandledErr);
    Settle();
    EXPECT_THAT(Commands(), testing::IsEmpty());
}

}  // namespace
}  // namespace velbrin::test
