// The window's pacing: the pointer check at each step, and how many calls and steps a game gets
// in ten seconds on a clock the test moves.
#include "FormFixture.h"
#include "SimulatedPacing.h"

#include "app/GameForm.h"
#include "app/PlayField.h"
#include "game/GameSystem.h"
#include "view/GameScreen.h"

#include <QCursor>
#include <QFile>
#include <QTest>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// The real window with a clock the test moves by hand.
class PacingTest : public ::testing::Test {
protected:
    PacingTest() {
        GameForm = new TGameForm;
        GameForm->SetClock([this] { return Now.load(); });
        GameForm->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(GameForm));
        GameForm->GameTimerTimer(); // the first call steps at once
    }
    ~PacingTest() override {
        delete GameForm;
        GameForm = nullptr;
        QFile::remove(SettingsPath());
    }
    // Advances the clock by one step and runs the callback.
    void NextStep() {
        Now += uint32_t(GameForm->Speed());
        GameForm->GameTimerTimer();
    }
    void PointerAt(int x, int y) { QCursor::setPos(Field()->mapToGlobal(QPoint(x, y))); }

    std::atomic<uint32_t> Now{100000};
};

} // namespace

TEST_F(PacingTest, PointerOffTheFieldEndsTheGameAndShowsTheResultAtOnce) {
    struct Case {
        int x, y;
        bool ends;
    };
    for (const Case& c :
         {Case{383, 319, false}, Case{0, 0, false}, Case{384, 100, true}, Case{100, -1, true}}) {
        PointerAt(100, 100);
        GameSystem->SetMode(gmPlaying);
        NextStep();
        PointerAt(c.x, c.y);
        NextStep();
        EXPECT_EQ(GameSystem->Mode, c.ends ? gmGameOver : gmPlaying) << c.x << "," << c.y;
        if (c.ends) {
            // The same call stepped: the banner has drawn and died.
            ASSERT_EQ(GameSystem->Units.Count(), 1);
            EXPECT_FALSE(GameSystem->Units.Items(0)->Alive);
        }
        GameSystem->SetMode(gmTitle);
    }
}

TEST_F(PacingTest, PointerIsNotLookedAtOutsideAGame) {
    PointerAt(-50, -50);
    for (TGameMode mode : {gmTitle, gmReady, gmGameOver}) {
        GameSystem->SetMode(mode);
        NextStep();
        NextStep();
        EXPECT_EQ(GameSystem->Mode, mode);
    }
}

TEST_F(PacingTest, LeavingAndComingBackBetweenStepsEndsNothing) {
    PointerAt(100, 100);
    GameSystem->SetMode(gmPlaying);
    NextStep();
    PointerAt(500, 500);
    Now += 50;
    GameForm->GameTimerTimer(); // not due: the pointer is not looked at
    PointerAt(120, 120);
    NextStep();
    EXPECT_EQ(GameSystem->Mode, gmPlaying);
}

namespace {

// A unit that only notes the clock's ms at each step that updates it.
class TStepRecorder : public TGameUnit {
public:
    TStepRecorder(const TSimulatedPacing& pacing, std::vector<uint32_t>& steps)
        : TGameUnit(ukMark, MarkLayer), pacing(pacing), steps(steps) {}
    void Update() override { steps.push_back(pacing.Milliseconds()); }

private:
    const TSimulatedPacing& pacing;
    std::vector<uint32_t>& steps;
};

// The real window and its pacing thread's logic on a simulated clock: the passes, the calls
// they post and the window's pacing calls run at their moments on it, and the clock moves from
// each to the next at once.
class PacingRateTest : public FormTest {
protected:
    using TClock = TPacingClock::TClock;

