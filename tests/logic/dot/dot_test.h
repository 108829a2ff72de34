#pragma once

#include "logic/dot/drawing/pictures.h"
#include "tests/support/dot_pictures.h"
#include "tests/support/phone_test.h"

namespace velbrin::test {

// The stand-ins for the real pictures and font. Every picture, or frame of a strip, is 6 x 10 dots and every
// glyph 6 x 7, each with a pattern of its own.
Art Picture(const std::string& name, int nFrame = 0);
Art Text(std::string_view text);
Art Digits(std::string_view text);
Art Inverted(Art art);

// A dot-matrix handset that draws with those stand-ins.
class DotTest : public PhoneTest {
protected:
    explicit DotTest(sim::Model model);

    // Whether the display has the art with its top left corner there. A screen on its way may still arrive.
    testing::AssertionResult Has(const Art& art, int x, int y);

    testing::AssertionResult HasIcon(const char* szPicture, int nRow);
    testing::AssertionResult HasInCenter(const char* szPicture) { return Has(Picture(szPicture), 49, 19); }
    testing::AssertionResult HasInBody(const char* szPicture) { return Has(Picture(szPicture), 49, 27); }
    testing::AssertionResult IsIdle();

    // The frames of a strip that come up at this place within the time, in their order.
    std::vector<int> Frames(const char* szPicture, int x, int y, int nTime);

    void PressAll(const std::vector<int>& keys);

    // "_Dot_DialRoutine" or "_DotV_DialRoutine" for "Dial".
    std::string Screen(const std::string& name) const;

    bool IsV72() const { return handset.GetModel() == sim::Model::V72; }

private:
    Art ArtAt(int x, int y, const Art& sizedLike) const;
};

// For what the M57 and the V72 do alike.
struct DotPhones : testing::WithParamInterface<sim::Model>, DotTest {
    DotPhones() : DotTest(GetParam()) {}
};

}  // namespace velbrin::test
