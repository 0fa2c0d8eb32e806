#pragma once
// What a recording of the sound server holds of the waves a program played: for
// each wave, when it begins to sound after its "Play", and which stretch of it
// the recording follows. Plain C++.
#include <limits>
#include <string>
#include <vector>

namespace sound_check {

inline constexpr int kRate = 44100;  // the recording's and the waves' samples a second, mono

// One wave as the program played it.
struct Play {
    std::string name;                                           // for the report
    std::vector<float> sound;                                   // the wave as it should sound, at kRate
    double at = 0;                                              // "Play", in seconds on the program's clock
    double closedAt = std::numeric_limits<double>::infinity();  // the next "Close", which ends it
    // The part that should sound: all of it, or what comes before its Close.
    double expectedLength() const;
};

// What the recording holds of one play.
struct Heard {
    bool found = false;         // its beginning sounds, after its "Play" and shortly before the next
    double delay = 0;           // seconds from its "Play" to where its first sample stands in the recording
    double lateness = 0;        // seconds later than the delay most waves have (their median)
    double from = 0;            // the stretch of the wave, in seconds of it, that the recording follows
    double to = 0;              // without a break (from 0 when its first sample sounds)
    double expected = 0;        // Play::expectedLength()
    bool cut = false;           // its Close came before its end
    bool closedAtOnce = false;  // its Close came so soon that it need not sound at all
    // Heard from its first sample to its end, give or take a window of the comparison, or
    // to within a few milliseconds of its Close (the sound path's delay, which a cut has too).
    bool whole() const;
};

// The moment, on the program's clock, at which the recording's first sample
// sounded, as the recorder's pieces tell it: each piece arrives after its last
// sample sounded, so the one that came soonest tells it best. The server holds
// a monitor's recording back a little (so that it may still rewind it), which
// makes the delays measured from this moment that much shorter.
struct Piece {
    double arrivedAt;        // on the program's clock
    long long samplesSoFar;  // the recording's length with this piece
};
double recordingStart(const std::vector<Piece>& pieces);

// Finds each play in a recording that started at `start` on the program's clock.
std::vector<Heard> listen(const std::vector<float>& recording, double start, const std::vector<Play>& plays);

}  // namespace sound_check
