// The unit list.
#include "game/GameUnit.h"

#include <algorithm>
#include <stdexcept>

// Keeps the list sorted by inserting each unit before the first one of a higher layer, or at the
// end: into layers 0, 1, 3 a new 1 goes at index 2.
void TGameUnitList::Add(std::unique_ptr<TGameUnit> unit) {
    const int32_t layer = unit->Layer;
    auto at = std::find_if(FItems.begin(), FItems.end(),
                           [layer](const auto& listed) { return listed->Layer > layer; });
    FItems.insert(at, std::move(unit));
}

void TGameUnitList::Delete(int32_t index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("no unit at that index");
    FItems.erase(FItems.begin() + index);
}

void TGameUnitList::Clear() {
    // Top-most first, as the units were stacked.
    while (!FItems.empty()) FItems.pop_back();
}
