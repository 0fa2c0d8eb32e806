#pragma once
// The part of the wave player that makes the sound. It lives in a module of its
// own (platform/sound/), the only code that links the sound server's library;
// the program loads it when its first wave plays, so that starting a program
// does not wait for that library.
#include "platform/wave/wave_reading.h"

#include <memory>

namespace platform {

class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Plays a wave from its first sample on, ending the one that plays. Returns at once.
    virtual void play(std::shared_ptr<const Wave> wave) = 0;
    // Ends the wave that plays, at once.
    virtual void stop() = 0;
};

// The module's one entry point, looked up by this name.
using MakeSoundOutput = SoundOutput* (*)();
inline constexpr char kSoundModule[] = "libpendix_sound.so";
inline constexpr char kMakeSoundOutput[] = "pendixMakeSoundOutput";

// The module's output; where the module cannot be loaded, one that plays nothing.
std::unique_ptr<SoundOutput> loadSoundOutput();

}  // namespace platform
