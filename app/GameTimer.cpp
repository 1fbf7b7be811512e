// The pacing thread and the step rule.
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
    // A plain wait() would dead-lock on a call the thread has queued and blocks on.
    while (!wait(QDeadlineTimer(5))) QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void TGameTimer::Terminate() {
    {
        std::lock_guard lock(mutex);
        requestInterruption();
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
    }
    wakeUp.notify_all();
}

void TGameTimer::CallNextAt(std::optional<TClock::time_point> due) {
    std::lock_guard lock(mutex);
    nextCall = due;
}

void TGameTimer::run() {
    const TClock::duration period = std::chrono::milliseconds(Interval);
    TClock::time_point tick = TClock::now();
    std::unique_lock lock(mutex);
    while (!Terminated()) {
        if (resting) {
            wakeUp.wait(lock, [this] { return !resting || Terminated(); });
            // A new grid from the moment of waking: the first call comes at once.
            tick = TClock::now();
            continue;
        }
        callNow = false;
        lock.unlock();
        // Blocks until the main thread has run the call (this object lives on the main thread).
        QMetaObject::invokeMethod(
            this, [this] { DoTimer(); }, Qt::BlockingQueuedConnection);
        lock.lock();
        // Deadlines on a grid a period apart, so the time the call took does not add to the
        // period. A call that took longer than a period starts a new grid rather than calls in
        // a rush; a call that a Wake brought early moves the grid on from now, never further
        // than one period ahead, however many Wakes came in a row.
        const TClock::time_point now = TClock::now();
        tick += period;
        if (tick < now - period)
            tick = now;
        else if (tick > now + period)
            tick = now + period;
        // When the call named the moment the next step falls due, nothing before it needs a
        // call: the thread sleeps until then (or a Wake), and a moment that has passed already
        // (the call or this thread ran late) brings the call at once. The grid serves only
        // when the call named none.
        const TClock::time_point next = nextCall.value_or(tick);
        nextCall.reset();
        wakeUp.wait_until(lock, next, [this] { return Terminated() || callNow; });
    }
}

void TGameTimer::DoTimer() {
    if (!OnTimer) return;
    // A failing call is reported once, and the pacing ends with it: a step that fails every
    // time would otherwise bring a new box back the moment the last one closed, and the player
    // could hardly close the program. The thread waits for this call, so no other comes
    // meanwhile.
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
