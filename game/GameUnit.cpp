// The unit base class and the unit list.
#include "game/GameUnit.h"

#include "game/GameSystem.h"

#include <algorithm>

TGameUnit::TGameUnit(TUnitKind kind, int32_t layer) : Kind(kind), Layer(layer) {
    GameSystem->Units->Add(this);
}

TGameUnit::~TGameUnit() { GameSystem->Units->Remove(this); }

TGameUnitList::~TGameUnitList() { Clear(); }

void TGameUnitList::Add(TGameUnit* unit) {
    auto at = std::find_if(FItems.begin(), FItems.end(),
                           [unit](const TGameUnit* u) { return u->Layer > unit->Layer; });
    FItems.insert(at, unit);
}

void TGameUnitList::Remove(TGameUnit* unit) {
    auto at = std::find(FItems.begin(), FItems.end(), unit);
    if (at != FItems.end()) FItems.erase(at);
}

void TGameUnitList::Clear() {
    // Each destructor removes its unit, so the count falls by one every pass.
    while (!FItems.empty()) delete FItems.back();
}
