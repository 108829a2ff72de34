#pragma once

#include "logic/dot/base_routine.h"

namespace velbrin {

// Asks the client for a call, and stands in until the call's own screen replaces it. Closing it takes
// nothing back.
class _Dot_SendCallRoutine : public _Dot_BaseRoutine {
public:
    _Dot_SendCallRoutine(DotPhone& phone, const char* szName, const char* szTarget, unsigned nGiveUpID = 0)
        : _Dot_BaseRoutine(phone, szName), m_strCallText(szTarget),
          m_nGiveUpTimer(
              *this, [this] { FreeRoutine(true); }, nGiveUpID)
    {
    }

protected:
    void AfterRoutinePopup() override;
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_SkypeTextNotify(const char* szText) override;
    void On_DrawScreen(dotBitmap& screen) override;

    // The client is routing a call, be it this one or another.
    virtual void OnRouting();

    void StartAnimation() { m_nAnimTimer.Start(ANIMATION_TICK); }

private:
    void OnAnimationTick();

    int m_nFrame = 0;
    _chTString<char> m_strCallText;
    RoutineTimer m_nAnimTimer{*this, [this] { OnAnimationTick(); }};
    RoutineTimer m_nGiveUpTimer;
};

}  // namespace velbrin
