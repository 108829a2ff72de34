#pragma once

#include "device/codes.h"
#include "sim/clock_run_loop.h"
#include "sim/handset/screen.h"
#include "sim/rig.h"
#include "sim/scratch_folder.h"
#include "sim/virtual_clock.h"
#include "tests/support/wait.h"

#include <gmock/gmock.h>

namespace velbrin::test {

std::string SetStatus(unsigned nCallID, const std::string& status);

// The name that a simulated handset knows a digit or KEY_ code by.
std::string KeyName(unsigned char key);

// The whole program on the virtual clock, between a simulated handset and a simulated client. A test does
// what a person would, and looks at what the two of them get.
class PhoneTest : public testing::Test {
protected:
    explicit PhoneTest(sim::Model model, std::optional<std::uint16_t> wFirmware = {});

    // Starts the program with these lines in the [Device] section, and waits until it is ready and at rest.
    // Launch does not wait.
    void Start(const std::string& settings = "");
    void Launch(const std::string& settings = "");
    void AwaitReady();
    void Quit() { rig.Quit(); }

    void Wait(double dTime) { etlSleep(dTime); }

    // Waits until the program has nothing more to say to the client. That takes at least 300 ms.
    void Settle();

    // Tap and TapRaw return as soon as the handset has reported the key; the others settle. TapRaw sends the
    // keypad's own byte, which may be in no key map of the model.
    void Tap(unsigned char key);
    void TapRaw(std::uint8_t nRaw);
    void Press(unsigned char key);
    void Type(std::string_view digits);
    void Hold(unsigned char key, double dTime);
    void Lift();
    void PutDown();

    // The far end. Each settles; the first two return the call's id, and TalkWith forgets the commands.
    unsigned RingFrom(const std::string& handle);
    unsigned TalkWith(const std::string& handle);
    void Accept(unsigned nCallID = 0);
    void HangUp(unsigned nCallID = 0);
    void Notify(const std::string& text);

    // Ends the client and waits until the program has noticed.
    void LoseClient();

    // What the client got since the last call, without the queries and keep-alives of the link itself.
    std::vector<std::string> Commands();

    sim::HandsetState State() const { return handset.State(); }
    sim::SegmentScreen Segments() const;
    sim::DotScreen Dots() const { return sim::ReadDots(State().screen); }

    // Of a segment display, blanks at either end aside.
    testing::AssertionResult Shows(std::string_view text) const;
    testing::AssertionResult ShowsClock() const { return Shows("2026"); }

    // The class name of the focused routine.
    std::string Focused() const;

    // A number in "Custom.ini"; nothing when the key is missing.
    std::optional<int> Stored(const char* szSection, const char* szKey) const;

    sim::VirtualClock clock;
    sim::ScratchFolder folder;
    std::vector<std::string> allCommands;  // since the start, queries included
    sim::ClockRunLoop loop;
    sim::Rig rig;
    sim::Handset& handset = rig.handset;
    sim::Client& client = rig.client;

private:
    std::size_t m_nCommandsTaken = 0;
};

}  // namespace velbrin::test
