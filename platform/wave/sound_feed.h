#pragma once
// The sound output's one voice: the wave playing now, as output frames from its
// first on, and silence before and after it. A new wave ends the one before it
// at once, as does stop(), as the multimedia control's "Close" does. Plain C++,
// no Qt: the sound module calls it under its own lock.
#include "platform/wave/output_frames.h"

#include <cstdint>
#include <memory>
#include <span>

namespace platform {

class SoundFeed {
public:
    // The wave after `silentFrames` frames of silence.
    void play(std::shared_ptr<const Wave> wave, std::uint64_t silentFrames = 0) {
        frames_ = OutputFrames(std::move(wave));
        silentFrames_ = silentFrames;
    }
    void stop() {
        frames_ = {};
        silentFrames_ = 0;
    }
    // The frames of the wave still to come; 0 when none plays.
    std::uint64_t framesLeft() const { return frames_.atEnd() ? 0 : silentFrames_ + frames_.framesLeft(); }
    // Fills `out` (whole frames) with what sounds next: the wave's following frames, then silence.
    void fill(std::span<std::int16_t> out);

private:
    OutputFrames frames_;
    std::uint64_t silentFrames_ = 0;
};

}  // namespace platform
