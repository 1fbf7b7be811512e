// Fuzzes the wave loading path: any bytes in, a layout inside the buffer or nothing from the
// wave reader, decoded audio or nothing from the sound module, never a crash.
#include "sound/WaveFile.h"
#include "sound/module/AudioModule.h"

#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The samples the reader points at lie inside the buffer it read.
    if (const auto wave = ReadWaveFile(data, size))
        if (wave->Samples < data || wave->SampleBytes > size_t(data + size - wave->Samples))
            std::abort();
    static const TAudioModule* const sound = platterdash_audio_module(AudioModuleVersion);
    std::vector<uint8_t> pcm;
    auto reserve = [](void* context, size_t bytes) -> uint8_t* {
        auto& buffer = *static_cast<std::vector<uint8_t>*>(context);
        buffer.resize(bytes);
        return buffer.data();
    };
    const size_t decoded = sound->Decode(data, size, reserve, &pcm);
    // Whole 16-bit stereo frames only, inside the buffer the decoder asked for.
    if (decoded % 4 != 0 || decoded > pcm.size()) std::abort();
    return 0;
}
