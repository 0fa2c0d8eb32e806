// The speed dialog as "Einstellen" opens it: text and bar mirroring each other,
// "Standart", "OK", "Abbrechen", the close box, and the paused car.
#include "game/frm_geschwindigkeit.h"
#include "game_window_fixture.h"
#include "platform/application.h"
#include "tests/support/design_check.h"
#include "tests/support/user_input.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QWheelEvent>

#include <functional>
#include <vector>

namespace {

using game_test::GameWindowTest;
using pendix::game::frmGeschwindigkeit;
using test_support::pressKey;

// What the user does, through the controls' own widgets.
void typeText(frmGeschwindigkeit& d, const QString& text) {
    // Setting the line edit's text directly runs the dialog's change handling, as typing would.
    static_cast<QLineEdit*>(d.txtGeschwindigkeit.widget())->setText(text);
}
// Setting the scroll bar's value runs the same handling as dragging it, so the text follows.
void moveBar(frmGeschwindigkeit& d, int value) { static_cast<QScrollBar*>(d.HScroll.widget())->setValue(value); }

// The text and the bar as the dialog shows them.
struct Shown {
    QString text;
    int bar;
    bool operator==(const Shown&) const = default;
};
Shown shown(const frmGeschwindigkeit& d) { return {d.txtGeschwindigkeit.text(), d.HScroll.value()}; }
// googletest calls PrintTo to show a Shown in a failure message: the text in quotes, then the bar
// value.
void PrintTo(const Shown& s, std::ostream* out) { *out << '"' << s.text.toStdString() << "\" bar " << s.bar; }

class SpeedDialog : public GameWindowTest {
protected:
    SpeedDialog() : GameWindowTest(Data::OwnFolder) {}
    // "Einstellen" with the step timer at `interval`, the user doing `act` in the dialog.
    void open(int interval, std::function<void(frmGeschwindigkeit&)> act, bool driving = false) {
        // The interval and the enabled state are set before opening, because the dialog reads the
        // interval when it opens and pauses a driving timer.
        game.tmeWeiter.setInterval(interval);
        game.tmeWeiter.setEnabled(driving);
        // The script is registered before the menu click so that it is in place when the click
        // shows the modal dialog; every act here ends by closing the dialog.
        script<frmGeschwindigkeit>(std::move(act));
        game.mnuEinstellen.click();
    }
    // This is the single dialog instance, used to check after each opening that the dialog was
    // unloaded.
    frmGeschwindigkeit& dialog = platform::instance<frmGeschwindigkeit>();
};

TEST_F(SpeedDialog, OpensWithTheStepTimersInterval) {
    const struct {
        int interval;
        const char* text;
        int bar;
    } cases[] = {{1000, "1000", 499}, {1, "1", 0}, {65535, "65535", 32766}, {5, "5", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.interval);
        open(c.interval, [&](frmGeschwindigkeit& d) {
            EXPECT_EQ(d.txtGeschwindigkeit.text(), c.text);
            EXPECT_EQ(d.HScroll.value(), c.bar);
            d.cmdAbbrechen.click();
        });
    }
    // Each of the four openings is recorded by the modal fake.
    EXPECT_EQ(fakes.modal.shownModal.size(), 4u);
}

TEST_F(SpeedDialog, DesignedAsAFixedDialog) {
    dialog.load();
    EXPECT_EQ(dialog.caption(), "Geschwindigkeit");
    EXPECT_EQ(dialog.clientWidth(), 4575);
    EXPECT_EQ(dialog.clientHeight(), 2175);
    EXPECT_TRUE(dialog.centered());
    test_support::expectPlaced({
        {"HScroll", dialog.HScroll, {360, 840, 3855, 255}, ""},
        {"cmdOk", dialog.cmdOk, {360, 1440, 1335, 375}, "Klicken sie hier, um den neuen Wert zu setzen."},
        {"cmdStandart", dialog.cmdStandart, {1680, 1440, 1215, 375},
         "Klicken sie hier, um alles auf den Stadart Wert zurückzusetzen."},
        {"cmdAbbrechen", dialog.cmdAbbrechen, {2880, 1440, 1335, 375}, "Klicken sie hier, um abzubrechen."},
        {"txtGeschwindigkeit", dialog.txtGeschwindigkeit, {1920, 360, 735, 285},
         "Geben sie hier die Anzahl der Millisekunden ein, nachdenen das Auto zu dem nächsten Feld weiterrücken "
         "soll."},
        {"lblSchneller", dialog.lblSchneller, {360, 600, 735, 255}, ""},
        {"lblLangsamer", dialog.lblLangsamer, {3360, 600, 855, 255}, ""},
    });
    EXPECT_EQ(dialog.lblSchneller.caption(), "Schneller");
    EXPECT_EQ(dialog.lblLangsamer.caption(), "Langsamer");
    EXPECT_EQ(dialog.cmdStandart.caption(), "Standart");
    EXPECT_EQ(dialog.HScroll.min(), 0);
    // With both changes set to 1, a page key moves the bar by one step, just as an arrow key does.
    EXPECT_EQ(dialog.HScroll.max(), 32767);
    EXPECT_EQ(dialog.HScroll.smallChange(), 1);
    EXPECT_EQ(dialog.HScroll.largeChange(), 1);
    EXPECT_TRUE(dialog.cmdOk.isDefault());
    EXPECT_TRUE(dialog.cmdAbbrechen.isCancel());
    // The bar comes first in the tab order, which is why it holds the focus when the dialog opens.
    EXPECT_EQ(test_support::tabOrder(dialog),
              (std::vector<const platform::Control*>{&dialog.HScroll, &dialog.cmdOk, &dialog.cmdStandart,
                                                     &dialog.cmdAbbrechen, &dialog.txtGeschwindigkeit}));
}

// The first change comes back once; later ones are mirrored once and no further.
TEST_F(SpeedDialog, TextAndBarMirrorEachOther) {
    open(1000, [](frmGeschwindigkeit& d) {
        typeText(d, "100");
        // 100 puts the bar at 49 (100 / 2 - 1). That change writes 98 (49 * 2) back into the text,
        // and the guard then stops 98 from moving the bar again.
        EXPECT_EQ(shown(d), (Shown{"98", 49}));
        typeText(d, "1000");
        EXPECT_EQ(shown(d), (Shown{"1000", 499}));
        moveBar(d, 300);
        // The text is the bar value doubled: 300 gives 600, while 0 gives 1 instead of 0.
        EXPECT_EQ(shown(d), (Shown{"600", 300}));
        moveBar(d, 0);
        EXPECT_EQ(shown(d), (Shown{"1", 0}));
        d.cmdAbbrechen.click();
    });
    open(1000, [](frmGeschwindigkeit& d) {
        moveBar(d, 300);
        // Here the bar moves first: 300 writes 600, which comes back once as 299. The next move,
        // to 32767, writes 65534 and stops there.
        EXPECT_EQ(shown(d), (Shown{"600", 299}));
        moveBar(d, 32767);
        EXPECT_EQ(shown(d), (Shown{"65534", 32767}));
        d.cmdAbbrechen.click();
    });
}

// The bar holds the focus when the dialog opens, and moves under the keys and the
// wheel as a classic horizontal scroll bar: towards "Langsamer" (its right end, the
// larger value) with Right, Down, Page Down, End and the wheel turned towards the user.
TEST_F(SpeedDialog, TheBarMovesTowardsLangsamerUnderRightPageDownEndAndTheWheelTurnedDown) {
    const auto focused = [](frmGeschwindigkeit& d) { return d.window()->focusWidget(); };
    const auto wheel = [&](frmGeschwindigkeit& d, int notches) {
        QWidget* bar = focused(d);
        const QPointF at = QRectF(bar->rect()).center();
        // An angle delta of 120 is one wheel notch in Qt, and a negative y turns the wheel towards
        // the user.
        QWheelEvent event(at, bar->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &event);
    };
    // From 1000 (the bar at 499) three times the same, the text and the bar after each.
    const std::vector<Shown> slower{{"1000", 500}, {"1002", 501}, {"1004", 502}};
    const std::vector<Shown> faster{{"996", 497}, {"992", 496}, {"990", 495}};
    const struct {
        const char* what;
        Qt::Key key;       // Qt::Key_unknown: the wheel
        int wheelNotches;  // negative: turned towards the user
        std::vector<Shown> seen;
    } cases[] = {
        {"Right", Qt::Key_Right, 0, slower},
        {"Down", Qt::Key_Down, 0, slower},
        {"Page Down", Qt::Key_PageDown, 0, slower},
        {"wheel towards the user", Qt::Key_unknown, -1, slower},
        {"Left", Qt::Key_Left, 0, faster},
        {"Up", Qt::Key_Up, 0, faster},
        {"Page Up", Qt::Key_PageUp, 0, faster},
        {"wheel away from the user", Qt::Key_unknown, 1, faster},
        {"End", Qt::Key_End, 0, {{"65534", 32766}, {"65534", 32767}, {"65534", 32767}}},
        {"Home", Qt::Key_Home, 0, {{"1", 0}, {"1", 0}, {"1", 0}}},
    };
    // End sets 32767 and writes 65534, which comes back once as 32766; a second End sets 32767
    // again. Home sets 0 and writes 1, which leaves the bar at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open(1000, [&](frmGeschwindigkeit& d) {
            // Making the dialog the active window lets focusWidget report the focused child, which
            // is where pressKey sends the keys.
            QApplication::setActiveWindow(d.window());
            ASSERT_EQ(focused(d), d.HScroll.widget());
            for (const Shown& expected : c.seen) {
                if (c.key == Qt::Key_unknown)
                    wheel(d, c.wheelNotches);
                else
                    pressKey(focused(d), c.key);
                EXPECT_EQ(shown(d), expected);
            }
            d.cmdAbbrechen.click();
        });
    }
}

