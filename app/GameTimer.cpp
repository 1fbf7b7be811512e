// The pacing thread.
#include "app/GameTimer.h"

#include "app/GameApplication.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <exception>

namespace {

// The game's clock: the precise timer's thread on the steady clock.
class TPreciseClock : public TPacingClock {
public:
    TClock::time_point Now() const override { return TClock::now(); }
    void Start(std::function<TClock::time_point()> onDue) override {
        pass = std::move(onDue);
        thread.Start();
    }
    void Wake() override { thread.Wake(); }
    void Stop() override { thread.Stop(); }

private:
    std::function<TClock::time_point()> pass; // set before the thread starts
    TPreciseTimer thread{[this] { return pass(); }};
};

} // namespace

TGameTimer::TGameTimer(bool CreateSuspended, std::function<void()> onTimer, uint32_t interval)
    : Interval(interval), OnTimer(std::move(onTimer)), clock(std::make_unique<TPreciseClock>()) {
    if (!CreateSuspended) Resume();
}

TGameTimer::~TGameTimer() {
    // Never leave a running thread behind a freed object.
    Terminate();
    WaitFor();
}

void TGameTimer::Resume() {
    {
        std::lock_guard lock(mutex);
        tick = expected = clock->Now();
    }
    resumed = true;
    clock->Start([this] { return Pass(); });
}

void TGameTimer::SetClock(std::unique_ptr<TPacingClock> newClock) {
    // The old clock's passes end before its moments are dropped.
    clock->Stop();
    {
        std::lock_guard lock(mutex);
        clock = std::move(newClock);
        tick = expected = clock->Now();
        lastNamed = sleepUntil = TPreciseTimer::Never;
        nextCall.reset();
    }
    if (resumed) clock->Start([this] { return Pass(); });
}

void TGameTimer::WaitFor() {
    // The thread never waits for a call, so it ends at once; the call it may have posted just
    // before is served here, not after the owner has gone.
    clock->Stop();
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void TGameTimer::Terminate() {
    terminated = true;
    clock->Wake();
}

void TGameTimer::Rest() {
    std::lock_guard lock(mutex);
    resting = true;
}

void TGameTimer::Wake() {
    {
        std::lock_guard lock(mutex);
        resting = false;
        callNow = true;
    }
    clock->Wake();
}

void TGameTimer::CallNextAt(std::optional<TClock::time_point> due) {
    std::lock_guard lock(mutex);
    nextCall = due;
}

TGameTimer::TClock::time_point TGameTimer::Pass() {
    const TClock::duration period = std::chrono::milliseconds(Interval);
    constexpr TClock::time_point never = TPreciseTimer::Never;
    std::lock_guard lock(mutex);
    const TClock::time_point now = clock->Now();
    // The moment the thread sleeps until is what this pass returns.
    auto sleepTill = [this](TClock::time_point until) { return sleepUntil = until; };
    if (Terminated()) return sleepTill(never);
    if (rested) {
        // A new grid from the moment of waking: the first call comes at once.
        rested = false;
        tick = now;
        lastNamed = never;
    }
    if (callPending) {
        // What the call will name is not known until it ends; it wakes the thread only if
        // that is sooner than the moment expected. Past that moment, the thread sleeps until
        // the call's end.
        return sleepTill(expected > now ? expected : never);
    }
    if (resting) {
        rested = true;
        return sleepTill(never);
    }
    // The moment the call named; one that has passed already (the call or this thread ran
    // late) brings the call at once. The grid serves only when the call named none.
    const TClock::time_point next = callNow ? now : nextCall.value_or(tick);
    if (next > now) return sleepTill(next);
    // Deadlines on a grid a period apart, so the time a call takes does not add to the
    // period. A thread that fell more than a period behind starts a new grid rather than
    // calls in a rush; a call that a Wake brought early moves the grid on from now, never
    // further than one period ahead, however many Wakes came in a row.
    tick += period;
    if (tick < now - period)
        tick = now;
    else if (tick > now + period)
        tick = now + period;
    if (callNow) {
        // Input seldom moves the next step: the call names the moment it named before.
        expected = nextCall && *nextCall > now ? *nextCall : tick;
    } else if (nextCall) {
        expected = lastNamed != never ? next + (next - lastNamed) : tick;
        lastNamed = next;
    } else {
        expected = tick;
    }
    callNow = false;
    nextCall.reset();
    callPending = true;
    // Queued, not blocking: the thread goes back to sleep at once, until the moment the call
    // is expected to name.
    QMetaObject::invokeMethod(
        this, [this] { DoTimer(); }, Qt::QueuedConnection);
    return sleepTill(expected > now ? expected : never);
}

void TGameTimer::DoTimer() {
    if (OnTimer) {
        // A failing call is reported once, and the pacing ends with it: a step that fails
        // every time would otherwise bring a new box back the moment the last one closed, and
        // the player could hardly close the program. No other call is posted until this one
        // has ended.
        try {
            OnTimer();
        } catch (const std::exception& e) {
            Terminate();
            ShowException(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            Terminate();
            ShowException(QString());
        }
    }
    bool wake = false;
    {
        std::lock_guard lock(mutex);
        callPending = false;
        // The thread sleeps on to the moment it expected; it wakes for a sooner one, a Wake,
        // or when it has been waiting for this end.
        wake =
            callNow || sleepUntil == TPreciseTimer::Never || (nextCall && *nextCall < sleepUntil);
    }
    if (wake) clock->Wake();
}
