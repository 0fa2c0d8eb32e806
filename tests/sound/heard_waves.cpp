#include "heard_waves.h"

#include <algorithm>
#include <cmath>

namespace sound_check {
namespace {

constexpr std::size_t kWindow = kRate / 500;  // 2 ms: the comparison's steps
constexpr double kQuietLevel = 64;            // a window's root mean square below this is silence
constexpr double kFollowing = 0.1;            // the difference's energy allowed, against the file's
constexpr double kEarliest = -0.03;           // seconds around "Play" to look for a wave's beginning
constexpr double kLatest = 0.4;
constexpr double kApart = 0.010;                // ... and not closer than this to the "Play" before or after
constexpr double kCutSlack = 0.015;             // how much sooner than its Close a wave's sound may end
constexpr std::size_t kBeginning = kRate / 50;  // 20 ms: what must sound for a wave to be found
constexpr double kFound = 0.9;                  // the correlation of its beginning with the file

double sampleAt(const std::vector<float>& signal, std::ptrdiff_t at) {
    return at >= 0 && static_cast<std::size_t>(at) < signal.size() ? signal[static_cast<std::size_t>(at)] : 0.0;
}

std::ptrdiff_t sampleOf(double seconds) { return static_cast<std::ptrdiff_t>(std::lround(seconds * kRate)); }

// Where between `from` and `to` the recording best matches the wave's first `count` samples, and how well.
std::pair<std::ptrdiff_t, double> bestBeginning(const std::vector<float>& recording, const std::vector<float>& sound,
                                                std::size_t count, std::ptrdiff_t from, std::ptrdiff_t to) {
    double own = 0;
    for (std::size_t i = 0; i < count; ++i) own += double(sound[i]) * sound[i];
    std::pair<std::ptrdiff_t, double> best{from, -1.0};
    if (own <= 0) return best;
    for (std::ptrdiff_t at = from; at <= to; ++at) {
        double dot = 0, theirs = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double r = sampleAt(recording, at + static_cast<std::ptrdiff_t>(i));
            dot += r * sound[i];
            theirs += r * r;
        }
        const double match = theirs > 0 ? dot / std::sqrt(own * theirs) : 0.0;
        if (match > best.second) best = {at, match};
    }
    return best;
}

// Whether the recording follows the wave in its window from sample `from` on, the wave standing at `at`.
bool follows(const std::vector<float>& recording, const std::vector<float>& sound, std::ptrdiff_t at,
             std::size_t from) {
    const std::size_t count = std::min(kWindow, sound.size() - from);
    double own = 0, theirs = 0, apart = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const double s = sound[i];
        const double r = sampleAt(recording, at + static_cast<std::ptrdiff_t>(i));
        own += s * s;
        theirs += r * r;
        apart += (r - s) * (r - s);
    }
    const double quiet = double(count) * kQuietLevel * kQuietLevel;
    return own < quiet ? theirs < 4 * quiet : apart <= kFollowing * own;
}

// The first stretch of the wave, in samples, that the recording follows window by window,
// starting within its first kBeginning samples.
std::pair<std::size_t, std::size_t> followedStretch(const std::vector<float>& recording,
                                                    const std::vector<float>& sound, std::ptrdiff_t at) {
    std::size_t from = 0;
    while (from < std::min(sound.size(), kBeginning) && !follows(recording, sound, at, from)) from += kWindow;
    if (from >= std::min(sound.size(), kBeginning)) return {0, 0};
    std::size_t to = from;
    while (to < sound.size() && follows(recording, sound, at, to)) to = std::min(sound.size(), to + kWindow);
    return {from, to};
}

}  // namespace

double Play::expectedLength() const { return std::min(double(sound.size()) / kRate, closedAt - at); }

bool Heard::whole() const {
    if (closedAtOnce) return true;
    return found && from == 0 && to >= expected - (cut ? kCutSlack : 2.0 * kWindow / kRate);
}

double recordingStart(const std::vector<Piece>& pieces) {
    double start = std::numeric_limits<double>::infinity();
    for (const Piece& piece : pieces) start = std::min(start, piece.arrivedAt - double(piece.samplesSoFar) / kRate);
    return start;
}

std::vector<Heard> listen(const std::vector<float>& recording, double start, const std::vector<Play>& plays) {
    std::vector<Heard> heard(plays.size());
    for (std::size_t k = 0; k < plays.size(); ++k) {
        const Play& play = plays[k];
        Heard& h = heard[k];
        h.expected = play.expectedLength();
        h.cut = h.expected < double(play.sound.size()) / kRate;
        // Only what is sure to sound before the Close tells where the wave begins.
        const double sure = h.cut ? h.expected - kCutSlack : h.expected;
        h.closedAtOnce = sure <= 0;
        if (h.closedAtOnce) continue;
        const std::size_t count = std::min({play.sound.size(), kBeginning, static_cast<std::size_t>(sure * kRate)});
        const std::ptrdiff_t place = sampleOf(play.at - start);
        std::ptrdiff_t earliest = place + sampleOf(kEarliest), latest = place + sampleOf(kLatest);
        if (k > 0) earliest = std::max(earliest, sampleOf(plays[k - 1].at - start + kApart));
        if (k + 1 < plays.size()) latest = std::min(latest, sampleOf(plays[k + 1].at - start - kApart));
        const auto [at, match] = bestBeginning(recording, play.sound, count, earliest, latest);
        h.found = match >= kFound;
        if (!h.found) continue;
        h.delay = double(at - place) / kRate;
        const auto [from, to] = followedStretch(recording, play.sound, at);
        h.from = double(from) / kRate;
        h.to = double(to) / kRate;
    }
    std::vector<double> delays;
    for (const Heard& h : heard)
        if (h.found) delays.push_back(h.delay);
    if (delays.empty()) return heard;
    std::nth_element(delays.begin(), delays.begin() + std::ptrdiff_t(delays.size() / 2), delays.end());
    const double common = delays[delays.size() / 2];
    for (Heard& h : heard)
        if (h.found) h.lateness = h.delay - common;
    return heard;
}

}  // namespace sound_check
