// The precise timer in a web page, which has no threads: a timer on the browser's loop (a QTimer,
// which Qt runs there) makes the calls, on the one thread there is. The browser's timers count
// whole milliseconds, so a moment is rounded up to the next one; nothing is set while no moment
// is named.
#include "platform/PreciseTimer.h"

#include <QTimer>

struct TPreciseTimer::TState {
    QTimer timer;
    bool stopped = false;
    bool calling = false; // OnDue runs: a Wake then brings another call right after it
    bool woken = false;
};

TPreciseTimer::TPreciseTimer(std::function<TClock::time_point()> onDue)
    : onDue(std::move(onDue)), state(std::make_unique<TState>()) {
    state->timer.setSingleShot(true);
    state->timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&state->timer, &QTimer::timeout, [this] {
        TState& s = *state;
        if (s.stopped) return;
        s.calling = true;
        s.woken = false;
        const TClock::time_point next = this->onDue();
        s.calling = false;
        if (s.stopped) return;
        if (s.woken) {
            s.timer.start(0);
        } else if (next != Never) {
            const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - TClock::now());
            s.timer.start(std::max<int>(0, int(wait.count())));
        }
    });
}

TPreciseTimer::~TPreciseTimer() { Stop(); }

void TPreciseTimer::Start() {
    if (!state->stopped) state->timer.start(0);
}

void TPreciseTimer::Wake() {
    TState& s = *state;
    if (s.stopped) return;
    if (s.calling)
        s.woken = true;
    else
        s.timer.start(0);
}

void TPreciseTimer::Stop() {
    state->stopped = true;
    state->timer.stop();
}
