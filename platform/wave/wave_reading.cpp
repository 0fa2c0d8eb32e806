/*
 * Walks the chunks from offset 12, keeping the latest valid "fmt " chunk, and returns the first
 * "data" chunk that follows one. Other chunks are skipped. A chunk that runs past the bytes, a bad
 * format, or the end of the bytes without data gives nothing.
 */
#include "wave_reading.h"

#include <cstdint>

namespace platform {
namespace {

// Least significant byte first: 0x44 0xAC give 44100. Callers keep at + count within bytes.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

}  // namespace

std::optional<Wave> readWave(std::string_view bytes) {
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::optional<WaveFormat> format;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string_view id = bytes.substr(at, 4);
        // Held in 64 bits, so that body + size is compared with the length without wrapping even
        // for a size near 4 GiB.
        const std::uint64_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > bytes.size()) return std::nullopt;  // cut short
        if (id == "fmt ") {
            if (size < 16) return std::nullopt;
            // Standard PCM layout: tag at 0, channels at 2, rate at 4, bits at 14.
            const std::uint32_t tag = littleEndian(bytes, body, 2);
            const std::uint32_t channels = littleEndian(bytes, body + 2, 2);
            const std::uint32_t rate = littleEndian(bytes, body + 4, 4);
            const std::uint32_t bits = littleEndian(bytes, body + 14, 2);
            // Tag 1 is plain PCM, and the rate cap keeps the value within an int.
            if (tag != 1 || channels < 1 || channels > 2 || rate == 0 || rate > 0x7fffffff || (bits != 8 && bits != 16))
                return std::nullopt;
            format = WaveFormat{static_cast<int>(channels), static_cast<int>(rate), static_cast<int>(bits)};
        } else if (id == "data") {
            if (!format || size == 0) return std::nullopt;
            return Wave{*format, std::string(bytes.substr(body, static_cast<std::size_t>(size)))};
        }
        // A chunk of size 5 with its body at 20 leads on to 26.
        at = body + static_cast<std::size_t>(size) + (size & 1);  // chunks are padded to even lengths
    }
    return std::nullopt;
}

}  // namespace platform
