// Benchmarks of one game step on the real sprite sheet, set against one whole-field fill and
// against the bare draw calls of the same frame, and a census of the heap allocations of a step.
#include "draw/ImageList.h"
#include "game/DishUnit.h"
#include "game/ForkUnit.h"
#include "game/Game.h"
#include "game/GameSystem.h"
#include "game/MarkUnit.h"
#include "game/Palette.h"
#include "game/TableUnit.h"
#include "platform/Random.h"
#include "view/GameScreen.h"
#include "view/GameSound.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

// --- Allocation counting -----------------------------------------------------------------------
// Every allocation of the main thread is counted while Tracking is on, at two levels: the C++
// operators (our own code and libstdc++) and the C allocator underneath them, which Qt's
// containers, QImage and the raster engine call directly. glibc lets a program replace malloc by
// defining it; these definitions forward to glibc's own entry points.

namespace {

struct TAllocCounts {
    uint64_t News = 0;    // calls of any operator new
    uint64_t Mallocs = 0; // calls of malloc, calloc, realloc and the aligned forms (news included)
};

thread_local bool Tracking = false;
TAllocCounts Counts;

} // namespace

// A place for a debugger breakpoint: called for every counted allocation, e.g.
// `gdb -ex 'break AllocationSeen' -ex run -ex bt --args StepBench --census_only`.
extern "C" __attribute__((noinline)) void AllocationSeen(size_t size) {
    asm volatile("" ::"r"(size));
}

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) noexcept {
    if (Tracking) {
        ++Counts.Mallocs;
        AllocationSeen(size);
    }
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) noexcept {
    if (Tracking) {
        ++Counts.Mallocs;
        AllocationSeen(count * size);
    }
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) noexcept {
    if (Tracking) {
        ++Counts.Mallocs;
        AllocationSeen(size);
    }
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) noexcept {
    if (Tracking) {
        ++Counts.Mallocs;
        AllocationSeen(size);
    }
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) noexcept { return memalign(alignment, size); }
int posix_memalign(void** out, size_t alignment, size_t size) noexcept {
    void* p = memalign(alignment, size);
    if (p == nullptr) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}

