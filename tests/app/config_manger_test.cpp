/*
 * Exercises the settings and the two volumes against a Custom.ini in a scratch folder, which the
 * fixture makes the program's own. The fields of ConfigManger move by LoadConfig and WriteBack,
 * while SPK_VOLUME and MIC_VOLUME read and write one key at a time, so both ways meet in the same
 * file.
 */
#include "app/config_manger.h"
#include "foundation/app_module.h"
#include "foundation/thread.h"
#include "sim/scratch_folder.h"

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

struct Settings : testing::Test {
    Settings() { _Module.SetProgramPath((folder / "velbrin").c_str()); }

    sim::ScratchFolder folder;
    ConfigManger config;
};

TEST_F(Settings, TheFirstWritesCreateTheFileFromTheDefaults)
{
    config.LoadConfig();
    EXPECT_STREQ(config.szBoxTurnCommand, "*");
    EXPECT_EQ(config.bRefuseSkypeWhenPSTNTalking, 1U);
    EXPECT_EQ(config.bQ50InOutAsContacts, 1U);
    EXPECT_EQ(config.nV72MaxChannelAddress, 83U);
    EXPECT_EQ(SPK_VOLUME.Read(), 50);
    EXPECT_EQ(MIC_VOLUME.Read(), 100);

    // The volume is written first, so [ Audio ] comes before [ Device ]. MICVolume stays out
    // although it was read, as do settings such as nV72MaxChannelAddress that WriteBack does not
    // store.
    SPK_VOLUME.Write(70);
    config.WriteBack();
    EXPECT_EQ(folder.Read("Custom.ini"),
              "[ Audio ]\nSPKVolume = 70\n"
              "[ Device ]\niRingIndex = 0\nbBoxDefaultPSTN = 0\nbDialPopupSkype = 1\n"
              "bV72AutoSelectChannelAddress = 1\nnV72FixedChannelAddress = 0\n"
              "iBoxOutputCIDType = 1\nbRefusePSTNWhenSkypeTalking = 1\n"
              "bRefuseSkypeWhenSkypeTalking = 0\nbPhoneAsSpeaker = 0\n"
              "bPlaySkypeRingToDevice = 1\n");
}

TEST_F(Settings, KeysAreReadInAnyCaseAndTheTurnCommandKeepsItsLineEnd)
{
    folder.Write("Custom.ini", "[device]\nIRINGINDEX = 3\nszBoxTurnCommand = #\n");
    config.LoadConfig();
    EXPECT_EQ(config.iRingIndex, 3U);
    EXPECT_STREQ(config.szBoxTurnCommand, "#\n");
}

TEST_F(Settings, TwoThreadsWritingAtOnceLoseNoChange)
{
    constexpr int ROUNDS = 20;
    config.LoadConfig();
    xThread slider;
    slider.Start([] {
        for (int nVolume = 1; nVolume <= 10 * ROUNDS; ++nVolume) {
            MIC_VOLUME.Write(nVolume);
            ASSERT_EQ(MIC_VOLUME.Read(), nVolume);
        }
    });
    for (unsigned nRing = 1; nRing <= ROUNDS; ++nRing) {
        // Loading again replaces the field from the file, so a rewrite from a stale copy on either
        // thread would show. The last values are 20 here and 10 * 20 = 200 for the microphone.
        config.iRingIndex = nRing;
        config.WriteBack();
        config.LoadConfig();
        ASSERT_EQ(config.iRingIndex, nRing);
    }
    slider.Join();
    config.LoadConfig();
    EXPECT_EQ(config.iRingIndex, unsigned{ROUNDS});
    EXPECT_EQ(MIC_VOLUME.Read(), 10 * ROUNDS);
}

}  // namespace
}  // namespace velbrin::test
