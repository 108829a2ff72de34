/*
 * Checks how settings are looked up in an ini file and written to it, above all that a write which
 * fails or dies leaves the old content in place. A write first goes into a draft beside the file,
 * named after it with .new and the id of the writing thread, and several tests put something at
 * that name or look for what was left there. Steps that change limits or the user id run in a
 * forked child, so that the test process keeps its own. Modes set there on files and folders
 * outlast the child.
 */
#include "foundation/ini_file.h"
#include "sim/scratch_folder.h"
#include "tests/support/test_thread.h"

#include <csignal>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velbrin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr unsigned HANG_LIMIT = 5;  // seconds; only a reader that waits, or reads on and on, takes that long

struct IniFile : testing::Test {
    bool Write() const { return chIniFile<256>(path.c_str()).SetUINTValue("Audio", "MICVolume", 61); }

    // A write that the system stops by killing its process halfway through the draft. Returns the id of
    // the writer, which is gone by then.
    pid_t KillAWriteHalfway() const
    {
        const pid_t writer = fork();
        if (writer == 0) {
            prctl(PR_SET_DUMPABLE, 0);   // no core file
            const rlimit limit{20, 20};  // bytes, fewer than the new content has
            // Writing past this limit raises SIGXFSZ, whose default action ends the process before
            // any cleanup of its own could remove the draft.
            setrlimit(RLIMIT_FSIZE, &limit);
            _exit(Write());
        }
        int nStatus = 0;
        waitpid(writer, &nStatus, 0);
        EXPECT_TRUE(WIFSIGNALED(nStatus) && WTERMSIG(nStatus) == SIGXFSZ) << nStatus;
        return writer;
    }

    // For a child process, which this leaves with no more rights than an ordinary user has.
    void DropRights() const
    {
        // Root passes over mode bits, so a test of them needs another user. The folder is opened
        // to all first, while this process still has the right to do so, or that user could create
        // no draft in it.
        fs::permissions(folder.Path(), fs::perms::all);
        if (geteuid() == 0 && setuid(65534) != 0)
            std::abort();
    }

    sim::ScratchFolder folder;
    const fs::path path = folder / "Custom.ini";
};

TEST_F(IniFile, LookupsIgnoreCaseAndBlanksAndTakeTheFirstMatch)
{
    // The first header lacks its closing bracket and still opens the section, and [] does not end
    // it. "long = " and 248 blanks make 7 + 248 = 255 characters, all that a 256-byte buffer holds
    // beside its terminator, so "tail = 5" is found as if it were a line of its own.
    folder.Write("Custom.ini",
                 "early = 1\n[ audio \r\n; loud = 2\n=3\n[]\n  MICVolume\t= 60 ; loud\r\nmicvolume = 4\n"
                 "word = x9\nminus = -2\nempty =\r\nlong = " +
                     std::string(248, ' ') +
                     "tail = 5\n"
                     "[Audio]\nlate = 6\n[Other]\nturn = *");
    chIniFile<256> file(path.c_str());
    // 99 is the default, expected for a key before the first section, in a comment or in a second
    // section of the same name, and for a value that does not start with a number. -2 wraps to
    // 0xFFFFFFFE.
    const std::pair<const char*, unsigned> numbers[] = {
        {" micvolume ", 60},   {"early", 99}, {"loud", 99}, {"word", 99},
        {"minus", 0xFFFFFFFE}, {"empty", 99}, {"tail", 5},  {"late", 99}};
    for (const auto& [szKey, nValue] : numbers)
        EXPECT_EQ(file.GetUINTValue(" AUDIO", szKey, 99), nValue) << szKey;
    EXPECT_EQ(file.GetUINTValue("", "early", 99), 99U);
    EXPECT_STREQ(file.GetTextValue("Audio", "MICVolume", "?"), "60 ; loud\r\n");
    EXPECT_STREQ(file.GetTextValue("Audio", "empty", "?"), "");
    EXPECT_STREQ(file.GetTextValue("Other", "turn", "?"), "*");
}

