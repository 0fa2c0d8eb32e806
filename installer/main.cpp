// tavrik.exe: writes every data file into the folder it lies in, then ends. It
// says what it did: a failure on the error output, and with a display either way
// in a message box; the exit code is 1 when anything could not be written.
#include "installer/install_run.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QProcess>

#include <cstdio>
#include <cstring>

namespace {

constexpr char kShowReport[] = "--meldung";
constexpr char kFailed[] = "fehler";
constexpr char kDone[] = "fertig";

// Qt's own notes (for instance about a missing runtime folder) mean nothing to the
// user of an installer; only its German result is shown.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qUtf8Printable(message));
}

// The message box runs in a process of its own: the installer draws offscreen,
// and a process keeps the platform it started with.
int showReport(int argc, char** argv) {
    QApplication app(argc, argv);
    if (QGuiApplication::platformName() == u"offscreen") return 0;
    const bool failed = std::strcmp(argv[2], kFailed) == 0;
    QMessageBox box(failed ? QMessageBox::Critical : QMessageBox::Information, QStringLiteral("tavrik.exe"),
                    QString::fromUtf8(argv[3]));
    box.exec();
    return 0;
}

// Starts the box's process on the platform the installer itself was started with.
void showReportWindow(const QByteArray& startPlatform, const pendix::installer::ReportBox& report) {
    QProcess box;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (startPlatform.isEmpty())
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLocal8Bit(startPlatform));
    box.setProcessEnvironment(environment);
    box.start(QCoreApplication::applicationFilePath(),
              {QString::fromLatin1(kShowReport), QString::fromLatin1(report.failed ? kFailed : kDone), report.text});
    box.waitForFinished(-1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], kShowReport) == 0) return showReport(argc, argv);
    qInstallMessageHandler(quietQtMessages);
    const QByteArray startPlatform = qgetenv("QT_QPA_PLATFORM");
    const bool display =
        pendix::installer::windowsCanShow(startPlatform, qgetenv("DISPLAY"), qgetenv("WAYLAND_DISPLAY"));
    // The installer draws offscreen; it must also run where no display exists.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    pendix::installer::ReportChannels out;
    out.errorOutput = [](const QString& report) { std::fprintf(stderr, "%s\n", qUtf8Printable(report)); };
    if (display)
        out.showBox = [&startPlatform](const pendix::installer::ReportBox& box) {
            showReportWindow(startPlatform, box);
        };
    return pendix::installer::installAndReport(QDir(QCoreApplication::applicationDirPath()), out);
}
