// Fuzzes the wave loading path: any bytes in, decoded audio or nothing out, never a crash.
#include "platform/WavePlayer.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> pcm = WavePlayer::Decode(data, size);
    // Whole 16-bit stereo frames only.
    if (pcm.size() % 4 != 0) std::abort();
    return 0;
}
