/*
 * Converts one shared wave into 16-bit stereo frames at kOutputRate as they are asked for. The
 * constructor counts whole source frames and the output frames they yield. read() starts at next_,
 * maps each output frame to a source position and interpolates between that frame and the next
 * through sample(). sample() widens 8-bit values and picks the channel. next_ is the only state
 * that reading advances.
 */
#include "output_frames.h"

#include <algorithm>

namespace platform {

OutputFrames::OutputFrames(std::shared_ptr<const Wave> wave) : wave_(std::move(wave)) {
    const WaveFormat& format = wave_->format;
    // Only whole frames count: 1001 bytes of 16-bit stereo give 1001 / 4 = 250 frames.
    sourceFrames_ = wave_->samples.size() / static_cast<std::size_t>(format.channels * (format.bits / 8));
    // The ceiling division counts frames j with j * rate / kOutputRate below sourceFrames_: at
    // 48000 Hz, 10 source frames give (441000 + 47999) / 48000 = 10.
    const auto rate = static_cast<std::uint64_t>(format.rate);
    // Output frame j stands at source position j * rate / kOutputRate; every one before the source's end counts.
    frameCount_ = (sourceFrames_ * kOutputRate + rate - 1) / rate;
}

int OutputFrames::sample(std::uint64_t frame, int channel) const {
    const WaveFormat& format = wave_->format;
    const int bytes = format.bits / 8;
    // A mono wave clamps channel 1 to 0, so both output channels read the same sample.
    const std::size_t at = static_cast<std::size_t>(frame) * static_cast<std::size_t>(format.channels * bytes) +
                           static_cast<std::size_t>(std::min(channel, format.channels - 1) * bytes);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(wave_->samples[at + i]); };
    // Unsigned 8-bit centred on 128: 0 becomes -32768, 128 becomes 0, 255 becomes 32512.
    if (bytes == 1) return (byte(0) - 128) * 256;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(byte(0) | (byte(1) << 8)));
}

std::size_t OutputFrames::read(std::span<std::int16_t> out) {
    const auto rate = static_cast<std::uint64_t>(wave_->format.rate);
    const std::size_t room = out.size() / kOutputChannels;
    std::size_t written = 0;
    for (; written < room && next_ < frameCount_; ++written, ++next_) {
        // At 22050 Hz, output frame 3 lies at 66150, which is source frame 1 with fraction 22050,
        // halfway to frame 2.
        const std::uint64_t position = next_ * rate;
        const std::uint64_t frame = position / kOutputRate;
        const auto fraction = static_cast<std::int64_t>(position % kOutputRate);
        // At the last source frame the neighbour is that frame itself, so the tail holds its
        // sample and never reads past the data.
        const std::uint64_t following = std::min(frame + 1, sourceFrames_ - 1);
        for (int channel = 0; channel < kOutputChannels; ++channel) {
            const std::int64_t from = sample(frame, channel);
            const std::int64_t to = sample(following, channel);
            out[written * kOutputChannels + static_cast<std::size_t>(channel)] =
                static_cast<std::int16_t>(from + (to - from) * fraction / kOutputRate);
        }
    }
    return written;
}

}  // namespace platform
