// The pacing thread.
#include "app/GameTimer.h"

#include "app/GameApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <exception>

TGameTimer::TGameTimer(bool CreateSuspended, std::function<void()> onTimer, uint32_t interval)
    : Interval(interval), OnTimer(std::move(onTimer)) {
    if (!CreateSuspended) Resume();
}

TGameTimer::~TGameTimer() {
    // Never leave a running thread behind a freed object.
    if (isRunning()) {
        Terminate();
        WaitFor();
    }
}

void TGameTimer::Resume() { start(); }

void TGameTimer::WaitFor() {
    // The thread never waits for a call, so a plain wait() ends; the call it may have posted
    // just before is served here, not after the owner has gone.
    while (!wait(QDeadlineTimer(5))) QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void TGameTimer::Terminate() {
    {
        std::lock_guard lock(mutex);
        requestInterruption();
        poked = true;
    }
    wakeUp.notify_all();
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
        poked = true;
    }
    wakeUp.notify_all();
}

void TGameTimer::CallNextAt(std::optional<TClock::time_point> due) {
    std::lock_guard lock(mutex);
    nextCall = due;
}

void TGameTimer::run() {
    const TClock::duration period = std::chrono::milliseconds(Interval);
    const TClock::time_point never = TClock::time_point::max();
    // The grid of Interval ticks, for calls that name no moment.
    TClock::time_point tick = TClock::now();
    // The named moment the last call was posted for, and the moment the call posted last is
    // expected to name: steps a Speed apart name moments a Speed apart. `never` for none.
    TClock::time_point lastNamed = never;
    TClock::time_point expected = tick;
    std::unique_lock lock(mutex);
    auto sleepTill = [&](TClock::time_point until) {
        sleepUntil = until;
        if (until == never)
            wakeUp.wait(lock, [this] { return poked; });
        else
            wakeUp.wait_until(lock, until, [this] { return poked; });
        sleepUntil = never;
    };
    while (!Terminated()) {
        poked = false;
        const TClock::time_point now = TClock::now();
        if (callPending) {
            // What the call will name is not known until it ends; it wakes the thread only if
            // that is sooner than the moment expected. Past that moment, the thread sleeps
            // until the call's end.
            sleepTill(expected > now ? expected : never);
            continue;
        }
        if (resting) {
            sleepTill(never);
            // A new grid from the moment of waking: the first call comes at once.
            tick = TClock::now();
            lastNamed = never;
            continue;
        }
        // The moment the call named; one that has passed already (the call or this thread ran
        // late) brings the call at once. The grid serves only when the call named none.
        const TClock::time_point next = callNow ? now : nextCall.value_or(tick);
        if (next > now) {
            sleepTill(next);
            continue;
        }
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
        lock.unlock();
        // Queued, not blocking: the thread goes back to sleep at once.
        QMetaObject::invokeMethod(
            this, [this] { DoTimer(); }, Qt::QueuedConnection);
        lock.lock();
    }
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
    std::lock_guard lock(mutex);
    callPending = false;
    // The thread sleeps on to the moment it expected; it wakes for a sooner one, a Wake, or
    // when it has been waiting for this end.
    if (callNow || sleepUntil == TClock::time_point::max() ||
        (nextCall && *nextCall < sleepUntil)) {
        poked = true;
        wakeUp.notify_all();
    }
}
