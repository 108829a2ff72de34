#include "logic/dot/v72/talk_routine.h"

namespace velbrin {
namespace {

constexpr unsigned LAMP_BLINK = 250;  // milliseconds

}  // namespace

void _DotV_TalkRoutine::AfterRoutinePopup()
{
    m_bHandFree = m_V72.m_bDocked;
    Control(CMD_DEV_SET_SPEAKER, m_bHandFree);
    _DotV_BaseRoutine::AfterRoutinePopup();
}

void _DotV_TalkRoutine::BeforeRoutineFree()
{
    _DotV_BaseRoutine::BeforeRoutineFree();
    if (m_V72.m_bSpeaker)
        m_V72.SetSpeaker(false);
}

void _DotV_TalkRoutine::RouteAudio()
{
    Control(CMD_DEV_SET_SPEAKER, IsRinging() || (m_bHandFree && m_V72.m_bDocked));
}

void _DotV_TalkRoutine::On_HandFreeEvent(int& /*bHandled*/)
{
    if (IsRinging()) {
        Voip().SetCallInTalk(*m_pCall, OtherCall::Leave);
        m_bHandFree = m_V72.m_bDocked;
        if (!m_bHandFree)
            m_V72.SetSpeaker(false);
    } else if (!m_V72.m_bDocked) {
        ToggleHandFree();
    } else if (m_bHandFree) {
        m_Phone.PostKey(KEY_END);
    }
}

// The blinking lamp says that the handset may now be put down.
void _DotV_TalkRoutine::ToggleHandFree()
{
    m_bHandFree = !m_bHandFree;
    if (m_bHandFree)
        Control(CMD_DEV_LED_BLINK, LAMP_BLINK, LAMP_BLINK);
    else
        Control(CMD_DEV_SET_SPEAKER, false);
}

void _DotV_TalkRoutine::On_DockEvent(int& /*bHandled*/)
{
    const bool bDocked = m_V72.m_bDocked;
    if (!bDocked)
        m_bHandFree = false;

    if (IsRinging())
        m_Phone.PostKey(bDocked ? KEY_END : KEY_SEND);
    else if (bDocked && !m_bHandFree)
        m_Phone.PostKey(KEY_END);
    else
        Control(CMD_DEV_SET_SPEAKER, bDocked);
}

void _DotV_TalkRoutine::HideDTMF()
{
    m_nDTMFTimer.Stop();
    Redraw();
}

void _DotV_TalkRoutine::DrawConnecting(dotBitmap& screen)
{
    if (Settings().bV72ShowTalkingTime)
        _DotV_BaseRoutine::DrawConnecting(screen);
    else
        DrawPicture(screen, PICTURE_CONNECTING_STATIC, BODY_RECT);
}

void _DotV_TalkRoutine::DrawTalking(dotBitmap& screen)
{
    if (Settings().bV72ShowTalkingTime)
        _DotV_BaseRoutine::DrawTalking(screen);
    else
        DrawPicture(screen, PICTURE_TALKING, BODY_RECT);
}

}  // namespace velbrin
