#pragma once
// A wave's samples in the sound output's one format, whatever format the file
// holds: 16-bit stereo frames at 44100 Hz. Plain C++, no Qt.
#include "platform/wave/wave_reading.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace platform {

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// Gives a wave's output frames piece by piece from its first frame on, so that a
// long wave of a low rate never needs its whole conversion in memory: 8-bit
// samples are widened, a mono sample goes to both channels, and the rate is
// converted by linear interpolation between neighbouring samples (the last sample
// holds to the end).
class OutputFrames {
public:
    OutputFrames() = default;  // no wave: no frames
    explicit OutputFrames(std::shared_ptr<const Wave> wave);

    // All the frames the wave gives.
    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t framesLeft() const { return frameCount_ - next_; }
    bool atEnd() const { return next_ >= frameCount_; }
    // Fills `out` with the next whole frames (kOutputChannels values each); returns
    // the frames written, fewer than fit only at the wave's end.
    std::size_t read(std::span<std::int16_t> out);

private:
    int sample(std::uint64_t frame, int channel) const;

    std::shared_ptr<const Wave> wave_;
    std::uint64_t sourceFrames_ = 0;
    std::uint64_t frameCount_ = 0;
    std::uint64_t next_ = 0;
};

}  // namespace platform
