// The running game's owner.
#include "game/Game.h"

TGame::TGame(std::unique_ptr<TGameSound> sound)
    : FSystem(GameSystem, std::make_unique<TGameSystem>()),
      FScreen(GameScreen, std::make_unique<TGameScreen>()),
      FSound(GameSound, sound ? std::move(sound) : std::make_unique<TGameSound>()) {}

TGame::~TGame() {
    // A game still running ends without a result; the mode-change listeners still find the
    // screen and the sound.
    if (System().Mode != gmClosing) System().SetMode(gmClosing);
}
