// The sound check's comparison on recordings made up here: it must find what a
// sound path does wrong (a wave lost, begun late or in its middle, broken off,
// not ended by its Close) and pass what it does right.
#include "tests/sound/heard_waves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

using sound_check::Heard;
using sound_check::kRate;
using sound_check::Play;

namespace {

// A sound of `seconds` that no stretch of it resembles another: a falling chirp under fixed-seed noise.
std::vector<float> sound(double seconds, double pitch) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    std::uint32_t noise = 12345;
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate;
        phase += 2 * M_PI * pitch * (1.0 - 0.5 * t / seconds) / kRate;
        noise = noise * 1664525u + 1013904223u;
        const double hiss = double(noise >> 8) / double(1u << 23) - 1.0;
        out[i] = static_cast<float>(8000 * std::sin(phase) + 2000 * hiss);
    }
    return out;
}

const std::vector<float> kTick = sound(0.03, 1700);
const std::vector<float> kSwoosh = sound(0.12, 900);
constexpr double kStart = 0.5;  // the recording's first sample, on the program's clock

// A recording of 3 s on which waves are laid where the test says.
struct Scene {
    std::vector<float> recording = std::vector<float>(3 * kRate, 0.0f);
    std::vector<Play> plays;

    // A play at `at`, its Close at `closedAt`.
    Play& play(const std::vector<float>& wave, double at, double closedAt = INFINITY) {
        plays.push_back({"wave", wave, at, closedAt});
        return plays.back();
    }
    // Samples `from` to `to` of a wave, laid into the recording as if its first sample sounded at `sounds`.
    void lay(const std::vector<float>& wave, double sounds, std::size_t from = 0, std::size_t to = SIZE_MAX) {
        const auto first = static_cast<std::size_t>(std::lround((sounds - kStart) * kRate));
        for (std::size_t i = from; i < std::min(to, wave.size()); ++i) recording[first + i] += wave[i];
    }
    std::vector<Heard> heard() const { return sound_check::listen(recording, kStart, plays); }
};

std::size_t ms(double milliseconds) { return static_cast<std::size_t>(milliseconds * kRate / 1000); }

}  // namespace

TEST(HeardWaves, WavesHeardWholeAtTheirStepPassWithTheirDelays) {
    Scene scene;
    scene.play(kTick, 1.0);
    scene.lay(kTick, 1.003);
    scene.play(kSwoosh, 1.5);
    scene.lay(kSwoosh, 1.503);
    scene.play(kTick, 2.0);
    scene.lay(kTick, 2.003);
    const std::vector<Heard> heard = scene.heard();
    for (const Heard& h : heard) {
        EXPECT_TRUE(h.found);
        EXPECT_TRUE(h.whole());
        EXPECT_NEAR(h.delay, 0.003, 1e-4);
        EXPECT_NEAR(h.lateness, 0.0, 1e-4);
    }
    EXPECT_NEAR(heard[1].to, 0.12, 1e-3);
}

TEST(HeardWaves, AWaveLostBegunInItsMiddleOrBrokenOffIsNotWhole) {
    Scene scene;
    scene.play(kSwoosh, 0.7);  // lost
    scene.play(kSwoosh, 1.0);  // its first 10 ms missing
    scene.lay(kSwoosh, 1.002, ms(10));
    scene.play(kSwoosh, 1.5);  // broken off after 40 ms, with no Close
    scene.lay(kSwoosh, 1.502, 0, ms(40));
    scene.play(kSwoosh, 2.0);  // a gap of 20 ms in its middle
    scene.lay(kSwoosh, 2.002, 0, ms(50));
    scene.lay(kSwoosh, 2.002, ms(70));
    const std::vector<Heard> heard = scene.heard();
    EXPECT_FALSE(heard[0].found);
    for (std::size_t k = 0; k < heard.size(); ++k) EXPECT_FALSE(heard[k].whole()) << k;
    if (heard[1].found) {
        EXPECT_NEAR(heard[1].from, 0.010, 0.0021);
    }
    EXPECT_NEAR(heard[2].to, 0.040, 0.0021);
    EXPECT_NEAR(heard[3].to, 0.050, 0.0021);
}

TEST(HeardWaves, AWaveLaterThanTheOthersIsMeasuredSo) {
    Scene scene;
    for (double at : {1.0, 1.3, 1.6, 1.9}) {
        scene.play(kTick, at);
        scene.lay(kTick, at + (at == 1.6 ? 0.025 : 0.002));
    }
    const std::vector<Heard> heard = scene.heard();
    EXPECT_NEAR(heard[2].lateness, 0.023, 1e-4);
    EXPECT_NEAR(heard[0].lateness, 0.0, 1e-4);
    EXPECT_TRUE(heard[2].whole());
}

TEST(HeardWaves, AWaveEndedByItsCloseIsWholeUpToTheClose) {
    Scene scene;
    // The swoosh closed after 50 ms by the tick's step, which follows at once: whole up to its Close.
    scene.play(kSwoosh, 1.0, 1.05);
    scene.lay(kSwoosh, 1.002, 0, ms(50));
    scene.play(kTick, 1.05);
    scene.lay(kTick, 1.052);
    // A Close that comes a millisecond after its Play: the wave need not sound at all.
    scene.play(kSwoosh, 1.5, 1.501);
    // Broken off 25 ms before its Close.
    scene.play(kSwoosh, 2.0, 2.08);
    scene.lay(kSwoosh, 2.002, 0, ms(55));
    const std::vector<Heard> heard = scene.heard();
    EXPECT_TRUE(heard[0].cut);
    EXPECT_TRUE(heard[0].whole());
    EXPECT_TRUE(heard[1].whole());
    EXPECT_TRUE(heard[2].closedAtOnce);
    EXPECT_TRUE(heard[2].whole());
    EXPECT_FALSE(heard[3].whole());
}

TEST(HeardWaves, AWaveThatGoesOnUnderTheNextSpoilsTheNext) {
    Scene scene;
    scene.play(kSwoosh, 1.0, 1.05);
    scene.lay(kSwoosh, 1.002);  // its Close did not end it
    scene.play(kTick, 1.05);
    scene.lay(kTick, 1.052);
    EXPECT_FALSE(scene.heard()[1].whole());
}

TEST(HeardWaves, TheRecordingStartsAsItsSoonestPieceTells) {
    // Pieces of 100 samples each; the third arrived with the least delay.
    const std::vector<sound_check::Piece> pieces{
        {0.5 + 100.0 / kRate + 0.004, 100}, {0.5 + 200.0 / kRate + 0.003, 200}, {0.5 + 300.0 / kRate + 0.001, 300}};
    EXPECT_NEAR(sound_check::recordingStart(pieces), 0.501, 1e-9);
}
