#include "logic/dot/v72/channel.h"

#include "device/codes.h"
#include "foundation/clock.h"

#include <cmath>
#include <cstdlib>

namespace velbrin {
namespace {

constexpr int MAX_DRAWS = 100;

static_assert(RAND_MAX == 0x7FFFFFFF);
constexpr float PER_RAND_RANGE = 0x1p-31F;

// nMax itself comes only when the largest random numbers round up.
int DrawAddress(unsigned nMin, unsigned nMax)
{
    const float dScaled = static_cast<float>(std::rand()) * static_cast<float>(NumberIn(nMax - nMin));
    const float dAddress = std::fma(dScaled, PER_RAND_RANGE, static_cast<float>(NumberIn(nMin)));
    return static_cast<int>(static_cast<long long>(dAddress));  // a wild range must not overflow
}

}  // namespace

void SeedChannelDraw()
{
    std::srand(static_cast<unsigned>(std::chrono::system_clock::to_time_t(etlClock().WallTime())));
}

void ChangeChannel(const LogicPhone& phone, const PhoneSettings& settings)
{
    int nCurrent = 0;
    phone.Control(CMD_DEV_GET_CHANNEL, 0, ToParam(&nCurrent));
    for (int nDraws = 0; nDraws < MAX_DRAWS; ++nDraws) {
        const int nAddress = DrawAddress(settings.nV72MinChannelAddress, settings.nV72MaxChannelAddress);
        if (nAddress != nCurrent) {
            phone.Control(CMD_DEV_SET_CHANNEL, PARAM_UNCHANGED, nAddress);
            return;
        }
    }
}

}  // namespace velbrin
