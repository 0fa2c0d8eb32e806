// A wave's samples as the sound output gives them: converted frame by frame, and
// the output's one voice that plays them, then silence.
#include "platform/wave/output_frames.h"
#include "platform/wave/sound_feed.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using platform::kOutputChannels;
using platform::kOutputRate;
using platform::OutputFrames;
using platform::SoundFeed;
using platform::Wave;

namespace {

using Samples = std::vector<std::int16_t>;

// Packs each sample as two bytes, low byte first, so -2 (0xFFFE) becomes 0xFE then 0xFF; the
// format is given as channels, rate and 16 bits.
std::shared_ptr<const Wave> wave16(int channels, int rate, const Samples& samples) {
    std::string bytes;
    for (std::int16_t s : samples) {
        bytes.push_back(static_cast<char>(s & 0xFF));
        bytes.push_back(static_cast<char>((s >> 8) & 0xFF));
    }
    return std::make_shared<const Wave>(Wave{{channels, rate, 16}, bytes});
}

// The bytes go into the wave unchanged; the cases below treat them as unsigned, with 128 as the
// middle.
std::shared_ptr<const Wave> wave8(int channels, int rate, const std::vector<unsigned char>& samples) {
    return std::make_shared<const Wave>(Wave{{channels, rate, 8}, std::string(samples.begin(), samples.end())});
}

// Every output frame of a wave, read at once, channels interleaved.
Samples allFrames(std::shared_ptr<const Wave> wave) {
    // The buffer holds exactly frameCount() frames, so one read must fill all of it and leave the
    // frames at their end.
    OutputFrames frames(std::move(wave));
    Samples out(static_cast<std::size_t>(frames.frameCount()) * kOutputChannels);
    EXPECT_EQ(frames.read(out), frames.frameCount());
    EXPECT_TRUE(frames.atEnd());
    return out;
}

}  // namespace

// 8-bit values lose 128 and are shifted up a byte: 255 gives 127 * 256 = 32512. At a quarter of
// the rate each channel moves by a quarter of the gap per frame, 0, 100, 200, 300, 400, and the
// last source frame is repeated to fill its four frames.
TEST(OutputFrames, EachFormatBecomesStereoFramesAtTheOutputRate) {
    const struct {
        const char* what;
        std::shared_ptr<const Wave> wave;
        Samples frames;
    } cases[] = {
        {"16-bit stereo at the output rate stays as it is",
         wave16(2, kOutputRate, {1, -2, 300, -400}),
         {1, -2, 300, -400}},
        {"mono goes to both channels",
         wave16(1, kOutputRate, {5, -32768, 32767}),
         {5, 5, -32768, -32768, 32767, 32767}},
        {"8-bit samples are unsigned, widened",
         wave8(1, kOutputRate, {0, 128, 255}),
         {-32768, -32768, 0, 0, 32512, 32512}},
        {"half the rate: every second frame halfway between, the last held",
         wave16(1, kOutputRate / 2, {0, 1000, -1000}),
         {0, 0, 500, 500, 1000, 1000, 0, 0, -1000, -1000, -1000, -1000}},
        {"a quarter of the rate, stereo",
         wave16(2, kOutputRate / 4, {0, 400, 400, 0}),
         {0, 400, 100, 300, 200, 200, 300, 100, 400, 0, 400, 0, 400, 0, 400, 0}},
        {"an odd byte at the end is no sample",
         std::make_shared<const Wave>(Wave{{1, kOutputRate, 16}, std::string("\x10\x00\x7f", 3)}),
         {16, 16}},
    };
    for (const auto& c : cases) EXPECT_EQ(allFrames(c.wave), c.frames) << c.what;
}

// The count is the wave's length in output frames, rounded up. 661 samples at 22050 Hz give 1322
// frames, so the output rate here is 44100 Hz. One sample at 48000 Hz gives 0.92 frames and still
// counts as 1.
TEST(OutputFrames, TheLengthKeepsTheWavesDuration) {
    const struct {
        int rate;
        int samples;
        std::uint64_t frames;
    } cases[] = {
        {22050, 661, 1322}, {11025, 3, 12}, {48000, 480, 441}, {48000, 1, 1}, {8000, 8000, 44100}, {1, 1, 44100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OutputFrames(wave16(1, c.rate, Samples(static_cast<std::size_t>(c.samples)))).frameCount(), c.frames)
            << c.rate << " Hz, " << c.samples << " samples";
}

TEST(OutputFrames, ReadingInPiecesGivesTheSameFramesAndStopsAtTheEnd) {
    // Seven samples at half the output rate give 14 frames. The pieces of 3, 1 and 4 frames take 8
    // of them, and the last read of 10 gets only 6.
    const auto wave = wave16(1, 22050, {0, 100, 200, 300, 400, 500, 600});
    const Samples whole = allFrames(wave);
    OutputFrames frames(wave);
    Samples pieces;
    for (std::size_t size : {3u, 1u, 4u, 10u}) {
        // The buffer is prefilled with 7, and only the first got frames are kept, so frames past
        // the end of the wave never reach the comparison.
        Samples piece(size * kOutputChannels, 7);
        const std::size_t got = frames.read(piece);
        EXPECT_LE(got, size);
        pieces.insert(pieces.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(got * kOutputChannels));
        EXPECT_EQ(frames.framesLeft(), frames.frameCount() - pieces.size() / kOutputChannels);
    }
    EXPECT_EQ(pieces, whole);
    Samples after(4, 7);
    // Once every frame has been read, a further read gives nothing.
    EXPECT_EQ(frames.read(after), 0u);
}

TEST(SoundFeed, PlaysTheWaveAfterItsSilenceThenSilence) {
    SoundFeed feed;
    // The 7s show whether fill writes every slot: with no wave it must still write silence.
    Samples out(6, 7);
    feed.fill(out);
    EXPECT_EQ(out, Samples(6, 0)) << "nothing played";

    // The second argument puts frames of silence before the wave: 2 silent frames plus 3 samples
    // leave 5 frames.
    feed.play(wave16(1, kOutputRate, {1, 2, 3}), 2);
    EXPECT_EQ(feed.framesLeft(), 5u);
    out.assign(8, 7);
    feed.fill(out);
    EXPECT_EQ(out, (Samples{0, 0, 0, 0, 1, 1, 2, 2}));
    out.assign(6, 7);
    feed.fill(out);
    // The last frame of the wave is followed by silence for the rest of the buffer, not by the 7s.
    EXPECT_EQ(out, (Samples{3, 3, 0, 0, 0, 0}));
    EXPECT_EQ(feed.framesLeft(), 0u);
}

// play() replaces the wave that is playing at once, and stop() leaves nothing to play.
TEST(SoundFeed, ANewWaveOrAStopEndsTheOneThatPlays) {
    SoundFeed feed;
    feed.play(wave16(1, kOutputRate, {1, 2, 3, 4}));
    Samples out(2, 7);
    feed.fill(out);
    EXPECT_EQ(out, (Samples{1, 1}));

    feed.play(wave16(1, kOutputRate, {9, 8}));
    out.assign(6, 7);
    feed.fill(out);
    EXPECT_EQ(out, (Samples{9, 9, 8, 8, 0, 0})) << "the new wave from its first frame, nothing of the old";

    feed.play(wave16(1, kOutputRate, {5, 6}));
    feed.stop();
    EXPECT_EQ(feed.framesLeft(), 0u);
    out.assign(4, 7);
    feed.fill(out);
    EXPECT_EQ(out, Samples(4, 0));
}
