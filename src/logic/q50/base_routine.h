#pragma once

#include "logic/segment/segment_routine.h"

namespace velbrin {

// A screen of the Q50. With bQ50InOutAsContacts its IN and OUT keys arrive as KEY_CONTACTS and KEY_CALLS.
class _HP_BaseRoutine : public SegmentRoutine {
public:
    using SegmentRoutine::SegmentRoutine;

protected:
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;
};

}  // namespace velbrin
