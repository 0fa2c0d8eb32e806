// What tavrik.exe tells the user when it ends: with a display one message box,
// whether everything was written or not, without one nothing but the error
// output on a failure; and what a failure's report says, cause by cause.
#include "installer/install_run.h"
#include "installer/report_text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace pendix::installer;

namespace {

struct Told {
    int exitCode = -1;
    std::vector<ReportBox> boxes;
    QStringList errorOutput;
};

Told run(const QString& folder, bool display) {
    Told told;
    ReportChannels out;
    out.errorOutput = [&told](const QString& text) { told.errorOutput << text; };
    if (display) out.showBox = [&told](const ReportBox& box) { told.boxes.push_back(box); };
    told.exitCode = installAndReport(QDir(folder), out);
    return told;
}

}  // namespace

TEST(InstallReport, WithADisplayOneBoxSaysThatTheDataAreWrittenAndTheProgramsCanStartAgain) {
    QTemporaryDir folder;
    const Told told = run(folder.path(), true);
    EXPECT_EQ(told.exitCode, 0);
    EXPECT_TRUE(told.errorOutput.isEmpty());
    ASSERT_EQ(told.boxes.size(), 1u);
    EXPECT_FALSE(told.boxes[0].failed);
    EXPECT_EQ(told.boxes[0].text,
              "Die Installation ist abgeschlossen: Alle Daten von Pendix sind geschrieben.\n\n"
              "Sie können Pendix, den Editor zu Pendix oder die Hilfe jetzt wieder starten.");

    const Told again = run(folder.path(), false);
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.boxes.empty());
    EXPECT_TRUE(again.errorOutput.isEmpty());
}

TEST(InstallReport, AFailureIsToldOnTheErrorOutputAndWithADisplayInOneBoxWithItsCause) {
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("hilfe/pendix.hlp"));
    QFile note(folder.filePath("hilfe/pendix.hlp/notiz.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    const QString report =
        "Folgende Pfade konnten nicht geschrieben werden (1):\n\n"
        "Dort steht ein Verzeichnis, das nicht leer ist. Es bleibt, wie es ist.\n  " +
        folder.filePath("hilfe/pendix.hlp");
    for (bool display : {true, false}) {
        SCOPED_TRACE(display);
        const Told told = run(folder.path(), display);
        EXPECT_EQ(told.exitCode, 1);
        EXPECT_EQ(told.errorOutput, QStringList{"tavrik.exe: Die Installation ist fehlgeschlagen.\n" + report});
        ASSERT_EQ(told.boxes.size(), display ? 1u : 0u);
        if (!display) continue;
        EXPECT_TRUE(told.boxes[0].failed);
        EXPECT_EQ(told.boxes[0].text, "Die Installation ist fehlgeschlagen.\n\n" + report);
    }
}

// The box names a few paths under each cause and counts the rest; the error output names them all.
TEST(InstallReport, TheBoxCutsEachCauseShortTheErrorOutputNot) {
    std::vector<UnwrittenPath> unwritten;
    for (const char* path : {"/p/a", "/p/b", "/p/c", "/p/d"})
        unwritten.push_back({path, "Auf dem Datenträger ist nicht genug Platz."});
    unwritten.insert(unwritten.begin() + 1, {"/p/x", "Der Datenträger ist schreibgeschützt."});
    const QStringList faults{"Die Levelquelle \"levels/level3.txt\" fehlt im Installer."};
    EXPECT_EQ(failureBoxText(unwritten, faults, 2),
              "Die Installation ist fehlgeschlagen.\n\n"
              "Folgende Pfade konnten nicht geschrieben werden (5):\n\n"
              "Auf dem Datenträger ist nicht genug Platz.\n  /p/a\n  /p/b\n  … und 2 weitere (siehe Fehlerausgabe)\n\n"
              "Der Datenträger ist schreibgeschützt.\n  /p/x\n\n"
              "Die Levelquelle \"levels/level3.txt\" fehlt im Installer.");
    EXPECT_EQ(failureReport(unwritten, {}),
              "Folgende Pfade konnten nicht geschrieben werden (5):\n\n"
              "Auf dem Datenträger ist nicht genug Platz.\n  /p/a\n  /p/b\n  /p/c\n  /p/d\n\n"
              "Der Datenträger ist schreibgeschützt.\n  /p/x");
    EXPECT_EQ(failureReport({}, faults), faults[0]);
}

// Started from a desktop (the welcome box) it shows its box; the build and the tests
// run it offscreen or without a display, where nothing may wait for a click.
TEST(InstallReport, ABoxOnlyWhereAWindowCanShow) {
    const struct {
        const char* platform;
        const char* display;
        const char* wayland;
        bool shows;
    } cases[] = {
        {"", ":0", "", true},         {"", "", "wayland-0", true},
        {"xcb", ":1", "", true},      {"wayland", "", "wayland-0", true},
        {"", "", "", false},          {"offscreen", ":0", "", false},
        {"minimal", ":0", "", false}, {"offscreen:fontengine=freetype", ":0", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowsCanShow(c.platform, c.display, c.wayland), c.shows)
            << c.platform << " / " << c.display << " / " << c.wayland;
}
