// The precise timer on Windows. Since Windows 10 version 2004 an ordinary timed wait (Sleep, a
// wait with a timeout, and so std::condition_variable through winpthreads) ends on the system's
// tick, 15.625 ms, unless the process itself raises the timer resolution. The thread waits on a
// waitable timer created with CREATE_WAITABLE_TIMER_HIGH_RESOLUTION (Windows 10 version 1803 and
// later), which ends on time without changing the resolution for the process or the system.
// Where that kind is missing, an ordinary waitable timer with the resolution raised to 1 ms
// (timeBeginPeriod) while the timer exists. The timer exists only while moments are named: the
// thread closes it, and gives the resolution back, as soon as a call names Never.
#include "platform/PreciseTimer.h"

#include <windows.h>
// After windows.h, which it needs.
#include <timeapi.h>

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>

namespace {

// Microsoft's value; MinGW-w64's headers do not name it yet.
constexpr DWORD HighResolutionTimer = 0x00000002;

std::system_error LastError(const char* what) {
    return std::system_error(int(GetLastError()), std::system_category(), what);
}

} // namespace

struct TPreciseTimer::TState {
    HANDLE wakeUp = nullptr; // an auto-reset event: set by Wake and Stop
    std::atomic<bool> stopping{false};
    std::thread thread;

    // The waitable timer, while moments are named; the thread's alone.
    HANDLE timer = nullptr;
    bool raisedResolution = false; // timeBeginPeriod(1) is in force for the timer

    bool OpenTimer() {
        if (timer) return true;
        timer = CreateWaitableTimerExW(nullptr, nullptr, HighResolutionTimer, TIMER_ALL_ACCESS);
        if (timer) return true;
        // Before Windows 10 version 1803 the flag is refused as invalid.
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
        if (timer) raisedResolution = timeBeginPeriod(1) == TIMERR_NOERROR;
        return timer != nullptr;
    }
    void CloseTimer() {
        if (!timer) return;
        CloseHandle(timer);
        timer = nullptr;
        if (raisedResolution) timeEndPeriod(1);
        raisedResolution = false;
    }
    // Waits until `due`, or until the event is set. Without a timer (the system is out of
    // handles) the wait is an ordinary one, on the system's tick: late, never early.
    void WaitUntil(TClock::time_point due) {
        const TClock::duration left = due - TClock::now();
        if (left <= TClock::duration::zero()) return;
        // A relative due time, negative, in units of 100 ns, rounded up.
        using TTicks = std::chrono::duration<LONGLONG, std::ratio<1, 10'000'000>>;
        LARGE_INTEGER when;
        when.QuadPart = -std::chrono::ceil<TTicks>(left).count();
        if (OpenTimer() && SetWaitableTimer(timer, &when, 0, nullptr, nullptr, FALSE)) {
            const HANDLE handles[] = {wakeUp, timer};
            if (WaitForMultipleObjects(2, handles, FALSE, INFINITE) == WAIT_OBJECT_0)
                CancelWaitableTimer(timer);
        } else {
            const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
            WaitForSingleObject(wakeUp, DWORD(std::min<long long>(ms, INFINITE - 1)));
        }
    }
};

TPreciseTimer::TPreciseTimer(std::function<TClock::time_point()> onDue)
    : onDue(std::move(onDue)), state(std::make_unique<TState>()) {
    state->wakeUp = CreateEventW(nullptr, FALSE, FALSE, nullptr);
    if (!state->wakeUp) throw LastError("CreateEventW");
}

TPreciseTimer::~TPreciseTimer() {
    Stop();
    CloseHandle(state->wakeUp);
}

void TPreciseTimer::Start() {
    if (state->thread.joinable()) return;
    state->thread = std::thread([this] {
        TState& s = *state;
        while (!s.stopping) {
            const TClock::time_point due = onDue();
            if (s.stopping) break;
            if (due == Never) {
                // A still screen: no timer, no raised resolution, only the event.
                s.CloseTimer();
                WaitForSingleObject(s.wakeUp, INFINITE);
            } else {
                s.WaitUntil(due);
            }
        }
        s.CloseTimer();
    });
}

void TPreciseTimer::Wake() { SetEvent(state->wakeUp); }

void TPreciseTimer::Stop() {
    state->stopping = true;
    SetEvent(state->wakeUp);
    if (state->thread.joinable()) state->thread.join();
}
