#pragma once
// The suite's programs as the start and memory benchmarks run them: the
// executable in the program folder, the title of the window whose first paint
// counts, and what a user does with it while its memory is watched. A program
// that joins the suite gets its row here and its figures follow. Then the scenes
// in which the idle benchmark leaves a program sitting still.
#include "bench/process/program_run.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

struct UserAction {
    enum class Kind { Keys, Click };
    Kind kind = Kind::Keys;
    std::string keys;  // xdotool key names ("F9", "ctrl+i", "slash")
    int repeat = 1;
    int xTwips = 0;  // a click, in the main window's client area (below its menu bar)
    int yTwips = 0;
};

struct Program {
    std::string executable;   // file name in the program folder
    std::string windowTitle;  // its main window's caption
    std::vector<UserAction> session;
};

const std::vector<Program>& programs();

// The program started from the program folder, its main window's first paint reported.
Launch programLaunch(const Program& program, bool startPhases = false);
// The bare window of the size of a program's, for its start; with `cells` (and
// their size in pixels) the floor of an idle program: see probe/bare_window.cpp.
Launch bareLaunch(const FirstPaint& size);
Launch idleFloorLaunch(const FirstPaint& size, int cells, int cellPixels);

// False (and the benchmark skipped) without an X display to start programs on.
bool haveDisplay(benchmark::State& state);

// Does the action on the program's main window, as reported by its first paint;
// false when xdotool fails.
bool perform(const UserAction& action, const FirstPaint& window);

// A program left alone after a few actions, and what a bare window must repaint
// every 100 ms to match what then changes on the screen: so many cells of this size.
struct IdleScene {
    std::string name;  // the benchmark's, without blanks
    const Program& program;
    std::vector<UserAction> actions;
    int cells = 0;
    int cellPixels = 0;
};

const std::vector<IdleScene>& idleScenes();

}  // namespace bench
