// The base class of everything on the play field, and the layer-ordered list that owns them all.
#pragma once

#include "assets/sprites/Sprites.h"
#include "platform/Types.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

enum TUnitKind : uint8_t { ukTable = 0, ukFork = 1, ukDish = 2, ukMark = 3, ukMessage = 4 };

// Each kind's layer, the unit list's sort key: units are drawn bottom-up, and a click walks
// them top-down, so a fork above a dish is met first.
constexpr int32_t TableLayer = 0;
constexpr int32_t DishLayer = 1;
constexpr int32_t MarkLayer = 2;
constexpr int32_t ForkLayer = 3;
constexpr int32_t MessageLayer = 4;

// Where a unit draws one sprite: its top-left corner on the field.
struct TSpriteAt {
    int32_t X;
    int32_t Y;
    TSprite Sprite;
    friend bool operator==(const TSpriteAt&, const TSpriteAt&) = default;
};

// A unit lives in the game system's unit list, which builds it (Spawn) and deletes it.
class TGameUnit {
public:
    virtual ~TGameUnit() = default;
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
    TGameUnit(TUnitKind kind, int32_t layer) : Kind(kind), Layer(layer) {}
};

// The units in drawing order: Layer never decreases with the index, and units of one layer
// stand in the order they were built. Owns the units.
class TGameUnitList {
public:
    TGameUnitList() = default;
    ~TGameUnitList() { Clear(); }
    TGameUnitList(const TGameUnitList&) = delete;
    TGameUnitList& operator=(const TGameUnitList&) = delete;

    int32_t Count() const { return int32_t(FItems.size()); }
    // Index 0 is the bottom-most unit; the index must be below Count.
    TGameUnit* Items(int32_t index) const { return FItems.at(size_t(index)).get(); }

    // Builds a unit and lists it behind every unit of the same or a lower layer; the list keeps
    // it until it is deleted. Returns the unit, which stays where it is in memory however the
    // list grows.
    template <class TUnit, class... TArgs> TUnit* Spawn(TArgs&&... args) {
        auto unit = std::make_unique<TUnit>(std::forward<TArgs>(args)...);
        TUnit* spawned = unit.get();
        Add(std::move(unit));
        return spawned;
    }
    // Deletes the unit at `index`; the units above it move down by one.
    void Delete(int32_t index);
    // Deletes every unit, top-most first.
    void Clear();

private:
    void Add(std::unique_ptr<TGameUnit> unit);

    std::vector<std::unique_ptr<TGameUnit>> FItems;
};
