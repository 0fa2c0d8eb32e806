/*
 * installAndReport runs the whole installation. On failure it sends the full report to
 * errorOutput, and if showBox is set it shows either the success text or a failure text cut to
 * eight paths per cause. It returns 0 or 1 from result.ok. windowsCanShow decides whether the
 * caller should set showBox at all.
 */
#include "installer/install_run.h"

#include "installer/install_data.h"
#include "installer/report_text.h"

namespace pendix::installer {
namespace {

// Enough to see each cause at work; the error output names every path.
constexpr int kBoxPathsPerCause = 8;

}  // namespace

int installAndReport(const QDir& programFolder, const ReportChannels& out) {
    const InstallResult result = installData(programFolder);
    // errorOutput is a std::function and may be empty, so it is tested before the call.
    if (!result.ok && out.errorOutput)
        out.errorOutput(QStringLiteral("tavrik.exe: Die Installation ist fehlgeschlagen.\n") + result.message);
    if (out.showBox) {
        if (result.ok)
            out.showBox({false, successBoxText()});
        else
            out.showBox({true, failureBoxText(result.unwritten, result.faults, kBoxPathsPerCause)});
    }
    return result.ok ? 0 : 1;
}

bool windowsCanShow(const QByteArray& qpaPlatform, const QByteArray& x11Display, const QByteArray& waylandDisplay) {
    // split always yields at least one part, so first() is the platform name even with no colon;
    // options after the colon are ignored.
    const QByteArray platform = qpaPlatform.split(':').first();  // "offscreen:fontengine=…"
    if (platform == "offscreen" || platform == "minimal" || platform == "minimalegl") return false;
    // Any other platform, the empty one included, still needs an X11 or Wayland display variable
    // to be set.
    return !x11Display.isEmpty() || !waylandDisplay.isEmpty();
}

}  // namespace pendix::installer
