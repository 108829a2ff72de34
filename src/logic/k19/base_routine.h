#pragma once

#include "logic/k19/k19_phone.h"
#include "logic/segment/segment_routine.h"

namespace velbrin {

// A screen of the K19. While the handset lies on its hook, the hands-free key is the hook switch; moving
// between handset and speaker is no event for a screen.
class _DP_BaseRoutine : public SegmentRoutine {
public:
    _DP_BaseRoutine(K19_Phone& phone, const char* szName) : SegmentRoutine(phone, szName), m_K19(phone) {}

protected:
    virtual void On_Offhook(int& bHandled) { bHandled = 0; }
    virtual void On_Hangup(int& bHandled) { bHandled = 0; }

    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;

    // The speaker goes on when the handset is down, and off when it is lifted.
    void MatchSpeakerToHook() { Control(CMD_DEV_SET_SPEAKER, !m_K19.m_bOffhook); }

    template <class Screen, class... Arguments>
    void Open(Arguments&&... arguments)
    {
        m_Phone.PopupAsChildRoutine(std::make_unique<Screen>(m_K19, std::forward<Arguments>(arguments)...));
    }

    void CallNewestPartner();

    // A call rings, and there is no other audio for the hook to move.
    bool AreAllCallsRinging() const;

    // Leaves the event to the screen that gets the focus.
    void CloseAndPassOn(unsigned uMsg, WPARAM wParam, LPARAM lParam);

    K19_Phone& m_K19;

private:
    void OnHandFreeKey(int& bHandled);
    void OnHook(bool bLifted, int& bHandled);
};

// A screen that closes at the hook or the hands-free key, and leaves the event to the screen below.
class _DP_YieldingRoutine : public _DP_BaseRoutine {
public:
    using _DP_BaseRoutine::_DP_BaseRoutine;

private:
    void OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled) override;
};

}  // namespace velbrin
