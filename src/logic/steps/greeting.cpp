#include "logic/steps/greeting.h"

namespace velbrin {
namespace {

constexpr unsigned BEEP_HERTZ = 1049;
constexpr unsigned BEEP_TIME = 50;       // milliseconds
constexpr unsigned GOODBYE_PAUSE = 300;  // milliseconds
constexpr unsigned GOODBYE_BEEPS = 3;

void Beep(RoutinePhone& phone, unsigned nCount, unsigned nPause)
{
    phone.Control(CMD_DEV_BEEP, BEEP_HERTZ | BEEP_TIME << 16, nCount | nPause << 16);
}

}  // namespace

void SelectStoredRing(RoutinePhone& phone)
{
    const unsigned nRingIndex = phone.Host().Settings().iRingIndex;
    phone.Control(CMD_DEV_SELECT_RING, nRingIndex);
    phone.Control(CMD_DEV_SELECT_MELODY, nRingIndex);
}

void BeepHello(RoutinePhone& phone)
{
    Beep(phone, 1, 0);
}

void BeepGoodbye(RoutinePhone& phone)
{
    Beep(phone, GOODBYE_BEEPS, GOODBYE_PAUSE);
}

}  // namespace velbrin
