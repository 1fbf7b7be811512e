// Writing a mono buffer as a canonical RIFF WAVE file of 16-bit PCM.
#pragma once

#include <string>
#include <vector>

// Samples run from -1 to 1; anything beyond is clamped to full scale. Returns false when the
// file cannot be written.
bool WriteWaveFile(const std::string& path, const std::vector<double>& samples, int sampleRate);
