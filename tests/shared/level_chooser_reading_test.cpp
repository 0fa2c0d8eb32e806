// The level chooser reads its folder once each time it is shown, and once when
// the user opens another folder: the folder list and the file list share one
// reading, and the settings made in a row while it opens read nothing more.
// Counted where the system is asked: this test program puts its own opendir in
// front of the C library's, which Qt's folder reading calls too.
#include "platform/application.h"
#include "platform/files/native_names.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/game/game_window_fixture.h"
#include "tests/support/user_input.h"

#include <QDir>
#include <QListWidget>

#include <dirent.h>
#include <dlfcn.h>

namespace {

// How often the folder watched has been opened for reading.
struct FolderReadings {
    QByteArray watched;
    int count = 0;
};

FolderReadings& readings() {
    static FolderReadings counted;
    return counted;
}

}  // namespace

extern "C" DIR* opendir(const char* name) {
    FolderReadings& counted = readings();
    if (!counted.watched.isEmpty()) {
        QByteArray folder(name);
        while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
        if (folder == counted.watched) ++counted.count;
    }
    static const auto real = reinterpret_cast<DIR* (*)(const char*)>(::dlsym(RTLD_NEXT, "opendir"));
    return real(name);
}

namespace {

using game_test::GameWindowTest;
using pendix::frmLevelauswahl;

class LevelChooserReading : public GameWindowTest {
protected:
    LevelChooserReading() : GameWindowTest(Data::OwnFolder) {
        for (const char* name : {"\\lvlneu\\blanko.lvl", "\\lvlneu\\zweites.lvl", "\\lvlneu\\eigene\\drittes.lvl"})
            writeLevel(name, "Level");
    }
    ~LevelChooserReading() override { readings() = {}; }

    // Counts the readings of this folder from now on.
    static void watch(const QString& folder) { readings() = {platform::nativePath(folder), 0}; }
    static int readingsSoFar() { return readings().count; }

    QString levels() const { return folder().file("\\lvlneu"); }
    frmLevelauswahl& chooser = platform::instance<frmLevelauswahl>();
};

TEST_F(LevelChooserReading, EachShowingReadsTheFolderOnce) {
    watch(levels());
    script<frmLevelauswahl>([](frmLevelauswahl& c) { c.cmdAbbrechen.click(); });
    game.mnuNLö.click();
    EXPECT_EQ(readingsSoFar(), 1) << "the first showing, with the window made";
    ASSERT_EQ(chooser.filDateien.listCount(), 2);

    for (int showing = 2; showing <= 3; ++showing) {
        watch(levels());
        script<frmLevelauswahl>([](frmLevelauswahl& c) { c.cmdAbbrechen.click(); });
        game.mnuNLö.click();
        EXPECT_EQ(readingsSoFar(), 1) << "showing " << showing;
    }
}

TEST_F(LevelChooserReading, AFolderOpenedIsReadOnce) {
    const QString own = levels() + "/eigene";
    watch(own);
    script<frmLevelauswahl>([](frmLevelauswahl& c) {
        auto* folders = static_cast<QListWidget*>(c.dirVerzeichnisse.widget());
        test_support::doubleClick(folders->viewport(),
                                  folders->visualItemRect(folders->item(folders->count() - 1)).center());
        c.cmdAbbrechen.click();
    });
    game.mnuNLö.click();
    EXPECT_EQ(chooser.dirVerzeichnisse.path(), own);
    EXPECT_EQ(chooser.filDateien.listCount(), 1);
    EXPECT_EQ(readingsSoFar(), 1);
}

}  // namespace
