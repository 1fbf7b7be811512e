// The pacing in a web page, where there are no threads: a timer on the browser's loop (a
// QTimer, which Qt runs there) stands in for the thread, behind the same interface. Each call
// names the moment of the next, and the timer is set for it; nothing runs while resting.
// The timer is the object's child: Terminate frees it, so a terminated pacing calls no more.
#include "app/GameTimer.h"

#include "app/GameApplication.h"

#include <QTimer>
#include <algorithm>
#include <exception>

namespace {

const QString PacingTimerName = QStringLiteral("pacingTimer");

QTimer* PacingTimer(const TGameTimer& owner) {
    return owner.findChild<QTimer*>(PacingTimerName, Qt::FindDirectChildrenOnly);
}

} // namespace

TGameTimer::TGameTimer(bool CreateSuspended, std::function<void()> onTimer, uint32_t interval)
    : Interval(interval), OnTimer(std::move(onTimer)) {
    auto* timer = new QTimer(this);
    timer->setObjectName(PacingTimerName);
    timer->setSingleShot(true);
    // The browser's timers have whole milliseconds; Qt's coarse timers would add up to 5 %.
    timer->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer, &QTimer::timeout, this, [this] { DoTimer(); });
    if (!CreateSuspended) Resume();
}

TGameTimer::~TGameTimer() { Terminate(); }

void TGameTimer::Resume() {
    start(); // marks the object running; without threads nothing else happens
    sleepUntil = TClock::time_point::max();
    Wake();
}

// Nothing runs beside the caller: a call the timer had planned is simply not made.
void TGameTimer::WaitFor() {}

void TGameTimer::Terminate() { delete PacingTimer(*this); }

void TGameTimer::Rest() { resting = true; }

void TGameTimer::Wake() {
    resting = false;
    callNow = true;
    poked = true;
    // During a call, the call's end plans the next one, at once.
    if (callPending) return;
    if (QTimer* timer = PacingTimer(*this)) timer->start(0);
}

void TGameTimer::CallNextAt(std::optional<TClock::time_point> due) { nextCall = due; }

// The browser's loop calls DoTimer; run() belongs to the thread of the other systems.
void TGameTimer::run() {}

void TGameTimer::DoTimer() {
    const TClock::duration period = std::chrono::milliseconds(Interval);
    // The grid of Interval ticks for calls that name no moment: kept in sleepUntil, which is
    // max() when the grid starts anew (after Resume, a rest or a call that named a moment).
    const bool fromRest = sleepUntil == TClock::time_point::max();
    callNow = false;
    poked = false;
    nextCall.reset();
    if (OnTimer) {
        callPending = true;
        // A failing call is reported once, and the pacing ends with it, as on the desktop.
        try {
            OnTimer();
        } catch (const std::exception& e) {
            Terminate();
            ShowException(QString::fromLocal8Bit(e.what()));
        } catch (...) {
            Terminate();
            ShowException(QString());
        }
        callPending = false;
    }
    QTimer* timer = PacingTimer(*this);
    if (timer == nullptr) return;
    const TClock::time_point now = TClock::now();
    if (poked) {
        // A Wake during the call.
        timer->start(0);
        return;
    }
    if (resting) {
        sleepUntil = TClock::time_point::max();
        return;
    }
    TClock::time_point next;
    if (nextCall) {
        next = *nextCall;
        sleepUntil = TClock::time_point::max();
    } else {
        // Deadlines on a grid a period apart, so the time a call takes does not add to the
        // period; a loop that fell more than a period behind starts a new grid.
        TClock::time_point tick = fromRest ? now : sleepUntil;
        tick += period;
        if (tick < now - period) tick = now;
        next = tick;
        sleepUntil = tick;
    }
    // The browser's timers count whole milliseconds: rounded up, a call never comes early.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
    timer->start(int(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}
