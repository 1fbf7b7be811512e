// The three sound cues, read once from wave files into memory and played from there.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

enum TSoundCue : uint8_t { scScore = 0, scMiss = 1, scGameOver = 2 };

constexpr int SoundCueCount = 3;

// The folder of the running executable followed by "Sound/".
QString SoundDir();
extern const char* const SoundFileNames[SoundCueCount];

class TGameSound {
public:
    // Reads the three cue files from `folder` (ending in '/').
    explicit TGameSound(const QString& folder = SoundDir());
    virtual ~TGameSound();
    TGameSound(const TGameSound&) = delete;
    TGameSound& operator=(const TGameSound&) = delete;

    // Starts the cue in the background, cutting off whatever plays. Does nothing while Enabled
    // is false or for a value outside the three cues; a cue without a loaded file only stops
    // what plays.
    virtual void Play(TSoundCue cue);
    void Stop();

    bool Enabled = true;
    // The whole content of each cue's file; empty when the file was missing, empty or unreadable.
    // Never changed between Load and Unload: the player may be reading a cue while it plays.
    std::vector<uint8_t> Buffers[SoundCueCount];

private:
    void Load(const QString& folder);
    void Unload();
};

extern TGameSound* GameSound;
