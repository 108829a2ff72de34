/*
 * Kills a process with SIGKILL at random moments while it rewrites one setting over and over, and
 * checks that the file then holds one complete version. Each round forks a writer, waits on a pipe
 * until its first write is done, and reads the file back once the writer is reaped.
 */
#include "app/config_manger.h"
#include "foundation/app_module.h"
#include "sim/scratch_folder.h"

#include <csignal>
#include <random>
#include <set>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velbrin::test {
namespace {

// Long enough for a write to take several steps.
std::string SettingsWith(int nVolume)
{
    std::string content = "[Audio]\nSPKVolume = " + std::to_string(nVolume) + "\n";
    for (int i = 0; i < 300; ++i)
        content += "; a line of the user's own, which no write may lose\n";
    return content;
}

[[noreturn]] void WriteForEver(int nReadyPipe)
{
    SPK_VOLUME.Write(2);
    // Closing the last write end gives the parent its end of file. By then the initial volume 0 is
    // gone, which is why only 1 and 2 count as whole.
    close(nReadyPipe);
    for (int nVolume = 1;; nVolume = 3 - nVolume)
        SPK_VOLUME.Write(nVolume);
}

TEST(SuddenDeath, LeavesTheOldSettingsOrTheNew)
{
    const sim::ScratchFolder folder;
    _Module.SetProgramPath((folder / "velbrin").c_str());
    folder.Write("Custom.ini", SettingsWith(0));
    const std::set<std::string> whole{SettingsWith(1), SettingsWith(2)};

    std::mt19937 random(1);
    for (int nRound = 0; nRound < 200; ++nRound) {
        std::array<int, 2> ready{};
        ASSERT_EQ(pipe(ready.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0)
            WriteForEver(ready[1]);
        // While the parent held this end too, the read below would never return.
        close(ready[1]);
        char cNothing = 0;
        EXPECT_EQ(read(ready[0], &cNothing, 1), 0);
        close(ready[0]);

        usleep(random() % 5000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_TRUE(whole.contains(folder.Read("Custom.ini"))) << "round " << nRound;
    }
}

}  // namespace
}  // namespace velbrin::test
