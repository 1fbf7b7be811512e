// The game's rules.
#include "game/GameSystem.h"

#include "draw/Screen.h"
#include "game/DishUnit.h"
#include "game/ForkUnit.h"
#include "game/MarkUnit.h"
#include "game/MessageUnit.h"
#include "game/TableUnit.h"
#include "platform/Application.h"
#include "view/GameScreen.h"
#include "view/GameSound.h"

TGameSystem* GameSystem = nullptr;

TGameSystem::~TGameSystem() {
    if (Mode != gmClosing) SetMode(gmClosing);
}

void TGameSystem::SetMode(TGameMode mode) {
    if (Mode == gmPlaying) Screen->SetCursor(crDefault);
    Units.Clear();
    Mode = mode;
    switch (mode) {
    case gmReady: Score = 0; break;
    case gmPlaying:
        Screen->SetCursor(crNone);
        Units.Spawn<TTableUnit>();
        // Forks first: they draw their random numbers before the dishes do.
        for (int32_t i = 0; i < Options.ForkCount; ++i) Units.Spawn<TForkUnit>();
        for (int32_t i = 0; i < Options.DishCount; ++i) Units.Spawn<TDishUnit>();
        break;
    case gmGameOver:
        if (Score > HighScore) HighScore = Score;
        GameSound->Play(scGameOver);
        break;
    case gmTitle:
    case gmClosing: break;
    }
    Units.Spawn<TMessageUnit>();
    if (OnModeChange) OnModeChange(Application);
}

void TGameSystem::Step() {
    GameScreen->SetModified(false);
    // The count is read afresh each pass: units built during an update join the walk, and a
    // deleted unit's successor moves into its index.
    for (int32_t i = 0; i < Units.Count();) {
        TGameUnit* unit = Units.Items(i);
        if (unit->Alive) {
            unit->Update();
            ++i;
        } else {
            Units.Delete(i);
        }
    }
    if (GameScreen->Modified()) GameScreen->Present();
}

void TGameSystem::Click(int32_t x, int32_t y) {
    if (!GameScreen->Contains(x, y)) return;
    switch (Mode) {
    case gmTitle: SetMode(gmReady); return;
    case gmReady: SetMode(gmPlaying); return;
    case gmPlaying: break;
    case gmGameOver:
    case gmClosing: return;
    }

    // Top-most first, so every fork is tested before any dish. Dead dishes are not skipped:
    // a dish taken earlier in the same tick can be taken again.
    bool forkHit = false;
    int32_t taken = 0;
    for (int32_t i = Units.Count() - 1; i >= 0; --i) {
        TGameUnit* unit = Units.Items(i);
        if (!unit->HitTest(x, y)) continue;
        if (unit->Kind == ukFork) {
            forkHit = true;
            break;
        }
        if (unit->Kind == ukDish) {
            ++taken;
            unit->Alive = false;
            // Lands behind every dish, above the scan's position: this click never tests it.
            Units.Spawn<TDishUnit>();
        }
    }
    if (taken > 0) {
        Score += taken;
        GameSound->Play(scScore);
    }
    if (forkHit) {
        SetMode(gmGameOver);
        return;
    }
    if (taken > 0) return;
    Units.Spawn<TMarkUnit>(x, y);
    Units.Spawn<TForkUnit>();
    GameSound->Play(scMiss);
}

void TGameSystem::RedrawBanner() {
    if (Mode != gmPlaying && Mode != gmClosing) Units.Spawn<TMessageUnit>(true);
}

void TGameSystem::KeyPress(uint16_t key) {
    if ((Mode == gmTitle || Mode == gmGameOver) && (key == vkSpace || key == vkReturn))
        SetMode(gmReady);
}
