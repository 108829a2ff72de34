#include "logic/dot/m57_phone.h"

#include "logic/dot/call_detail_routine.h"
#include "logic/dot/call_list_routine.h"
#include "logic/dot/contact_detail_routine.h"
#include "logic/dot/contact_list_routine.h"
#include "logic/dot/dial_routine.h"
#include "logic/dot/idle_routine.h"
#include "logic/dot/message_routine.h"
#include "logic/dot/ring_select_routine.h"
#include "logic/dot/send_call_routine.h"
#include "logic/dot/talk_routine.h"
#include "logic/dot/volume_routine.h"
#include "logic/steps/greeting.h"

namespace velbrin {
namespace {

constexpr unsigned TIMER_GIVE_UP = 1;

}  // namespace

void M57_Phone::_AfterPhoneOpen()
{
    LoadFontAndRing();
    BeepHello(*this);
    OpenHome(std::make_unique<_Dot_IdleRoutine>(*this, "_Dot_IdleRoutine"));
}

void M57_Phone::_BeforePhoneClose()
{
    TerminateAllRoutine();
    Control(CMD_DEV_BACKLIGHT, false);
    BeepGoodbye(*this);
    LeaveWithLogo(PICTURE_LOGO_M57);
}

void M57_Phone::ShowCall(_CallInfo& call)
{
    PopupAsRootRoutine(std::make_unique<_Dot_TalkRoutine>(*this, "_Dot_TalkRoutine", call), &call);
}

void M57_Phone::ShowError(CallError error)
{
    PopupAsRootRoutine(std::make_unique<_Dot_MessageRoutine>(*this, "_Dot_MessageRoutine", TextOf(error)));
}

void M57_Phone::OpenDialScreen(const DialText& text, bool bTyped)
{
    Push<_Dot_DialRoutine>(*this, "_Dot_DialRoutine", text, bTyped);
}

void M57_Phone::OpenSendCallScreen(const char* szTarget)
{
    Push<_Dot_SendCallRoutine>(*this, "_Dot_SendCallRoutine", szTarget, TIMER_GIVE_UP);
}

void M57_Phone::OpenCallList()
{
    Push<_Dot_CallListRoutine>(*this, "_Dot_CallListRoutine");
}

void M57_Phone::OpenCallDetail(const char* szPartner)
{
    Push<_Dot_CallDetailRoutine>(*this, "_Dot_CallDetailRoutine", szPartner);
}

void M57_Phone::OpenContactList()
{
    Push<_Dot_ContactListRoutine>(*this, "_Dot_ContactListRoutine");
}

void M57_Phone::OpenContactDetail(const _ContactInfo& contact)
{
    Push<_Dot_ContactDetailRoutine>(*this, "_Dot_ContactDetailRoutine", contact);
}

void M57_Phone::OpenVolumeScreen()
{
    Push<_Dot_VolumeRoutine>(*this, "_Dot_VolumeRoutine");
}

void M57_Phone::OpenRingSelection()
{
    Push<_Dot_RingSelectRoutine>(*this, "_Dot_RingSelectRoutine");
}

}  // namespace velbrin
