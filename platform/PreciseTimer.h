// Calls at moments named to the millisecond: the pacing's clock. Every system must end a wait on
// time, also where its ordinary waits end on a coarse tick (Windows: 15.6 ms unless a program
// asks for more), and a still screen must cost nothing: no timer and no raised resolution while
// no moment is named.
#pragma once

#include <chrono>
#include <functional>
#include <memory>

// Calls OnDue again and again, each time at the moment the call before it named, or at once
// when woken. The calls come one at a time from a thread of the timer's own; where a system has
// no threads (a web page), from a timer on its event loop.
//
// The promise: a call comes no earlier than the moment named and, on a machine not starved of
// its cores, within about a millisecond after it; a Wake brings a call at once.
class TPreciseTimer {
public:
    using TClock = std::chrono::steady_clock;
    // Named by a call that wants no other until Wake: the timer then holds nothing.
    static constexpr TClock::time_point Never = TClock::time_point::max();

    // `onDue` returns the moment of the next call; one that has passed brings it at once.
    explicit TPreciseTimer(std::function<TClock::time_point()> onDue);
    // Stops first.
    ~TPreciseTimer();
    TPreciseTimer(const TPreciseTimer&) = delete;
    TPreciseTimer& operator=(const TPreciseTimer&) = delete;

    // The first call comes at once. Once only.
    void Start();
    // A call comes at once, whatever the last one named; from any thread, OnDue's own too. A
    // Wake that comes while a call runs brings another right after it.
    void Wake();
    // Ends the calls: when it returns, none runs and none comes. Not from within OnDue.
    void Stop();

private:
    struct TState;
    std::function<TClock::time_point()> onDue;
    std::unique_ptr<TState> state; // the system's own: thread, wake-up, timer
};
