// The three sound cues, read once from wave files into memory and played from there.
#pragma once

#include <QObject>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

enum TSoundCue : uint8_t { scScore = 0, scMiss = 1, scGameOver = 2 };

constexpr int SoundCueCount = 3;

// The folder of the running executable followed by "Sound/".
QString SoundDir();
extern const char* const SoundFileNames[SoundCueCount];
// A cue file larger than this is not read: 1 MiB holds six seconds of CD-quality stereo, over
// ten times the longest cue the game ships, and bounds what decoding it at each play can cost.
constexpr size_t MaxCueFileBytes = 1 << 20;
// How long the audio device stays open with no cue playing, in ms, in a game and after it.
// Closing the device and opening it again (SDL's audio subsystem kept up through the game) costs
// about as many wake-ups as a quarter to half a second of an open device, which a sound server
// feeds silence, and puts the cue off by a few milliseconds: waiting longer buys nothing, and
// half a second keeps the device open through a run of clicks.
constexpr uint32_t DeviceQuietMs = 500;

class TGameSound {
public:
    // Reads the three cue files from `folder` (ending in '/'): at once, or in a web page once
    // they have come from its server.
    explicit TGameSound(const QString& folder = SoundDir());
    virtual ~TGameSound();
    TGameSound(const TGameSound&) = delete;
    TGameSound& operator=(const TGameSound&) = delete;

    // Starts the cue in the background, cutting off whatever plays. Does nothing while Enabled
    // is false or for a value outside the three cues; a cue without a loaded file only stops
    // what plays.
    virtual void Play(TSoundCue cue);
    void Stop();

    // As a game starts, and only while Enabled: opens the audio device in the background
    // before cues are wanted, so that the first one starts at once. Through the game the device
    // closes whenever no cue has played for DeviceQuietMs, since an open device keeps the
    // machine awake, and the next cue opens it again. With Enabled false nothing of the sound
    // module, nor of SDL, is loaded.
    virtual void OpenDevice();
    // As a game ends: closes the device, and all of SDL's audio, once the last cue has played
    // and DeviceQuietMs more have passed. Both return at once.
    virtual void CloseDeviceWhenQuiet();

    bool Enabled = true;
    // The whole content of each cue's file; empty when the file was missing, empty, unreadable,
    // not a regular file or larger than MaxCueFileBytes.
    // Read once, when the sound is built (in a web page, when the files come); the player decodes
    // and copies a cue as it starts it.
    std::vector<uint8_t> Buffers[SoundCueCount];

private:
    void Load(const QString& folder);
    void Unload();

    // Where the cue files are still on their way (platform/Files.h): the reading waits on it,
    // and goes with the sound.
    QObject FFilesContext;
};

extern TGameSound* GameSound;
