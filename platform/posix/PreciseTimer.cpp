// The precise timer on POSIX systems: a thread that sleeps on a condition variable until the
// moment named. glibc waits on the monotonic clock to the microsecond (the kernel's high-
// resolution timers), so an ordinary timed wait is on time already.
#include "platform/PreciseTimer.h"

#include <condition_variable>
#include <mutex>
#include <thread>

struct TPreciseTimer::TState {
    std::mutex mutex;
    std::condition_variable wakeUp;
    bool woken = false;    // a Wake came since the last call began
    bool stopping = false; // Stop was asked for
    std::thread thread;
};

TPreciseTimer::TPreciseTimer(std::function<TClock::time_point()> onDue)
    : onDue(std::move(onDue)), state(std::make_unique<TState>()) {}

TPreciseTimer::~TPreciseTimer() { Stop(); }

void TPreciseTimer::Start() {
    if (state->thread.joinable()) return;
    state->thread = std::thread([this] {
        TState& s = *state;
        std::unique_lock lock(s.mutex);
        while (!s.stopping) {
            // Cleared before the call: a Wake during it brings the next call at once.
            s.woken = false;
            lock.unlock();
            const TClock::time_point due = onDue();
            lock.lock();
            const auto stirred = [&s] { return s.woken || s.stopping; };
            if (due == Never)
                s.wakeUp.wait(lock, stirred);
            else
                s.wakeUp.wait_until(lock, due, stirred);
        }
    });
}

void TPreciseTimer::Wake() {
    {
        std::lock_guard lock(state->mutex);
        state->woken = true;
    }
    state->wakeUp.notify_all();
}

void TPreciseTimer::Stop() {
    {
        std::lock_guard lock(state->mutex);
        state->stopping = true;
    }
    state->wakeUp.notify_all();
    if (state->thread.joinable()) state->thread.join();
}
