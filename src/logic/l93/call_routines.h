// The states of a VoIP call. One without the focus neither rings nor switches the telephone.
#pragma once

#include "logic/l93/base_routine.h"

namespace velbrin {

// Takes the telephone to VoIP, and ends with its call. Putting the handset down ends the call.
class _Box_TalkBaseRoutine : public _Box_BaseRoutine {
protected:
    _Box_TalkBaseRoutine(L93_Phone& box, const char* szName, _CallInfo& call)
        : _Box_BaseRoutine(box, szName), m_pCall(&call)
    {
    }

    void On_FocusEvent(bool bFocused) override;
    void On_Hangup(int& bHandled) override;
    void On_CallStaChange(CALL_STA nStatus) override;

    // Gives way to the talk state.
    virtual void OnInProgress();

    _CallInfo* m_pCall;

private:
    void OnCallOver();
};

// An incoming call. Lifting the handset answers it; putting it down lets it ring.
class _Box_RingingRoutine : public _Box_TalkBaseRoutine {
public:
    _Box_RingingRoutine(L93_Phone& box, _CallInfo& call)
        : _Box_TalkBaseRoutine(box, "_Box_RingingRoutine", call)
    {
    }

private:
    void BeforeRoutineFree() override;
    void On_FocusEvent(bool bFocused) override;
    void On_Offhook(int& /*bHandled*/) override { Voip().SetCallInTalk(*m_pCall, OtherCall::Leave); }
    void On_Hangup(int& /*bHandled*/) override { Ring(true); }

    // Never in do-not-disturb, or into somebody's ear.
    void Ring(bool bOn);
};

// An outgoing call that has not been answered yet.
class _Box_ConnectRoutine : public _Box_TalkBaseRoutine {
public:
    _Box_ConnectRoutine(L93_Phone& box, _CallInfo& call)
        : _Box_TalkBaseRoutine(box, "_Box_ConnectRoutine", call)
    {
    }
};

// A call in progress or on hold. Digits are not sent to the client.
class _Box_TalkRoutine : public _Box_TalkBaseRoutine {
public:
    _Box_TalkRoutine(L93_Phone& box, _CallInfo& call) : _Box_TalkBaseRoutine(box, "_Box_TalkRoutine", call) {}

private:
    void OnInProgress() override {}
};

}  // namespace velbrin
