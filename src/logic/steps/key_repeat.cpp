#include "logic/steps/key_repeat.h"

#include "logic/framework/routine_phone.h"

namespace velbrin {
namespace {

constexpr unsigned FIRST_REPEAT = 1000;  // milliseconds

}  // namespace

KeyRepeat::KeyRepeat(_Base_Routine& screen, RoutinePhone& phone, unsigned nInterval, KeyAction nAction)
    : m_Screen(screen), m_Phone(phone), m_nInterval(nInterval), m_nAction(nAction),
      m_uRepeatTimer(screen, [this] { OnTick(); })
{
}

// A posted press can arrive after the release, which must not start the repeat again.
void KeyRepeat::OnPress(unsigned char key)
{
    m_cRepeatKey = key;
    if ((key == KEY_UP || key == KEY_DOWN) && !IsStillHeld() && m_Phone.IsFunctionKeyHeld()) {
        m_nReleasesAtStart = m_Phone.KeyReleaseCount();
        m_uRepeatTimer.Start(FIRST_REPEAT);
    }
}

// The release goes to whichever screen has the focus, so this one may never hear of it, and the next key
// may be down already.
bool KeyRepeat::IsStillHeld() const
{
    return m_uRepeatTimer.IsRunning() && m_Phone.KeyReleaseCount() == m_nReleasesAtStart;
}

void KeyRepeat::OnTick()
{
    if (!m_Screen.IsCurrent() || !IsStillHeld()) {
        m_uRepeatTimer.Stop();
        return;
    }
    m_uRepeatTimer.Start(m_nInterval);
    m_Phone.PostKey(m_cRepeatKey, m_nAction);
}

}  // namespace velbrin
