// Levels whose file names are not UTF-8 (from an old archive, in Latin-1): the
// chooser lists every file and folder, shows each name as well as it can be
// read, and the game opens exactly the file picked, through the user's clicks.
#include "platform/application.h"
#include "platform/files/native_names.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/game/game_window_fixture.h"
#include "tests/support/dialog_hands.h"
#include "tests/support/raw_names.h"
#include "tests/support/user_input.h"

#include <QDir>
#include <QListWidget>

#include <string>
#include <string_view>
#include <vector>

namespace {

using game_test::GameWindowTest;
using pendix::frmLevelauswahl;

// A level of one street with this name.
QByteArray level(const std::string& name) { return test_support::levelFile(name, {{0, "101"}}, "0", "3", "0"); }

using test_support::clickFileInChooser;

// A file's name as the lists hold it, from the system's bytes.
QString held(std::string_view bytes) { return platform::pathText(bytes); }

struct RawLevel {
    const char* bytes;  // the file's name as the system holds it
    const char* shown;  // as the list shows it
    const char* name;   // the level's name inside
};

const std::vector<RawLevel> kLevels = {
    {"lat\xe4\xf6.lvl", "latäö.lvl", "Latin-1"},
    {"lat\xc3\xa4\xc3\xb6.lvl", "latäö.lvl", "UTF-8"},  // looks the same, is another file
    {"\xff\xfe.lvl", "ÿþ.lvl", "FF FE"},
};

class LevelChooserNames : public GameWindowTest {
protected:
    LevelChooserNames() : GameWindowTest(Data::OwnFolder) {
        QDir().mkpath(levels());
        for (const RawLevel& raw : kLevels)
            EXPECT_TRUE(test_support::writeRawNamedFile(levels(), raw.bytes, level(raw.name)));
        EXPECT_TRUE(test_support::makeRawNamedFolder(levels(), "alt\xe9"));
        EXPECT_TRUE(test_support::writeRawNamedFile(oldFolder(), "dr\xfc" "ben.lvl", level("Im alten Ordner")));
    }
    QString levels() const { return folder().file("\\lvlneu"); }
    QString oldFolder() const { return test_support::rawNamedPath(levels(), "alt\xe9"); }

    // "Neues Level öffnen", the user doing `act` in the chooser.
    void openLevel(std::function<void(frmLevelauswahl&)> act) {
        script<frmLevelauswahl>(std::move(act));
        game.mnuNLö.click();
    }

    static QListWidget& listOf(platform::Control& control) { return *static_cast<QListWidget*>(control.widget()); }
    static std::vector<QString> shownEntries(platform::Control& control) {
        std::vector<QString> shown;
        for (int i = 0; i < listOf(control).count(); ++i) shown.push_back(listOf(control).item(i)->text().trimmed());
        return shown;
    }
};

TEST_F(LevelChooserNames, EveryFileAndFolderIsListedAsWellAsItsNameCanBeRead) {
    openLevel([](frmLevelauswahl& c) {
        EXPECT_EQ(shownEntries(c.filDateien), (std::vector<QString>{"latäö.lvl", "latäö.lvl", "ÿþ.lvl"}));
        const std::vector<QString> folders = shownEntries(c.dirVerzeichnisse);
        EXPECT_EQ(folders.back(), "alté");
        c.cmdAbbrechen.click();
    });
}

// Two files that look alike each open as themselves.
TEST_F(LevelChooserNames, EachFileOpensAsTheVeryFilePicked) {
    for (const RawLevel& raw : kLevels) {
        SCOPED_TRACE(raw.name);
        openLevel([&](frmLevelauswahl& c) {
            clickFileInChooser(c, held(raw.bytes));
            EXPECT_EQ(c.lblPfad.caption(), platform::shownPath(levels()) + u'/' + QString::fromUtf8(raw.shown));
            test_support::leftClick(c.cmdOk);
        });
        EXPECT_EQ(platform::nativePath(game.tag()), platform::nativePath(levels()) + '/' + raw.bytes);
        EXPECT_EQ(game.lblLevelName.caption(), QStringLiteral("Level: ") + raw.name);
        EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text.toStdString();
    }
}

TEST_F(LevelChooserNames, AFolderNamedSoOpensWithADoubleClickAndItsLevelsOpenToo) {
    const QString inside = test_support::rawNamedPath(oldFolder(), "dr\xfc" "ben.lvl");
    openLevel([&](frmLevelauswahl& c) {
        QListWidget& folders = listOf(c.dirVerzeichnisse);
        QListWidgetItem* old = folders.item(folders.count() - 1);
        test_support::doubleClick(folders.viewport(), folders.visualItemRect(old).center());
        ASSERT_EQ(c.dirVerzeichnisse.path(), oldFolder());
        EXPECT_EQ(c.lblPfad.caption(), platform::shownPath(levels()) + "/alté/");
        EXPECT_EQ(shownEntries(c.filDateien), std::vector<QString>{"drüben.lvl"});
        clickFileInChooser(c, held("dr\xfc" "ben.lvl"));
        EXPECT_EQ(c.lblPfad.caption(), platform::shownPath(levels()) + "/alté/drüben.lvl");
        test_support::leftClick(c.cmdOk);
    });
    EXPECT_EQ(game.tag(), inside);
    EXPECT_EQ(game.lblLevelName.caption(), "Level: Im alten Ordner");
    EXPECT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text.toStdString();
}

// A damaged file is named in the message as the list showed it.
TEST_F(LevelChooserNames, AFileThatIsNoLevelIsNamedAsShown) {
    ASSERT_TRUE(test_support::writeRawNamedFile(levels(), "kaputt\xe4.lvl", "Kurz\r\n101\r\n"));
    openLevel([](frmLevelauswahl& c) {
        clickFileInChooser(c, held("kaputt\xe4.lvl"));
        test_support::leftClick(c.cmdOk);
    });
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].text.contains(platform::shownPath(levels()) + "/kaputtä.lvl\r"))
        << fakes.messages.shown[0].text.toStdString();
}

}  // namespace
