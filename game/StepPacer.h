// When a game step is due: the rule that lets a step through only when Speed ms have passed.
#pragma once

#include <cstdint>

// Steps fall on whole multiples of Speed ms on the clock, each put off by the lateness of the
// step before, so lateness never accumulates. Times are unsigned 32-bit ms and differences are
// taken modulo 2^32, so the clock's wrap needs no special case.
class TStepPacer {
public:
    // Whether a step runs now; the first call always steps. A negative Speed counts as 0.
    bool StepDue(uint32_t now, int32_t speed);
    // The clock time at which the next step falls due.
    uint32_t NextDue(int32_t speed) const { return LastStepTime + uint32_t(speed > 0 ? speed : 0); }

    uint32_t LastStepTime = 0; // the reference time from which the next step is due
    bool Started = false;
};
