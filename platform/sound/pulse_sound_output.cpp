// The sound module: waves through a PulseAudio server (PipeWire's speaks the same
// protocol); see services/sound_output.h.
//
// One playback stream, opened as the module loads and kept for the program's
// run, always fed: the wave playing now, then silence, so no wave waits for a
// stream to start. A new wave, or a stop, drops what the stream holds (a flush,
// which the server turns into a rewind of its output) and hands the server the
// new wave whole at once, so it sounds within milliseconds, from its first
// sample, and plays to its end even when this program or the server does not
// get the processor for a while. A few milliseconds of silence go before each
// wave: where the server's rewind falls short, it cuts them, not the wave.
//
// Everything that touches the stream runs under the main loop's lock; the loop's
// own thread only fills the stream and follows its state, so a "Play" never waits
// long. Without a server, or once it has gone away, the waves play nowhere and
// nothing waits.
#include "platform/services/sound_output.h"
#include "platform/wave/sound_feed.h"

#include <errno.h>
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <functional>

namespace platform {
namespace {

constexpr pa_sample_spec kFormat{PA_SAMPLE_S16LE, kOutputRate, kOutputChannels};
constexpr std::size_t kFrameBytes = kOutputChannels * sizeof(std::int16_t);
constexpr pa_usec_t kAhead = 50'000;                     // the silence the stream holds ahead
constexpr std::uint64_t kLeadIn = kOutputRate / 200;     // 5 ms of silence before each wave
constexpr std::uint64_t kWholeFrames = 4 * kOutputRate;  // a wave up to this long goes over in one piece

class PulseSoundOutput : public SoundOutput {
public:
    PulseSoundOutput() {
        loop_ = pa_threaded_mainloop_new();
        if (!loop_) return;
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), program_invocation_short_name);
        if (!context_) return;
        pa_context_set_state_callback(context_, &contextChanged, this);
        // Never starts a server of its own: a game does not set up the desktop's sound.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) return;
        pa_threaded_mainloop_start(loop_);
    }

    ~PulseSoundOutput() override {
        if (!loop_) return;
        pa_threaded_mainloop_stop(loop_);  // joins the loop's thread: no callback runs after it
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        if (context_) {
            pa_context_disconnect(context_);
            pa_context_unref(context_);
        }
        pa_threaded_mainloop_free(loop_);
    }

    void play(std::shared_ptr<const Wave> wave) override {
        restart([&] { feed_.play(std::move(wave), kLeadIn); });
    }
    void stop() override {
        restart([&] { feed_.stop(); });
    }

private:
    void restart(const std::function<void()>& change) {
        if (!loop_) return;
        pa_threaded_mainloop_lock(loop_);
        change();
        if (ready()) {
            // The server asks again for what the flush drops; the wave goes ahead of that.
            if (pa_operation* flushed = pa_stream_flush(stream_, nullptr, nullptr)) pa_operation_unref(flushed);
            writeWave();
        }
        pa_threaded_mainloop_unlock(loop_);
    }

    bool ready() const { return stream_ && pa_stream_get_state(stream_) == PA_STREAM_READY; }

    // The rest of the wave playing now, up to kWholeFrames, whether or not the server asked for it.
    void writeWave() { write(static_cast<std::size_t>(std::min(feed_.framesLeft(), kWholeFrames)) * kFrameBytes); }

    // Writes `bytes` of what sounds next (whole frames).
    void write(std::size_t bytes) {
        while (bytes >= kFrameBytes) {
            void* data = nullptr;
            std::size_t size = bytes;
            if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data) return;
            size -= size % kFrameBytes;
            if (size == 0) {
                pa_stream_cancel_write(stream_);
                return;
            }
            feed_.fill({static_cast<std::int16_t*>(data), size / sizeof(std::int16_t)});
            if (pa_stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
            bytes -= size;
        }
    }

    void openStream() {
        stream_ = pa_stream_new(context_, program_invocation_short_name, &kFormat, nullptr);
        if (!stream_) return;
        pa_stream_set_state_callback(stream_, &streamChanged, this);
        pa_stream_set_write_callback(stream_, &writable, this);
        pa_buffer_attr buffer{};
        buffer.maxlength = static_cast<std::uint32_t>(-1);
        buffer.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kAhead, &kFormat));
        buffer.prebuf = kFrameBytes;  // after a flush or a starved moment, play as soon as there is sound
        buffer.minreq = static_cast<std::uint32_t>(-1);
        buffer.fragsize = static_cast<std::uint32_t>(-1);
        pa_stream_connect_playback(stream_, nullptr, &buffer, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr);
    }

    // The loop's thread, under the lock.
    static void contextChanged(pa_context* context, void* self) {
        if (pa_context_get_state(context) == PA_CONTEXT_READY) static_cast<PulseSoundOutput*>(self)->openStream();
    }
    // A wave that came before the stream was ready plays now, from its beginning.
    static void streamChanged(pa_stream* stream, void* self) {
        if (pa_stream_get_state(stream) == PA_STREAM_READY) static_cast<PulseSoundOutput*>(self)->writeWave();
    }
    static void writable(pa_stream*, std::size_t bytes, void* self) {
        static_cast<PulseSoundOutput*>(self)->write(bytes);
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    SoundFeed feed_;  // under the loop's lock
};

}  // namespace
}  // namespace platform

extern "C" platform::SoundOutput* pendixMakeSoundOutput() { return new platform::PulseSoundOutput; }
