// The installer in a program folder where things stand in the way: links are
// replaced and never followed, files and empty folders in the way give room,
// nothing outside the folder is written, nothing of the user's is deleted (a
// folder that holds anything, a linked level folder with the user's levels), and
// a path that cannot be written is reported with its cause and stops no other.
#include "installed_run.h"
#include "installer/data_folder.h"
#include "installer/install_data.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace pendix::installer;
using installer_test::causeFor;
using installer_test::entriesBelow;
using installer_test::isRealFile;
using installer_test::isRealFolder;

namespace {

class HostileFolder : public testing::Test {
protected:
    QString inside(const QString& relative) const { return QDir(program_.path()).filePath(relative); }
    QString outside(const QString& relative) const { return QDir(outside_.path()).filePath(relative); }
    static void writeText(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray readText(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    QTemporaryDir program_;
    QTemporaryDir outside_;
};

}  // namespace

TEST_F(HostileFolder, ALinkIsReplacedAndWhatItPointsToStaysAsItWas) {
    writeText(outside("fremd.txt"), "not the installer's");
    QDir().mkpath(inside("bmp"));
    ASSERT_TRUE(QFile::link(outside("fremd.txt"), inside("bmp/StrasOU.bmp")));
    DataFolder folder{QDir(program_.path())};
    ASSERT_TRUE(folder.write("\\bmp\\StrasOU.bmp", "street"));
    EXPECT_TRUE(isRealFile(inside("bmp/StrasOU.bmp")));
    EXPECT_EQ(readText(inside("bmp/StrasOU.bmp")), "street");
    EXPECT_EQ(readText(outside("fremd.txt")), "not the installer's");
}

TEST_F(HostileFolder, ALinkOrAFileWhereAFolderBelongsBecomesAFolder) {
    QDir().mkpath(outside("bilder"));
    ASSERT_TRUE(QFile::link(outside("bilder"), inside("bmp")));
    writeText(inside("ico"), "a file named like the icon folder");
    DataFolder folder{QDir(program_.path())};
    ASSERT_TRUE(folder.write("\\bmp\\deko\\Baum01.bmp", "tree"));
    ASSERT_TRUE(folder.write("\\ico\\auto01.ico", "icon"));
    ASSERT_TRUE(folder.makeUserFolder("\\lvlneu\\"));
    for (const char* path : {"bmp", "bmp/deko", "ico", "lvlneu"}) EXPECT_TRUE(isRealFolder(inside(path))) << path;
    EXPECT_EQ(readText(inside("bmp/deko/Baum01.bmp")), "tree");
    EXPECT_TRUE(entriesBelow(outside_.path()) == QStringList{"bilder"});
    EXPECT_TRUE(folder.unwritten().empty());
}

TEST_F(HostileFolder, AnEmptyFolderInTheWayOfAFileGivesWay) {
    QDir().mkpath(inside("bmp/AuteDLOU.bmp"));
    DataFolder folder{QDir(program_.path())};
    ASSERT_TRUE(folder.write("\\bmp\\AuteDLOU.bmp", "car on the end"));
    EXPECT_TRUE(isRealFile(inside("bmp/AuteDLOU.bmp")));
    EXPECT_EQ(readText(inside("bmp/AuteDLOU.bmp")), "car on the end");
}

// A folder that holds anything is the user's: it stays with all it holds, the path is
// reported with why, and the files beside it are written.
TEST_F(HostileFolder, AFolderThatHoldsAnythingStaysWhereAFileGoes) {
    writeText(inside("hilfe/pendix.hlp/notiz.txt"), "the user's note");
    QDir().mkpath(inside("bmp/AutoRL.bmp/leer"));
    DataFolder folder{QDir(program_.path())};
    EXPECT_FALSE(folder.write("\\hilfe\\pendix.hlp", "help"));
    EXPECT_FALSE(folder.write("\\bmp\\AutoRL.bmp", "car"));
    ASSERT_TRUE(folder.write("\\hilfe\\editor.hlp", "help on the editor"));
    EXPECT_EQ(readText(inside("hilfe/pendix.hlp/notiz.txt")), "the user's note");
    EXPECT_TRUE(isRealFolder(inside("bmp/AutoRL.bmp/leer")));
    EXPECT_EQ(readText(inside("hilfe/editor.hlp")), "help on the editor");
    for (const char* path : {"hilfe/pendix.hlp", "bmp/AutoRL.bmp"})
        EXPECT_EQ(causeFor(folder.unwritten(), inside(path)),
                  "Dort steht ein Verzeichnis, das nicht leer ist. Es bleibt, wie es ist.")
            << path;
    EXPECT_EQ(folder.unwritten().size(), 2u);
    // Only what was written is listed.
    ASSERT_EQ(folder.folders().size(), 1u);
    EXPECT_EQ(folder.folders()[0].names, QStringList{"editor.hlp"});
}

// The level folder as a link to the user's levels elsewhere: the link stays, so the
// chooser still lists them, nothing is written through it, and all else is written.
TEST_F(HostileFolder, ALinkedLevelFolderWithTheUsersLevelsStays) {
    QTemporaryDir clean;
    ASSERT_TRUE(installData(QDir(clean.path())).ok);
    writeText(outside("levels/mein.lvl"), "the user's level");
    ASSERT_TRUE(QFile::link(outside("levels"), inside("lvlneu")));
    const InstallResult result = installData(QDir(program_.path()));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(QFileInfo(inside("lvlneu")).symLinkTarget(), outside("levels"));
    EXPECT_EQ(entriesBelow(outside_.path()), (QStringList{"levels", "levels/mein.lvl"}));
    EXPECT_EQ(readText(outside("levels/mein.lvl")), "the user's level");
    ASSERT_EQ(result.unwritten.size(), 1u);
    EXPECT_EQ(result.unwritten[0].path, inside("lvlneu"));
    EXPECT_TRUE(result.unwritten[0].cause.startsWith("Dort steht eine Verknüpfung auf ein Verzeichnis, das nicht leer"))
        << result.unwritten[0].cause.toStdString();
    QStringList expected = entriesBelow(clean.path());
    expected.removeAll("lvlneu/blanko.lvl");
    EXPECT_EQ(entriesBelow(program_.path()), expected);
    EXPECT_FALSE(readText(inside("dateien.lst")).contains("blanko.lvl"));
}

// A link there that leads to no levels (nowhere, to a file, to an empty folder) makes way
// for a real level folder; what it pointed to stays.
TEST_F(HostileFolder, ALinkedLevelFolderWithoutLevelsBecomesARealFolder) {
    writeText(outside("datei"), "a file");
    QDir().mkpath(outside("leer"));
    for (const char* target : {"fehlt", "datei", "leer"}) {
        SCOPED_TRACE(target);
        QFile::remove(inside("lvlneu"));
        QDir(inside("lvlneu")).removeRecursively();
        ASSERT_TRUE(QFile::link(outside(target), inside("lvlneu")));
        DataFolder folder{QDir(program_.path())};
        ASSERT_TRUE(folder.makeUserFolder("\\lvlneu\\"));
        ASSERT_TRUE(folder.write("\\lvlneu\\blanko.lvl", "blank"));
        EXPECT_TRUE(isRealFolder(inside("lvlneu")));
        EXPECT_EQ(readText(inside("lvlneu/blanko.lvl")), "blank");
    }
    EXPECT_EQ(entriesBelow(outside_.path()), (QStringList{"datei", "leer"}));
    EXPECT_EQ(readText(outside("datei")), "a file");
}

TEST_F(HostileFolder, NoTemporaryFileStaysAndTheFileHasTheUsualPermissions) {
    DataFolder folder{QDir(program_.path())};
    ASSERT_TRUE(folder.write("\\wav\\kurve.wav", "swoosh"));
    ASSERT_TRUE(folder.write("\\wav\\kurve.wav", "swoosh"));
    ASSERT_TRUE(folder.writeUnlisted("\\dateien.lst", "list"));
    ASSERT_TRUE(folder.writeUnlisted("\\dateien.lst", "list again"));
    EXPECT_EQ(entriesBelow(program_.path()), (QStringList{"dateien.lst", "wav", "wav/kurve.wav"}));
    EXPECT_EQ(readText(inside("dateien.lst")), "list again");
    const mode_t mask = ::umask(0);
    ::umask(mask);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(inside("wav/kurve.wav")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0666 & ~mask);
}

TEST_F(HostileFolder, TheInstallGoesOnPastAnEmptyFolderInTheWayAndWritesEverything) {
    QTemporaryDir clean;
    ASSERT_TRUE(installData(QDir(clean.path())).ok);
    QDir().mkpath(inside("bmp/AutoRL.bmp"));
    QDir().mkpath(inside("bmp/AuteDLOU.bmp"));
    const InstallResult result = installData(QDir(program_.path()));
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(entriesBelow(program_.path()), entriesBelow(clean.path()));
    EXPECT_TRUE(isRealFile(inside("bmp/AutoRL.bmp")));
}

TEST_F(HostileFolder, TheProgramHilfeStaysBesideTheHelpFolder) {
    writeText(inside("Hilfe"), "the help launcher");
    const InstallResult result = installData(QDir(program_.path()));
    EXPECT_TRUE(result.ok) << result.message.toStdString();
    EXPECT_EQ(readText(inside("Hilfe")), "the help launcher");
    EXPECT_TRUE(isRealFile(inside("hilfe/pendix.hlp")));
    EXPECT_TRUE(readText(inside("dateien.lst")).startsWith("[]\r\nHilfe\r\n\r\n"));
}

TEST_F(HostileFolder, EveryPathThatCannotBeWrittenIsReported) {
    // A program folder below a file: no folder can be made there, so no file can be written.
    writeText(outside("datei"), "x");
    const QString root = outside("datei/Pendix");
    const InstallResult result = installData(QDir(root));
    EXPECT_FALSE(result.ok);
    EXPECT_GT(result.unwritten.size(), 400u);
    const QString noFolder = "Das Verzeichnis gibt es nicht.";
    for (const char* path : {"/bmp/AuteDLOU.bmp", "/lev1-9/level9.lev", "/lvlneu"})
        EXPECT_EQ(causeFor(result.unwritten, root + path), noFolder) << path;
    EXPECT_EQ(causeFor(result.unwritten, root + "/lvlneu/blanko.lvl"), "");  // its folder is reported already
    EXPECT_EQ(causeFor(result.unwritten, root + "/dateien.lst"),
              "Sie nennt die geschriebenen Dateien, und keine ist geschrieben.");
    EXPECT_TRUE(result.message.startsWith("Folgende Pfade konnten nicht geschrieben werden (" +
                                          QString::number(result.unwritten.size()) + "):\n\n" + noFolder + "\n  " +
                                          root + "/bmp/"))
        << result.message.toStdString();
    EXPECT_TRUE(result.message.contains("\n  " + root + "/wav/kurve.wav\n"));
    EXPECT_EQ(readText(outside("datei")), "x");
}
