#include "logic/dot/v72/v72_phone.h"

#include "logic/dot/call_list_routine.h"
#include "logic/dot/contact_detail_routine.h"
#include "logic/dot/contact_list_routine.h"
#include "logic/dot/message_routine.h"
#include "logic/dot/v72/call_detail_routine.h"
#include "logic/dot/v72/channel.h"
#include "logic/dot/v72/dial_routine.h"
#include "logic/dot/v72/idle_routine.h"
#include "logic/dot/v72/ring_select_routine.h"
#include "logic/dot/v72/send_call_routine.h"
#include "logic/dot/v72/talk_routine.h"
#include "logic/dot/volume_routine.h"

namespace velbrin {
namespace {

// Milliseconds.
constexpr double OPENING_TIME = 1000;
constexpr unsigned BACKLIGHT_TIME = 8000;

// The screens that have no difference of their own.
using _DotV_CallListRoutine = _DotV_BaseRoutine<_Dot_CallListRoutine>;
using _DotV_ContactListRoutine = _DotV_BaseRoutine<_Dot_ContactListRoutine>;
using _DotV_ContactDetailRoutine = _DotV_BaseRoutine<_Dot_ContactDetailRoutine>;
using _DotV_MessageRoutine = _DotV_YieldingRoutine<_Dot_MessageRoutine>;
using _DotV_VolumeRoutine = _DotV_YieldingRoutine<_Dot_VolumeRoutine>;

}  // namespace

void V72_Phone::_AfterPhoneOpen()
{
    LoadFontAndRing();
    SeedChannelDraw();
    m_dOpenTime = etlNow();
    OpenHome(std::make_unique<_DotV_IdleRoutine>(*this, "_DotV_IdleRoutine"));
}

void V72_Phone::_BeforePhoneClose()
{
    TerminateAllRoutine();
    Control(CMD_DEV_SELECT_RING, Host().Settings().iRingIndex);
    Control(CMD_DEV_BACKLIGHT, false);
    LeaveWithLogo(PICTURE_LOGO_V72);
}

bool V72_Phone::HasJustOpened() const
{
    return etlNow() - m_dOpenTime <= OPENING_TIME;
}

void V72_Phone::LightUp() const
{
    Control(CMD_DEV_BACKLIGHT_TIMED, true, BACKLIGHT_TIME);
}

void V72_Phone::SetSpeaker(bool bOn)
{
    m_bSpeaker = bOn;
    Control(CMD_DEV_SET_SPEAKER, bOn);
}

void V72_Phone::OnDeviceMessage(unsigned uMsg, WPARAM /*wParam*/, LPARAM /*lParam*/, int& bHandled)
{
    if (uMsg != WM_DEVICE_CHANNEL_REQUEST)
        bHandled = 0;
    else if (Host().Settings().bV72AutoSelectChannelAddress)
        ChangeChannel(*this, Host().Settings());
}

void V72_Phone::ShowCall(_CallInfo& call)
{
    PopupAsRootRoutine(std::make_unique<_DotV_TalkRoutine>(*this, "_DotV_TalkRoutine", call), &call);
}

void V72_Phone::ShowError(CallError error)
{
    PopupAsRootRoutine(std::make_unique<_DotV_MessageRoutine>(*this, "_DotV_MessageRoutine", TextOf(error)));
}

void V72_Phone::OpenDialScreen(const DialText& text, bool bTyped)
{
    Push<_DotV_DialRoutine>(*this, "_DotV_DialRoutine", text, bTyped);
}

void V72_Phone::OpenSendCallScreen(const char* szTarget)
{
    Push<_DotV_SendCallRoutine>(*this, "_DotV_SendCallRoutine", szTarget);
}

void V72_Phone::OpenCallList()
{
    Push<_DotV_CallListRoutine>(*this, "_DotV_CallListRoutine");
}

void V72_Phone::OpenCallDetail(const char* szPartner)
{
    Push<_DotV_CallDetailRoutine>(*this, "_DotV_CallDetailRoutine", szPartner);
}

void V72_Phone::OpenContactList()
{
    Push<_DotV_ContactListRoutine>(*this, "_DotV_ContactListRoutine");
}

void V72_Phone::OpenContactDetail(const _ContactInfo& contact)
{
    Push<_DotV_ContactDetailRoutine>(*this, "_DotV_ContactDetailRoutine", contact);
}

void V72_Phone::OpenVolumeScreen()
{
    Push<_DotV_VolumeRoutine>(*this, "_DotV_VolumeRoutine");
}

void V72_Phone::OpenRingSelection()
{
    Push<_DotV_RingSelectRoutine>(*this, "_DotV_RingSelectRoutine");
}

}  // namespace velbrin
