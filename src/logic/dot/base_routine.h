#pragma once

#include "logic/dot/dot_phone.h"
#include "logic/dot/drawing/list_window.h"
#include "logic/dot/drawing/pictures.h"

namespace velbrin {

// The screen below its first row.
inline constexpr CRect BODY_RECT{0, ROW_HEIGHT, DOT_SCREEN_WIDTH, DOT_SCREEN_HEIGHT};

inline constexpr unsigned ANIMATION_TICK = 250;  // milliseconds

// The icon for a row.
const char* PictureOf(const _CallInfo& call);
const char* PictureOf(const _ContactInfo& contact);

// A screen on the dot-matrix display. As it stands each is the M57's; v72/ holds what the V72 adds.
class _Dot_BaseRoutine : public _Base_Routine {
public:
    _Dot_BaseRoutine(DotPhone& phone, const char* szName) : _Base_Routine(phone, szName) {}

protected:
    // Draws the whole screen; the bitmap comes with every dot off.
    virtual void On_DrawScreen(dotBitmap& screen) = 0;

    DotPhone& Phone() const { return static_cast<DotPhone&>(m_Phone); }
    const ByteFont& Font() const { return Phone(); }

    // These two close this screen. The one below gets the key, or carries the send-call screen.
    void HandKeyDown(unsigned char key);
    void CloseAndCall(const char* szTarget);

    static void DrawClockAndLogo(dotBitmap& screen);

private:
    void OnRedrawScreen() final;
};

}  // namespace velbrin
