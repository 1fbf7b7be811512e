// The pacing thread and the step rule.
#include "app/GameTimer.h"

#include "app/GameApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <exception>

TGameTimer::TGameTimer(bool CreateSuspended, std::function<void()> OnTimer, uint32_t Interval)
    : Interval(Interval), OnTimer(std::move(OnTimer)) {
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

void TGameTimer::run() {
    while (!Terminated()) {
        // Blocks until the main thread has run the call (this object lives on the main thread).
        QMetaObject::invokeMethod(this, [this] { DoTimer(); }, Qt::BlockingQueuedConnection);
        QThread::msleep(Interval);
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
