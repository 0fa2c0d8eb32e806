// Compares a recording of the sound server's output with the waves a program
// played (the log of play_aloud) and reports each wave: heard whole, cut short
// or not heard at its step, and how long after its "Play" it began to sound.
// Exits 0 only when every wave was heard, each whole and none beginning more than
// kLate later after its "Play" than most do, but for at most kSlips of them: a
// virtual machine whose host is busy stalls the server or the program now and
// then for tens of milliseconds, whatever their priority, while a sound path that
// loses or cuts waves does so by the dozen. The first wave may be kFirstLate
// later, since the program connects to the sound server when it plays it.
// Usage: heard_waves_report <recording: raw 16-bit mono at 44100 Hz> <log>
#include "tests/sound/heard_waves.h"

#include "platform/wave/output_frames.h"
#include "platform/wave/wave_reading.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using sound_check::kRate;

constexpr double kLate = 0.015;
constexpr double kFirstLate = 0.100;
constexpr int kSlips = 2;

std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<float> recordingOf(const std::string& path) {
    const std::string bytes = fileBytes(path);
    std::vector<float> samples(bytes.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(low | (high << 8)));
    }
    return samples;
}

// A wave file as the sound output gives it, its left channel.
std::vector<float> soundOf(const std::string& path) {
    const auto wave = platform::readWave(fileBytes(path));
    if (!wave) return {};
    platform::OutputFrames frames(std::make_shared<const platform::Wave>(*wave));
    std::vector<std::int16_t> out(static_cast<std::size_t>(frames.frameCount()) * platform::kOutputChannels);
    frames.read(out);
    std::vector<float> left;
    for (std::size_t i = 0; i < out.size(); i += platform::kOutputChannels) left.push_back(out[i]);
    return left;
}

struct Log {
    std::vector<sound_check::Play> plays;
    std::vector<sound_check::Piece> pieces;
};

Log logOf(const std::string& path) {
    Log log;
    std::vector<sound_check::Play>& plays = log.plays;
    std::map<std::string, std::vector<float>> sounds;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what;
        double at = 0;
        words >> what >> at;
        if (what == "recorded") {
            long long bytes = 0;
            words >> bytes;
            log.pieces.push_back({at, bytes / 2});
        }
        if (what == "close" && !plays.empty() && std::isinf(plays.back().closedAt)) plays.back().closedAt = at;
        if (what != "play") continue;
        std::string file;
        std::getline(words >> std::ws, file);
        if (!sounds.count(file)) sounds[file] = soundOf(file);
        plays.push_back({file.substr(file.find_last_of('/') + 1), sounds[file], at});
    }
    return log;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: heard_waves_report <recording.raw> <log>\n");
        return 2;
    }
    const std::vector<float> recording = recordingOf(argv[1]);
    const Log log = logOf(argv[2]);
    const std::vector<sound_check::Play>& plays = log.plays;
    const std::vector<sound_check::Heard> heard =
        sound_check::listen(recording, sound_check::recordingStart(log.pieces), plays);
    std::printf("%zu waves played, %.1f s recorded\n", plays.size(), double(recording.size()) / kRate);
    std::printf("  #  wave          played at  begins after (later than most)  heard (ms of the wave)  of\n");
    int whole = 0, cut = 0, missing = 0, late = 0, slips = 0;
    double first = 1e9, last = 0;
    for (std::size_t k = 0; k < plays.size(); ++k) {
        const sound_check::Heard& h = heard[k];
        const bool isLate = h.found && h.lateness > (k == 0 ? kFirstLate : kLate);
        if (h.whole())
            ++whole;
        else if (!h.found)
            ++missing;
        else
            ++cut;
        if (isLate) ++late;
        if (h.found && (isLate || !h.whole())) ++slips;
        if (h.found) first = std::min(first, h.lateness), last = std::max(last, h.lateness);
        std::printf("%3zu  %-12s %8.3f s   ", k + 1, plays[k].name.c_str(), plays[k].at);
        if (h.closedAtOnce)
            std::printf("          -                           -               %6.1f ms  closed at once\n",
                        h.expected * 1000);
        else if (h.found)
            std::printf("%7.1f ms  (%+6.1f ms)      %6.1f to %6.1f ms  %6.1f ms  %s%s\n", h.delay * 1000,
                        h.lateness * 1000, h.from * 1000, h.to * 1000, h.expected * 1000, h.whole() ? "whole" : "CUT",
                        isLate ? ", LATE" : "");
        else
            std::printf("          -                           -               %6.1f ms  NOT HEARD\n",
                        h.expected * 1000);
    }
    std::printf("heard whole: %d of %zu; cut: %d; not heard: %d; late (over %.0f ms later than most): %d", whole,
                plays.size(), cut, missing, kLate * 1000, late);
    if (whole + cut > 0) std::printf("; beginnings %+.1f to %+.1f ms off most", first * 1000, last * 1000);
    std::printf("\n");
    return !plays.empty() && missing == 0 && slips <= kSlips ? 0 : 1;
}
