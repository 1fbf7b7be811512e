// The unit list: layer order, construction order within a layer, deletion orders.
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace {

// A unit of any layer that logs its own destruction.
class TProbeUnit : public TGameUnit {
public:
    TProbeUnit(int32_t layer, int id, std::vector<int>* log = nullptr)
        : TGameUnit(ukMark, layer), Id(id), Log(log) {}
    ~TProbeUnit() override {
        if (Log) Log->push_back(Id);
    }
    void Update() override {}
    int Id;
    std::vector<int>* Log;
};

std::vector<int> Ids() {
    std::vector<int> ids;
    for (int32_t i = 0; i < GameSystem->Units.Count(); ++i)
        ids.push_back(static_cast<TProbeUnit*>(GameSystem->Units.Items(i))->Id);
    return ids;
}

class GameUnitTest : public ::testing::Test {
protected:
    TGameWorld World;
};

} // namespace

TEST_F(GameUnitTest, AddKeepsLayerThenConstructionOrder) {
    const int32_t layers[] = {0, 3, 1, 3, 2, 4, 1};
    for (int id = 0; id < 7; ++id) GameSystem->Units.Spawn<TProbeUnit>(layers[id], id);
    EXPECT_EQ(Ids(), (std::vector<int>{0, 2, 6, 4, 1, 3, 5}));
}

TEST_F(GameUnitTest, RemoveFromMiddleAndClearTopDown) {
    std::vector<int> log;
    TProbeUnit* a = GameSystem->Units.Spawn<TProbeUnit>(0, 0, &log);
    GameSystem->Units.Spawn<TProbeUnit>(1, 1, &log);
    TProbeUnit* middle = GameSystem->Units.Spawn<TProbeUnit>(1, 2, &log);
    GameSystem->Units.Spawn<TProbeUnit>(4, 3, &log);
    GameSystem->Units.Spawn<TProbeUnit>(4, 4, &log);
    ASSERT_EQ(GameSystem->Units.Items(2), middle);
    GameSystem->Units.Delete(2);
    EXPECT_EQ(log, std::vector<int>{2});
    EXPECT_EQ(Ids(), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_THROW(GameSystem->Units.Delete(4), std::out_of_range);
    EXPECT_EQ(GameSystem->Units.Count(), 4);
    EXPECT_EQ(GameSystem->Units.Items(0), a);

    log.clear();
    GameSystem->Units.Clear();
    EXPECT_EQ(log, (std::vector<int>{4, 3, 1, 0}));
    EXPECT_EQ(GameSystem->Units.Count(), 0);
    GameSystem->Units.Clear(); // an empty list stays empty
    EXPECT_EQ(GameSystem->Units.Count(), 0);
}

TEST_F(GameUnitTest, HitTestIsRightAndBottomExclusive) {
    TProbeUnit* unit = GameSystem->Units.Spawn<TProbeUnit>(0, 0);
    EXPECT_FALSE(unit->HitTest(0, 0)); // all-zero bounds are never hit
    unit->Bounds = {10, 20, 40, 50};
    struct Case {
        int32_t x, y;
        bool hit;
    };
    for (const Case& c : {Case{10, 20, true}, Case{39, 49, true}, Case{40, 20, false},
                          Case{10, 50, false}, Case{9, 20, false}, Case{10, 19, false}})
        EXPECT_EQ(unit->HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
}

namespace {

// Logs its updates; can die or spawn a successor during its update.
class TStepProbe : public TGameUnit {
public:
    TStepProbe(int32_t layer, int id, std::vector<int>* log)
        : TGameUnit(ukMark, layer), Id(id), Log(log) {}
    void Update() override {
        Log->push_back(Id);
        if (SpawnOnUpdate) GameSystem->Units.Spawn<TStepProbe>(Layer, Id + 100, Log);
        if (DieOnUpdate) Alive = false;
    }
    int Id;
    std::vector<int>* Log;
    bool SpawnOnUpdate = false;
    bool DieOnUpdate = false;
};

} // namespace

TEST_F(GameUnitTest, StepDeletesDeadInPlaceAndReachesNewUnits) {
    std::vector<int> log;
    GameSystem->Units.Spawn<TStepProbe>(0, 1, &log);
    TStepProbe* dead = GameSystem->Units.Spawn<TStepProbe>(1, 2, &log);
    TStepProbe* spawner = GameSystem->Units.Spawn<TStepProbe>(1, 3, &log);
    GameSystem->Units.Spawn<TStepProbe>(2, 4, &log);
    dead->Alive = false;
    spawner->SpawnOnUpdate = true;
    spawner->DieOnUpdate = true;

    GameSystem->Step();
    // The dead unit is gone without an update; the successor (layer 1, behind the spawner)
    // gets its first update in the same step, before the layer-2 unit.
    EXPECT_EQ(log, (std::vector<int>{1, 3, 103, 4}));
    EXPECT_EQ(GameSystem->Units.Count(), 4); // the spawner stays until the next step

    log.clear();
    GameSystem->Step();
    EXPECT_EQ(log, (std::vector<int>{1, 103, 4}));
    EXPECT_EQ(GameSystem->Units.Count(), 3);
}
