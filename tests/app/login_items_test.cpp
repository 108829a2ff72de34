/*
 * Checks how the program registers itself to start at login, using real .desktop entries in a
 * scratch folder that XDG_CONFIG_HOME points to. RunFrom puts a small script in the program's
 * place and sets the two globals that SetAutoStartUp depends on. The tests then compare what
 * LoginItemsCopy lists with the files in the autostart folder.
 */
#include "app/login_items.h"
#include "foundation/app_module.h"
#include "platform/autostart.h"
#include "sim/scratch_folder.h"
#include "tests/support/child_process.h"

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

struct LoginItems : Test {
    LoginItems()
    {
        setenv("XDG_CONFIG_HOME", home.Path().c_str(), 1);
        RunFrom("Korvesh.app");
    }

    // The program says how it was started.
    void RunFrom(const std::string& folder)
    {
        // The script prints its own path and argument count, which shows whether an entry's
        // quoting survived a launch. The path is handed over as a relative one, and strCurrentpath
        // is derived from it, so SetProgramPath has to come first.
        program = home / folder / "velbrin";
        home.Write(folder + "/velbrin", "#!/bin/sh\nprintf '%s with %d arguments\\n' \"$0\" $#\n");
        fs::permissions(program, fs::perms::owner_all);
        _Module.SetProgramPath(fs::relative(program).c_str());
        strCurrentpath = BundlePathOf(_Module.GetProgramPath());
    }

    void WriteEntry(const std::string& name, const std::string& keys) const
    {
        home.Write("autostart/" + name + ".desktop", "[Desktop Entry]\n" + keys + "\n");
    }

    // Counts files, not listed items, so it also sees entries that the list leaves out. It throws
    // if the autostart folder does not exist.
    auto CountFiles() const { return std::distance(fs::directory_iterator(home / "autostart"), {}); }

    static std::vector<std::string> Listed()
    {
        std::unique_ptr<LoginItemList> pItems;
        EXPECT_EQ(LoginItemsCopy(&pItems), noErr);
        std::vector<std::string> items;
        for (const LoginItem& item : *pItems)
            items.push_back(item.strURL.c_str() + std::string(item.bHidden ? " hidden" : ""));
        return items;
    }

    sim::ScratchFolder home;
    fs::path program;
};

TEST(BundlePath, EndsAtTheFirstBundle)
{
    // The cut comes right after the first ".app/", so the inner Y.app is ignored. ".apple/" does
    // not match, and a path without a bundle comes back whole.
    EXPECT_STREQ(BundlePathOf("/Applications/X.app/Contents/Y.app/X"), "/Applications/X.app/");
    EXPECT_STREQ(BundlePathOf("/opt/X.apple/X"), "/opt/X.apple/X");
}

TEST_F(LoginItems, RepeatedStartsLeaveOneValidItemThatStartsTheProgram)
{
    const fs::path entry = home / "autostart/velbrin.desktop";
    for (const char* szFolder : {"Korvesh.app", "renamed", "my.app/Korvesh.app",
                                 "a b \"c\" 'd' $HOME `id` \\n;#\xC3\xA9", "100%% %f \"$(id)\"", "a=b"}) {
        SCOPED_TRACE(szFolder);
        RunFrom(szFolder);
        EXPECT_EQ(SetAutoStartUp(), noErr);
        EXPECT_EQ(SetAutoStartUp(), noErr);
        EXPECT_EQ(CountFiles(), 1);
        EXPECT_THAT(Listed(), ElementsAre(FileUrlOf(program)));
        EXPECT_EQ(ChildProcess({"desktop-file-validate", entry}).ReadToEnd(), "");
        // Launching undoes the entry's escaping: a wrongly quoted space, `$` or `%` would change
        // the printed path or add arguments.
        EXPECT_EQ(ChildProcess({"gio", "launch", entry},
                               {"DBUS_SESSION_BUS_ADDRESS=disabled:", "HOME=" + home.Path().string()})
                      .ReadToEnd(),
                  program.string() + " with 0 arguments\n");
        fs::remove(entry);
    }
}

TEST_F(LoginItems, NothingIsAddedBesideAnotherCopyOrAnEntryThatTheUserDisabled)
{
    // The first entry names another path in a bundle of the same name, and its program need not
    // exist. The others are switched off by Hidden or by the GNOME key, and must not be revived,
    // even where there is no Exec line.
    const std::pair<std::string, std::string> entries[] = {
        {"phone", "Exec=/gone/Korvesh.app/velbrin --flag"},
        {"phone", "Hidden=true\nExec=" + program.string()},
        {"velbrin", "Hidden=true"},
        {"velbrin", "X-GNOME-Autostart-enabled=false\nExec=/moved/velbrin"},
    };
    for (const auto& [name, keys] : entries) {
        WriteEntry(name, keys);
        EXPECT_EQ(SetAutoStartUp(), noErr);
        EXPECT_EQ(CountFiles(), 1) << keys;
        EXPECT_THAT(home.Read("autostart/" + name + ".desktop"), EndsWith(keys + "\n"));
        fs::remove_all(home / "autostart");
    }
}

TEST_F(LoginItems, AppendingAndRemovingLeaveOtherEntriesAlone)
{
    home.Write("autostart/velbrin.desktop", "not an entry");
    WriteEntry("broken", "Exec=\"/Korvesh.app/unclosed");
    WriteEntry("mail", "Hidden=true\nExec=\"/gone/my mail\" %U");
    fs::create_directory(home / "autostart/folder.desktop");

    EXPECT_EQ(LoginItemsAddURLAtEnd("file:///gone/too", true), fnfErr);
    EXPECT_EQ(LoginItemsAddURLAtEnd("file:///bin/sh", true), noErr);
    EXPECT_THAT(Listed(), ElementsAre("file:///gone/my%20mail", FileUrlOf(program) + " hidden"));
    // In a desktop entry Hidden=true means deleted, so an item's hidden flag must be stored in
    // another way. For the same reason the mail entry is listed without " hidden".
    EXPECT_THAT(home.Read("autostart/velbrin2.desktop"), Not(HasSubstr("\nHidden")));

    // Two items are listed, so 2 is one past the last index. Removing item 1 deletes
    // velbrin2.desktop and leaves the four things made above, the folder included.
    EXPECT_NE(LoginItemsRemove(2), noErr);
    EXPECT_EQ(LoginItemsRemove(1), noErr);
    EXPECT_THAT(Listed(), ElementsAre("file:///gone/my%20mail"));
    EXPECT_EQ(CountFiles(), 4);
    EXPECT_EQ(home.Read("autostart/velbrin.desktop"), "not an entry");
}

TEST_F(LoginItems, FailuresAreReportedOrStopTheProgram)
{
    RunFrom("not UTF-8 \xFF");
    EXPECT_NE(SetAutoStartUp(), noErr);

    home.Write("autostart", "a file in the folder's place");
    // The death checks run their statement in a child process, so the test carries on after the
    // assertion. A negative index stops the program, whereas one that is too large gives an error.
    EXPECT_DEATH(SetAutoStartUp(), "failed assertion `err == noErr'");
    EXPECT_DEATH(LoginItemsRemove(-1), "failed assertion `itemIndex >= 0'");
}

}  // namespace
}  // namespace velbrin::test
