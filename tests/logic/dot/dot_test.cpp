/*
 * Gives the dot-matrix tests pictures and glyphs whose patterns are computed from their names, so
 * that a test can tell what is on the display without knowing the real artwork. The constructor
 * writes the patterns to files for the handset to load, and Picture, Text and Digits compute the
 * same ones again for comparison. Has reads the display through ArtAt until it matches or the time
 * is up; HasIcon and IsIdle build on it, while Frames takes its own samples.
 */
#include "tests/logic/dot/dot_test.h"

#include <random>

namespace velbrin::test {
namespace {

// Must not be less than the longest strip below, or Frames would miss that strip's last frames.
constexpr int MOST_FRAMES = 6;

const std::map<std::string, int> STRIPS{{PICTURE_CONNECTING, 6}, {PICTURE_RINGING, 2}, {PICTURE_BATTERY, 6}};

// Seeding with the name makes the result repeatable: the file written at the start and the art
// expected later agree without being stored anywhere.
Art Pattern(const std::string& name, int nHeight)
{
    std::seed_seq seed(name.begin(), name.end());
    std::mt19937 random(seed);
    Art art(nHeight);
    for (std::string& row : art) {
        while (row.size() < 6)
            row += random() % 2 ? '#' : '.';
    }
    return art;
}

template <class ArtOfCharacter>
Art SideBySide(std::string_view text, ArtOfCharacter artOf)
{
    Art line;
    for (const char character : text) {
        const Art art = artOf(character);
        // Adds the empty rows in the first round. The arts must all have the same height, as a
        // lower one would cut off rows already joined. An empty text gives an art without rows.
        line.resize(art.size());
        std::transform(line.begin(), line.end(), art.begin(), line.begin(), std::plus());
    }
    return line;
}

void WritePicture(const sim::ScratchFolder& folder, const std::string& name)
{
    Art strip;
    for (int nFrame = 0; nFrame < (STRIPS.contains(name) ? STRIPS.at(name) : 1); ++nFrame) {
        for (const std::string& row : Picture(name, nFrame))
            strip.push_back(row);
    }
    folder.Write(name, PictureOf(strip));
}

}  // namespace

Art Picture(const std::string& name, int nFrame)
{
    return Pattern(name + std::to_string(nFrame), 10);
}

Art Text(std::string_view text)
{
    return SideBySide(text, [](char character) { return Pattern({character}, 7); });
}

Art Digits(std::string_view text)
{
    return SideBySide(text, [](char character) { return Picture(DialDigitPicture(character).c_str()); });
}

Art Inverted(Art art)
{
    for (std::string& row : art) {
        for (char& dot : row)
            dot = dot == '#' ? '.' : '#';
    }
    return art;
}

// A stand-in for each picture that the build makes, so one that it lacks is missed here too.
DotTest::DotTest(sim::Model model) : PhoneTest(model)
{
    // PhoneAbout is a link to the pictures of the build. Its target is read before the link is
    // removed, and the link has to go before anything is written, or the new files would land
    // among the built ones.
    const std::filesystem::path built = std::filesystem::read_symlink(folder / "PhoneAbout");
    std::filesystem::remove(folder / "PhoneAbout");
    for (const auto& file : std::filesystem::directory_iterator(built))
        WritePicture(folder, "PhoneAbout/" + file.path().filename().string());

    std::map<char16_t, std::string> glyphs;
    for (char character = ' '; character <= '~'; ++character)
        glyphs[character] = PictureOf(Text({&character, 1}));
    folder.Write(FONT_FILE, FontOf(glyphs));

    client.AddContact({.handle = "alice", .fullName = "Alice", .mobile = "+4477"});
    client.AddContact({.handle = "bob", .fullName = "Bob"});
}

Art DotTest::ArtAt(int x, int y, const Art& sizedLike) const
{
    const sim::DotScreen screen = Dots();
    Art art = sizedLike;
    for (int nRow = 0; nRow < std::ssize(art); ++nRow) {
        for (int nColumn = 0; nColumn < std::ssize(art[nRow]); ++nColumn)
            art[nRow][nColumn] = screen.At(x + nColumn, y + nRow) ? '#' : '.';
    }
    return art;
}

testing::AssertionResult DotTest::Has(const Art& art, int x, int y)
{
    if (WaitUntil([&] { return ArtAt(x, y, art) == art; }, 150))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << Focused() << " shows this "
           << RenderScreen(handset.GetModel(), handset.GetFirmware(), State().screen);
}

testing::AssertionResult DotTest::HasIcon(const char* szPicture, int nRow)
{
    // Rows are 16 dots high, so a picture of 10 is centred with (16 - 10) / 2 = 3 dots above it.
    return Has(Picture(szPicture), 5, 16 * nRow + 3);
}

testing::AssertionResult DotTest::IsIdle()
{
    if (Focused() != Screen("Idle"))
        return testing::AssertionFailure() << Focused() << " has the focus";
    return Has(Picture(PICTURE_COMPANY_NAME), 49, 31);
}

std::vector<int> DotTest::Frames(const char* szPicture, int x, int y, int nTime)
{
    std::vector<int> frames;
    // Takes a sample every 25 ms and drops repeats of the latest frame. A frame that returns after
    // another is listed again, so the result can be longer than the strip.
    for (; nTime > 0; nTime -= 25, Wait(25)) {
        const Art shown = ArtAt(x, y, Picture(szPicture));
        for (int nFrame = 0; nFrame < MOST_FRAMES; ++nFrame) {
            if (shown == Picture(szPicture, nFrame) && (frames.empty() || frames.back() != nFrame))
                frames.push_back(nFrame);
        }
    }
    return frames;
}

void DotTest::PressAll(const std::vector<int>& keys)
{
    for (const int key : keys)
        Press(key);
}

std::string DotTest::Screen(const std::string& name) const
{
    return (IsV72() ? "_DotV_" : "_Dot_") + name + "Routine";
}

INSTANTIATE_TEST_SUITE_P(, DotPhones, testing::Values(sim::Model::M57, sim::Model::V72),
                         [](const auto& model) { return std::string(NameOf(model.param)); });

}  // namespace velbrin::test
