// The unit list.
#include "game/GameUnit.h"

#include <algorithm>

void TGameUnitList::Add(std::unique_ptr<TGameUnit> unit) {
    const int32_t layer = unit->Layer;
    auto at = std::find_if(FItems.begin(), FItems.end(),
                           [layer](const auto& listed) { return listed->Layer > layer; });
    FItems.insert(at, std::move(unit));
}

void TGameUnitList::Delete(int32_t index) {
    FItems.at(size_t(index)); // an index outside the list throws instead of erasing anything
    FItems.erase(FItems.begin() + index);
}

void TGameUnitList::Clear() {
    // Top-most first, as the units were stacked.
    while (!FItems.empty()) FItems.pop_back();
}
