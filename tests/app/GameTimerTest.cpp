// The pacing thread: calls after Resume and none after stopping, a failing call, and when calls
// come after a burst of wakes or a change of speed.
#include "SimulatedPacing.h"

#include "app/GameTimer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using TClock = TGameTimer::TClock;

// Puts `timer`'s passes on a simulated clock.
TSimulatedPacing& Simulate(TGameTimer& timer) {
    return SimulatePacing([&timer](auto clock) { timer.SetClock(std::move(clock)); },
                          TClock::time_point(std::chrono::hours(1)));
}

} // namespace

// No pass before Resume; stopped with a call queued and unserved, WaitFor serves exactly that
// call, and nothing comes after it.
TEST(GameTimerThreadTest, StoppingWithACallQueuedServesItAndRunsNothingAfter) {
    int calls = 0;
    TGameTimer timer(
        true, [&calls] { ++calls; }, 10);
    TSimulatedPacing& pacing = Simulate(timer);
    EXPECT_FALSE(pacing.Running()) << "a pass before Resume";
    timer.Resume();
    ASSERT_TRUE(pacing.Running());
    // The first pass posts a call at once; this thread serves no events before the stop.
    pacing.RunPass();
    EXPECT_EQ(calls, 0);
    timer.Terminate();
    timer.WaitFor();
    EXPECT_EQ(calls, 1) << "the queued call was not served, or more than it";
    EXPECT_FALSE(pacing.Running());
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, 1);
}

// The same on the real thread, which posts a call every period: WaitFor returns, and once it
// has, nothing is left in the queue and nothing more is posted.
TEST(GameTimerThreadTest, TheRealThreadEndsOnWaitFor) {
    int calls = 0;
    TGameTimer timer(
        true, [&calls] { ++calls; }, 10);
    timer.Resume();
    ASSERT_TRUE(QTest::qWaitFor([&calls] { return calls >= 2; }, 10000)) << "no calls";
    timer.Terminate();
    timer.WaitFor();
    const int after = calls;
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(calls, after);
}

// A failing call is reported in one exception box, and the pacing ends with it: a call that
// failed every time must not bring the box straight back once it is closed.
TEST(GameTimerThreadTest, AFailingCallIsReportedOnceAndPacingStops) {
    int calls = 0;
    std::vector<QString> boxes;
    // Close each box as it opens, as the player would.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&boxes] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->icon() == QMessageBox::Critical) boxes.push_back(box->text());
            box->close();
        }
    });
    closer.start(5);
    TGameTimer timer(
        true,
        [&calls] {
            if (++calls >= 2) throw std::runtime_error("step failed");
        },
        10);
    TSimulatedPacing& pacing = Simulate(timer);
    timer.Resume();
    // A simulated second: a hundred calls, had the pacing gone on.
    EXPECT_TRUE(pacing.RunUntil(pacing.Now() + std::chrono::seconds(1)));
    EXPECT_TRUE(timer.Terminated());
    EXPECT_EQ(calls, 2);
    // The box opens as the call ends; the closer closes it once the loop serves events.
    EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() == nullptr; }, 5000));
    EXPECT_EQ(boxes, std::vector<QString>{"step failed"});
    timer.WaitFor();
}

// A burst of input brings a call for each Wake; after it, a call that ran late past the step it
// named, or that named none, must still be followed by a call at once (or on the next tick),
// not after as many periods as there were Wakes.
TEST(GameTimerThreadTest, AfterABurstOfWakesTheNextCallIsNotPutOff) {
    using std::chrono::milliseconds;
    struct Case {
        const char* what;
        bool namesDue;             // the slow call names a step moment that has passed when it ends
        TClock::duration fromSlow; // from its end to the next call, at the most
    };
    for (const Case& c : {Case{"a step moment that has passed", true, TClock::duration::zero()},
                          Case{"no moment", false, milliseconds(10)}}) {
        SCOPED_TRACE(c.what);
        TGameTimer timer(true, nullptr, 10);
        TSimulatedPacing& pacing = Simulate(timer);
        int calls = 0;
        bool slow = false;
        TClock::time_point slowEnded, nextCall;
        timer.OnTimer = [&] {
            const TClock::time_point start = pacing.Now();
            ++calls;
            if (!slow) {
                // As a game between steps: the next one falls due a period on.
                timer.CallNextAt(start + milliseconds(10));
                if (slowEnded != TClock::time_point() && nextCall == TClock::time_point())
                    nextCall = start;
                return;
            }
            slow = false;
            pacing.Spend(milliseconds(15));
            if (c.namesDue) timer.CallNextAt(start + milliseconds(5));
            slowEnded = pacing.Now();
        };
        timer.Resume();
        ASSERT_TRUE(pacing.RunUntil(pacing.Now()));
        ASSERT_EQ(calls, 1);
        // 100 clicks in quick succession (1 µs apart), each served before the next: each Wake
        // is one pass of the thread and one call.
        for (int i = 0; i < 100; ++i) {
            timer.Wake();
            ASSERT_TRUE(pacing.RunUntil(pacing.Now() + std::chrono::microseconds(1)));
        }
        EXPECT_EQ(calls, 101);
        slow = true;
        timer.Wake();
        ASSERT_TRUE(pacing.RunUntil(pacing.Now() + std::chrono::seconds(2)));
        ASSERT_NE(nextCall, TClock::time_point()) << "no call after the slow one";
        // The burst would put it off by about a second.
        EXPECT_LE(nextCall - slowEnded, c.fromSlow);
        timer.Terminate();
        timer.WaitFor();
    }
}

// Between calls the thread sleeps on to the moment it expects the next step at (steps a Speed
// apart); a call that names a sooner one, as a faster speed does, must still be called then.
TEST(GameTimerThreadTest, ASoonerStepThanExpectedIsCalledOnTime) {
    using std::chrono::milliseconds;
    TGameTimer timer(true, nullptr, 10);
    TSimulatedPacing& pacing = Simulate(timer);
    std::vector<TClock::time_point> named, called;
    timer.OnTimer = [&] {
        called.push_back(pacing.Now());
        // Steps a second apart, then the speed goes to 20 ms: the thread expects the next step
        // a second on.
        const milliseconds speed(called.size() < 3 ? 1000 : 20);
        named.push_back(called.back() + speed);
        timer.CallNextAt(named.back());
    };
    timer.Resume();
    ASSERT_TRUE(pacing.RunUntil(pacing.Now() + std::chrono::seconds(3)));
    timer.Terminate();
    timer.WaitFor();
    ASSERT_GE(called.size(), 5u);
    // Every call came at the moment the one before named, the one after the change too.
    for (size_t i = 1; i < 5; ++i) EXPECT_EQ(called[i], named[i - 1]) << "call " << i;
}
