#pragma once
// A PCM wave file read from its bytes. Plain C++, no Qt.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct WaveFormat {
    int channels = 0;  // 1 or 2
    int rate = 0;      // samples per second and channel
    int bits = 0;      // 8 (unsigned) or 16 (signed, little-endian)
};

struct Wave {
    WaveFormat format;
    std::string samples;  // the data chunk's bytes, channels interleaved
};

// The wave in a wave file's bytes: a RIFF/WAVE header, a "fmt " chunk for PCM of
// 8 or 16 bits, mono or stereo, before a "data" chunk that is not empty, and every
// chunk up to and including the data there in full. Nothing for anything else, a
// cut-short file among them.
std::optional<Wave> readWave(std::string_view bytes);

}  // namespace platform