TEST_F(IniFile, AWriteChangesOnlyItsKey)
{
    const std::string longLine = "; " + std::string(600, 'x') + "\n";
    // Each pair is the file before and after. The line stays as it was up to the value, but a
    // comment behind the value goes with the old one. A new key goes to the end of its section,
    // just before the next header.
    const std::pair<std::string, std::string> cases[] = {
        {"mine\r\n[AUDIO]\r\n; c\r\n micvolume=60 ; loud\r\n[B]\r\nx = 1",
         "mine\r\n[AUDIO]\r\n; c\r\n micvolume=61\n[B]\r\nx = 1"},
        {"[Audio]\nMICVolume = \r\nx = 1\n", "[Audio]\nMICVolume = 61\nx = 1\n"},
        {"[Audio]\nMICVolume =", "[Audio]\nMICVolume =61\n"},
        {"[Audio]\nx = 1", "[Audio]\nx = 1\nMICVolume = 61\n"},
        {"[Audio]", "[Audio]\nMICVolume = 61\n"},
        {"[Audio]\n\n[B]\n", "[Audio]\n\nMICVolume = 61\n[B]\n"},
        {"[B]\nx = 1", "[B]\nx = 1\n[ Audio ]\nMICVolume = 61\n"},
        {"a\0b"s, "a\0b\n[ Audio ]\nMICVolume = 61\n"s},
        {"[Audio]\n" + longLine, "[Audio]\n" + longLine + "MICVolume = 61\n"},
        {"[Audio]\nMICVolume =" + std::string(243, ' ') + "5", "[Audio]\nMICVolume = 61\n"},
    };
    // In the last case 11 + 243 = 254 characters stand before the value, so 61 would pass the 255
    // that fit the buffer, and the line is expected in its plain form with one blank.
    for (const auto& [before, after] : cases) {
        folder.Write("Custom.ini", before);
        EXPECT_TRUE(Write());
        EXPECT_EQ(folder.Read("Custom.ini"), after);
    }
}

TEST_F(IniFile, ModeAndSymbolicLinkSurviveAWrite)
{
    // The link's target does not exist yet, so the first write has to create real.ini rather than
    // replace the link.
    fs::create_symlink("real.ini", path);
    ASSERT_TRUE(Write());
    const auto mode = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(folder / "real.ini", mode);
    ASSERT_TRUE(Write());
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(fs::status(path).permissions(), mode);
    EXPECT_EQ(folder.Read("real.ini"), "[ Audio ]\nMICVolume = 61\n");
}

TEST_F(IniFile, AFailingWriteLosesNothing)
{
    const std::string content = "[Audio]\nMICVolume = 5\n; the disk fills up here\n";
    folder.Write("Custom.ini", content);
    const auto writeToFullDisk = [&] {
        // With the signal ignored, writing past the limit fails with an error instead of ending
        // the process, so Write itself must report it. Exit code 0 is its false.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{20, 20};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(Write());
    };
    const auto writeWithMode = [&](fs::perms mode) {
        fs::permissions(path, mode);
        DropRights();
        _exit(Write());
    };
    EXPECT_EXIT(writeToFullDisk(), testing::ExitedWithCode(0), "");
    // 0222 forbids reading the content that must be kept; 0444 forbids writing, though the open
    // folder would allow a replacement. The modes stay on disk, so the readable one has to come
    // last for the Read below.
    EXPECT_EXIT(writeWithMode(fs::perms{0222}), testing::ExitedWithCode(0), "");
    EXPECT_EXIT(writeWithMode(fs::perms{0444}), testing::ExitedWithCode(0), "");
    EXPECT_EQ(folder.Read("Custom.ini"), content);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
}

TEST_F(IniFile, WhatIsNoRegularFileReadsAsMissingAndIsNeverReplaced)
{
    const auto isPipe = [&] { return fs::is_fifo(fs::symlink_status(path)); };
    const auto isLinkToZero = [&] { return fs::is_symlink(path) && fs::read_symlink(path) == "/dev/zero"; };
    const struct {
        const char* szWhat;
        std::function<void()> make;
        std::function<bool()> isStill;
    } cases[] = {
        {"named pipe", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }, isPipe},
        {"link to a device", [&] { fs::create_symlink("/dev/zero", path); }, isLinkToZero},
    };
    for (const auto& [szWhat, make, isStill] : cases) {
        SCOPED_TRACE(szWhat);
        make();
        const auto loadAndWrite = [&] {
            // Opening a pipe that has no writer can wait without end, and /dev/zero has no end to
            // read to. SIGALRM would then kill the child, which does not count as an exit with
            // code 0.
            alarm(HANG_LIMIT);
            chIniFile<256> file;
            const bool bLoaded = file.LoadFile(path.c_str());
            const unsigned nVolume = file.GetUINTValue("Audio", "MICVolume", 7);
            std::fprintf(stderr, "loaded %d, volume %u, written %d", bLoaded, nVolume,
                         file.SetUINTValue("Audio", "MICVolume", 61));
            _exit(0);
        };
        EXPECT_EXIT(loadAndWrite(), testing::ExitedWithCode(0), "^loaded 0, volume 7, written 0$");
        EXPECT_TRUE(isStill());
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1);
        fs::remove(path);
    }
}