// The arrows under the mouse: the right one towards "Langsamer", the left one towards "Schneller".
TEST_F(SpeedDialog, TheBarsArrowsUnderTheMouse) {
    open(1000, [](frmGeschwindigkeit& d) {
        QWidget* bar = d.HScroll.widget();
        // Clicks 3 pixels from the right end and 2 pixels from the left end, at mid-height, land
        // on the bar's right and left arrows.
        test_support::mouseClick(bar, Qt::LeftButton, QPoint(bar->width() - 3, bar->height() / 2));
        EXPECT_EQ(shown(d), (Shown{"1000", 500}));
        test_support::mouseClick(bar, Qt::LeftButton, QPoint(2, bar->height() / 2));
        test_support::mouseClick(bar, Qt::LeftButton, QPoint(2, bar->height() / 2));
        EXPECT_EQ(shown(d), (Shown{"996", 498}));
        d.cmdAbbrechen.click();
    });
}

TEST_F(SpeedDialog, AnEmptyTextBecomesOneWithTheBarAtZero) {
    open(1000, [](frmGeschwindigkeit& d) {
        // An empty text puts the bar at 0, whose text is 1; "abc" typed after "500" ends the same
        // way.
        typeText(d, "");
        EXPECT_EQ(shown(d), (Shown{"1", 0}));
        typeText(d, "500");
        typeText(d, "abc");
        EXPECT_EQ(shown(d), (Shown{"1", 0}));
        d.cmdAbbrechen.click();
    });
}

