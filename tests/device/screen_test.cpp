/*
 * Draws on simulated handsets and checks what their glass shows and which packets it took. Draw
 * sends a command, lets the write timer finish and decodes the handset's screen memory through
 * Read; tests that count packets call Send and Wait themselves, because Draw drops them. The
 * driver sends the stretch that changed, so an expected packet depends on what was drawn before
 * it.
 */
#include "sim/handset/screen.h"
#include "tests/device/device_bench.h"

namespace velbrin::test {
namespace {

using testing::SizeIs;

// Long enough for the write timer to send a whole image.
constexpr double TRANSFER_TIME = 85;

sim::SegmentScreen Read(const DeviceBench& bench)
{
    return sim::ReadSegments(bench.handset.GetModel(), bench.handset.GetFirmware(),
                             bench.handset.State().screen);
}

sim::SegmentScreen Draw(DeviceBench& bench, unsigned nType, LPARAM data = 0)
{
    bench.Send(CMD_DEV_DRAW_SCREEN, nType, data);
    bench.Wait(TRANSFER_TIME);
    return Read(bench);
}

TEST(SegmentScreen, AlignsAndCutsTheText)
{
    // The plain glass has 12 places and the icon glass 10. Centring 15 characters drops (15 - 12)
    // / 2 = 1 in front on the first and (15 - 10) / 2 = 2 on the second; the rest of the excess
    // goes at the end.
    const struct {
        LCD_TYPE nType;
        const char* szText;
        const char* szOnPlainGlass;
        const char* szOnIconGlass;
    } cases[] = {
        {LCD_TYPE_TEXT_LEFT, "12345", "12345       ", "12345     "},
        {LCD_TYPE_TEXT_CENTER, "12345", "   12345    ", "  12345   "},
        {LCD_TYPE_TEXT_RIGHT, "12345", "       12345", "     12345"},
        {LCD_TYPE_TEXT_LEFT, "123456789012345", "123456789012", "1234567890"},
        {LCD_TYPE_TEXT_CENTER, "123456789012345", "234567890123", "3456789012"},
        {LCD_TYPE_TEXT_RIGHT, "123456789012345", "456789012345", "6789012345"},
        {LCD_TYPE_TEXT_RIGHT, nullptr, "            ", "          "},
    };
    for (const bool bIcons : {false, true}) {
        OpenBench bench(Model::Q50s, bIcons ? 0x1C0 : 0x150);
        for (const auto& [nType, szText, szOnPlainGlass, szOnIconGlass] : cases)
            EXPECT_EQ(Draw(bench, nType, ToParam(szText)).text, bIcons ? szOnIconGlass : szOnPlainGlass);
    }
}

TEST(SegmentScreen, TheClockRunsByItselfAndSendsOnlyWhatChanged)
{
    OpenBench bench(Model::K19);
    // Whole seconds fix the phase of the blinking colon: it is dark 85 ms into the second and lit
    // at 785 ms.
    bench.clock.SetWallTime(std::chrono::floor<std::chrono::seconds>(bench.clock.WallTime()));
    const sim::SegmentScreen screen = Draw(bench, LCD_TYPE_CLOCK);
    EXPECT_EQ(screen.text, "    2026    ");
    EXPECT_EQ(screen.date + " " + screen.time + ":" + screen.number, "03-03 09:05:07");
    EXPECT_EQ(screen.nWeekday, 2);
    EXPECT_FALSE(screen.bColon);
    EXPECT_EQ(bench.handset.State().screen[18] & 0x0F, 0);  // no leading zero in the day

    EXPECT_THAT(bench.Wait(700), ElementsAre(testing::StartsWith("04 01 00 0B")));
    EXPECT_TRUE(Read(bench).bColon);
    bench.Wait(60'000);
    EXPECT_EQ(Read(bench).time, "09:06");

    EXPECT_EQ(Draw(bench, LCD_TYPE_FORMAT, ToParam("text-left=1")).time, "");
    // Five seconds without a packet prove that the markup has stopped the clock.
    EXPECT_THAT(bench.Wait(5000), IsEmpty());
    Draw(bench, LCD_TYPE_FORMAT + 1);
    EXPECT_THAT(bench.handset.State().screen, testing::Each(0));
}

TEST(SegmentScreen, TalkTimeCursorAndArrowsMove)
{
    // The draw itself waits 85 ms, which adds to dLater. Talk time starts from 65,000 ms, or 1-05,
    // and reads 2-00 at 120,185 ms. The right arrows have taken ten steps after 2165 ms and wrap
    // round the 12 places.
    const struct {
        std::uint16_t wFirmware;
        LCD_TYPE nType;
        const char* szAtFirst;
        double dLater;
        const char* szLater;
    } cases[] = {
        {0x150, LCD_TYPE_TALK_TIME, "        1-05", 55'100, "        2-00"},
        {0x150, LCD_TYPE_CURSOR, "            ", 700, "           _"},
        {0x150, LCD_TYPE_ANIM_RIGHT, ">>>>        ", 2080, ">>        >>"},
        {0x150, LCD_TYPE_ANIM_LEFT, "        <<<<", 280, "       <<<< "},
        {0x1C0, LCD_TYPE_ANIM_RIGHT, ">>>       ", 280, " >>>      "},
        {0x1C0, LCD_TYPE_ANIM_LEFT, "       <<<", 1680, "<<       <"},
    };
    for (const auto& [wFirmware, nType, szAtFirst, dLater, szLater] : cases) {
        OpenBench bench(Model::Q50s, wFirmware);
        EXPECT_EQ(Draw(bench, nType, 65'000).text, szAtFirst);
        bench.Wait(dLater);
        EXPECT_EQ(Read(bench).text, szLater);
    }
}

TEST(SegmentScreen, IconsOutlastEveryDrawButHideBehindMarkup)
{
    OpenBench bench(Model::Q50s, 0x1C5);
    bench.Send(CMD_DEV_SET_ICONS, ICON_SKYPE_ONLINE | ICON_USER_OFFLINE);
    bench.Wait(TRANSFER_TIME);
    EXPECT_TRUE(Read(bench).bSkypeOnline);
    // Markup without an icon key hides the icons; the clock drawn next brings them back without
    // another CMD_DEV_SET_ICONS.
    EXPECT_FALSE(Draw(bench, LCD_TYPE_FORMAT, ToParam("in=1")).bSkypeOnline);
    const sim::SegmentScreen screen = Draw(bench, LCD_TYPE_CLOCK);
    EXPECT_TRUE(screen.bSkypeOnline && screen.bUserOffline && !screen.bSkypeOffline && !screen.bUserOnline);
}

TEST(SegmentScreen, AStretchThatWasNotEchoedGoesOutWithTheNextChange)
{
    OpenBench bench(Model::Q50s);
    bench.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam("text-right=1"));
    bench.Wait(TRANSFER_TIME);
    bench.TakePackets(true);
    while (bench.TakePackets(true).empty())  // until just after a poll, which must not go unanswered
        etlSleep(1);

    // From here the handset answers nothing, so the 7 goes out but is not confirmed. The wait of
    // 20 ms is short enough to end before the next poll.
    bench.handset.GoMuteAfter(0);
    bench.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam("text-right=7"));
    EXPECT_THAT(bench.Wait(20), ElementsAre("04 01 00 00 70"));
    bench.handset.GoMuteAfter(1000);
    EXPECT_THAT(bench.Wait(1000), IsEmpty());

    bench.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam("text-right=17"));
    // Had the 7 counted as delivered, a single byte for the new 1 would do. Instead the stretch
    // starts at byte 0 again: 70 for the 7, then 00, and 60 for the 1.
    EXPECT_THAT(bench.Wait(TRANSFER_TIME), ElementsAre("04 03 00 00 70 00 60"));
}

TEST(SegmentScreen, TheQ50HRewritesItsScreenEveryTwoSeconds)
{
    OpenBench bench(Model::Q50H);
    bench.Send(CMD_DEV_DRAW_SCREEN, LCD_TYPE_FORMAT, ToParam("text-right=18"));
    EXPECT_THAT(bench.Wait(1000), ElementsAre("04 03 00 F0 E0 60"));
    // Six packets of four bytes cover the 24 bytes of the image, changed or not.
    const Packets all = {"04 04 00 F0 E0 60", "04 04 04", "04 04 08", "04 04 0C", "04 04 10", "04 04 14"};
    EXPECT_EQ(bench.Wait(2000), all);
    EXPECT_EQ(bench.Wait(2000), all);
}

TEST(SegmentScreen, ClosingLeavesAFarewell)
{
    for (const Model model : {Model::Q50s, Model::Q50H, Model::K19}) {
        OpenBench bench(model);
        Draw(bench, LCD_TYPE_CLOCK);
        bench.Close();
        EXPECT_TRUE(Read(bench).Shows("VOIP-PHONE"));
        EXPECT_EQ(Read(bench).time, "");
        // Of the three models, the K19 alone keeps its lamp lit after the close.
        EXPECT_EQ(bench.handset.State().bLamp, model == Model::K19);
    }
}

TEST(DotScreen, SendsTheChangedStretchUpsideDown)
{
    DeviceBench bench(Model::M57);
    ASSERT_TRUE(bench.Open());
    EXPECT_THAT(bench.TakePackets(), SizeIs(15));

    std::array<std::uint8_t, DOT_IMAGE_SIZE> picture{};
    const auto draw = [&] {
        return bench.Send(CMD_DEV_DRAW_SCREEN, ToParam(picture.data()), picture.size());
    };
    EXPECT_THAT(draw(), IsEmpty());
    picture[3 * DOT_SCREEN_WIDTH + 98] = 0x13;
    // Turned by half a circle, page 3 column 98 becomes page 2 column 5, and the bits of 0x13 in
    // reverse make 0xC8.
    EXPECT_THAT(draw(), ElementsAre("04 01 05 02 C8"));
    EXPECT_THAT(draw(), IsEmpty());

    picture.fill(0);
    picture.front() = 0x01;
    picture.back() = 0x40;
    const double dStart = etlNow();
    const Packets packets = draw();
    // Fifteen packets have fourteen gaps of 12 ms; with 10 ms more that makes 178 ms.
    EXPECT_NEAR(etlNow() - dStart, 14 * 12 + 10, 10);
    ASSERT_THAT(packets, SizeIs(15));
    EXPECT_EQ(packets[0], "04 2C 00 00 02");
    EXPECT_EQ(packets[2], "04 2C 58");
    // The address is column, then page. Packet 2 starts at column 0x58 and runs 28 bytes past the
    // 104 columns, so packet 3 starts at page 1, column 0x1C. The last 8 bytes start at 14 * 44 =
    // 616, which is page 5, column 0x60.
    EXPECT_EQ(packets[3], "04 2C 1C 01");
    EXPECT_EQ(packets[14], "04 08 60 05 00 00 00 00 00 00 00 80");

    const sim::DotScreen screen = sim::ReadDots(bench.handset.State().screen);
    EXPECT_TRUE(screen.At(0, 0) && screen.At(103, 46) && screen.dots.count() == 2);
}

}  // namespace
}  // namespace velbrin::test
