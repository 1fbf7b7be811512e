// The pacing thread and the step rule.
#include "app/GameTimer.h"

#include "app/GameApplication.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <exception>

TGameTimer* GameTimer = nullptr;

TGameTimer::TGameTimer(bool CreateSuspended, TNotifyEvent OnTimer, uint32_t Interval)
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
    // A failing step is reported like any other handler failure, and pacing goes on: letting it
    // end the loop would freeze the game for the rest of the run.
    try {
        OnTimer(this);
    } catch (const std::exception& e) {
        ShowException(e.what());
    } catch (...) {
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