TEST_F(SpeedDialog, ATextAboveTheRangeLeavesTheBarAndSkipsOneMirror) {
    open(1000, [](frmGeschwindigkeit& d) {
        typeText(d, "2000");
        // 70000 would put the bar at 34999, which is beyond the bar's maximum of 32767, so the bar
        // keeps 999 from "2000" and nothing is written back.
        typeText(d, "70000");
        EXPECT_EQ(shown(d), (Shown{"70000", 999}));
        typeText(d, "300");  // only sets the guard back
        EXPECT_EQ(shown(d), (Shown{"300", 999}));
        typeText(d, "400");
        // After the guard is reset, 400 moves the bar to 199, and the text is not rewritten.
        EXPECT_EQ(shown(d), (Shown{"400", 199}));
        d.cmdAbbrechen.click();
    });
}

TEST_F(SpeedDialog, StandartPutsTheDefaultIntoTheDialogOnly) {
    open(300, [this](frmGeschwindigkeit& d) {
        typeText(d, "42");
        // Standart changes only the dialog's text and bar; the timer takes the new value only on
        // OK.
        d.cmdStandart.click();
        EXPECT_EQ(shown(d), (Shown{"1000", 500}));
        EXPECT_EQ(game.tmeWeiter.interval(), 300);
        EXPECT_TRUE(d.isLoaded());
        d.cmdOk.click();
    });
    EXPECT_EQ(game.tmeWeiter.interval(), 1000);
}

