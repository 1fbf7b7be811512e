// The pacing on a clock the test moves: the pacing thread's passes and the calls they post to
// the main thread run one after the other, each at its moment on that clock, with no thread
// and no real wait, so a test may count the calls and steps of ten seconds exactly.
#pragma once

#include "app/GameTimer.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

class TSimulatedPacing : public TPacingClock {
public:
    // The clock reads `start` until a run moves it.
    explicit TSimulatedPacing(TClock::time_point start) : now(start) {}

    TClock::time_point Now() const override { return now; }
    void Start(std::function<TClock::time_point()> onDue) override {
        pass = std::move(onDue);
        woken = true;
    }
    void Wake() override { woken = true; }
    void Stop() override { pass = nullptr; }

    // The clock in unsigned 32-bit ms, as the window's pacing reads its own.
    uint32_t Milliseconds() const {
        using namespace std::chrono;
        return uint32_t(duration_cast<milliseconds>(now.time_since_epoch()).count());
    }
    // Whether passes run: started, and not stopped.
    bool Running() const { return bool(pass); }

    // Moves the clock on by `time`, from within a call: a call that takes that long.
    void Spend(TClock::duration time) { now += time; }
    // Runs one pass at the clock's time; a call it posts waits in the main thread's queue.
    void RunPass() {
        woken = false;
        wakeAt = pass();
        serves.insert(now + Latency);
    }

    // Moves the clock on to `until`, running each pass when the one before asked for it (or at
    // once when woken), and serving the main thread's queue Latency after each pass, as a
    // main thread that reaches a posted call that much later; what falls due at `until` runs
    // too. False, with the clock where it stopped, when passes and calls come back to back at
    // one moment and the clock cannot move.
    bool RunUntil(TClock::time_point until) {
        int atThisMoment = 0;
        for (;;) {
            const TClock::time_point passAt = !Running() ? TPreciseTimer::Never
                                              : woken    ? now
                                                         : wakeAt;
            const TClock::time_point serveAt =
                serves.empty() ? TPreciseTimer::Never : *serves.begin();
            const TClock::time_point next = std::min(passAt, serveAt);
            if (next > until) break;
            if (next > now) {
                now = next;
                atThisMoment = 0;
            } else if (++atThisMoment > 100) {
                return false;
            }
            if (serveAt <= passAt) {
                serves.erase(serves.begin());
                QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
            } else {
                RunPass();
            }
        }
        now = std::max(now, until);
        return true;
    }

    // From a pass waking up to the main thread running the call it posted.
    std::chrono::microseconds Latency{0};

private:
    TClock::time_point now;
    std::function<TClock::time_point()> pass;
    bool woken = false;
    TClock::time_point wakeAt = TPreciseTimer::Never;
    std::multiset<TClock::time_point> serves; // when the main thread next serves its queue
};

// A simulated clock starting at `start`, handed to `install` (TGameTimer::SetClock,
// TGameForm::SetPacingClock), whose it then is.
inline TSimulatedPacing&
SimulatePacing(const std::function<void(std::unique_ptr<TPacingClock>)>& install,
               TPacingClock::TClock::time_point start) {
    auto owned = std::make_unique<TSimulatedPacing>(start);
    TSimulatedPacing& pacing = *owned;
    install(std::move(owned));
    return pacing;
}
