/*
 * Checks the comparison and editing of text, the building of paths beside the program, and the
 * trace output. Text is handled byte by byte, and a path is joined from the program's folder and a
 * name. Trace lines go to a sink that depends on the environment or, for the test of their
 * indentation, to a TraceRecorder.
 */
#include "foundation/app_module.h"
#include "foundation/thread.h"
#include "tests/support/trace_recorder.h"

#include <filesystem>

#include <gmock/gmock.h>

namespace velbrin::test {
namespace {

TEST(Text, ComparisonsFoldOnlyAsciiAndOrderHighBytesAsUnits)
{
    // Folding goes to upper case: a counts as 65 and sorts before _, which is 95, while 97 would
    // sort after it. The byte 0xE9 sorts after a letter but before the end of the text.
    const struct {
        const char* szLeft;
        const char* szRight;
        int nSign;
    } cases[] = {{"abc", "ABC", 0},     {"abc", "abd", -1},   {"ab", "abc", -1}, {"ab", "ab\xE9", 1},
                 {"abA", "ab\xE9", -1}, {"\xC9", "\xE9", -1}, {"a", "_", -1},    {nullptr, "", 0}};
    for (const auto& [szLeft, szRight, nSign] : cases)
        EXPECT_EQ(std::clamp(chStrcmp<char, false>(szLeft, szRight), -1, 1), nSign) << szRight;
    EXPECT_FALSE(etlEquals("abc", "ABC"));
    EXPECT_TRUE(etlBeginsWith("CALL 1", "CALL "));
    EXPECT_TRUE(etlBeginsWith("", ""));
    EXPECT_FALSE(etlBeginsWith("CALL", "CALL "));
}

TEST(Text, WithoutADoubleByteLocaleEveryByteIsACharacter)
{
    _chTString<char> strText = "a\xC3\xA9\xC3\xA9z";
    EXPECT_EQ(strText.FindOneOf(",\xA9", 0), 2);
    // Taking out byte 1, the first C3, and then the last two, A9 and z, leaves half of each
    // two-byte character.
    strText.DeleteWords(1, 1);
    strText.ReverseDeleteWords(2);
    EXPECT_STREQ(strText, "a\xA9\xC3");
    strText.ReverseDeleteWords(5);
    EXPECT_EQ(strText.GetLength(), 0);
    EXPECT_EQ(strText.FindOneOf("a", 0), -1);
}

TEST(Text, AStringGrowsAndMayBeItsOwnSource)
{
    _chTempString<char> strText("%s|%300d", "100%", 7);
    EXPECT_EQ(strText.GetLength(), 305);
    // Of the 4 + 1 + 300 = 305 characters 299 are blanks. Without them 100%|7 remains, which is
    // then doubled and read from its fourth character, with the string as its own source both
    // times.
    strText.RemoveAt(5, 299);
    strText.Format("%s%s", strText.c_str(), strText.c_str());
    strText.CopyFrom(strText.c_str() + 3);
    strText += '\0';
    strText += '!';
    EXPECT_STREQ(strText, "%|7100%|7!");

    chStrncpy(strText.GetBuffer(4), "abcdef", 4);
    EXPECT_EQ(strText.GetLength(), 4);
    strText.RemoveAt(2, 99);
    EXPECT_STREQ(strText, "ab");
}

TEST(Paths, AreJoinedWithExactlyOneSeparator)
{
    // A backslash ends a folder too, a run of slashes before the name shrinks to one, and % is
    // plain text in folder and name, not a format.
    const std::array<const char*, 3> cases[] = {{"/opt/X.app/velbrin", "Custom.ini", "/opt/X.app/Custom.ini"},
                                                {"dir///velbrin", "/file", "dir/file"},
                                                {"a/b\\c", "file", "a/b/file"},
                                                {"/velbrin", "file", "/file"},
                                                {"\\/velbrin", "file", "\\/file"},
                                                {"./%s/velbrin", "%n", "./%s/%n"}};
    for (const auto& [szProgram, szName, szPath] : cases) {
        uCAppModule module;
        module.SetProgramPath(szProgram);
        EXPECT_STREQ(module.GetPathOf(szName), szPath);
    }
}

TEST(Paths, ABareProgramNameOrALinkStillFindsTheProgramsFolder)
{
    for (const char* szProgram : {"foundation_test", "/proc/self/exe"}) {
        uCAppModule module;
        module.SetProgramPath(szProgram);
        // equivalent compares the files and not their paths, so the test program itself has to be
        // named foundation_test.
        EXPECT_TRUE(
            std::filesystem::equivalent(module.GetPathOf("foundation_test").c_str(), "/proc/self/exe"));
    }
}

TEST(Trace, IsDiscardedUnlessTheEnvironmentAsksForIt)
{
    const auto traceWith = [](const char* szSetting) {
        setenv("VELBRIN_TRACE", szSetting, 1);
        _TraceHelper.SetSink(nullptr);
        // The temporary helper is built after setenv and so can see the new setting, whenever
        // _TraceHelper itself was built.
        _TraceHelper.SetSink(uCTraceHelper().Sink());
        etlTrace("hello");
        std::_Exit(0);
    };
    EXPECT_EXIT(traceWith("1"), testing::ExitedWithCode(0), testing::Eq("hello\n"));
    EXPECT_EXIT(traceWith("0"), testing::ExitedWithCode(0), testing::Eq(""));
}

TEST(Trace, ScopesAreIndentedByTheirOwnThreadsDepth)
{
    TraceRecorder recorder;
    {
        const _TraceStack outer("outer");
        const _TraceStack inner("inner");
        // The temporary ends with this statement; the other thread's two lines are expected before
        // 5%.
        xThread().Start([] { const _TraceStack other("other"); });
        etlTrace("%d%%", 5);
    }
    EXPECT_THAT(recorder.Take(), testing::ElementsAre("  {  outer", "    {  inner", "  {  other",
                                                      "  }  other", "5%", "    }  inner", "  }  outer"));
}

}  // namespace
}  // namespace velbrin::test
