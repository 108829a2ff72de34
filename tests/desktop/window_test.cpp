// The real window on the simulator, worked with pointer and keyboard.
#include "foundation/clock.h"
#include "foundation/ini_file.h"
#include "tests/desktop/desktop_session.h"

#include <csignal>
#include <set>

#include <sys/stat.h>

namespace velbrin::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

constexpr double LINE_LIMIT = 60'000;  // milliseconds

// In the picture.
constexpr int SPEAKER_Y = 76;
constexpr int MICROPHONE_Y = 106;
constexpr int LEFT_END = 75;
// Halfway between the ends, (75 + 251) / 2, so a press there gives 50.
constexpr int MIDDLE = 163;
constexpr int RIGHT_END = 251;

struct DesktopWindow : DesktopSession {
    // The simulator member is initialised before this body runs, so its output can already be
    // read. Waiting for "ready" keeps input from arriving too early.
    DesktopWindow() { Await("ready"); }

    ChildProcess StartSimulator() const
    {
        return Start({VELBRIN_SIM, "Q50H", "--firmware", "1050", "--window", "--dir", home.Path()});
    }

    ChildProcess StartWithSettings() const
    {
        // Written before the process starts, so that the sliders come up at 30 and 80.
        home.Write("Custom.ini", "[Audio]\nSPKVolume = 30\nMICVolume = 80\n");
        return StartSimulator();
    }

    // The next line of the simulator's that begins so.
    std::string NextLine(const std::string& beginning)
    {
        // Skipped lines are used up, so a test has to await lines in the order in which they are
        // printed. They are kept for the message, which cannot equal an awaited line and so makes
        // Await fail with the output at hand.
        std::string output;
        for (const double dDeadline = etlNow() + LINE_LIMIT; etlNow() < dDeadline;) {
            const std::optional<std::string> line = simulator.ReadLine();
            if (!line)
                break;
            if (line->starts_with(beginning))
                return *line;
            output += *line + '\n';
        }
        return "no such line in:\n" + output;
    }

    void Await(const std::string& line) { EXPECT_EQ(NextLine(line), line); }

    // What this firmware gets for a slider's value.
    void AwaitSpeaker(int nValue) { Await("speaker volume " + std::to_string(nValue * 2560 / 100 - 1024)); }
    void AwaitMicrophone(int nValue)
    {
        // Whole-number arithmetic: 0 gives 256, and 81 gives 290304 / 100 + 256 = 3159.
        Await("microphone volume " + std::to_string(nValue * 3584 / 100 + 256));
    }

    unsigned Stored(const char* szKey) const
    {
        // The fallback of 999 lies outside the sliders' range, so a missing key cannot pass for a
        // stored volume.
        return chIniFile<256>((home / "Custom.ini").c_str()).GetUINTValue("Audio", szKey, 999);
    }

    ChildProcess simulator = StartWithSettings();
};

TEST_F(DesktopWindow, SlidersStartAtTheStoredVolumesAndSetTheHandsets)
{
    // This spot gives the window the keyboard without moving a slider. The speaker's slider has
    // the focus at first, and Right takes it from 30 to 31, which is sent as 793 - 1024 = -231.
    PointAt(10, 10);
    Do("key Right");
    AwaitSpeaker(31);
    Do("key Tab Right");
    AwaitMicrophone(81);
    EXPECT_EQ(Stored("SPKVolume"), 31);
    EXPECT_EQ(Stored("MICVolume"), 81);

    // The button stays down between the two positions, so the second volume comes from dragging.
    // Both have to arrive before the release.
    PointAt(MIDDLE, SPEAKER_Y);
    Do("mousedown 1");
    AwaitSpeaker(50);
    PointAt(RIGHT_END, SPEAKER_Y);
    AwaitSpeaker(100);  // with the button still down
    Do("mouseup 1");
    PointAt(LEFT_END, MICROPHONE_Y);
    Do("click 1");
    AwaitMicrophone(0);
    EXPECT_EQ(Stored("SPKVolume"), 100);
    EXPECT_EQ(Stored("MICVolume"), 0);
}

TEST_F(DesktopWindow, WithoutAHandsetNothingIsStored)
{
    const std::string settings = home.Read("Custom.ini");
    simulator.WriteLine("unplug");
    // A deliberately unknown command. Its error line shows that the simulator has got past the
    // "unplug" before it, so the input below meets a program without a handset.
    simulator.WriteLine("unplugged?");
    Await("unknown command \"unplugged?\"; \"help\" lists the commands");

    PointAt(MIDDLE, SPEAKER_Y);
    Do("click 1 key Tab Home ctrl+q");
    EXPECT_EQ(simulator.Wait(), 0);
    EXPECT_EQ(home.Read("Custom.ini"), settings);
}

