/*
 * Builds the German report texts. report collects the distinct causes in the order they first
 * appear, lists under each cause its paths up to a cap with a count of the rest, and then appends
 * the faults. The blocks are joined by blank lines. failureReport passes no effective cap;
 * failureBoxText adds a heading and passes the caller's cap.
 */
#include "installer/report_text.h"

#include <limits>

namespace pendix::installer {
namespace {

QString report(const std::vector<UnwrittenPath>& unwritten, const QStringList& faults, int pathsPerCause) {
    QStringList causes;
    for (const UnwrittenPath& u : unwritten)
        if (!causes.contains(u.cause)) causes << u.cause;
    QStringList blocks;
    // The count heading appears only when some path went unwritten, so a report of faults alone
    // starts with them.
    if (!unwritten.empty())
        blocks << QStringLiteral("Folgende Pfade konnten nicht geschrieben werden (%1):").arg(unwritten.size());
    for (const QString& cause : causes) {
        QStringList lines{cause};
        int count = 0;
        for (const UnwrittenPath& u : unwritten)
            if (u.cause == cause && count++ < pathsPerCause) lines << QStringLiteral("  ") + u.path;
        if (count > pathsPerCause)
            lines << QStringLiteral("  … und %1 weitere (siehe Fehlerausgabe)").arg(count - pathsPerCause);
        blocks << lines.join(u'\n');
    }
    if (!faults.isEmpty()) blocks << faults.join(u'\n');
    return blocks.join(QStringLiteral("\n\n"));
}

}  // namespace

QString failureReport(const std::vector<UnwrittenPath>& unwritten, const QStringList& faults) {
    // With the cap at int max, no "weitere" line ever appears: the error output lists every path.
    return report(unwritten, faults, std::numeric_limits<int>::max());
}

QString failureBoxText(const std::vector<UnwrittenPath>& unwritten, const QStringList& faults, int pathsPerCause) {
    return QStringLiteral("Die Installation ist fehlgeschlagen.\n\n") + report(unwritten, faults, pathsPerCause);
}

QString successBoxText() {
    return QStringLiteral(
        "Die Installation ist abgeschlossen: Alle Daten von Pendix sind geschrieben.\n\n"
        "Sie können Pendix, den Editor zu Pendix oder die Hilfe jetzt wieder starten.");
}

}  // namespace pendix::installer
