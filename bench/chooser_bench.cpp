// The level chooser shown on a folder of 10, 1,000 and 20,000 level files, as
// "Neues Level öffnen" and "Öffnen" show it: from the call until the window is
// painted and on the screen, in processor time (the wall clock beside it),
// against the floor of listing that folder once with the system's own opendir
// and readdir; and how far the process's memory rose meanwhile. Once the first
// showing after the chooser's loading (its window made), once a later showing of
// the hidden chooser, which reads the folder again.
#include "chooser_bench.h"

#include "bench_window.h"
#include "figure_runs.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "probe/first_paint_report.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/support/peak_memory.h"
#include "tests/support/test_services.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dirent.h>

#include <functional>

namespace bench {
namespace {

// A program folder whose "lvlneu" holds `files` level files; the programs look
// there while it lives.
class LevelFolder {
public:
    explicit LevelFolder(int files) : before_(platform::programFolder()) {
        QDir(root_.path()).mkpath(QStringLiteral("lvlneu"));
        levels_ = root_.path() + QStringLiteral("/lvlneu");
        for (int i = 0; i < files; ++i) {
            QFile file(levels_ + QStringLiteral("/level%1.lvl").arg(i, 5, 10, QChar(u'0')));
            if (!file.open(QIODevice::WriteOnly)) ok_ = false;
        }
        platform::setProgramFolder(root_.path());
    }
    ~LevelFolder() { platform::setProgramFolder(before_); }
    LevelFolder(const LevelFolder&) = delete;
    LevelFolder& operator=(const LevelFolder&) = delete;

    bool ok() const { return ok_ && root_.isValid(); }
    // The floor: the folder listed once, every name looked at.
    std::int64_t listOnceCpuNs(std::int64_t& wallNs) const {
        const QByteArray path = QFile::encodeName(levels_);
        const std::int64_t cpu = processCpuNow(), wall = monotonicNow();
        long names = 0;
        if (DIR* folder = ::opendir(path.constData())) {
            while (const dirent* entry = ::readdir(folder)) names += entry->d_name[0] != '\0';
            ::closedir(folder);
        }
        benchmark::DoNotOptimize(names);
        wallNs = monotonicNow() - wall;
        return processCpuNow() - cpu;
    }

private:
    QString before_;
    QTemporaryDir root_;
    QString levels_;
    bool ok_ = true;
};

// The figures of the iterations, and the floor taken in turns first and second,
// so that neither always finds what the other left in the caches.
class ShowingFigures {
public:
    void measure(benchmark::State& state, const LevelFolder& folder, const std::function<void()>& show) {
        if (floorFirst_) takeFloor(folder);
        test_support::PeakMemory memory;
        const std::int64_t cpu = processCpuNow(), wall = monotonicNow();
        show();
        const std::int64_t cpuNs = processCpuNow() - cpu, wallNs = monotonicNow() - wall;
        peakBytes_ += static_cast<double>(memory.growth());
        if (!floorFirst_) takeFloor(folder);
        floorFirst_ = !floorFirst_;
        cpuNs_ += static_cast<double>(cpuNs);
        wallNs_ += static_cast<double>(wallNs);
        state.SetIterationTime(static_cast<double>(cpuNs) / 1e9);
    }
    void report(benchmark::State& state, int files) const {
        const double n = static_cast<double>(state.iterations());
        state.counters["cpu_ms"] = cpuNs_ / n / 1e6;
        state.counters["floor_cpu_ms"] = floorCpuNs_ / n / 1e6;
        state.counters["ratio"] = cpuNs_ / floorCpuNs_;
        state.counters["wall_ms"] = wallNs_ / n / 1e6;
        state.counters["floor_wall_ms"] = floorWallNs_ / n / 1e6;
        state.counters["wall_ratio"] = wallNs_ / floorWallNs_;
        state.counters["peak_MB"] = peakBytes_ / n / (1024.0 * 1024.0);
        state.counters["files"] = files;
    }

private:
    void takeFloor(const LevelFolder& folder) {
        std::int64_t wallNs = 0;
        floorCpuNs_ += static_cast<double>(folder.listOnceCpuNs(wallNs));
        floorWallNs_ += static_cast<double>(wallNs);
    }
    double cpuNs_ = 0, wallNs_ = 0, floorCpuNs_ = 0, floorWallNs_ = 0, peakBytes_ = 0;
    bool floorFirst_ = false;
};

// Shows the chooser modally, as the programs do; the user's part (looking at
// it once it is painted and on the screen) comes from the scripted modal loop.
void showChooser(test_support::ScopedTestServices& services) {
    services.modal.script.push_back([](platform::Form& form) {
        static_cast<pendix::frmLevelauswahl&>(form).Timer.setInterval(kLongestInterval);  // no icon tick in the time
        paintAndSync();
    });
    platform::instance<pendix::frmLevelauswahl>().showModal();
}

// "Abbrechen", which hides it.
void cancelChooser() {
    platform::instance<pendix::frmLevelauswahl>().cmdAbbrechen.click();
    paintAndSync();
}

bool listsTheFolder(benchmark::State& state, int files) {
    const auto& chooser = platform::instance<pendix::frmLevelauswahl>();
    if (chooser.filDateien.listCount() == files) return true;
    state.SkipWithError("the chooser did not list the folder's files");
    return false;
}

// The chooser made afresh for every showing: its window, its lists and its first reading of the folder.
void ChooserFirstShow(benchmark::State& state, int files) {
    test_support::ScopedTestServices services;
    const LevelFolder folder(files);
    if (!folder.ok()) return state.SkipWithError("the level folder could not be written");
    ShowingFigures figures;
    for (auto _ : state) {
        figures.measure(state, folder, [&] { showChooser(services); });
        cancelChooser();
        const bool listed = listsTheFolder(state, files);
        platform::dropInstances();
        paintAndSync();
        if (!listed) return;
    }
    figures.report(state, files);
}

// The hidden chooser shown again, as at every "Neues Level öffnen" after the first.
void ChooserShowAgain(benchmark::State& state, int files) {
    test_support::ScopedTestServices services;
    const LevelFolder folder(files);
    if (!folder.ok()) return state.SkipWithError("the level folder could not be written");
    showChooser(services);
    cancelChooser();
    ShowingFigures figures;
    for (auto _ : state) {
        figures.measure(state, folder, [&] { showChooser(services); });
        cancelChooser();
        if (!listsTheFolder(state, files)) break;
    }
    figures.report(state, files);
    platform::dropInstances();
}

[[maybe_unused]] const bool registered = [] {
    for (const int files : chooserFolderSizes()) {
        benchmark::RegisterBenchmark(chooserFirstShowName(files).c_str(), ChooserFirstShow, files)
            ->Apply(timedRuns<10>);
        benchmark::RegisterBenchmark(chooserShowAgainName(files).c_str(), ChooserShowAgain, files)
            ->Apply(timedRuns<10>);
    }
    return true;
}();

}  // namespace

const std::vector<int>& chooserFolderSizes() {
    static const std::vector<int> sizes = {10, 1000, 20000};
    return sizes;
}

std::string chooserFirstShowName(int files) { return "ChooserFirstShow/" + std::to_string(files); }
std::string chooserShowAgainName(int files) { return "ChooserShowAgain/" + std::to_string(files); }

}  // namespace bench
