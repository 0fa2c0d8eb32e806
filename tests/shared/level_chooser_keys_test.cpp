// The level chooser under the real keyboard and focus, as the window system
// opens it: the focus picks no file, the arrow keys do, and Enter in any list is
// "OK".
#include "platform/application.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/game/game_window_fixture.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QWidget>

namespace {

using game_test::GameWindowTest;
using pendix::frmLevelauswahl;

// The fixture puts two levels and an empty subfolder "eigene" into lvlneu, so the file list holds
// blanko.lvl then zweites.lvl, and the folder list has an entry below the level folder for the End
// key to reach.
class LevelChooserKeys : public GameWindowTest {
protected:
    LevelChooserKeys() : GameWindowTest(Data::OwnFolder) {
        writeLevel("\\lvlneu\\blanko.lvl", "Blanko");
        writeLevel("\\lvlneu\\zweites.lvl", "Zweites");
        QDir().mkpath(folder().file("\\lvlneu\\eigene"));
    }
    // The chooser opened and made the active window, the user doing `act` in it.
    void openActive(std::function<void(frmLevelauswahl&)> act) {
        // The chooser is made the active window before `act` runs, so focus and key presses reach
        // it as they would under the window system.
        script<frmLevelauswahl>([act](frmLevelauswahl& c) {
            QApplication::setActiveWindow(c.window());
            act(c);
        });
        // The script is set before the chooser is shown, because `act` runs while the chooser is
        // showing.
        chooser.showModal();
    }
    QString levels() const { return folder().file("\\lvlneu"); }
    // The one shared instance, so a pick or folder left at one opening is still there at the next
    // opening in the same test.
    frmLevelauswahl& chooser = platform::instance<frmLevelauswahl>();
};

TEST_F(LevelChooserKeys, TheFirstOpeningSelectsNoFileAndOkHandsBackTheFolder) {
    openActive([this](frmLevelauswahl& c) {
        // The file list has the focus, yet the index stays -1: gaining focus selects no row.
        EXPECT_EQ(c.window()->focusWidget(), c.filDateien.widget());
        EXPECT_EQ(c.filDateien.listIndex(), -1);
        EXPECT_EQ(c.lblPfad.caption(), levels() + "/");
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Return);
    });
    EXPECT_EQ(game.tag(), levels() + "/");
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(LevelChooserKeys, ArrowKeysPickAFileAndEnterInTheFileListHandsItBack) {
    openActive([this](frmLevelauswahl& c) {
        // Each Down moves the pick one row and updates the label at once; from -1 the first Down
        // lands on row 0.
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Down);
        EXPECT_EQ(c.lblPfad.caption(), levels() + "/blanko.lvl");
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Down);
        EXPECT_EQ(c.lblPfad.caption(), levels() + "/zweites.lvl");
        // Key_Enter here and Key_Return in the other tests both act as OK.
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Enter);
    });
    EXPECT_EQ(game.tag(), levels() + "/zweites.lvl");
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(LevelChooserKeys, EnterInTheFolderListIsOkAndOpensNoFolder) {
    openActive([](frmLevelauswahl& c) {
        // Tab goes from the file list to the folder list, as in the tab order checked in
        // level_chooser_test; ASSERT because the next keys go to that widget.
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Tab);
        ASSERT_EQ(c.window()->focusWidget(), c.dirVerzeichnisse.widget());
        test_support::pressKey(c.dirVerzeichnisse.widget(), Qt::Key_Down);
        // Return on "eigene" must not open it: the path stays levels(), and the tag is the folder
        // with a separator.
        test_support::pressKey(c.dirVerzeichnisse.widget(), Qt::Key_End);  // the subfolder "eigene"
        test_support::pressKey(c.dirVerzeichnisse.widget(), Qt::Key_Return);
    });
    EXPECT_EQ(chooser.dirVerzeichnisse.path(), levels());
    EXPECT_EQ(game.tag(), levels() + "/");
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(LevelChooserKeys, AClickOnThePickedFileKeepsItAndADoubleClickHandsItBack) {
    openActive([this](frmLevelauswahl& c) {
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Down);
        auto* list = static_cast<QListWidget*>(c.filDateien.widget());
        const QPoint picked = list->visualItemRect(list->item(0)).center();
        // A click on the row already picked keeps the pick and the label and leaves the chooser
        // open; only the double click answers.
        test_support::mouseClick(list->viewport(), Qt::LeftButton, picked);
        EXPECT_EQ(c.filDateien.listIndex(), 0);
        EXPECT_EQ(c.lblPfad.caption(), levels() + "/blanko.lvl");
        EXPECT_TRUE(c.isVisible());
        test_support::doubleClick(list->viewport(), picked);
    });
    EXPECT_EQ(game.tag(), levels() + "/blanko.lvl");
    EXPECT_FALSE(chooser.isVisible());
}

TEST_F(LevelChooserKeys, ReopenedItKeepsThePickedFile) {
    openActive([](frmLevelauswahl& c) {
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Down);
        // Escape leaves the tag empty, but the pick survives the hiding, so the second opening
        // starts on row 0 and Return hands back blanko.lvl.
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Escape);
    });
    EXPECT_EQ(game.tag(), "");
    openActive([this](frmLevelauswahl& c) {
        EXPECT_EQ(c.filDateien.listIndex(), 0);
        EXPECT_EQ(c.lblPfad.caption(), levels() + "/blanko.lvl");
        test_support::pressKey(c.filDateien.widget(), Qt::Key_Return);
    });
    EXPECT_EQ(game.tag(), levels() + "/blanko.lvl");
}

}  // namespace
