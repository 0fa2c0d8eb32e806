/*
 * Writes the pending leading silence, then the wave's frames, then zeros, using up silentFrames_
 * as it goes.
 */
#include "sound_feed.h"

#include <algorithm>

namespace platform {

void SoundFeed::fill(std::span<std::int16_t> out) {
    std::size_t done = 0;
    // With no wave left, the whole buffer becomes zeros and any remaining silence is dropped.
    if (!frames_.atEnd()) {
        const auto silent =
            static_cast<std::size_t>(std::min<std::uint64_t>(silentFrames_, out.size() / kOutputChannels));
        std::fill_n(out.begin(), silent * kOutputChannels, std::int16_t{0});
        silentFrames_ -= silent;
        done = silent * kOutputChannels;
        done += frames_.read(out.subspan(done)) * kOutputChannels;
    }
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(done), out.end(), std::int16_t{0});
}

}  // namespace platform
