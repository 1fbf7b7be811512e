// The pacing thread: wakes the main thread about every Interval ms and has it run OnTimer,
// waiting until that call is done; and the rule that lets a game step through only when due.
#pragma once

#include <QThread>
#include <cstdint>
#include <functional>

class TGameTimer : public QThread {
public:
    // Created suspended when asked: the thread runs only after Resume.
    TGameTimer(bool CreateSuspended, std::function<void()> OnTimer, uint32_t Interval);
    // Stops the thread first if it still runs.
    ~TGameTimer() override;

    void Resume();
    // Asks the loop to end after its current pass.
    void Terminate() { requestInterruption(); }
    bool Terminated() const { return isInterruptionRequested(); }
    // Waits for the thread to end while serving a call it has already queued, so a pending
    // OnTimer still runs on this (main) thread and the wait cannot dead-lock.
    void WaitFor();

    const uint32_t Interval; // ms between the end of one call and the next request
    // Runs on the main thread only, so the main thread may rebind it between calls.
    std::function<void()> OnTimer;

protected:
    // The loop: have DoTimer run on the main thread and wait for it, then sleep Interval.
    void run() override;

private:
    void DoTimer();
};

// When a game step is due: steps fall on whole multiples of Speed ms on the clock, each put off
// by the lateness of the step before, so lateness never accumulates. Times are unsigned 32-bit
// ms and differences are taken modulo 2^32, so the clock's wrap needs no special case.
class TStepPacer {
public:
    // Whether a step runs now; the first call always steps. A negative Speed counts as 0.
    bool StepDue(uint32_t now, int32_t speed);

    uint32_t LastStepTime = 0; // the reference time from which the next step is due
    bool Started = false;
};
