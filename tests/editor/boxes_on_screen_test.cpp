// The real message and input boxes where the user meets them: each stands over
// the editor's window with its icon, also just after the level chooser or an
// input box has gone, when no window of the program is active.
#include "level_files_fixture.h"
#include "platform/application.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/support/real_boxes.h"
#include "tests/support/user_input.h"

#include <QLineEdit>
#include <QTest>

namespace editor_test {
namespace {

using test_support::expectOver;

class BoxesOnScreen : public LevelFilesTest {
protected:
    BoxesOnScreen() { editor.Timer.fire(); }  // the running editor's icon, from its first tick on

    test_support::ServicesWithRealBoxes real;
    test_support::ScreenHand hand;
};

TEST_F(BoxesOnScreen, TheRefusalOfAnUnreadableFileStandsOverTheEditorAfterTheChooser) {
    writeFile(levelPath("kurz.lvl"), "Kurz\r\n101\r\n");
    hand.then([](QWidget&) {
        auto& chooser = platform::instance<pendix::frmLevelauswahl>();
        chooser.dirVerzeichnisse.setPath(levelFolder());
        for (int i = 0; i < chooser.filDateien.listCount(); ++i)
            if (chooser.filDateien.list(i) == "kurz.lvl") chooser.filDateien.setListIndex(i);
        test_support::leftClick(chooser.cmdOk);
    });
    hand.then([this](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "Level nicht lesbar");
        expectOver(box, *editor.window());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    editor.mnuÖffnen.click();
    EXPECT_EQ(hand.stepsLeft(), 0u);
}

TEST_F(BoxesOnScreen, TheSorryBoxAndTheNextQuestionStandOverTheEditorAfterTheInputBox) {
    const auto answer = [this](const char* text) {
        return [this, text](QWidget& input) {
            EXPECT_EQ(input.windowTitle(), "Name?");
            expectOver(input, *editor.window());
            auto* field = input.findChild<QLineEdit*>();
            ASSERT_NE(field, nullptr);
            QTest::keyClicks(field, QString::fromUtf8(text));
            QTest::keyClick(field, Qt::Key_Return);
        };
    };
    hand.then(answer("Blanko"));
    hand.then([this](QWidget& box) {
        EXPECT_EQ(box.windowTitle(), "Sorry!");
        expectOver(box, *editor.window());
        QTest::keyClick(&box, Qt::Key_Return);
    });
    hand.then(answer("Zweiter"));
    editor.mnuNameändern.click();
    EXPECT_EQ(hand.stepsLeft(), 0u);
    EXPECT_EQ(editor.LevelName, "Zweiter");
}

}  // namespace
}  // namespace editor_test
