// The sound cues over the in-memory wave player.
#include "view/GameSound.h"

#include "platform/Application.h"
#include "platform/Files.h"
#include "sound/WavePlayer.h"

TGameSound* GameSound = nullptr;

const char* const SoundFileNames[SoundCueCount] = {"Score.wav", "Miss.wav", "GameOver.wav"};

QString SoundDir() { return TApplication::ExeDir() + QStringLiteral("Sound/"); }

TGameSound::TGameSound(const QString& folder) {
    // A web page fetches the cue files once the program runs: they are read when they are there,
    // and until then a cue only stops what plays.
    QStringList paths;
    for (const char* name : SoundFileNames) paths.append(folder + QLatin1String(name));
    WhenFilesAtHand(paths, &FFilesContext, [this, folder] { Load(folder); });
}

TGameSound::~TGameSound() { Unload(); }

void TGameSound::Load(const QString& folder) {
    // Each cue on its own: whatever is wrong with one file silences only its cue, and nothing
    // (a FIFO with no writer, a link to a device, running out of memory) stops the start.
    for (int cue = 0; cue < SoundCueCount; ++cue) {
        try {
            ReadRegularFile(folder + QLatin1String(SoundFileNames[cue]), MaxCueFileBytes,
                            Buffers[cue]);
        } catch (...) {
            std::vector<uint8_t>().swap(Buffers[cue]);
        }
    }
}

void TGameSound::Unload() {
    // Nothing plays once the sound is gone. (The player copies a cue as it starts it, so it
    // never reads these buffers.)
    Stop();
    for (auto& buffer : Buffers) std::vector<uint8_t>().swap(buffer);
}

void TGameSound::Play(TSoundCue cue) {
    if (!Enabled || int(cue) >= SoundCueCount) return;
    const std::vector<uint8_t>& buffer = Buffers[cue];
    WavePlayer::Play(buffer.empty() ? nullptr : buffer.data(), buffer.size());
}

void TGameSound::Stop() { WavePlayer::Stop(); }

void TGameSound::OpenDevice() {
    if (Enabled) WavePlayer::Open(DeviceQuietMs);
}

void TGameSound::CloseDeviceWhenQuiet() { WavePlayer::CloseWhenQuiet(DeviceQuietMs); }
