#include "logic/dot/dot_phone.h"

#include "logic/dot/drawing/draw.h"
#include "logic/dot/drawing/page_image.h"
#include "logic/steps/greeting.h"

namespace velbrin {

void DotPhone::_AfterPhoneLose()
{
    TerminateAllRoutine();
    EmptyFont();
}

void DotPhone::ViewToDevice(const dotBitmap& screen) const
{
    const PageImage image = PackPageImage(screen);
    Control(CMD_DEV_DRAW_SCREEN, ToParam(image.data()), image.size());
}

const char* DotPhone::TextOf(CallError error)
{
    switch (error) {
    case CallError::InvalidNumber: return "Invalid Number";
    case CallError::NotConnected: return "Not Connected";
    case CallError::NotOnline: return "Not Online";
    }
    return "";
}

void DotPhone::LoadFontAndRing()
{
    _Initialize();
    SelectStoredRing(*this);
}

void DotPhone::LeaveWithLogo(const char* szLogo)
{
    dotBitmap screen(DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT);
    DrawPicture(screen, szLogo, SCREEN_RECT, ALIGN_TOP_LEFT);
    ViewToDevice(screen);
    EmptyFont();
}

}  // namespace velbrin