TEST_F(IniFile, AWriteRemovesTheDraftsOfKilledWritesAndNothingThatOnlyLooksLikeOne)
{
    folder.Write("Custom.ini", "[Audio]\nMICVolume = 5\n");
    // A forked child has one thread, whose id equals the process id, so the returned pid is also
    // the number in the draft's name.
    const std::string killed = std::to_string(KillAWriteHalfway());
    TestThread otherThread;
    pid_t nOther = 0;
    otherThread.Do([&] { nOther = gettid(); });
    const std::string other = std::to_string(nOther);

    // A draft is the exact file name with .new and the plain number of a thread that is gone.
    // otherThread has to live until the checks, or its file would count as a draft too.
    const std::string kept[] = {
        "Custom.ini.new" + other,  // a live writer of this process
        "Custom.ini.new1",         // of another one
        "Custom.ini.new",
        "Custom.ini.new0" + killed,
        "Custom.ini.new+" + killed,
        "Custom.ini.new" + killed + "x",
        "Custom.ini.new" + killed + ".old",
        "Custom.ini.old" + killed,
        "custom.ini.new" + killed,
        "My Custom.ini.new" + killed,
        "Other.ini.new" + killed,
    };
    const std::string draft = "Custom.ini.new" + killed;
    ASSERT_TRUE(fs::exists(folder / draft));
    for (const std::string& name : kept)
        folder.Write(name, "mine");

    EXPECT_TRUE(Write());
    EXPECT_EQ(folder.Read("Custom.ini"), "[Audio]\nMICVolume = 61\n");
    EXPECT_FALSE(fs::exists(folder / draft));
    for (const std::string& name : kept)
        EXPECT_EQ(folder.Read(name), "mine") << name;
}

TEST_F(IniFile, AWriteRemovesItsOwnThreadsDraftFromAFolderThatCannotBeListed)
{
    const auto writeUnlisted = [&] {
        // The name is made inside the child, where gettid differs from the parent's.
        const fs::path draft = folder / ("Custom.ini.new" + std::to_string(gettid()));
        folder.Write(draft.filename().string(), "left by an earlier run of this thread's id");
        // Mode 0333 allows creating and removing by name but no listing, so the leftover can be
        // reached only by a name the writer already knows.
        fs::permissions(folder.Path(), fs::perms{0333});
        if (geteuid() == 0 && setuid(65534) != 0)
            std::abort();
        const bool bWritten = Write();
        std::fprintf(stderr, "written %d, draft left %d", bWritten, fs::exists(draft));
        _exit(0);
    };
    EXPECT_EXIT(writeUnlisted(), testing::ExitedWithCode(0), "^written 1, draft left 0$");
    fs::permissions(folder.Path(), fs::perms::all);
    EXPECT_EQ(folder.Read("Custom.ini"), "[ Audio ]\nMICVolume = 61\n");
}

TEST_F(IniFile, AWriteNeitherGoesThroughNorRemovesWhatStandsAtItsDraftsName)
{
    folder.Write("Custom.ini", "[Audio]\nMICVolume = 5\n");
    folder.Write("Other.txt", "mine");
    const fs::path draft = folder / ("Custom.ini.new" + std::to_string(gettid()));  // this thread writes
    int nReader = -1;  // so that writing into the pipe would not wait
    const struct {
        const char* szWhat;
        std::function<void()> make;
        std::function<bool(const fs::file_status&)> isStill;
    } cases[] = {
        {"folder", [&] { fs::create_directory(draft); },
         [](auto status) { return fs::is_directory(status); }},
        {"link", [&] { fs::create_symlink(folder / "Other.txt", draft); },
         [](auto status) { return fs::is_symlink(status); }},
        {"named pipe",
         [&] {
             ASSERT_EQ(mkfifo(draft.c_str(), 0600), 0);
             nReader = open(draft.c_str(), O_RDONLY | O_NONBLOCK);
         },
         [](auto status) { return fs::is_fifo(status); }},
    };
    for (const auto& [szWhat, make, isStill] : cases) {
        SCOPED_TRACE(szWhat);
        make();
        EXPECT_FALSE(Write());
        // symlink_status looks at the link itself. A write that had followed it would show in
        // Other.txt.
        EXPECT_TRUE(isStill(fs::symlink_status(draft)));
        EXPECT_EQ(folder.Read("Custom.ini"), "[Audio]\nMICVolume = 5\n");
        EXPECT_EQ(folder.Read("Other.txt"), "mine");
        fs::remove(draft);
    }
    close(nReader);
}

}  // namespace
}  // namespace velbrin::test
