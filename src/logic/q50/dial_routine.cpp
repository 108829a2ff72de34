#include "logic/q50/dial_routine.h"

#include "logic/q50/ring_select_routine.h"

namespace velbrin {

void _HP_DialRoutine::On_DigitKeyPress(char digit, int& /*bHandled*/)
{
    TypeOverSuggestion(m_strDial, m_bEdited, digit);
}

void _HP_DialRoutine::On_FuncKeyPress(unsigned char key, int& bHandled)
{
    m_Repeat.OnPress(key);
    switch (key) {
    case KEY_IN:
    case KEY_OUT:
    case KEY_CONTACTS:
    case KEY_CALLS:
        m_strDial.Clear();
        Redraw();
        Voip().PressSkypeButton();
        break;
    case KEY_UP:
    case KEY_DOWN: StepClientList(m_strDial, key); break;
    case KEY_VOIP: Erase(); break;
    case KEY_SEND: PlaceCall(m_strDial); break;
    case KEY_END:
        if (m_strDial.IsEmpty())
            Voip().LeaveDialModeSoon();
        FreeRoutine(true);
        break;
    case KEY_RING: m_Phone.PopupAsChildRoutine(std::make_unique<_HP_RingSelectRoutine>(m_Phone)); break;
    default: bHandled = 0;
    }
    m_bEdited = true;
}

void _HP_DialRoutine::Erase()
{
    if (!m_bEdited)
        m_strDial.Clear();
    m_strDial.Erase(Voip());
    Redraw();
    if (m_strDial.IsEmpty())
        Voip().Focus();
}

}  // namespace velbrin
