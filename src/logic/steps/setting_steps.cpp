#include "logic/steps/setting_steps.h"

namespace velbrin {
namespace {

constexpr int RING_COUNT = 10;

void ChooseRing(PhoneHost& host, unsigned nIndex)
{
    host.Settings().iRingIndex = static_cast<unsigned>(static_cast<int>(nIndex) % RING_COUNT);
    host.WriteBackSettings();
}

}  // namespace

void SpeakerVolume::Step(int nStep)
{
    if (IsError())
        return;
    m_nVolume = static_cast<int>(std::clamp<long long>(static_cast<long long>(m_nVolume) + nStep, 0, 100));
    m_Host.SetSpeakerVolume(m_nVolume);
}

void SpeakerVolume::StepByDigit(char digit)
{
    switch (digit) {
    case '2': Step(+1); break;
    case '8': Step(-1); break;
    case '6': Step(+2); break;
    case '4': Step(-2); break;
    default: break;
    }
}

void ChooseNextRing(PhoneHost& host)
{
    ChooseRing(host, host.Settings().iRingIndex + 1);
}

void ChoosePreviousRing(PhoneHost& host)
{
    ChooseRing(host, host.Settings().iRingIndex + RING_COUNT - 1);
}

void ChooseRingByDigit(PhoneHost& host, char digit)
{
    if (digit == '#')
        ChooseNextRing(host);
    else if (digit == '*')
        ChoosePreviousRing(host);
    else if (digit >= '0' && digit <= '9')
        ChooseRing(host, digit - '0');
}

void ReversalSpeaker(RoutinePhone& phone)
{
    unsigned& bPhoneAsSpeaker = phone.Host().Settings().bPhoneAsSpeaker;
    bPhoneAsSpeaker = !bPhoneAsSpeaker;
    phone.Host().WriteBackSettings();
    phone.Control(CMD_DEV_SET_SPEAKER, bPhoneAsSpeaker);
}

}  // namespace velbrin
