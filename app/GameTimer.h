// The pacing thread: wakes the main thread when the next game step falls due (every Interval ms
// when no such moment is known) and has it run OnTimer, one call at a time; rests while nothing
// on the screen can change.
#pragma once

#include <QThread>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>

class TGameTimer : public QThread {
public:
    // Created suspended when asked: the thread runs only after Resume.
    TGameTimer(bool CreateSuspended, std::function<void()> onTimer, uint32_t interval);
    // Stops the thread first if it still runs.
    ~TGameTimer() override;

    using TClock = std::chrono::steady_clock;

    void Resume();
    // Asks the loop to end after its current pass.
    void Terminate();
    bool Terminated() const { return isInterruptionRequested(); }
    // No calls until Wake: a still screen needs none, and each call would wake the machine.
    // Main thread only.
    void Rest();
    // Calls at once, and then again as before: input, a command or a change of speed may have
    // moved the moment the next step falls due. Main thread only.
    void Wake();
    // The next call comes at `due` (the moment a game step falls due) instead of the next
    // Interval tick: calls in between would find nothing to do. A `due` that has passed by
    // the time the thread looks brings the call at once; without one, the next tick. Main
    // thread only, from OnTimer.
    void CallNextAt(std::optional<TClock::time_point> due);
    // Waits for the thread to end, then serves a call it had already queued, so that a pending
    // OnTimer still runs on this (main) thread while everything it touches is alive, and none
    // is left to run later.
    void WaitFor();

    const uint32_t Interval; // ms between calls while no step time is known
    // Runs on the main thread only, so the main thread may rebind it between calls.
    std::function<void()> OnTimer;

protected:
    // The loop: posts DoTimer to the main thread, then sleeps until the next call is due. It
    // does not wait for the call to end: it sleeps straight on to the moment that call is
    // expected to name, and the call wakes it only when it names an earlier one. So a game
    // wakes the thread once a step.
    void run() override;

private:
    // Runs OnTimer, then tells the thread that the call is over.
    void DoTimer();

    std::mutex mutex;
    std::condition_variable wakeUp;
    bool resting = false;
    bool callNow = false;     // a Wake asked for a call before the one planned
    bool callPending = false; // a call posted to the main thread has not ended yet
    bool poked = false;       // something the sleeping thread must look at came
    std::optional<TClock::time_point> nextCall;
    // The moment the thread sleeps until; a call that names an earlier one wakes it.
    TClock::time_point sleepUntil = TClock::time_point::max();
};
