// A tiny additive synthesizer for the game's sound cues: notes made of sine partials, each with
// its own pitch glide and envelope, mixed into one mono buffer of floating-point samples.
#pragma once

#include <vector>

namespace Synth {

// One sine component of a note, relative to the note's pitch and level.
struct TPartial {
    double Ratio = 1.0; // frequency as a multiple of the note's pitch
    double Level = 1.0; // amplitude relative to the note's level
    double Decay = 1.0; // how much faster than the note's own decay this partial dies away
};

// A note of fixed length. Its pitch glides exponentially from Frequency to EndFrequency; its
// envelope rises over Attack, decays exponentially with time constant DecayTime, and falls to
// exactly zero over the last Release seconds, so every note starts and ends in silence.
struct TNote {
    double Start = 0.0;        // s from the start of the cue
    double Length = 0.1;       // s, attack and release included
    double Frequency = 440.0;  // Hz at the start
    double EndFrequency = 0.0; // Hz at the end; 0 keeps the pitch steady
    double Level = 1.0;        // peak amplitude before the cue is normalised
    double Attack = 0.004;     // s
    double DecayTime = 1.0;    // s, time constant of the exponential decay
    double Release = 0.02;     // s
    double VibratoRate = 0.0;  // Hz
    double VibratoDepth = 0.0; // fraction of the pitch, e.g. 0.005 for half a percent
    std::vector<TPartial> Partials{TPartial{}};
};

// Mixes the notes into a buffer of Duration seconds at SampleRate samples per second.
std::vector<double> Render(const std::vector<TNote>& notes, double duration, int sampleRate);

// Scales the buffer so that its largest magnitude is PeakDb decibels below full scale.
void Normalise(std::vector<double>& samples, double peakDb);

// Raised-cosine fades over the first FadeIn and the last FadeOut seconds; the first and the
// last sample become exactly zero.
void Fade(std::vector<double>& samples, int sampleRate, double fadeIn, double fadeOut);

} // namespace Synth
