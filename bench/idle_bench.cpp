// A program sitting still on the X display after a few actions: the processor
// time it uses per second, beside its floor, a bare window whose 100 ms timer
// repaints as many cells as the program's animations change on the screen. Both
// run side by side and are watched over the same seconds, so a busy machine
// weighs on both alike.
#include "idle_bench.h"

#include "figure_runs.h"

#include <chrono>
#include <thread>

namespace bench {
namespace {

constexpr int kPaintTimeoutMs = 30000;
constexpr auto kSettle = std::chrono::milliseconds(1500);  // the actions answered, the first ticks past
constexpr auto kWatch = std::chrono::seconds(4);

struct IdleRun {
    double programMsPerS = 0;
    double floorMsPerS = 0;
};

std::optional<IdleRun> sitStill(const IdleScene& scene, std::string& error) {
    auto program = RunningProgram::start(programLaunch(scene.program), error);
    const auto window = program ? program->waitForFirstPaint(kPaintTimeoutMs) : std::nullopt;
    if (!window) {
        if (error.empty()) error = scene.program.executable + " showed no window";
        return std::nullopt;
    }
    for (const UserAction& action : scene.actions) {
        if (!perform(action, *window)) {
            error = "xdotool failed at " + scene.name;
            return std::nullopt;
        }
    }
    auto floor = RunningProgram::start(idleFloorLaunch(*window, scene.cells, scene.cellPixels), error);
    if (!floor || !floor->waitForFirstPaint(kPaintTimeoutMs)) {
        if (error.empty()) error = "the floor showed no window";
        return std::nullopt;
    }
    std::this_thread::sleep_for(kSettle);
    const std::int64_t programBegin = program->cpuNs(), floorBegin = floor->cpuNs(), begin = monotonicNow();
    std::this_thread::sleep_for(kWatch);
    const std::int64_t programEnd = program->cpuNs(), floorEnd = floor->cpuNs(), end = monotonicNow();
    if (programBegin < 0 || programEnd < 0 || floorBegin < 0 || floorEnd < 0) {
        error = "a program ended while it was watched";
        return std::nullopt;
    }
    const double seconds = static_cast<double>(end - begin) / 1e9;
    return IdleRun{static_cast<double>(programEnd - programBegin) / 1e6 / seconds,
                   static_cast<double>(floorEnd - floorBegin) / 1e6 / seconds};
}

void Idle(benchmark::State& state, const IdleScene& scene) {
    if (!haveDisplay(state)) return;
    double programMs = 0, floorMs = 0;
    for (auto _ : state) {
        std::string error;
        const auto run = sitStill(scene, error);
        if (!run) {
            state.SkipWithError(error.c_str());
            return;
        }
        programMs += run->programMsPerS;
        floorMs += run->floorMsPerS;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["idle_ms_per_s"] = programMs / n;
    state.counters["floor_ms_per_s"] = floorMs / n;
    state.counters["ratio"] = programMs / floorMs;
}

}  // namespace

std::string idleBenchmarkName(const IdleScene& scene) { return "Idle/" + scene.name; }

void registerIdleBenchmarks() {
    for (const IdleScene& scene : idleScenes()) {
        benchmark::RegisterBenchmark(idleBenchmarkName(scene).c_str(), Idle, scene)->Apply(singleRuns<5>);
    }
}

}  // namespace bench
