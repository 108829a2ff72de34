#include "logic/dot/base_routine.h"

namespace velbrin {
namespace {

constexpr CRect CLOCK_RECT{0, 0, DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT / 2};
constexpr CRect LOGO_RECT{0, CLOCK_RECT.bottom, DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT};

}  // namespace

const char* PictureOf(const _CallInfo& call)
{
    if (call.IsOutgoing())
        return PICTURE_CALL_OUT;
    return call.IsMissedIncoming() ? PICTURE_CALL_MISSED : PICTURE_CALL_IN;
}

const char* PictureOf(const _ContactInfo& contact)
{
    if (!IsOnline(contact.nOnlineStatus))
        return PICTURE_CONTACT_OFFLINE;
    return contact.nOnlineStatus == USER_STA_SKYPEOUT ? PICTURE_CONTACT_SKYPEOUT : PICTURE_CONTACT_ONLINE;
}

void _Dot_BaseRoutine::HandKeyDown(unsigned char key)
{
    FreeRoutine(false);
    m_Phone.SendKey(key);
}

void _Dot_BaseRoutine::CloseAndCall(const char* szTarget)
{
    FreeRoutine(false);
    Phone().OpenSendCallScreen(szTarget);
}

void _Dot_BaseRoutine::DrawClockAndLogo(dotBitmap& screen)
{
    DrawDigitTime(screen, CLOCK_RECT);
    DrawPicture(screen, PICTURE_COMPANY_NAME, LOGO_RECT);
}

void _Dot_BaseRoutine::OnRedrawScreen()
{
    dotBitmap screen(DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT);
    On_DrawScreen(screen);
    Phone().ViewToDevice(screen);
}

}  // namespace velbrin
