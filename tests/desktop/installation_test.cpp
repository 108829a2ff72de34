// The product, installed as a user would install it.
#include "tests/desktop/desktop_session.h"
#include "tests/support/wait.h"

#include <csignal>
#include <fstream>

namespace velbrin::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

// The tests take this line as the sign that the program is up, and read it before they send
// signals or input.
constexpr const char* STARTED = "Create m_pSkypeThread";
// A child killed by a signal is reported as 128 plus the signal's number, as in a shell.
constexpr int ABORTED = 128 + SIGABRT;

struct Installation : DesktopSession {
    // "Unspecified" is CMake's name for install rules that name no component, so those of other
    // components are left out. The default folder has a space in it, which puts the quoting of
    // paths to the test.
    void Install(const std::string& folder = "my programs")
    {
        prefix = home / folder;
        bundle = prefix / "lib/Korvesh.app";
        program = bundle / "velbrin";
        Run({CMAKE_COMMAND, "--install", VELBRIN_BUILD_DIR, "--prefix", prefix, "--component",
             "Unspecified"});
    }

    void ExpectStartsTheProgram(const fs::path& entry) const
    {
        EXPECT_EQ(Run({"desktop-file-validate", entry}), "");
        ChildProcess launcher = Start({"gio", "launch", entry});
        EXPECT_EQ(launcher.ReadLine(), STARTED);
        // Pointing also gives the window the keyboard, without which ctrl+q would not arrive. The
        // empty rest of the output shows that the program ended and printed nothing more.
        PointAt(10, 10);
        Do("key ctrl+q");
        EXPECT_EQ(launcher.ReadToEnd(), "");
    }

    fs::path prefix;
    fs::path bundle;
    fs::path program;
};

TEST_F(Installation, TwoStartsLeaveOneLoginItemThatStartsTheProgram)
{
    Install();
    // Both signals must lead to an orderly exit with 0, not to death by the signal. The second
    // start finds the login item of the first.
    for (const int nSignal : {SIGTERM, SIGHUP}) {
        ChildProcess velbrin = Start({program});
        EXPECT_EQ(velbrin.ReadLine(), STARTED);
        velbrin.Signal(nSignal);
        EXPECT_EQ(velbrin.Wait(), 0) << velbrin.ReadToEnd();
    }
    const std::vector<fs::path> items{fs::directory_iterator(home / "autostart"), {}};
    ASSERT_THAT(items, SizeIs(1));
    ExpectStartsTheProgram(items[0]);
}

TEST_F(Installation, BringsALauncherAndItsFilesAndKeepsTheSettings)
{
    const std::string folder = "100% $HOME 'quoted'";
    // The settings are there before the installation, as in an update, and must not be replaced.
    home.Write(folder + "/lib/Korvesh.app/Custom.ini", "[Audio]\nSPKVolume = 30\n");
    Install(folder);
    EXPECT_EQ(home.Read(folder + "/lib/Korvesh.app/Custom.ini"), "[Audio]\nSPKVolume = 30\n");
    EXPECT_TRUE(exists(bundle / "PhoneAbout/Font.dob"));
    EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps/velbrin.svg"));
    ExpectStartsTheProgram(prefix / "share/applications/velbrin.desktop");
}

TEST_F(Installation, OneInstanceRunsInTheCLocaleAndOutlivesItsBus)
{
    Install();
    ChildProcess velbrin = Start({program});
    EXPECT_EQ(velbrin.ReadLine(), STARTED);
    std::ifstream maps("/proc/" + std::to_string(velbrin.ID()) + "/maps");
    // The environment asks for C.UTF-8, and a process that took it up would have that locale's
    // LC_CTYPE file mapped. Finding libgtk shows that the map was read after GTK was loaded.
    EXPECT_THAT(std::string(std::istreambuf_iterator(maps), {}),
                AllOf(HasSubstr("libgtk"), Not(HasSubstr("LC_CTYPE"))));

    bus.Kill();
    CloseWindow();
    // The second start exits quietly and brings the closed window back. The bus is dead by then,
    // so the two instances must find each other without it.
    EXPECT_EQ(Run({program}), "");
    AwaitWindow();

    // SIGKILL leaves no chance to clean up, so whatever marks the running instance must not block
    // the next start.
    velbrin.Signal(SIGKILL);
    EXPECT_EQ(velbrin.Wait(), 128 + SIGKILL);
    EXPECT_EQ(Start({program}).ReadLine(), STARTED);
}

TEST_F(Installation, WithoutARuntimeFolderItStartsButStillOnlyOnce)
{
    Install();
    home.Write("file", "");
    // A folder below a regular file cannot be created. The second start gets the session's usual
    // runtime folder, and must still notice the first.
    ChildProcess velbrin = Start({"env", "XDG_RUNTIME_DIR=" + (home / "file/run").string(), program});
    EXPECT_EQ(velbrin.ReadLine(), STARTED);
    EXPECT_EQ(Run({program}), "");
}

TEST_F(Installation, ADamagedBundleStopsItWithTheAssertionLine)
{
    // The damage adds up, because the bundle is installed once: main.ui is still missing in the
    // bk.jpg cases. The picture must therefore be checked before the window's description.
    const struct {
        const char* szFile;
        const char* szContent;  // null: the file is missing
        std::string check;
    } cases[] = {
        {"main.ui", "<interface><object class='GtkMenuBar' id='MenuBar'/></interface>", "err == noErr"},
        {"main.ui", "<interface/>", "err == noErr"},
        {"main.ui", "<interface", "err == noErr"},
        {"main.ui", nullptr, "err == noErr"},
        {"bk.jpg", "no picture", "bkImage != NULL"},
        {"bk.jpg", nullptr, "bkImage != NULL"},
    };
    Install();
    for (const auto& [szFile, szContent, check] : cases) {
        if (szContent)
            std::ofstream(bundle / szFile) << szContent;
        else
            fs::remove(bundle / szFile);
        ChildProcess velbrin = Start({program});
        EXPECT_THAT(velbrin.ReadToEnd(), ContainsRegex("\\.cpp:[0-9]+: failed assertion `" + check + "'\n$"));
        EXPECT_EQ(velbrin.Wait(), ABORTED);
    }
    // A start that fails this way must stop before it registers the login item.
    EXPECT_FALSE(exists(home / "autostart"));
}

}  // namespace
}  // namespace velbrin::test
