// The pacing thread: wakes the main thread when the next game step falls due (every Interval ms
// when no such moment is known) and has it run OnTimer, one call at a time; rests while nothing
// on the screen can change.
#pragma once

#include "platform/PreciseTimer.h"

#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// What the pacing's passes run on: the time now, and something that runs each pass at the
// moment the pass before it named (at once for one that has passed, never for Never) or at once
// when woken, one pass at a time. The game's is the precise timer's thread on the steady clock;
// a test may run the passes itself on a clock it moves.
class TPacingClock {
public:
    using TClock = TPreciseTimer::TClock;
    virtual ~TPacingClock() = default;
    virtual TClock::time_point Now() const = 0;
    // The first pass comes at once. Once only.
    virtual void Start(std::function<TClock::time_point()> pass) = 0;
    // A pass comes at once; one that comes while a pass runs brings another right after it.
    virtual void Wake() = 0;
    // When it returns, no pass runs and none comes. Not from within a pass.
    virtual void Stop() = 0;
};

// The thread is the precise timer's (TPreciseTimer): it waits to the millisecond on every
// system, and holds no timer while the thread rests.
class TGameTimer : public QObject {
public:
    // Created suspended when asked: the thread runs only after Resume.
    TGameTimer(bool CreateSuspended, std::function<void()> onTimer, uint32_t interval);
    // Stops the thread first if it still runs.
    ~TGameTimer() override;

    using TClock = TPacingClock::TClock;

    // The time on the clock the passes read.
    TClock::time_point Now() const { return clock->Now(); }
    // The passes run on `clock` from here on instead (tests). The passes on the clock before
    // have ended when it returns; on this one they start afresh, as after Resume, if the timer
    // runs. A call posted already still ends as before. Main thread only.
    void SetClock(std::unique_ptr<TPacingClock> clock);

    void Resume();
    // Asks the loop to end after its current pass: no call is posted after it.
    void Terminate();
    bool Terminated() const { return terminated; }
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
    // is left to run later. Ends the thread if Terminate has not.
    void WaitFor();

    const uint32_t Interval; // ms between calls while no step time is known
    // Runs on the main thread only, so the main thread may rebind it between calls.
    std::function<void()> OnTimer;

private:
    // One pass of the thread, each time it wakes: posts DoTimer to the main thread when a call
    // is due, and returns the moment to wake next. It does not wait for the call to end: it
    // sleeps straight on to the moment that call is expected to name, and the call wakes it
    // only when it names an earlier one. So a game wakes the thread once a step.
    TClock::time_point Pass();
    // Runs OnTimer, then tells the thread that the call is over.
    void DoTimer();

    bool resumed = false; // main thread only
    std::mutex mutex;     // guards the thread's state below
    std::atomic<bool> terminated{false};
    bool resting = false;
    bool rested = false;      // the last pass went to rest: the next one starts a new grid
    bool callNow = false;     // a Wake asked for a call before the one planned
    bool callPending = false; // a call posted to the main thread has not ended yet
    std::optional<TClock::time_point> nextCall;
    // The grid of Interval ticks, for calls that name no moment.
    TClock::time_point tick;
    // The named moment the last call was posted for, and the moment the call posted last is
    // expected to name: steps a Speed apart name moments a Speed apart. Never for none.
    TClock::time_point lastNamed = TPreciseTimer::Never;
    TClock::time_point expected;
    // The moment the thread sleeps until; a call that names an earlier one wakes it.
    TClock::time_point sleepUntil = TPreciseTimer::Never;

    // Declared last: its thread stops before the state it reads goes.
    std::unique_ptr<TPacingClock> clock;
};
