#pragma once

#include "foundation/clock.h"

namespace velbrin::test {

// Polls the condition on the program's clock, real or virtual. False when it is still unmet at the limit.
template <class Condition>
[[nodiscard]] bool WaitUntil(Condition isMet, double dLimit = 60'000)
{
    for (const double dDeadline = etlNow() + dLimit; !isMet(); etlSleep(10)) {
        if (etlNow() > dDeadline)
            return false;
    }
    return true;
}

}  // namespace velbrin::test
