#include "logic/q50/q50_phone.h"

#include "foundation/trace.h"
#include "logic/q50/idle_routine.h"
#include "logic/q50/message_routine.h"
#include "logic/q50/talk_routine.h"
#include "logic/steps/greeting.h"

namespace velbrin {
namespace {

struct Blink {
    unsigned nOnTime;
    unsigned nOffTime;
};

constexpr Blink BLINK_OPENING{200, 1800};
constexpr Blink BLINK_ATTACHED{1800, 200};
constexpr Blink BLINK_DETACHED{250, 250};

void SetLamp(const LogicPhone& phone, Blink blink)
{
    phone.Control(CMD_DEV_LED_BLINK, blink.nOnTime, blink.nOffTime);
}

}  // namespace

void Q50_Phone::_AfterPhoneOpen()
{
    SelectStoredRing(*this);
    BeepHello(*this);
    SetLamp(*this, BLINK_OPENING);
    SetLamp(*this, Voip().IsAttached() ? BLINK_ATTACHED : BLINK_DETACHED);
    OpenHome(std::make_unique<_HP_IdleRoutine>(*this));
}

void Q50_Phone::_BeforePhoneClose()
{
    const _TraceStack trace("Q50_Phone::_BeforePhoneClose");
    TerminateAllRoutine();
    BeepGoodbye(*this);
}

void Q50_Phone::_AfterSkypeConnect()
{
    SetLamp(*this, BLINK_ATTACHED);
}

void Q50_Phone::_AfterSkypeLose()
{
    if (HomeRoutine())
        SetLamp(*this, BLINK_DETACHED);
    RoutinePhone::_AfterSkypeLose();
}

void Q50_Phone::ShowCall(_CallInfo& call)
{
    PopupAsRootRoutine(std::make_unique<_HP_TalkRoutine>(*this, call), &call);
}

void Q50_Phone::ShowError(CallError error)
{
    HomeRoutine()->FreeChildrenRoutine(false);
    PopupAsRootRoutine(std::make_unique<_HP_MessageRoutine>(*this, SegmentTextOf(error)));
}

void Q50_Phone::OnPresenceText()
{
    const unsigned nLink = Voip().IsAttached() ? ICON_SKYPE_ONLINE : ICON_SKYPE_OFFLINE;
    const unsigned nUser = IsOnline(Voip().State().m_nUserStatus) ? ICON_USER_ONLINE : ICON_USER_OFFLINE;
    Control(CMD_DEV_SET_ICONS, nLink | nUser);
}

void Q50_Phone::OnUnknownCall(unsigned nCallID)
{
    etlTrace("Get Call %d Detail Fail", nCallID);
}

}  // namespace velbrin
