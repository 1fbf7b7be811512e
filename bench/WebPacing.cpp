// The pacing in a web page: the game's pacing (TGameTimer on the browser's loop) driven as the
// main window's pacing call drives it, each call asking for the moment the next step falls due
// by the game's step rule (TStepPacer), at Speed 100 and then 10. Prints, for each speed, the
// mean and spread of the gaps between steps in ms to the browser's console, then "pacing done".
// The first run starts 3 s after the program.
// Built for the web only; bench/web-figures.py loads it through the game's page.
#include "app/GameTimer.h"
#include "game/StepPacer.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using TClock = TGameTimer::TClock;

uint32_t Milliseconds() {
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(TClock::now().time_since_epoch()).count());
}

struct TRun {
    int32_t Speed;
    int Steps;
};

// The steps of one speed; the gaps between them once done.
class TPacingRun {
public:
    TPacingRun(TRun run, std::function<void()> done) : run(run), done(std::move(done)) {
        timer = std::make_unique<TGameTimer>(
            true, [this] { Call(); }, 10);
        timer->Resume();
    }

private:
    // As TGameForm::GameTimerTimer: a step when due, then the moment the next one falls due.
    void Call() {
        const auto start = std::chrono::time_point_cast<std::chrono::milliseconds>(TClock::now());
        const uint32_t now = Milliseconds();
        if (pacer.StepDue(now, run.Speed)) {
            steps.push_back(TClock::now());
            if (int(steps.size()) > run.Steps) {
                timer->Rest();
                Report();
                done();
                return;
            }
        }
        timer->CallNextAt(start +
                          std::chrono::milliseconds(int32_t(pacer.NextDue(run.Speed) - now)) +
                          std::chrono::microseconds(250));
    }

    void Report() const {
        std::vector<double> gaps;
        for (size_t i = 1; i < steps.size(); ++i)
            gaps.push_back(
                std::chrono::duration<double, std::milli>(steps[i] - steps[i - 1]).count());
        double sum = 0;
        for (double gap : gaps) sum += gap;
        const double mean = sum / double(gaps.size());
        std::vector<double> sorted = gaps;
        std::sort(sorted.begin(), sorted.end());
        auto at = [&sorted](double part) {
            return sorted[size_t(part * double(sorted.size() - 1))];
        };
        std::printf("pacing speed=%d steps=%zu mean=%.3f p10=%.3f p50=%.3f p90=%.3f max=%.3f\n",
                    run.Speed, gaps.size(), mean, at(0.1), at(0.5), at(0.9), sorted.back());
        std::fflush(stdout);
    }

    TRun run;
    std::function<void()> done;
    TStepPacer pacer;
    std::vector<TClock::time_point> steps;
    std::unique_ptr<TGameTimer> timer;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    static const TRun runs[] = {{100, 300}, {10, 1000}};
    static std::unique_ptr<TPacingRun> current;
    static size_t next = 0;
    static std::function<void()> startNext = [] {
        if (next == std::size(runs)) {
            std::printf("pacing done\n");
            std::fflush(stdout);
            return;
        }
        // The run ending is still on the stack: it is replaced from the loop.
        QMetaObject::invokeMethod(
            qApp, [] { current = std::make_unique<TPacingRun>(runs[next++], startNext); },
            Qt::QueuedConnection);
    };
    // The runs start once the page has settled, as a game starts after the player has clicked
    // through the title: in the first second or so the browser still compiles the program in
    // the background, and a step can wait 1.5 s for it.
    QTimer::singleShot(std::chrono::seconds(3), startNext);
    return app.exec();
}
