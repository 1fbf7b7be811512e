// The rules of the game: modes, score, high score, options, and the units on the field.
#pragma once

#include "game/GameUnit.h"
#include "platform/Types.h"

#include <cstdint>

enum TGameMode : uint8_t { gmTitle = 0, gmReady = 1, gmPlaying = 2, gmGameOver = 3, gmClosing = 4 };

// Virtual-key codes the game reacts to (named apart from the Windows headers' macros).
enum TVirtualKey : uint16_t { vkReturn = 13, vkSpace = 32 };

// What shapes a game; used as a value and never range-checked here: a count of 0 or less
// simply builds no unit of that kind.
struct TGameOptions {
    int32_t ForkCount = 6; // forks on the table when a game starts
    int32_t DishCount = 8; // dishes on the table
};

class TGameSystem {
public:
    // Starts in gmTitle with an empty field; the first SetMode builds the first scene.
    TGameSystem() = default;
    // Enters gmClosing unless already there, then deletes every unit.
    ~TGameSystem();
    TGameSystem(const TGameSystem&) = delete;
    TGameSystem& operator=(const TGameSystem&) = delete;

    // Leaves the current mode, clears the field and builds the new mode's scene and banner.
    void SetMode(TGameMode mode);
    // One game tick: updates and draws the live units bottom-up, deletes the dead ones, and
    // presents the frame when anything was filled or written.
    void Step();
    // A left click at (x, y) in play-field coordinates.
    void Click(int32_t x, int32_t y);
    // The virtual-key code of a key going down.
    void KeyPress(uint16_t key);
    // Draws the banner of the mode on screen again at the next step, in the language now in
    // force; the result banner goes over the game's last frame as before. Nothing during a game.
    void RedrawBanner();
    // On the result: whether the game made or tied the high score, which the result cheers.
    bool BestResult() const { return Score == HighScore; }

    TGameMode Mode = gmTitle;
    TGameUnitList Units;
    int32_t Score = 0; // the current game's points, or the last game's until gmReady
    int32_t HighScore = 0;
    TGameOptions Options;
    TNotifyEvent OnModeChange; // after every mode change, with Application as the sender
};

extern TGameSystem* GameSystem;
