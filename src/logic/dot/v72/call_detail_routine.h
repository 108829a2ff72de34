#pragma once

#include "logic/dot/call_detail_routine.h"
#include "logic/dot/v72/base_routine.h"

namespace velbrin {

// Adds each call's duration below its date.
class _DotV_CallDetailRoutine : public _DotV_BaseRoutine<_Dot_CallDetailRoutine> {
public:
    using _DotV_BaseRoutine::_DotV_BaseRoutine;

private:
    void DrawCallText(dotBitmap& screen, const CRect& rect, const _CallInfo& call) override
    {
        _DotV_BaseRoutine::DrawCallText(screen, rect, call);
        const _chTempString<char> strDuration("%.2u:%.2u", call.nDuration / 60, call.nDuration % 60);
        DrawTextLine(screen, Font(), {rect.left, rect.top, rect.right, rect.bottom - 1}, strDuration,
                     ALIGN_RIGHT | ALIGN_BOTTOM);
    }
};

}  // namespace velbrin
