#include "logic/dot/dial_routine.h"

#include <cstring>

namespace velbrin {

void _Dot_DialRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    m_Repeat.OnPress(key);
    switch (key) {
    case KEY_UP:
    case KEY_DOWN:
        m_strDialText.Clear();
        Redraw();
        Voip().StepList(key == KEY_UP);
        break;
    case KEY_VOIP: Erase(); break;
    case KEY_SEND: PlaceCall(); break;
    case KEY_END: FreeRoutine(true); break;
    case KEY_CONTACTS:
    case KEY_CALLS: HandKeyDown(key); break;
    case KEY_RING: Phone().OpenRingSelection(); break;
    default: bHandled = 0;
    }
}

void _Dot_DialRoutine::On_DigitKeyPress(char digit, int& bHandled)
{
    if (digit == '#') {
        On_FuncKeyPress(KEY_SEND, bHandled);
        return;
    }
    m_bTyped = true;
    m_strDialText.Type(digit);
    Redraw();
}

void _Dot_DialRoutine::Erase()
{
    if (!m_bTyped)
        m_strDialText.Clear();
    m_strDialText.Erase(Voip());
    if (m_strDialText.IsEmpty())
        Voip().Focus();
    Redraw();
}

void _Dot_DialRoutine::PlaceCall()
{
    if (m_strDialText.IsEmpty())
        Voip().PressCallButton();
    else
        CloseAndCall(m_strDialText.Resolve(Voip()));
}

void _Dot_DialRoutine::On_DrawScreen(dotBitmap& screen)
{
    const char* szText = m_strDialText.c_str();
    if (szText[std::strspn(szText, DIAL_DIGITS)] != '\0')
        DrawDialText(screen, Font(), SCREEN_RECT, szText);
    else if (!m_strDialText.IsEmpty())
        DrawDialDigit(screen, SCREEN_RECT, szText);
    else if (PictureExists(PICTURE_REFER_TO_CLIENT))
        DrawPicture(screen, PICTURE_REFER_TO_CLIENT, SCREEN_RECT);
    else
        DrawClockAndLogo(screen);
}

}  // namespace velbrin
