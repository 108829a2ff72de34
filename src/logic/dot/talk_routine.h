#pragma once

#include "logic/dot/base_routine.h"
#include "logic/steps/call_steps.h"

namespace velbrin {

// One live call, from its first ring to its end: the partner above, the state of the call below.
class _Dot_TalkRoutine : public _Dot_BaseRoutine {
public:
    _Dot_TalkRoutine(DotPhone& phone, const char* szName, const _CallInfo& call)
        : _Dot_BaseRoutine(phone, szName), m_pCall(&call)
    {
    }

protected:
    void AfterRoutinePopup() override { On_CallStaChange(m_pCall->nStatus); }
    void BeforeRoutineFree() override { m_Ringer.PlayRing(false); }
    void On_FocusEvent(bool bFocused) override;
    void On_CallStaChange(CALL_STA nStatus) override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_SkypeTextNotify(const char* szText) override;
    void On_DrawScreen(dotBitmap& screen) override;

    // The call rings or is in progress: for a handset that has a speaker to switch.
    virtual void RouteAudio() {}

    // The digits sent take the talk time's place for a while.
    virtual void ShowDTMF();
    virtual bool IsShowingDTMF() const { return m_bShowDTMF; }

    virtual void DrawConnecting(dotBitmap& screen);
    virtual void DrawTalking(dotBitmap& screen);

    const _CallInfo* m_pCall;

private:
    void StepAnimation();
    void OnTalkTick();
    void DrawInProgress(dotBitmap& screen);

    CallRinger m_Ringer{m_Phone};
    TalkTime m_TalkTime;
    int m_nFrame = 0;
    bool m_bMute = false;  // follows the client's answer, not the key
    bool m_bShowDTMF = false;
    _chTString<char> m_strDTMF;
    RoutineTimer m_nTalkTimer{*this, [this] { OnTalkTick(); }};
};

}  // namespace velbrin
