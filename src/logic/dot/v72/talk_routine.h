#pragma once

#include "logic/dot/talk_routine.h"
#include "logic/dot/v72/base_routine.h"

namespace velbrin {

// Adds the base and the speaker: lifting answers, and putting down hangs up unless the call is hands-free.
// The speaker carries a call only while the handset is in its base.
class _DotV_TalkRoutine : public _DotV_BaseRoutine<_Dot_TalkRoutine> {
public:
    using _DotV_BaseRoutine::_DotV_BaseRoutine;

private:
    void AfterRoutinePopup() override;
    void BeforeRoutineFree() override;
    void On_HandFreeEvent(int& bHandled) override;
    void On_DockEvent(int& bHandled) override;
    void RouteAudio() override;
    void ShowDTMF() override { m_nDTMFTimer.Start(DTMF_SHOW_TIME); }
    bool IsShowingDTMF() const override { return m_nDTMFTimer.IsRunning(); }
    void DrawConnecting(dotBitmap& screen) override;
    void DrawTalking(dotBitmap& screen) override;

    bool IsRinging() const { return m_pCall->nStatus == CALL_STA_RINGING; }
    void ToggleHandFree();
    void HideDTMF();

    bool m_bHandFree = false;
    RoutineTimer m_nDTMFTimer{*this, [this] { HideDTMF(); }};
};

}  // namespace velbrin
