// Writes the game's three sound cues, Score.wav, Miss.wav and GameOver.wav, into the folder
// given on the command line. Run by the build; the recipes below are the sounds' only source.
#include "Synth.h"
#include "WaveFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Synth::TNote;
using Synth::TPartial;

constexpr int SampleRate = 44100;

struct TCue {
    const char* FileName;
    double Duration; // s
    double PeakDb;   // dBFS of the loudest sample
    std::vector<TNote> Notes;
};

// A bell-like spectrum: the upper partials are weaker and die away faster than the fundamental,
// and the top one sits a little off the harmonic series, which is what makes it ring.
const std::vector<TPartial> Bell{
    {1.0, 1.0, 1.0}, {2.0, 0.35, 1.8}, {3.0, 0.15, 2.6}, {4.2, 0.06, 3.5}};

// A round, muted tone: a sine with just enough overtones to be heard on small speakers.
const std::vector<TPartial> Soft{{1.0, 1.0, 1.0}, {2.0, 0.25, 1.5}, {3.0, 0.08, 2.0}};

// A mellow reed-like tone for the closing phrase.
const std::vector<TPartial> Mellow{
    {1.0, 1.0, 1.0}, {2.0, 0.4, 1.5}, {3.0, 0.2, 2.0}, {4.0, 0.08, 3.0}};

// A point: two quick bell strikes a fifth apart, C6 then G6, rising and bright.
TCue ScoreCue() {
    TNote low{.Start = 0.0,
              .Length = 0.30,
              .Frequency = 1046.5,
              .Level = 1.0,
              .Attack = 0.003,
              .DecayTime = 0.09,
              .Release = 0.05,
              .Partials = Bell};
    TNote high = low;
    high.Start = 0.07;
    high.Frequency = 1568.0;
    high.Level = 0.9;
    high.DecayTime = 0.12;
    return {"Score.wav", 0.38, -8.0, {low, high}};
}

// A miss: one short, soft blip that slides down from 330 to 200 Hz.
TCue MissCue() {
    TNote blip{.Start = 0.0,
               .Length = 0.15,
               .Frequency = 330.0,
               .EndFrequency = 200.0,
               .Attack = 0.006,
               .DecayTime = 0.06,
               .Release = 0.04,
               .Partials = Soft};
    return {"Miss.wav", 0.16, -12.0, {blip}};
}

// The end of a game: a falling phrase G5, E flat 5, C5, settling on a longer G4 that sags a
// little and wavers as it fades.
TCue GameOverCue() {
    std::vector<TNote> notes;
    const double pitches[] = {784.0, 622.3, 523.3};
    for (int i = 0; i < 3; ++i)
        notes.push_back(TNote{.Start = 0.15 * i,
                              .Length = 0.16,
                              .Frequency = pitches[i],
                              .Level = 0.85,
                              .Attack = 0.008,
                              .DecayTime = 0.25,
                              .Release = 0.04,
                              .Partials = Mellow});
    notes.push_back(TNote{.Start = 0.45,
                          .Length = 0.42,
                          .Frequency = 392.0,
                          .EndFrequency = 380.0,
                          .Level = 1.0,
                          .Attack = 0.008,
                          .DecayTime = 0.40,
                          .Release = 0.12,
                          .VibratoRate = 5.5,
                          .VibratoDepth = 0.006,
                          .Partials = Mellow});
    return {"GameOver.wav", 0.88, -8.0, notes};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    for (const TCue& cue : {ScoreCue(), MissCue(), GameOverCue()}) {
        std::vector<double> samples = Synth::Render(cue.Notes, cue.Duration, SampleRate);
        Synth::Normalise(samples, cue.PeakDb);
        Synth::Fade(samples, SampleRate, 0.002, 0.02);
        const std::string path = (folder / cue.FileName).string();
        if (!WriteWaveFile(path, samples, SampleRate)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], path.c_str());
            return 1;
        }
    }
    return 0;
}
