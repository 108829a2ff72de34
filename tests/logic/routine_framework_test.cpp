#include "logic/framework/routine_phone.h"
#include "logic/steps/key_repeat.h"
#include "sim/virtual_clock.h"
#include "tests/support/test_thread.h"
#include "voip/messages.h"

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using namespace testing;
using Log = std::vector<std::string>;

struct EmptyHost : uCWindow, PhoneHost {
    void QueueCommand(const char*) override {}
    const SkypeState& VoipState() const override { return state; }
    SkypeWindows& ClientWindow() override { return clientWindow; }
    PhoneSettings& Settings() override { return settings; }
    void WriteBackSettings() override {}
    int GetSpeakerVolume() const override { return 0; }
    void SetSpeakerVolume(int) override {}

    SkypeState state;
    PhoneSettings settings;
    xSkypeAPI api{*this};
    SkypeWindows clientWindow{*this, api};
};

// Logs "+name" and "-name" for the focus, "~name" for its deletion and "name key" for a key.
struct Screen : _Base_Routine {
    Screen(RoutinePhone& phone, const char* szName, Log& events) : _Base_Routine(phone, szName), log(events)
    {
    }
    ~Screen() override { log.push_back(std::string("~") + Name()); }

    void On_FocusEvent(bool bFocused) override
    {
        log.push_back((bFocused ? "+" : "-") + std::string(Name()));
        if (bFreeOnFocusChange)
            FreeRoutine(bFocused);
    }

    void On_FuncKeyPress(unsigned char key, int&) override
    {
        log.push_back(Name() + std::string(" key"));
        repeat.OnPress(key);
    }

    void On_FuncKeyRelease(unsigned char, int&) override { repeat.OnRelease(); }

    Log& log;
    bool bFreeOnFocusChange = false;
    KeyRepeat repeat{*this, m_Phone, 100};
    RoutineTimer fixedTimer{*this, [this] { log.push_back(Name() + std::string(" tick")); }, 1};
};

struct Phone : RoutinePhone {
    Phone(PhoneHost& host, Log& events) : RoutinePhone(host), log(events) {}
    void _AfterPhoneOpen() override { OpenHome(std::make_unique<Screen>(*this, "home", log)); }
    void ShowCall(_CallInfo&) override { log.emplace_back("call"); }
    void ShowError(CallError) override { log.emplace_back("error"); }

    Log& log;
};

// The threads take turns, so the test may call the phone while its thread sleeps.
struct Routines : Test {
    Routines()
    {
        thread.Do([&] { phone.CreateMsgWindow("PhoneWindow"); });
        phone._AfterPhoneOpen();
    }

    Screen& Root(const char* szName, _CallInfo* pCall = nullptr)
    {
        phone.PopupAsRootRoutine(std::make_unique<Screen>(phone, szName, log), pCall);
        return static_cast<Screen&>(*phone.LiveRoutines().back());
    }

    Screen& Child(const char* szName)
    {
        phone.PopupAsChildRoutine(std::make_unique<Screen>(phone, szName, log));
        return static_cast<Screen&>(*phone.LiveRoutines().back());
    }

    Log Events()
    {
        etlSleep(30);
        return std::exchange(log, {});
    }

    sim::VirtualClock clock;
    TestThread thread;
    Log log;
    EmptyHost host;
    std::array<_CallInfo, 2> calls;
    Phone phone{host, log};
};

TEST_F(Routines, TheFocusFallsToTheParentThenToTheNextCallThenToAnotherRoot)
{
    Child("dial");
    Screen& first = Root("first", &calls[0]);
    Screen& volume = Child("volume");
    Screen& message = Root("message");
    Screen& second = Root("second", &calls[1]);
    Events();

    for (Screen* pScreen : {&second, &message, &volume, &first})
        pScreen->FreeRoutine(true);
    EXPECT_THAT(Events(),
                ElementsAre("+volume", "+first", "+dial", "~second", "~message", "~volume", "~first"));
}

TEST_F(Routines, AChildIsLinkedToWhoeverSucceedsAScreenThatFreesItself)
{
    Child("volume").bFreeOnFocusChange = true;
    const Screen& message = Child("message");
    EXPECT_EQ(message.Parent(), phone.HomeRoutine());
    EXPECT_EQ(phone.HomeRoutine()->Child(), &message);
    EXPECT_EQ(message.Child(), nullptr);
}

TEST_F(Routines, ADyingRoutineIsNeverFocusedAgainNorFreedTwice)
{
    Screen& first = Root("first", &calls[0]);
    Screen& second = Root("second", &calls[1]);
    first.bFreeOnFocusChange = true;
    Events();
    second.FreeRoutine(true);
    second.FreeRoutine(true);
    EXPECT_THAT(Events(), ElementsAre("+first", "+home", "~first", "~second"));
}

TEST_F(Routines, LosingTheLinkLeavesTheHomeRoutineWithOneFocusEvent)
{
    Child("dial");
    Root("call", &calls[0]);
    Child("volume");
    Root("message");
    Events();
    phone._AfterSkypeLose();
    EXPECT_THAT(Events(), ElementsAre("+home", "~volume", "~call", "~message", "~dial"));
    EXPECT_EQ(phone.CurrentRoutine(), phone.HomeRoutine());
}

TEST_F(Routines, APhoneThatLostItsDeviceIgnoresTheClient)
{
    Child("dial").FreeRoutine(false);
    phone.SendMessage(WM_DEVICE_LOSE);
    Events();
    calls[0].nStatus = CALL_STA_RINGING;
    phone.SendMessage(WM_SKYPE_TEXT_MESSAGE, ToParam(GET_NEW_CALL), ToParam(&calls[0]));
    phone.SendMessage(WM_SKYPE_TEXT_MESSAGE, ToParam("ERROR 36"));
    phone._AfterSkypeLose();
    EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Routines, ADeferredDeleteLeavesASuccessorsFixedTimerRunning)
{
    Screen& old = Child("old");
    old.fixedTimer.Start(100);
    old.FreeRoutine(false);
    Child("new").fixedTimer.Start(100);
    etlSleep(100);
    EXPECT_THAT(Events(), Contains("new tick"));
}

TEST_F(Routines, AReleaseThatOvertakesARepeatedPressEndsTheRepeat)
{
    phone.PostMessage(WM_DEVICE_FUNC_KEY, KEY_UP, KEY_PRESSED);
    phone.PostMessage(WM_DEVICE_FUNC_KEY, KEY_UP, KEY_RELEASED);
    phone.PostKey(KEY_UP);
    etlSleep(3000);
    EXPECT_THAT(Events(), ElementsAre("home key", "home key"));
}

// The screen is not told of a digit's release, nor of one that comes while another screen has the focus.
TEST_F(Routines, AKeyThatGoesDownAfterAnUnheardReleaseDoesNotInheritTheRepeat)
{
    for (const unsigned char key : {KEY_SEND, KEY_DOWN}) {
        phone.PostMessage(WM_DEVICE_FUNC_KEY, KEY_UP, KEY_PRESSED);
        phone.PostMessage(WM_DEVICE_DIGIT_KEY, '1', KEY_RELEASED);
        etlSleep(900);
        phone.PostMessage(WM_DEVICE_FUNC_KEY, key, KEY_PRESSED);
        etlSleep(900);
        phone.PostMessage(WM_DEVICE_FUNC_KEY, key, KEY_RELEASED);
        EXPECT_THAT(Events(), ElementsAre("home key", "home key"));
    }
}

}  // namespace
}  // namespace velbrin::test
