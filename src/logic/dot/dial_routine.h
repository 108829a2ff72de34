#pragma once

#include "logic/dot/base_routine.h"
#include "logic/steps/key_repeat.h"

namespace velbrin {

// Collects a number, or drives the client's own lists.
class _Dot_DialRoutine : public _Dot_BaseRoutine {
public:
    _Dot_DialRoutine(DotPhone& phone, const char* szName, DialText text, bool bTyped)
        : _Dot_BaseRoutine(phone, szName), m_strDialText(std::move(text)), m_bTyped(bTyped)
    {
    }

protected:
    void On_FuncKeyPress(unsigned char key, int& bHandled) override;
    void On_FuncKeyRelease(unsigned char /*key*/, int& /*bHandled*/) override { m_Repeat.OnRelease(); }
    void On_DigitKeyPress(char digit, int& bHandled) override;
    void On_DrawScreen(dotBitmap& screen) override;

    DialText m_strDialText;

private:
    void Erase();
    void PlaceCall();

    bool m_bTyped;  // else the text is a name from the history, which is erased as a whole
    KeyRepeat m_Repeat{*this, m_Phone, KeyRepeat::WHEN_DIALLING};
};

}  // namespace velbrin
