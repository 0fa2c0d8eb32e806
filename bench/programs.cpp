#include "programs.h"

#include <cstdlib>

namespace bench {
namespace {

UserAction keys(const char* names, int repeat = 1) { return {UserAction::Kind::Keys, names, repeat, 0, 0}; }
UserAction click(int xTwips, int yTwips) { return {UserAction::Kind::Click, {}, 1, xTwips, yTwips}; }

// The editor's tab "Animationen", in the middle of its caption.
UserAction animationTab() { return click(13080, 195); }

// A board cell and a car on the about box's track, in pixels.
constexpr int kCellPixels = 615 / 15;
constexpr int kTrackBoxPixels = 375 / 15;

}  // namespace

const std::vector<Program>& programs() {
    static const std::vector<Program> all = {
        // Level 9, the about box, the file list and the help, then a drive at 50 ms a step.
        {"Pendix",
         "Pendix",
         {keys("F9"), keys("ctrl+i"), keys("ctrl+d"), keys("ctrl+h"), click(120 + 15015 / 2, 720 + 375 / 2),
          keys("slash", 95)}},
        // "Neu", the count window from the "Start / Ende" tab, the animated palette,
        // the about box, the file list and the help.
        {"Editor",
         "Editor zu Pendix",
         {keys("F1"), click(2265, 195), click(6360 + 2295 / 2 + 120, 480 + 375 / 2), animationTab(), keys("ctrl+i"),
          keys("ctrl+d"), keys("ctrl+h")}},
        // Two help topics chosen from the list.
        {"Hilfe", "Hilfe", {click(1800 + 1500, 1920 + 150), click(1800 + 1500, 1920 + 1050)}},
    };
    return all;
}

Launch programLaunch(const Program& program, bool startPhases) {
    return {std::string(PENDIX_PROGRAM_DIR) + '/' + program.executable, {}, program.windowTitle, PENDIX_PROGRAM_DIR,
            startPhases};
}

Launch bareLaunch(const FirstPaint& size) {
    return {PENDIX_BARE_WINDOW, {std::to_string(size.width), std::to_string(size.height), "bare"}, "bare",
            PENDIX_PROGRAM_DIR};
}

Launch idleFloorLaunch(const FirstPaint& size, int cells, int cellPixels) {
    Launch launch = bareLaunch(size);
    launch.arguments.push_back(std::to_string(cells));
    launch.arguments.push_back(std::to_string(cellPixels));
    return launch;
}

bool haveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("no X display (make bench runs these under Xvfb)");
    return false;
}

bool perform(const UserAction& action, const FirstPaint& window) {
    const std::string id = std::to_string(window.windowId);
    if (action.kind == UserAction::Kind::Click) {
        const int x = window.clientX + action.xTwips / 15;
        const int y = window.clientY + action.yTwips / 15;
        // Raised and focused first, so the click does not depend on where the window manager put it.
        return xdotool({"windowraise", id, "windowfocus", id, "mousemove", "--window", id, std::to_string(x),
                        std::to_string(y), "click", "1"});
    }
    return xdotool({"windowfocus", id, "key", "--delay", "5", "--repeat", std::to_string(action.repeat), action.keys});
}

const std::vector<IdleScene>& idleScenes() {
    const std::vector<Program>& all = programs();
    static const std::vector<IdleScene> scenes = {
        // Level 5 loaded, not started: its three animated tiles play.
        {"Pendix_level_5", all[0], {keys("F5")}, 3, kCellPixels},
        // The 21 buttons of the animated palette in front.
        {"Editor_Animationen", all[1], {animationTab()}, 21, kCellPixels},
        // As it opens, tab "Name" in front: nothing on the screen moves but the icon.
        {"Editor_Name", all[1], {}, 0, kCellPixels},
        // The about box over the game: eight cars leave a box and enter the next.
        {"Pendix_Info", all[0], {keys("ctrl+i")}, 16, kTrackBoxPixels},
    };
    return scenes;
}

}  // namespace bench
