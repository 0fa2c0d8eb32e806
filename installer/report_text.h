#pragma once
// What the installer tells the user, in German: every path it could not write,
// under the cause that kept it from writing it, and its own faults; in full on
// the error output, cut short in a message box; and that all went well.
#include <QString>
#include <QStringList>

#include <vector>

namespace pendix::installer {

struct UnwrittenPath {
    QString path;   // full, "/" throughout
    QString cause;  // one German sentence or two
};

// The paths under their causes, the causes in the order they first came, then the faults.
QString failureReport(const std::vector<UnwrittenPath>& unwritten, const QStringList& faults);
// The same for a message box: under each cause at most `pathsPerCause` paths, and how many more.
QString failureBoxText(const std::vector<UnwrittenPath>& unwritten, const QStringList& faults, int pathsPerCause);
// The message box after an installation that wrote everything.
QString successBoxText();

}  // namespace pendix::installer
