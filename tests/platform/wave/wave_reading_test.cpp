/*
 * Builds RIFF/WAVE files byte by byte and checks what readWave makes of them. A PCM file with 8 or
 * 16 bits, one or two channels, a rate above zero and a non-empty data chunk gives its format and
 * the data bytes. Any other file gives no value. chunk adds the size field and the pad byte,
 * formatChunk derives the 16-byte format body, and riff wraps the chunks in the outer header with
 * its size.
 */
#include "platform/wave/wave_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

using platform::readWave;

namespace {

// Writes the lowest count bytes of value, least significant first: 22050 (0x5622) with count 4
// gives 0x22, 0x56, 0, 0.
std::string littleEndian(std::uint32_t value, int count) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    return bytes;
}

std::string chunk(const std::string& id, const std::string& body) {
    // The size field counts only the body. An odd body gets one zero byte after it: "abc" makes a
    // 12-byte chunk whose size field says 3.
    return id + littleEndian(static_cast<std::uint32_t>(body.size()), 4) + body + std::string(body.size() % 2, '\0');
}

std::string formatChunk(int tag, int channels, int rate, int bits) {
    // Block is the number of bytes per frame, and the byte rate is rate times block: 2 channels of
    // 16 bits at 48000 Hz give 4 and 192000.
    const int block = channels * bits / 8;
    return chunk("fmt ", littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                             littleEndian(rate * block, 4) + littleEndian(block, 2) + littleEndian(bits, 2));
}

std::string riff(const std::string& chunks) {
    // The RIFF size counts the four bytes of "WAVE" and every chunk after them.
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// An even length, so the data chunk needs no pad byte.
const std::string kData = "\x01\x02\x03\x04\x05\x06";

}  // namespace

TEST(WaveReading, APcmWaveGivesItsFormatAndItsDataChunk) {
    const struct {
        const char* what;
        std::string file;
        platform::WaveFormat format;
    } cases[] = {
        {"16-bit mono", riff(formatChunk(1, 1, 22050, 16) + chunk("data", kData)), {1, 22050, 16}},
        {"8-bit stereo", riff(formatChunk(1, 2, 11025, 8) + chunk("data", kData)), {2, 11025, 8}},
        {"an odd chunk, padded, before the format",
         riff(chunk("LIST", "abc") + formatChunk(1, 1, 44100, 16) + chunk("data", kData)),
         {1, 44100, 16}},
        {"a chunk between format and data",
         riff(formatChunk(1, 2, 48000, 16) + chunk("fact", "1234") + chunk("data", kData)),
         {2, 48000, 16}},
        {"a format chunk longer than 16 bytes",
         riff(chunk("fmt ", formatChunk(1, 1, 8000, 8).substr(8) + std::string(2, '\0')) + chunk("data", kData)),
         {1, 8000, 8}},
    };
    for (const auto& c : cases) {
        const auto wave = readWave(c.file);
        ASSERT_TRUE(wave.has_value()) << c.what;
        EXPECT_EQ(wave->format.channels, c.format.channels) << c.what;
        EXPECT_EQ(wave->format.rate, c.format.rate) << c.what;
        EXPECT_EQ(wave->format.bits, c.format.bits) << c.what;
        EXPECT_EQ(wave->samples, kData) << c.what;
    }
}

TEST(WaveReading, AnythingButACompletePcmWaveGivesNothing) {
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data header make 44, so substr(0, 44)
    // ends right after the data chunk's size field.
    const std::string good = riff(formatChunk(1, 1, 22050, 16) + chunk("data", kData));
    std::string formatAfterData = riff(chunk("data", kData) + formatChunk(1, 1, 22050, 16));
    const struct {
        const char* what;
        std::string file;
    } cases[] = {
        {"empty", ""},
        {"no RIFF", std::string(200, 'x')},
        {"cut short in the data", good.substr(0, good.size() - 1)},
        {"the headers without the data", good.substr(0, 44)},
        {"no data chunk", riff(formatChunk(1, 1, 22050, 16))},
        {"no format chunk", riff(chunk("data", kData))},
        {"the data before the format", formatAfterData},
        {"empty data", riff(formatChunk(1, 1, 22050, 16) + chunk("data", ""))},
        {"floating point", riff(formatChunk(3, 1, 22050, 32) + chunk("data", kData))},
        {"three channels", riff(formatChunk(1, 3, 22050, 16) + chunk("data", kData))},
        {"no channel", riff(formatChunk(1, 0, 22050, 16) + chunk("data", kData))},
        {"24 bits", riff(formatChunk(1, 1, 22050, 24) + chunk("data", kData))},
        {"rate 0", riff(formatChunk(1, 1, 0, 16) + chunk("data", kData))},
        {"a short format chunk", riff(chunk("fmt ", "\x01\x00\x01\x00") + chunk("data", kData))},
        {"a chunk longer than the file", riff(formatChunk(1, 1, 22050, 16) + "data" + littleEndian(0xFFFFFFF0u, 4))},
    };
    for (const auto& c : cases) EXPECT_FALSE(readWave(c.file).has_value()) << c.what;
}
