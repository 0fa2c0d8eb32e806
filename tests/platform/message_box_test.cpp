// The real message and input boxes as they come onto the screen: over the
// window of the form they belong to, and a window frame has room for the whole
// title beside the frame's icon and buttons, whatever the text.
#include "platform/application.h"
#include "platform/form.h"
#include "platform/main_form.h"
#include "platform/services/qt_services.h"
#include "platform/services/services.h"
#include "tests/support/printers.h"
#include "tests/support/real_boxes.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPixmap>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::MsgBoxStyle;

// A window with an icon of its own, as every window of the programs has one.
template <int kColour>
class frmWithIcon : public platform::Form {
protected:
    void design() override {
        setCaption(QStringLiteral("Fenster %1").arg(kColour));
        setClientSize(6000, 4500);
        QPixmap icon(32, 32);
        icon.fill(QColor::fromRgb(static_cast<QRgb>(kColour)));
        setIcon(platform::drawnPicture(caption(), icon));
    }
};
using frmBesitzer = frmWithIcon<0xff0000>;
using frmHaupt = frmWithIcon<0x00ff00>;

// The program's main window, shown and named as the programs' start-ups do.
class MainWindowShown : public ::testing::Test {
protected:
    MainWindowShown() {
        platform::setMainForm<frmHaupt>();
        platform::instance<frmHaupt>().show();
    }
    ~MainWindowShown() override {
        platform::Application::current().setMainFormAccess({});
        platform::dropInstances();
    }
    test_support::ServicesWithRealBoxes real;
    test_support::ScreenHand hand;
};

struct Seen {
    QString title;
    int width = 0;
    int result = 0;
};

// Shows the real box; from inside its own loop the user reads its title and
// width and presses Enter, its default button.
Seen showBox(const QString& text, int style, const QString& title) {
    Seen seen;
    QMetaObject::invokeMethod(
        qApp,
        [&seen] {
            QWidget* box = QApplication::activeModalWidget();
            if (!box) {
                ADD_FAILURE() << "no box on the screen";
                return;
            }
            seen.title = box->windowTitle();
            seen.width = box->width();
            QTest::keyClick(box, Qt::Key_Return);
        },
        Qt::QueuedConnection);
    seen.result = platform::QtMessageBox().show(platform::instance<frmBesitzer>(), text, style, title);
    return seen;
}

// A usual desktop title font: the bold of the application's family at 11 points.
int titleWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(11);
    return QFontMetrics(font).horizontalAdvance(title);
}

TEST(MessageBox, TheFrameHasRoomForTheWholeTitleAndItsButtons) {
    struct Case {
        QString text;
        int style;
        QString title;
        int result;
    };
    const std::vector<Case> cases{
        {"Pendix!\r\rSie haben verloren!", MsgBoxStyle::OkOnly, "Versuchen sie's doch noch 'mal!",
         platform::MsgBoxResult::Ok},
        {"Der Datei - Name ist zu lang.", MsgBoxStyle::Exclamation, "Sorry!", platform::MsgBoxResult::Ok},
        {"Speichern?", MsgBoxStyle::YesNoCancel | MsgBoxStyle::Question,
         "Das Level wurde verändert, aber noch nicht gespeichert", platform::MsgBoxResult::Yes},
    };
    constexpr int kFramePieces = 4 * 24;  // the frame's icon and its three buttons
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        const Seen seen = showBox(c.text, c.style, c.title);
        EXPECT_EQ(seen.title, c.title);
        EXPECT_GE(seen.width, titleWidth(c.title) + kFramePieces);
        EXPECT_EQ(seen.result, c.result) << "Enter gives the default button";
    }
    platform::dropInstances();
}

// A form on the screen owns its boxes; a form that is not (one that reports a
// problem while it loads) leaves them to the main window.
TEST_F(MainWindowShown, ABoxStandsOverItsFormsWindowOrElseOverTheMainWindow) {
    auto& owner = platform::instance<frmBesitzer>();
    QWidget* const main = platform::instance<frmHaupt>().window();
    for (const bool ownerShown : {true, false}) {
        SCOPED_TRACE(ownerShown ? "owner shown" : "owner loaded, not shown");
        owner.load();
        if (ownerShown) owner.show();
        QWidget* const expected = ownerShown ? owner.window() : main;
        hand.then([expected](QWidget& box) {
            test_support::expectOver(box, *expected);
            QTest::keyClick(&box, Qt::Key_Return);
        });
        hand.then([expected](QWidget& input) {
            test_support::expectOver(input, *expected);
            QTest::keyClick(&input, Qt::Key_Escape);
        });
        EXPECT_EQ(platform::messageBox(owner, "Nachricht", MsgBoxStyle::Exclamation, "Titel"),
                  platform::MsgBoxResult::Ok);
        EXPECT_EQ(platform::inputBox(owner, "Frage", "Titel"), "");
        EXPECT_EQ(hand.stepsLeft(), 0u);
        owner.unload();
    }
}

// The box goes with its window should that window go while the box waits.
TEST_F(MainWindowShown, AWindowThatGoesWhileItsBoxWaitsTakesTheBoxAlong) {
    auto& owner = platform::instance<frmBesitzer>();
    owner.show();
    hand.then([&owner](QWidget&) { owner.unload(); });
    EXPECT_EQ(platform::messageBox(owner, "Nachricht", MsgBoxStyle::OkCancel, "Titel"), platform::MsgBoxResult::Cancel);
    owner.show();
    hand.then([&owner](QWidget&) { owner.unload(); });
    EXPECT_EQ(platform::inputBox(owner, "Frage", "Titel", "Vorgabe"), "");
    EXPECT_EQ(hand.stepsLeft(), 0u);
}

}  // namespace
