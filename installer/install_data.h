#pragma once
// Everything tavrik.exe writes into a program folder: pictures, icons, sounds,
// help pages, the built-in levels, the editor's template and, last, the file
// list "\dateien.lst". Needs a QGuiApplication (fonts).
#include "installer/report_text.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <vector>

namespace pendix::installer {

struct InstallResult {
    bool ok = false;
    std::vector<UnwrittenPath> unwritten;  // every path that could not be written, and why
    QStringList faults;                    // German: the installer's own data at fault
    QString message;                       // the whole report (failureReport()); empty on success
};

// Writes every file it can; one that fails does not stop the others.
InstallResult installData(const QDir& programFolder);

}  // namespace pendix::installer
