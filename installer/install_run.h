#pragma once
// A run of tavrik.exe from the data to its last word: everything written, then
// on failure the whole report on the error output, and where a window can be
// shown one message box whether it went well or not, so that a user who started
// it from the welcome box learns what happened.
#include <QByteArray>
#include <QDir>
#include <QString>

#include <functional>

namespace pendix::installer {

struct ReportBox {
    bool failed = false;
    QString text;
};

struct ReportChannels {
    std::function<void(const QString&)> errorOutput;
    std::function<void(const ReportBox&)> showBox;  // empty where no window can be shown
};

// Writes the data into `programFolder` and reports; the exit code: 0 when everything was written, else 1.
int installAndReport(const QDir& programFolder, const ReportChannels& out);

// Whether the installer was started where a window can be shown: a display, and
// no platform without a screen asked for (as the build and the tests do).
bool windowsCanShow(const QByteArray& qpaPlatform, const QByteArray& x11Display, const QByteArray& waylandDisplay);

}  // namespace pendix::installer
