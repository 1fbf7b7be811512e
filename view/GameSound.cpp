// The sound cues over the in-memory wave player.
#include "view/GameSound.h"

#include "platform/Application.h"
#include "platform/WavePlayer.h"

#include <QFile>

TGameSound* GameSound = nullptr;

const char* const SoundFileNames[SoundCueCount] = {"Score.wav", "Miss.wav", "GameOver.wav"};

QString SoundDir() { return TApplication::ExeDir() + QStringLiteral("Sound/"); }

TGameSound::TGameSound(const QString& folder) { Load(folder); }

TGameSound::~TGameSound() { Unload(); }

void TGameSound::Load(const QString& folder) {
    // Each cue on its own: a file that is missing, empty or unreadable silences only its cue.
    for (int cue = 0; cue < SoundCueCount; ++cue) {
        Buffers[cue].clear();
        QFile file(folder + QLatin1String(SoundFileNames[cue]));
        if (!file.open(QIODevice::ReadOnly)) continue;
        QByteArray data = file.readAll();
        if (file.error() != QFileDevice::NoError) continue;
        Buffers[cue].assign(data.begin(), data.end());
    }
}

void TGameSound::Unload() {
    // Stop first: the player must be done with a buffer before it goes.
    Stop();
    for (auto& buffer : Buffers) std::vector<uint8_t>().swap(buffer);
}

void TGameSound::Play(TSoundCue cue) {
    if (!Enabled || int(cue) >= SoundCueCount) return;
    const std::vector<uint8_t>& buffer = Buffers[cue];
    WavePlayer::Play(buffer.empty() ? nullptr : buffer.data(), buffer.size());
}

void TGameSound::Stop() { WavePlayer::Stop(); }
