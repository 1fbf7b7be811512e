// The step rule.
#include "game/StepPacer.h"

bool TStepPacer::StepDue(uint32_t now, int32_t speed) {
    const uint32_t ms = speed > 0 ? uint32_t(speed) : 0;
    if (!Started) {
        LastStepTime = now - ms;
        Started = true;
    }
    if (now - LastStepTime < ms) return false;
    // The remainder of the stored reference itself keeps steps on the Speed grid.
    const uint32_t r = ms != 0 ? LastStepTime % ms : 0;
    LastStepTime = now - r;
    return true;
}