namespace {

void* CountedNew(size_t size) {
    if (Tracking) ++Counts.News;
    if (void* p = std::malloc(size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

void* CountedAlignedNew(size_t size, std::align_val_t alignment) {
    if (Tracking) ++Counts.News;
    if (void* p = memalign(size_t(alignment), size != 0 ? size : 1)) return p;
    throw std::bad_alloc();
}

} // namespace

void* operator new(size_t size) { return CountedNew(size); }
void* operator new[](size_t size) { return CountedNew(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    try {
        return CountedNew(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(size_t size, std::align_val_t a) { return CountedAlignedNew(size, a); }
void* operator new[](size_t size, std::align_val_t a) { return CountedAlignedNew(size, a); }
void* operator new(size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return CountedAlignedNew(size, a);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](size_t size, std::align_val_t a, const std::nothrow_t&) noexcept {
    try {
        return CountedAlignedNew(size, a);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }

// --- The game world ----------------------------------------------------------------------------

// The linker may leave out the static library's resource initialiser when nothing refers to it.
// Q_INIT_RESOURCE must be used outside any namespace.
static void InitSpriteResource() { Q_INIT_RESOURCE(sprites); }

namespace {

// The window stand-in: presenting costs the call and nothing else.
class TNullFormCanvas : public TFormCanvas {
public:
    void CopyRect(const TRect&, const TBitmap&, const TRect&) override {}
};

TNullFormCanvas NullWindow;
std::unique_ptr<TImageList> Sprites;
std::unique_ptr<TGame> World;

// A fresh game as the program builds it, with the real sprite sheet and the sound switched off
// (a playing step plays no cue anyway).
void NewWorld() {
    World.reset();
    World = std::make_unique<TGame>();
    GameScreen->FormCanvas = &NullWindow;
    GameScreen->ImageList = Sprites.get();
    GameSound->Enabled = false;
}

bool CreateWorld() {
    QImage sheet(QStringLiteral(":/sprites/Sprites.xpm"));
    if (sheet.isNull()) {
        InitSpriteResource();
        sheet = QImage(QStringLiteral(":/sprites/Sprites.xpm"));
    }
    Sprites = std::make_unique<TImageList>(SpriteSize, SpriteSize);
    if (!Sprites->LoadSheet(sheet, SpriteCount)) return false;
    NewWorld();
    return true;
}

void DestroyWorld() {
    World.reset();
    Sprites.reset();
}

struct TField {
    int32_t Dishes;
    int32_t Forks;
    int32_t Marks;
};

constexpr TField DefaultField{8, 6, 4};
constexpr TField HeavyField{32, 132, 20};
constexpr uint32_t Seed = 20240521;

// Steps before anything is measured or recorded. A new fork starts wholly outside the field,
// so the first frames show mostly clipped forks; at 12 px per step or more every fork of the
// first set has crossed or left by step 40, and the field looks as it does in a long game.
constexpr int WarmupSteps = 60;

// Starts a seeded game on the field, scatters its marks over the table and steps it past the
// start. Marks end after twelve steps; TopUp keeps them drawing for as long as the caller steps.
class TPlayingField {
public:
    explicit TPlayingField(const TField& field, int warmupSteps = WarmupSteps) {
        RandSeed(Seed);
        GameSystem->Options.DishCount = field.Dishes;
        GameSystem->Options.ForkCount = field.Forks;
        GameSystem->SetMode(gmPlaying);
        for (int32_t i = 0; i < field.Marks; ++i)
            FMarks.push_back(GameSystem->Units.Spawn<TMarkUnit>(random(GameRect.Width()),
                                                                random(GameRect.Height())));
        // The first step also ends the mode's banner; every later one is a plain playing step.
        for (int i = 0; i < warmupSteps; ++i) Step();
    }

    void TopUp() {
        for (TMarkUnit* mark : FMarks) mark->Life = MarkLife;
    }

    void Step() {
        TopUp();
        GameSystem->Step();
    }

private:
    std::vector<TMarkUnit*> FMarks; // owned by the unit list
};

// Forks that left the field in the step just taken: each is dead until the next step deletes it,
// and each built exactly one successor.
int32_t ForksReplaced() {
    int32_t n = 0;
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        TGameUnit* unit = GameSystem->Units.Items(i);
        if (unit->Kind == ukFork && !unit->Alive) ++n;
    }
    return n;
}

// --- The bare draw calls of one frame ----------------------------------------------------------

struct TBareFill {
    QRect Rect;
    QColor Color;
};

struct TBareSprite {
    QPoint At;
    int Index;
};

struct TFrame {
    std::vector<TBareFill> Fills;
    std::vector<TBareSprite> Sprites;
};

QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }

// The draw calls the last step made, read back from the units through the game's own layout:
// the tablecloth's fills, then every live unit's sprites bottom-up.
TFrame RecordFrame() {
    TFrame frame;
    for (const TFill& fill : TableclothFills())
        frame.Fills.push_back(
            {QRect(fill.Rect.Left, fill.Rect.Top, fill.Rect.Width(), fill.Rect.Height()),
             ToQColor(fill.Color)});
    auto add = [&](const TSpriteAt& cell) {
        frame.Sprites.push_back({QPoint(cell.X, cell.Y), cell.Sprite});
    };
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
        TGameUnit* unit = GameSystem->Units.Items(i);
        if (!unit->Alive) continue;
        if (unit->Kind == ukDish) {
            add(DishCell(unit->Bounds, static_cast<TDishUnit*>(unit)->Pattern));
        } else if (unit->Kind == ukMark) {
            const auto* mark = static_cast<TMarkUnit*>(unit);
            add(MarkCell(mark->X, mark->Y, mark->Frame));
        } else if (unit->Kind == ukFork) {
            for (const TSpriteAt& cell :
                 ForkCells(unit->Bounds, static_cast<TForkUnit*>(unit)->Direction))
                add(cell);
        }
    }
    return frame;
}

// One QImage and one QPainter kept open on it, drawing a recorded frame with the same calls the
// canvas and the image list make, and nothing around them.
class TBareCanvas {
public:
    explicit TBareCanvas(const TField& field)
        : FImage(GameRect.Width(), GameRect.Height(), QImage::Format_RGB32),
          FSheet(Sprites->Sheet()) {
        {
            TPlayingField playing(field);
            FFrame = RecordFrame();
        }
        FImage.fill(Qt::white);
        for (int i = 0; i < Sprites->Count(); ++i) FCells.push_back(Sprites->CellRect(i));
        FPainter.begin(&FImage);
    }

    void Draw() {
        for (const TBareFill& fill : FFrame.Fills) FPainter.fillRect(fill.Rect, fill.Color);
        for (const TBareSprite& sprite : FFrame.Sprites)
            FPainter.drawImage(sprite.At, FSheet, FCells[size_t(sprite.Index)]);
    }

    // One fill of the whole picture, as the step's canvas makes it.
    void Fill() { FPainter.fillRect(FImage.rect(), ToQColor(BaseGreen)); }

    const TFrame& Frame() const { return FFrame; }

private:
    QImage FImage;
    QImage FSheet;
    std::vector<QRect> FCells; // sprite index -> its cell on the sheet
    TFrame FFrame;
    QPainter FPainter; // declared last: ends before the image goes
};

// --- Benchmarks --------------------------------------------------------------------------------

void BM_Step(benchmark::State& state, TField field) {
    TPlayingField playing(field);
    for (auto _ : state) playing.Step();
}

void BM_StepDefault(benchmark::State& state) { BM_Step(state, DefaultField); }
void BM_StepHeavy(benchmark::State& state) { BM_Step(state, HeavyField); }

void BM_FillField(benchmark::State& state) {
    TCanvas* canvas = GameScreen->Canvas;
    canvas->BrushColor = BaseGreen;
    for (auto _ : state) canvas->FillRect(GameRect);
}

void BM_BareDraw(benchmark::State& state, TField field) {
    TBareCanvas bare(field);
    for (auto _ : state) bare.Draw();
    state.counters["fills"] = double(bare.Frame().Fills.size());
    state.counters["sprites"] = double(bare.Frame().Sprites.size());
}

void BM_BareDrawDefault(benchmark::State& state) { BM_BareDraw(state, DefaultField); }
void BM_BareDrawHeavy(benchmark::State& state) { BM_BareDraw(state, HeavyField); }

// The same work paired with one whole-field fill of the picture it draws on at every iteration,
// each timed on its own; the medians of the two series and their ratio go to counters. A change
// in the machine's load weighs on both alike, and the median leaves out the iterations another
// process cut into, so these are the figures to compare on a busy machine. The fill goes to the
// work's own picture because a fill of a picture not just drawn on starts with it out of the
// cache (the bitmap is 480 KiB, the L2 cache here 512 KiB) and costs 15 to 20 % more.
template <typename TWork, typename TFillWork>
void MeasurePaired(benchmark::State& state, TWork work, TFillWork fillField) {
    using TClock = std::chrono::steady_clock;
    std::vector<double> works, fills; // µs per iteration
    works.reserve(size_t(state.max_iterations));
    fills.reserve(size_t(state.max_iterations));
    for (auto _ : state) {
        const auto t0 = TClock::now();
        work();
        const auto t1 = TClock::now();
        fillField();
        const auto t2 = TClock::now();
        works.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
        fills.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
    }
    auto median = [](std::vector<double>& v) {
        if (v.empty()) return 0.0;
        std::nth_element(v.begin(), v.begin() + ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    const double w = median(works), f = median(fills);
    state.counters["work_us"] = w;
    state.counters["fill_us"] = f;
    state.counters["in_fills"] = f > 0 ? w / f : 0.0;
}

void BM_PairedStep(benchmark::State& state, TField field) {
    TPlayingField playing(field);
    TCanvas* canvas = GameScreen->Canvas;
    MeasurePaired(
        state, [&] { playing.Step(); },
        [&] {
            canvas->BrushColor = BaseGreen;
            canvas->FillRect(GameRect);
        });
}

void BM_PairedBareDraw(benchmark::State& state, TField field) {
    TBareCanvas bare(field);
    MeasurePaired(
        state, [&] { bare.Draw(); }, [&] { bare.Fill(); });
}

void BM_PairedStepDefault(benchmark::State& state) { BM_PairedStep(state, DefaultField); }
void BM_PairedBareDrawDefault(benchmark::State& state) { BM_PairedBareDraw(state, DefaultField); }
void BM_PairedStepHeavy(benchmark::State& state) { BM_PairedStep(state, HeavyField); }
void BM_PairedBareDrawHeavy(benchmark::State& state) { BM_PairedBareDraw(state, HeavyField); }

BENCHMARK(BM_FillField)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDrawDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDrawHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairedStepDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairedBareDrawDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairedStepHeavy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PairedBareDrawHeavy)->Unit(benchmark::kMicrosecond);

// --- Fixed workloads for callgrind -------------------------------------------------------------
// Instruction counts do not depend on the machine's load. With --callgrind the program runs each
// workload below a fixed number of times in a function of its own:
//   valgrind --tool=callgrind --toggle-collect='*Counted*' ./StepBench --callgrind
//   callgrind_annotate --inclusive=yes callgrind.out.<pid> | grep Counted
// and each function's inclusive count divided by CountedRuns is the cost of one run. noipa
// keeps the compiler from folding the look-alike functions into one.

constexpr int CountedRuns = 200;

__attribute__((noipa)) void CountedFills() {
    TCanvas* canvas = GameScreen->Canvas;
    canvas->BrushColor = BaseGreen;
    for (int i = 0; i < CountedRuns; ++i) canvas->FillRect(GameRect);
}

__attribute__((noipa)) void CountedStepsDefault(TPlayingField& playing) {
    for (int i = 0; i < CountedRuns; ++i) playing.Step();
}

__attribute__((noipa)) void CountedStepsHeavy(TPlayingField& playing) {
    for (int i = 0; i < CountedRuns; ++i) playing.Step();
}

__attribute__((noipa)) void CountedBareDefault(TBareCanvas& bare) {
    for (int i = 0; i < CountedRuns; ++i) bare.Draw();
}

__attribute__((noipa)) void CountedBareHeavy(TBareCanvas& bare) {
    for (int i = 0; i < CountedRuns; ++i) bare.Draw();
}

void RunCountedWorkloads() {
    CountedFills();
    {
        TPlayingField playing(DefaultField);
        CountedStepsDefault(playing);
    }
    {
        TPlayingField playing(HeavyField);
        CountedStepsHeavy(playing);
    }
    {
        TBareCanvas bare(DefaultField);
        CountedBareDefault(bare);
    }
    {
        TBareCanvas bare(HeavyField);
        CountedBareHeavy(bare);
    }
    std::printf("Ran each Counted* workload %d times.\n", CountedRuns);
}

// --- Summary -----------------------------------------------------------------------------------

// Prints as the console reporter does and keeps each benchmark's real and CPU time per iteration
// in µs: the median when repetitions were asked for, else the single run. On a loaded machine the
// real time includes waiting for a core; the CPU time is what this process spent.
class TSummaryReporter : public benchmark::ConsoleReporter {
public:
    struct TTimes {
        double Real = -1.0; // µs; negative when the benchmark did not run
        double Cpu = -1.0;
        std::map<std::string, double> Counters;
        double Counter(const std::string& name) const {
            auto at = Counters.find(name);
            return at == Counters.end() ? -1.0 : at->second;
        }
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            const std::string name = run.run_name.function_name;
            if (median || !FHasMedian[name]) {
                TTimes& times = FTimes[name];
                times.Real = ToMicroseconds(run, run.GetAdjustedRealTime());
                times.Cpu = ToMicroseconds(run, run.GetAdjustedCPUTime());
                for (const auto& [counter, value] : run.counters) times.Counters[counter] = value;
            }
            if (median) FHasMedian[name] = true;
        }
    }

    TTimes Of(const std::string& name) const {
        auto at = FTimes.find(name);
        return at == FTimes.end() ? TTimes{} : at->second;
    }

private:
    static double ToMicroseconds(const Run& run, double t) {
        switch (run.time_unit) {
        case benchmark::kNanosecond: return t / 1e3;
        case benchmark::kMicrosecond: return t;
        case benchmark::kMillisecond: return t * 1e3;
        case benchmark::kSecond: return t * 1e6;
        }
        return t;
    }

    std::map<std::string, TTimes> FTimes;
    std::map<std::string, bool> FHasMedian;
};

void PrintSummary(const TSummaryReporter& r) {
    using TTimes = TSummaryReporter::TTimes;
    const TTimes fill = r.Of("BM_FillField");
    auto inFills = [&](const char* what, const TTimes& t, const char* budget) {
        if (t.Real < 0 || fill.Real <= 0) return;
        std::printf("  %-32s %8.2f us = %5.2f fills   %8.2f us = %5.2f fills%s\n", what, t.Real,
                    t.Real / fill.Real, t.Cpu, t.Cpu / fill.Cpu, budget);
    };
    auto inMs = [](const char* what, const TTimes& t, const char* budget) {
        if (t.Real < 0) return;
        std::printf("  %-32s %8.3f ms                %8.3f ms%s\n", what, t.Real / 1e3, t.Cpu / 1e3,
                    budget);
    };
    std::printf("\nSummary (medians when repeated)  %23s %29s\n", "real time", "CPU time");
    if (fill.Real > 0)
        std::printf("  %-32s %8.2f us                %8.2f us\n", "one whole-field fill", fill.Real,
                    fill.Cpu);
    inFills("default step", r.Of("BM_StepDefault"), "   (budget <= 6 fills)");
    inFills("default frame, bare draw calls", r.Of("BM_BareDrawDefault"), "");
    inMs("heavy step", r.Of("BM_StepHeavy"), "   (budget < 1 ms)");
    inMs("heavy frame, bare draw calls", r.Of("BM_BareDrawHeavy"), "");

    auto paired = [&](const char* what, const char* name, const char* budget) {
        const TTimes t = r.Of(name);
        if (t.Real < 0) return;
        std::printf("  %-32s %8.2f us = %5.2f fills (fill %.2f us)%s\n", what, t.Counter("work_us"),
                    t.Counter("in_fills"), t.Counter("fill_us"), budget);
    };
    std::printf("\nPaired with a fill at every iteration (medians of the iterations)\n");
    paired("default step", "BM_PairedStepDefault", "   (budget <= 6 fills)");
    paired("default frame, bare draw calls", "BM_PairedBareDrawDefault", "");
    paired("heavy step", "BM_PairedStepHeavy", "   (budget < 1000 us)");
    paired("heavy frame, bare draw calls", "BM_PairedBareDrawHeavy", "");
}

// --- Allocation census -------------------------------------------------------------------------

struct TCensus {
    uint64_t Mallocs = 0;
    uint64_t News = 0;
    int64_t Replaced = 0; // forks replaced, each built one successor
    int64_t Others() const { return int64_t(Mallocs) - Replaced; }
};

// Takes `steps` steps, counting the allocations of the steps alone: topping up the marks and
// counting replaced forks happen outside.
TCensus CountSteps(TPlayingField& playing, int steps) {
    TCensus census;
    for (int i = 0; i < steps; ++i) {
        playing.TopUp();
        Counts = {};
        Tracking = true;
        GameSystem->Step();
        Tracking = false;
        census.Mallocs += Counts.Mallocs;
        census.News += Counts.News;
        census.Replaced += ForksReplaced();
    }
    return census;
}

// A new game on a unit list that has never held more than the banner, as at program start: the
// list's capacity grows with the most units it has held, and the timings before have grown it.
// Counts the game's first steps apart from the long run after them.
void CensusOf(const char* name, const TField& field, bool standingForks) {
    constexpr int Steps = 5000;
    NewWorld();
    TPlayingField playing(field, 0);
    if (standingForks) {
        // Parked on the field, standing still: no fork leaves, so no unit is built.
        for (int32_t i = 0; i < GameSystem->Units.Count(); ++i) {
            TGameUnit* unit = GameSystem->Units.Items(i);
            if (unit->Kind != ukFork) continue;
            unit->DX = unit->DY = 0;
            const int32_t x = 20 + random(GameRect.Width() - 132), y = 20 + random(250);
            unit->Bounds = {x, y, x + ForkLength, y + ForkWidth};
        }
    }
    const TCensus start = CountSteps(playing, WarmupSteps);
    const TCensus run = CountSteps(playing, Steps);
    std::printf("  %-24s %6lld %6lld | %7.3f %7.3f %7.3f %7.4f (%lld)\n", name,
                static_cast<long long>(start.Replaced), static_cast<long long>(start.Others()),
                double(run.Mallocs) / Steps, double(run.News) / Steps, double(run.Replaced) / Steps,
                double(run.Others()) / Steps, static_cast<long long>(run.Others()));
}

// Whether the counters see both an operator new and an allocation Qt makes through malloc; a
// census that saw neither would report a clean step whatever the step did.
bool CountersWork() {
    Counts = {};
    Tracking = true;
    auto* vector = new std::vector<int>(100);
    QImage image(64, 64, QImage::Format_RGB32);
    Tracking = false;
    delete vector;
    return Counts.News >= 1 && Counts.Mallocs >= 2 && !image.isNull();
}

void PrintCensus() {
    if (!CountersWork()) {
        std::printf("\nAllocation counting does not work in this build: no census.\n");
        return;
    }
    std::printf("\nHeap allocations of a step (each field on a fresh unit list)\n");
    std::printf("  %-24s %13s | %-40s\n", "", "first 60 steps",
                "per step over the next 5000 steps");
    std::printf("  %-24s %6s %6s | %7s %7s %7s %7s %s\n", "field", "forks", "other", "malloc",
                "new", "forks", "other", "(total)");
    CensusOf("default (8/6/4)", DefaultField, false);
    CensusOf("heavy (32/132/20)", HeavyField, false);
    CensusOf("default, forks standing", DefaultField, true);
    CensusOf("heavy, forks standing", HeavyField, true);
    std::printf("  malloc: every C allocation, operator new included; forks: forks replaced, one\n"
                "  operator new each; other = malloc - forks.\n");
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QGuiApplication app(argc, argv);

    // --census_only skips the timings, e.g. for hunting allocations in a debugger; --callgrind
    // runs only the fixed workloads.
    bool censusOnly = false, callgrind = false;
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i) {
        if (std::string(argv[i]) == "--census_only")
            censusOnly = true;
        else if (std::string(argv[i]) == "--callgrind")
            callgrind = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;

    if (!CreateWorld()) {
        std::fprintf(stderr, "The sprite sheet :/sprites/Sprites.xpm did not load.\n");
        return 1;
    }
    if (callgrind) {
        RunCountedWorkloads();
        DestroyWorld();
        return 0;
    }
    if (!censusOnly) {
        TSummaryReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        PrintSummary(reporter);
    }
    PrintCensus();
    DestroyWorld();
    benchmark::Shutdown();
    return 0;
}
