/*
 * Shows the game window for the benchmarks and supplies the waits they time. ShownGame shows the
 * shared window, writes both benchmark levels into its temporary folder and settles the first
 * paint before any figure starts. paintAndSync handles queued events, then waits for the window
 * system. useProgramFolder points data lookup at the build's program folder.
 */
#include "bench_window.h"

#include "bench_levels.h"
#include "platform/application.h"
#include "platform/paths.h"
#include "probe/window_system_sync.h"
#include "shared/tile_catalogue.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace bench {
namespace {

pendix::game::frmHaupt& shownWindow() {
    auto& window = platform::instance<pendix::game::frmHaupt>();
    window.show();
    return window;
}

}  // namespace

// Members start in declaration order, so services_ and levels_ exist before the window shows and
// the levels are written into levels_.
ShownGame::ShownGame()
    : window(shownWindow()), fullBoardLevel(writeFullBoardLevel(levels_.path())),
      loopLevel(writeLoopLevel(levels_.path())) {
    paintAndSync();
}

ShownGame::~ShownGame() { platform::dropInstances(); }

void ShownGame::load(const QString& level) {
    window.ClearBoard();
    window.LoadLevel(level);
}

std::string ShownGame::messages() const {
    std::string all;
    // Each message is collapsed onto one line; with no messages the result is empty.
    for (const auto& shown : services_.messages.shown) all += shown.text.simplified().toStdString() + "; ";
    return all;
}

void paintAndSync() {
    QCoreApplication::processEvents();
    syncWithWindowSystem();
}

std::vector<const QWidget*> tileButtons(const pendix::game::frmHaupt& window) {
    std::vector<const QWidget*> buttons;
    for (int i = 0; i < pendix::game::frmHaupt::kCells; ++i) buttons.push_back(window.cmd(i).widget());
    return buttons;
}

bool useProgramFolder() {
    platform::setProgramFolder(QStringLiteral(PENDIX_PROGRAM_DIR));
    if (QFileInfo::exists(platform::resolveDataPath(pendix::kProbeBitmap))) return true;
    std::fprintf(stderr, "no data in %s: run tavrik.exe there first\n", PENDIX_PROGRAM_DIR);
    return false;
}

}  // namespace bench
