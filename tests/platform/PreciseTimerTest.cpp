// The precise timer's promise: a call no earlier than the moment named; a Wake brings one at once,
// well before the moment named; a call naming Never is followed by none until a Wake; none after
// Stop. How late the calls come is measured by bench/TimerBench.cpp.
#include "platform/PreciseTimer.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using TClock = TPreciseTimer::TClock;
using std::chrono::milliseconds;

// Records when each call came; the next moment each call names is the test's choice.
class PreciseTimerTest : public ::testing::Test {
protected:
    // Waits until `count` calls have come (at most 5 s); the test fails if they do not.
    void WaitForCalls(size_t count) {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(
            called.wait_for(lock, std::chrono::seconds(5), [&] { return calls.size() >= count; }))
            << calls.size() << " calls of " << count;
    }
    size_t CallCount() {
        std::lock_guard lock(mutex);
        return calls.size();
    }
    TClock::time_point Call(size_t index) {
        std::lock_guard lock(mutex);
        return calls.at(index);
    }
    // Records the call; returns the moment `next` chooses.
    TClock::time_point Record(const std::function<TClock::time_point(TClock::time_point)>& next) {
        const TClock::time_point now = TClock::now();
        std::lock_guard lock(mutex);
        calls.push_back(now);
        called.notify_all();
        return next(now);
    }

    std::mutex mutex;
    std::condition_variable called;
    std::vector<TClock::time_point> calls;
};

} // namespace

// Each call names the moment 10 ms after it began.
TEST_F(PreciseTimerTest, AWaitOf10MsNeverEndsEarly) {
    constexpr int Waits = 25;
    std::vector<TClock::time_point> named;
    TPreciseTimer timer([&] {
        return Record([&](TClock::time_point now) {
            if (calls.size() > Waits) return TPreciseTimer::Never;
            named.push_back(now + milliseconds(10));
            return named.back();
        });
    });
    timer.Start();
    WaitForCalls(Waits + 1);
    timer.Stop();
    for (int i = 0; i < Waits; ++i) {
        const TClock::duration wait = Call(size_t(i) + 1) - Call(size_t(i));
        EXPECT_GE(wait, milliseconds(10)) << "wait " << i << " ended early";
    }
}

// A call that names Never is followed by no other; a Wake, in that rest or in a wait of an hour,
// brings one call at once (WaitForCalls gives it 5 s); a Wake during a call brings another right
// after it.
TEST_F(PreciseTimerTest, AWakeEndsAnyWaitAtOnce) {
    struct Case {
        const char* what;
        TClock::duration wait; // what each call names, from its start
    };
    for (const Case& c : {Case{"resting (Never)", TClock::duration::max()},
                          Case{"a wait of an hour", std::chrono::hours(1)}}) {
        SCOPED_TRACE(c.what);
        {
            std::lock_guard lock(mutex);
            calls.clear();
        }
        TPreciseTimer timer([&] {
            return Record([&](TClock::time_point now) {
                return c.wait == TClock::duration::max() ? TPreciseTimer::Never : now + c.wait;
            });
        });
        timer.Start();
        WaitForCalls(1);
        for (size_t i = 1; i <= 10; ++i) {
            timer.Wake();
            WaitForCalls(i + 1);
        }
        timer.Stop();
        EXPECT_EQ(CallCount(), 11u) << "more calls than Wakes";
    }

    // Woken from within the call itself, as a call that sets a state the next one must see.
    {
        std::lock_guard lock(mutex);
        calls.clear();
    }
    TPreciseTimer* self = nullptr;
    TPreciseTimer timer([&] {
        return Record([&](TClock::time_point) {
            if (calls.size() == 1) self->Wake();
            return TPreciseTimer::Never;
        });
    });
    self = &timer;
    timer.Start();
    WaitForCalls(2);
}

// Stop from a rest and from a timed wait returns, and no call comes after it.
TEST_F(PreciseTimerTest, NoCallAfterStop) {
    for (TClock::duration wait : {TClock::duration::max(), TClock::duration(milliseconds(1))}) {
        {
            std::lock_guard lock(mutex);
            calls.clear();
        }
        TPreciseTimer timer([&] {
            return Record([&](TClock::time_point now) {
                return wait == TClock::duration::max() ? TPreciseTimer::Never : now + wait;
            });
        });
        timer.Start();
        WaitForCalls(2 - (wait == TClock::duration::max()));
        timer.Stop();
        const size_t stopped = CallCount();
        timer.Wake();
        std::this_thread::sleep_for(milliseconds(30));
        EXPECT_EQ(CallCount(), stopped);
    }
}
