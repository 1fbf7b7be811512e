// How soon the precise timer's calls come: after a wait of 10 ms to a moment named, the pacing's
// period, and after a Wake, which input and a change of speed send. Each iteration's manual
// time is that lateness; the counters give its median, 90th percentile and largest, in µs.
// Figures of the machine and its load as much as of the timer: a test asserts only that no wait
// ends early and that a Wake ends one.
#include "platform/PreciseTimer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

namespace {

using TClock = TPreciseTimer::TClock;

// The moments at which a timer's calls came, for the benchmark's thread to wait on.
class TCallLog {
public:
    // Notes a call at the time now; returns the moment `wait` after it.
    TClock::time_point Note(TClock::duration wait) {
        const TClock::time_point now = TClock::now();
        std::lock_guard lock(mutex);
        calls.push_back(now);
        called.notify_all();
        return wait == TClock::duration::max() ? TPreciseTimer::Never : now + wait;
    }
    // The moment the call `index` (from 0) came, once it has.
    TClock::time_point Call(size_t index) {
        std::unique_lock lock(mutex);
        called.wait(lock, [&] { return calls.size() > index; });
        return calls[index];
    }

private:
    std::mutex mutex;
    std::condition_variable called;
    std::vector<TClock::time_point> calls;
};

void Report(benchmark::State& state, std::vector<TClock::duration> late) {
    if (late.empty()) return;
    std::sort(late.begin(), late.end());
    const auto us = [](TClock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count();
    };
    state.counters["p50_us"] = us(late[late.size() / 2]);
    state.counters["p90_us"] = us(late[late.size() * 9 / 10]);
    state.counters["max_us"] = us(late.back());
}

// Each call names the moment 10 ms after it began; the lateness is the next call's time past it.
// A wait that ended on a coarse tick (15.6 ms on Windows by default) would be 4 to 20 ms late.
void BM_WaitOf10Ms(benchmark::State& state) {
    constexpr TClock::duration wait = std::chrono::milliseconds(10);
    TCallLog log;
    TPreciseTimer timer([&log] { return log.Note(wait); });
    timer.Start();
    std::vector<TClock::duration> late;
    size_t next = 1;
    for (auto _ : state) {
        const TClock::time_point named = log.Call(next - 1) + wait;
        late.push_back(log.Call(next++) - named);
        state.SetIterationTime(std::chrono::duration<double>(late.back()).count());
    }
    timer.Stop();
    Report(state, late);
}
BENCHMARK(BM_WaitOf10Ms)->Iterations(300)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A resting timer (each call names Never) woken again and again: the time from Wake to the call.
void BM_WakeAnswer(benchmark::State& state) {
    TCallLog log;
    TPreciseTimer timer([&log] { return log.Note(TClock::duration::max()); });
    timer.Start();
    log.Call(0);
    std::vector<TClock::duration> late;
    size_t next = 1;
    for (auto _ : state) {
        const TClock::time_point woken = TClock::now();
        timer.Wake();
        late.push_back(log.Call(next++) - woken);
        state.SetIterationTime(std::chrono::duration<double>(late.back()).count());
    }
    timer.Stop();
    Report(state, late);
}
BENCHMARK(BM_WakeAnswer)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
