// The synthesizer's rendering: phase-accumulating oscillators, so a pitch glide never jumps.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

namespace {

constexpr double TwoPi = 2.0 * std::numbers::pi;

// 0 to 1 along a half cosine: smooth at both ends, so fades add no click of their own.
double RaisedCosine(double x) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

// Adds into the buffer instead of overwriting it, so overlapping notes sum. Samples that fall
// before or after the buffer are dropped.
void AddNote(const TNote& note, std::vector<double>& out, int sampleRate) {
    const double dt = 1.0 / sampleRate;
    const auto first = static_cast<long>(std::lround(note.Start * sampleRate));
    const auto count = static_cast<long>(std::lround(note.Length * sampleRate));
    const double endFrequency = note.EndFrequency > 0.0 ? note.EndFrequency : note.Frequency;
    std::vector<double> phases(note.Partials.size(), 0.0);
    for (long i = 0; i < count; ++i) {
        const long index = first + i;
        // t still counts from the note's own start, so a note that begins before the buffer keeps
        // its envelope and glide in place.
        if (index < 0) continue;
        if (index >= static_cast<long>(out.size())) break;
        const double t = i * dt;
        // Dividing by count - 1 makes the last sample land exactly on endFrequency; a one-sample
        // note would divide by zero.
        const double along = count > 1 ? double(i) / double(count - 1) : 0.0;
        // Equal times give equal frequency ratios: from 330 to 200 Hz the midpoint is about 257
        // Hz, not 265.
        double pitch = note.Frequency * std::pow(endFrequency / note.Frequency, along);
        if (note.VibratoRate > 0.0)
            pitch *= 1.0 + note.VibratoDepth * std::sin(TwoPi * note.VibratoRate * t);

        double envelope = note.Attack > 0.0 ? RaisedCosine(t / note.Attack) : 1.0;
        const double left = note.Length - t;
        if (note.Release > 0.0) envelope *= RaisedCosine(left / note.Release);

        double sample = 0.0;
        for (size_t p = 0; p < note.Partials.size(); ++p) {
            const TPartial& partial = note.Partials[p];
            const double frequency = pitch * partial.Ratio;
            // A partial at or above the Nyquist frequency would fold back as a harsh alias.
            if (frequency < 0.45 * sampleRate) {
                // With Decay 1.8 and DecayTime 0.09 a partial falls to 1/e after 0.05 s.
                const double decay = std::exp(-t * partial.Decay / note.DecayTime);
                sample += partial.Level * decay * std::sin(phases[p]);
            }
            // The phase advances even while the partial is muted, so it carries on in step if a
            // glide brings it back under the limit. Wrapping at TwoPi keeps the number small and
            // precise.
            phases[p] = std::fmod(phases[p] + TwoPi * frequency * dt, TwoPi);
        }
        out[size_t(index)] += note.Level * envelope * sample;
    }
}

} // namespace

std::vector<double> Render(const std::vector<TNote>& notes, double duration, int sampleRate) {
    std::vector<double> out(size_t(std::lround(duration * sampleRate)), 0.0);
    for (const TNote& note : notes) AddNote(note, out, sampleRate);
    return out;
}

void Normalise(std::vector<double>& samples, double peakDb) {
    double peak = 0.0;
    for (double s : samples) peak = std::max(peak, std::abs(s));
    // A silent or empty buffer has no peak to divide by and stays as it is.
    if (peak == 0.0) return;
    // For -8 dB the target is about 0.398, so a peak of 1.6 gives a gain of about 0.249.
    const double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& s : samples) s *= gain;
}

void Fade(std::vector<double>& samples, int sampleRate, double fadeIn, double fadeOut) {
    const size_t n = samples.size();
    if (n == 0) return;
    const size_t in = std::min(n, size_t(std::lround(fadeIn * sampleRate)));
    const size_t out = std::min(n, size_t(std::lround(fadeOut * sampleRate)));
    for (size_t i = 0; i < in; ++i) samples[i] *= RaisedCosine(double(i) / double(in));
    for (size_t i = 0; i < out; ++i) samples[n - 1 - i] *= RaisedCosine(double(i) / double(out));
    // Needed when a fade rounds to no samples and its loop never runs.
    samples.front() = 0.0;
    samples.back() = 0.0;
}

} // namespace Synth
