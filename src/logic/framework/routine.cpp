#include "logic/framework/routine.h"

#include "foundation/trace.h"
#include "logic/framework/routine_phone.h"
#include "voip/messages.h"

namespace velbrin {
namespace {

constexpr unsigned char FIRST_PRINTABLE = 0x20;
constexpr unsigned char DEL = 0x7F;

// A byte of the keypad that no key map knows comes through as a digit key. A control character among them
// belongs neither in a number nor in a tone.
constexpr bool IsControlCharacter(WPARAM key)
{
    return key < FIRST_PRINTABLE || key == DEL;
}

}  // namespace

RoutineTimer::RoutineTimer(_Base_Routine& owner, std::function<void()> onTick, unsigned nFixedID)
    : m_Owner(owner), m_OnTick(std::move(onTick)), m_nFixedID(nFixedID)
{
    m_Owner.m_listTimers.push_back(this);
}

RoutineTimer::~RoutineTimer()
{
    Stop();
    m_Owner.m_listTimers.remove(this);
}

void RoutineTimer::Start(unsigned nInterval)
{
    if (!m_Owner.m_bFreed)
        m_nID = m_Owner.m_Phone.SetTimer(IsRunning() ? m_nID : m_nFixedID, nInterval);
}

void RoutineTimer::Stop()
{
    if (IsRunning())
        m_Owner.m_Phone.KillTimer(std::exchange(m_nID, 0));
}

bool _Base_Routine::IsCurrent() const
{
    return m_Phone.CurrentRoutine() == this;
}

void _Base_Routine::FreeRoutine(bool bFocusNext)
{
    if (std::exchange(m_bFreed, true))
        return;
    BeforeRoutineFree();
    etlTrace("Routine Free } %s", m_szName);
    // Now, not at the deferred delete: by then a successor may be using the same fixed id.
    for (RoutineTimer* pTimer : m_listTimers)
        pTimer->Stop();
    m_Phone.Retire(*this, bFocusNext);
}

void _Base_Routine::FreeChildrenRoutine(bool bFocus)
{
    while (m_pChild)
        m_pChild->FreeRoutine(false);
    if (bFocus)
        On_FocusEvent(true);
}

void _Base_Routine::On_FocusEvent(bool bFocused)
{
    if (bFocused)
        Redraw();
}

void _Base_Routine::On_RoutineTimer(unsigned nID, int& bHandled)
{
    const auto timer =
        std::find_if(m_listTimers.begin(), m_listTimers.end(),
                     [=](const RoutineTimer* pTimer) { return pTimer->IsRunning() && pTimer->m_nID == nID; });
    if (timer == m_listTimers.end())
        bHandled = 0;
    else
        (*timer)->m_OnTick();
}

bool _Base_Routine::ProcessWindowMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_SKYPE_TEXT_MESSAGE)
        On_SkypeTextNotify(PointerIn<const char>(wParam));
    if (!IsDeviceEvent(uMsg))
        return false;
    int bHandled = 1;
    OnDeviceMessage(uMsg, wParam, lParam, bHandled);
    return bHandled != 0;
}

void _Base_Routine::OnDeviceMessage(unsigned uMsg, WPARAM wParam, LPARAM lParam, int& bHandled)
{
    const bool bPressed = lParam != KEY_RELEASED;
    // No screen sees such a press, and untaken it sounds no key tone. Its release goes on like any other.
    if (uMsg == WM_DEVICE_DIGIT_KEY && bPressed && IsControlCharacter(wParam)) {
        bHandled = 0;
        return;
    }
    if (uMsg == WM_DEVICE_DIGIT_KEY && bPressed)
        On_DigitKeyPress(static_cast<char>(wParam), bHandled);
    else if (uMsg == WM_DEVICE_DIGIT_KEY)
        On_DigitKeyRelease(static_cast<char>(wParam), bHandled);
    else if (uMsg == WM_DEVICE_FUNC_KEY && bPressed)
        On_FuncKeyPress(static_cast<unsigned char>(wParam), bHandled);
    else if (uMsg == WM_DEVICE_FUNC_KEY)
        On_FuncKeyRelease(static_cast<unsigned char>(wParam), bHandled);
    else
        bHandled = 0;
}

void _Base_Routine::Redraw()
{
    if (IsCurrent())
        OnRedrawScreen();
}

VoipControl& _Base_Routine::Voip() const
{
    return m_Phone.Voip();
}

PhoneSettings& _Base_Routine::Settings() const
{
    return m_Phone.Host().Settings();
}

LRESULT _Base_Routine::Control(unsigned nCommand, WPARAM p1, LPARAM p2) const
{
    return m_Phone.Control(nCommand, p1, p2);
}

}  // namespace velbrin
