// The base class of everything on the play field, and the layer-ordered list that owns them all.
#pragma once

#include "platform/Types.h"

#include <cstdint>
#include <vector>

enum TUnitKind : uint8_t { ukTable = 0, ukFork = 1, ukDish = 2, ukMark = 3, ukMessage = 4 };

// A unit lists itself in GameSystem's Units when constructed and leaves it when destroyed, so
// GameSystem must be set before the first unit is built and until the last one is gone.
class TGameUnit {
public:
    virtual ~TGameUnit();
    TGameUnit(const TGameUnit&) = delete;
    TGameUnit& operator=(const TGameUnit&) = delete;

    // Whether (x, y) lies in Bounds, right and bottom edges exclusive.
    bool HitTest(int32_t x, int32_t y) const { return Bounds.Contains(x, y); }
    // Advances one tick and draws into the game screen. Called only by the step, only while Alive.
    virtual void Update() = 0;

    const TUnitKind Kind;
    const int32_t Layer; // the list's sort key: drawn bottom-up, hit-tested top-down
    bool Alive = true;   // false: the next step deletes the unit instead of updating it
    TRect Bounds;        // play-field pixels; all zero means never hit
    int32_t DX = 0;      // pixels per tick; only forks move
    int32_t DY = 0;

protected:
    // The last act of construction lists the unit, so the kind's own constructor runs with the
    // unit already standing in its layer place.
    TGameUnit(TUnitKind kind, int32_t layer);
};

// The units in drawing order: Layer never decreases with the index, and units of one layer
// stand in the order they were built. Owns the units: every deletion goes through the unit's
// destructor, which takes it out of the list.
class TGameUnitList {
public:
    TGameUnitList() = default;
    virtual ~TGameUnitList();
    TGameUnitList(const TGameUnitList&) = delete;
    TGameUnitList& operator=(const TGameUnitList&) = delete;

    int32_t Count() const { return int32_t(FItems.size()); }
    // Index 0 is the bottom-most unit; the index must be below Count.
    TGameUnit* Items(int32_t index) const { return FItems.at(size_t(index)); }

    // Inserts behind every unit of the same or a lower layer.
    void Add(TGameUnit* unit);
    // Takes the first occurrence out without deleting it; an unknown pointer is ignored.
    void Remove(TGameUnit* unit);
    // Deletes every unit, top-most first.
    void Clear();

private:
    std::vector<TGameUnit*> FItems;
};
