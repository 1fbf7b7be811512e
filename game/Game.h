// The running game's one owner: the game system, the play field's screen and the sound cues.
#pragma once

#include "game/GameSystem.h"
#include "view/GameScreen.h"
#include "view/GameSound.h"

#include <memory>

// Builds the game system, then the screen, then the sound, and frees them in the reverse order:
// the member order is the teardown order. Each object is published through its access point
// (GameSystem, GameScreen, GameSound) from the moment it exists until it is gone, since units
// and steps reach one another through them. One game at a time.
class TGame {
public:
    // `sound` stands in for the cues read from SoundDir() (tests record them instead).
    explicit TGame(std::unique_ptr<TGameSound> sound = nullptr);
    // Enters the closing mode while everything still exists, then frees in reverse order.
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    TGameSystem& System() { return *FSystem; }
    TGameScreen& Screen() { return *FScreen; }
    TGameSound& Sound() { return *FSound; }

private:
    // Owns one object and publishes it through `point` for exactly as long as it lives.
    template <class T> class TPublished {
    public:
        TPublished(T*& point, std::unique_ptr<T> object)
            : FPoint(point), FObject(std::move(object)) {
            FPoint = FObject.get();
        }
        ~TPublished() {
            FObject.reset();
            FPoint = nullptr;
        }
        TPublished(const TPublished&) = delete;
        TPublished& operator=(const TPublished&) = delete;
        T& operator*() const { return *FObject; }

    private:
        T*& FPoint;
        std::unique_ptr<T> FObject;
    };

    TPublished<TGameSystem> FSystem;
    TPublished<TGameScreen> FScreen;
    TPublished<TGameSound> FSound;
};