    // Hands the window's pacing to a simulated clock at `Start`, each pacing call noting its ms.
    TSimulatedPacing& Simulate() {
        TSimulatedPacing& pacing =
            SimulatePacing([](auto clock) { GameForm->SetPacingClock(std::move(clock)); }, Start);
        GameForm->SetClock([this, &pacing] {
            Calls.push_back(pacing.Milliseconds());
            return Calls.back();
        });
        return pacing;
    }
    // How many of `times` lie in [from, from + span), ms.
    static int Within(const std::vector<uint32_t>& times, uint32_t from, uint32_t span) {
        int count = 0;
        for (uint32_t t : times) count += t - from < span;
        return count;
    }

    // Where the simulated clock starts, ms: a whole second, on every Speed's grid of whole
    // multiples.
    static constexpr uint32_t StartMs = 2000000;
    const TClock::time_point Start{std::chrono::milliseconds(StartMs)};
    std::vector<uint32_t> Calls, Steps; // ms of each pacing call and of each step
};

} // namespace

// Ten simulated seconds after a second's warm-up: a game steps once every Speed ms and is
// called only for its steps, however late the main thread runs each call; below the thread's
// period (10 ms) no step moment is known and the thread calls once a period, each call a step;
// a still screen, once drawn, gets no call at all.
TEST_F(PacingRateTest, StepsAndCallsOverTenSeconds) {
    using std::chrono::milliseconds;
    struct Case {
        const char* what;
        TGameMode mode;
        int32_t speed;
        milliseconds latency; // from the thread posting a call to the main thread running it
        int steps, calls;     // in the ten seconds
    };
    const Case cases[] = {
        {"Speed 100", gmPlaying, 100, milliseconds(0), 100, 100},
        {"Speed 10", gmPlaying, 10, milliseconds(0), 1000, 1000},
        {"Speed 1000", gmPlaying, 1000, milliseconds(0), 10, 10},
        {"Speed 100, each call 3 ms late", gmPlaying, 100, milliseconds(3), 100, 100},
        {"Speed 10, each call 3 ms late", gmPlaying, 10, milliseconds(3), 1000, 1000},
        {"Speed 0: one call a period", gmPlaying, 0, milliseconds(0), 1000, 1000},
        {"Speed 5, below the period", gmPlaying, 5, milliseconds(0), 1000, 1000},
        {"Speed 0, each call 3 ms late", gmPlaying, 0, milliseconds(3), 1000, 1000},
        {"the title, drawn: resting", gmTitle, 100, milliseconds(0), 0, 0},
    };
    // The ten seconds counted, ms on the simulated clock, after a second of warming up.
    const uint32_t from = StartMs + 1000, span = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Calls.clear();
        Steps.clear();
        OpenForm();
        TSimulatedPacing& pacing = Simulate();
        pacing.Latency = c.latency;
        // What the real thread had queued before it ended, and the first pass on the simulated
        // clock, served on it.
        EXPECT_TRUE(pacing.RunUntil(Start));
        QCursor::setPos(Field()->mapToGlobal(QPoint(100, 100)));
        GameForm->SetSpeed(c.speed);
        if (c.mode == gmPlaying) {
            StartGame();
            GameSystem->Units.Spawn<TStepRecorder>(pacing, Steps);
        } else {
            GameSystem->SetMode(c.mode);
        }
        EXPECT_TRUE(pacing.RunUntil(Start + milliseconds(from + span - StartMs)))
            << "calls back to back at " << pacing.Milliseconds() << " ms";
        EXPECT_EQ(GameSystem->Mode, c.mode);
        if (c.mode == gmPlaying) {
            EXPECT_EQ(Within(Steps, from, span), c.steps);
        }
        EXPECT_EQ(Within(Calls, from, span), c.calls);
        // A call that is never late finds its step due the moment the clock turns to it: steps
        // fall on whole multiples of Speed.
        if (c.latency == milliseconds(0) && c.speed >= 10) {
            for (uint32_t t : Steps) {
                ASSERT_EQ(t % uint32_t(c.speed), 0u) << "a step at " << t;
            }
        }
        CloseForm();
    }
}