TEST_F(DesktopWindow, AClosedWindowComesBackInTheSameProcessAndQuitSaysGoodbye)
{
    CloseWindow();
    // Changed while the window is closed, to show that its return reads the file again. 4000
    // counts as 100 and -5 as 0, so one step inwards gives 99 and 1.
    home.Write("Custom.ini", "[Audio]\nSPKVolume = 4000\nMICVolume = -5\n");
    ChildProcess second = StartSimulator();
    EXPECT_EQ(second.ReadToEnd(), "");
    EXPECT_EQ(second.Wait(), 0);
    // The window belongs to the first process, so the second start only called it back and then
    // exited.
    EXPECT_EQ(std::stoi(Run({"xdotool", "getwindowpid", AwaitWindow()})), simulator.ID());

    PointAt(10, 10);
    Do("key Left");
    AwaitSpeaker(99);
    Do("key Tab Right");
    AwaitMicrophone(1);

    Do("key ctrl+q");
    const std::string goodbye = simulator.ReadToEnd();
    EXPECT_THAT(goodbye, AllOf(HasSubstr("beep\n"), HasSubstr("VOIP-PHONE")));
    EXPECT_EQ(simulator.Wait(), 0) << goodbye;
}

TEST_F(DesktopWindow, TheMenuDetachesAndAttaches)
{
    PointAt(10, 10);
    // The link must be up before the menu can detach it. Later, NextLine("client<") accepts
    // whatever is sent to the client next, so an extra command in between would fail the test.
    Await("client< PING");
    ChooseFromMenu('d');
    ChooseFromMenu('c');
    EXPECT_EQ(NextLine("client<"), "client< NAME Velbrin Carbon Applition");
    EXPECT_EQ(NextLine("client<"), "client< PING");  // so it was not the retry after a lost link
}

// Of the lines, those that the program has not printed, in any order, within the limit.
std::set<std::string> Unseen(ChildProcess& program, std::set<std::string> lines)
{
    // Stops as soon as nothing is missing, or when the output ends or time runs out. Lines still
    // in the set were not seen, so an empty result means success.
    for (const double dDeadline = etlNow() + LINE_LIMIT; !lines.empty() && etlNow() < dDeadline;) {
        const std::optional<std::string> line = program.ReadLine();
        if (!line)
            break;
        lines.erase(*line);
    }
    return lines;
}

using SettingsThatAreNoFile = DesktopSession;

// Nothing can be read from there, nor written: the program runs on the defaults and leaves the thing alone.
TEST_F(SettingsThatAreNoFile, LeaveTheProgramOnTheDefaultsAndUntouched)
{
    const fs::path settings = home / "Custom.ini";
    // Plain reading would hang on both: opening a pipe for reading waits for a writer, and
    // /dev/zero has no end. The checks look at the link itself and not at its target, so a regular
    // file put in its place would be noticed.
    const struct {
        const char* szWhat;
        std::function<void()> make;
        std::function<bool()> isStill;
    } cases[] = {
        {"named pipe", [&] { ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0); },
         [&] { return fs::is_fifo(fs::symlink_status(settings)); }},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", settings); },
         [&] { return fs::is_symlink(settings) && fs::read_symlink(settings) == "/dev/zero"; }},
    };
    for (const auto& [szWhat, make, isStill] : cases) {
        SCOPED_TRACE(szWhat);
        make();
        ChildProcess simulator =
            Start({VELBRIN_SIM, "Q50H", "--firmware", "1050", "--window", "--dir", home.Path()});
        // The volumes of 50 and 100; the microphone's is read again at the next tick.
        EXPECT_THAT(Unseen(simulator, {"speaker volume 256", "microphone volume 3840", "ready"}), IsEmpty());
        AwaitWindow();

        // The program is ended in an orderly way first, so that a write on exit would also show in
        // the check. Removing the thing afterwards clears the name for the next case.
        simulator.Signal(SIGTERM);
        EXPECT_EQ(simulator.Wait(), 0);
        EXPECT_TRUE(isStill());
        fs::remove(settings);
    }
}

}  // namespace
}  // namespace velbrin::test