TEST_F(SpeedDialog, OkSetsTheTextsValueOrRefusesItAndClosesEitherWay) {
    const struct {
        const char* text;
        int interval;  // after "OK"
        bool refused;
    } cases[] = {{"1.5", 2, false}, {"2.5", 2, false}, {"65535", 65535, false}, {"1", 1, false}, {"1e000003", 1000, false},
                 {"70000", 300, true}, {"0.5", 300, true}, {"-5", 300, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        fakes.messages.shown.clear();
        open(300, [&](frmGeschwindigkeit& d) {
            typeText(d, "1000");  // the first change comes back once; the next one stays as typed
            typeText(d, c.text);
            d.cmdOk.click();
        });
        EXPECT_EQ(game.tmeWeiter.interval(), c.interval);
        EXPECT_FALSE(dialog.isLoaded());
        // A refused value shows exactly one message box and an accepted one shows none; the dialog
        // closes either way.
        ASSERT_EQ(fakes.messages.shown.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(fakes.messages.shown[0].text,
                      "Neue Geschwindigkeit konnte nicht gesetzt werden, da Wert größer 65535 oder kleiner 1 war!");
            EXPECT_EQ(fakes.messages.shown[0].title, "Fehler!");
            EXPECT_EQ(fakes.messages.shown[0].style, platform::MsgBoxStyle::Exclamation);
            EXPECT_EQ(fakes.messages.shown[0].owner, &dialog);  // the modal dialog on the screen
        }
    }
}

TEST_F(SpeedDialog, AbbrechenAndTheCloseBoxKeepTheInterval) {
    open(300, [](frmGeschwindigkeit& d) {
        typeText(d, "700");
        d.cmdAbbrechen.click();
    });
    EXPECT_EQ(game.tmeWeiter.interval(), 300);
    open(300, [](frmGeschwindigkeit& d) {
        typeText(d, "700");
        // Closing through the window's close box counts as cancelling.
        d.window()->close();
    });
    EXPECT_EQ(game.tmeWeiter.interval(), 300);
    EXPECT_FALSE(dialog.isLoaded());
}

// A driving car pauses while the dialog is open and drives on after every way of closing;
// a car that stood still stays still.
TEST_F(SpeedDialog, PausesADrivingCarWhileOpen) {
    const std::function<void(frmGeschwindigkeit&)> closings[] = {
        [](frmGeschwindigkeit& d) { d.cmdOk.click(); },
        [](frmGeschwindigkeit& d) { d.cmdAbbrechen.click(); },
        [](frmGeschwindigkeit& d) { d.window()->close(); },
        [](frmGeschwindigkeit& d) { pressKey(d, Qt::Key_Escape); },
        [](frmGeschwindigkeit& d) {
            // Return with an out-of-range text goes through the default OK button and its refusal,
            // and the dialog still closes.
            typeText(d, "99999");
            pressKey(d, Qt::Key_Return);
        },
    };
    for (bool driving : {true, false}) {
        for (std::size_t i = 0; i < std::size(closings); ++i) {
            SCOPED_TRACE(testing::Message() << "driving " << driving << ", closing " << i);
            bool pausedWhileOpen = false;
            open(
                1000,
                [&](frmGeschwindigkeit& d) {
                    // The state is read while the dialog is open, because the timer is restored
                    // once it closes.
                    pausedWhileOpen = !game.tmeWeiter.enabled();
                    closings[i](d);
                },
                driving);
            EXPECT_TRUE(pausedWhileOpen);
            EXPECT_EQ(game.tmeWeiter.enabled(), driving);
            EXPECT_FALSE(dialog.isLoaded());
        }
    }
}

TEST_F(SpeedDialog, ACarPausedWithFiveStaysPaused) {
    game.tmeWeiter.setEnabled(true);
    // The key code is passed in a variable, here the character 5, and pressing it pauses the
    // driving car.
    int five = '5';
    game.Form_KeyPress(five);
    ASSERT_FALSE(game.tmeWeiter.enabled());
    script<frmGeschwindigkeit>([](frmGeschwindigkeit& d) { d.cmdOk.click(); });
    game.mnuEinstellen.click();
    // The car was already paused when the dialog opened, so closing with OK does not start it.
    EXPECT_FALSE(game.tmeWeiter.enabled());
}

}  // namespace
