/*
 * Tests the platform layer's Form and its controls through two probe windows, frmProbe and
 * frmLayers. instance<T>() hands out one shared object per form class. design() lays out the
 * controls in design units and runs on every load, so each load resets the controls to the design,
 * while plain member variables and the handlers set in the constructor keep their values. The fake
 * services in FormTest record message boxes, input boxes, popups and modal runs. TearDown drops
 * every instance, so each test starts from a fresh form. Keys, mouse events and clicks go through
 * test_support helpers, and the handlers record what reached them in clicks, keys, mouseUps and
 * ticks.
 */
#include "platform/form.h"

#include "platform/application.h"
#include "platform/controls/command_button.h"
#include "platform/controls/control_array.h"
#include "platform/controls/graphical_button.h"
#include "platform/controls/label.h"
#include "platform/controls/menu_item.h"
#include "platform/controls/picture_box.h"
#include "platform/controls/text_box.h"
#include "platform/controls/timer.h"
#include "platform/main_form.h"
#include "tests/support/printers.h"
#include "tests/support/test_services.h"
#include "tests/support/user_input.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// A small window in the shape of the programs' windows.
class frmProbe : public Form {
public:
    // The constructor only wires handlers. It runs once per instance, so the handlers outlast
    // unloads while design() rebuilds the controls; after a reload, a click on pic(1) still
    // records "pic1".
    frmProbe() {
        cmdOk.onClick = [this] { clicks.push_back("OK"); };
        cmdAbbrechen.onClick = [this] { clicks.push_back("Abbrechen"); };
        // Array handlers receive the element's index, so one lambda serves every element of cmd.
        cmd.onClick = [this](int index) { clicks.push_back("cmd" + std::to_string(index)); };
        // Only the index and the button are recorded; the remaining arguments are ignored.
        cmd.onMouseUp = [this](int index, int button, int, double, double) {
            clicks.push_back("up cmd" + std::to_string(index) + "/" + std::to_string(button));
        };
        pic.onClick = [this](int index) { clicks.push_back("pic" + std::to_string(index)); };
        lbl.onClick = [this](int index) { clicks.push_back("lbl" + std::to_string(index)); };
        Timer.onTimer = [this] { ++ticks; };
        mnuSound.onClick = [this] { clicks.push_back("Sound"); };
        mnuStraße.onClick = [this](int index) { clicks.push_back("Straße " + std::to_string(index)); };
    }

    Label lblTitel;
    TextBox txtWert;
    CommandButton cmdOk;
    CommandButton cmdAbbrechen;
    ControlArray<Label> lbl;
    ControlArray<GraphicalButton> cmd;
    ControlArray<PictureBox> pic;  // above the middle of cmd(0) and cmd(1)
    platform::Timer Timer;
    MenuItem mnuOptionen, mnuSound, mnuStraßen, mnuEnde;
    ControlArray<MenuItem> mnuStraße;

    int loads = 0;  // the window's own variables survive unloading
    int ticks = 0;
    std::vector<int> keys;
    std::vector<int> mouseUps;
    std::vector<std::string> clicks;
    // Read by Form_Unload; while true, every unload attempt is cancelled, whether it comes from
    // unload() or from closing the window.
    bool refuseUnload = false;

    using Form::popupMenu;

protected:
    // Runs at every load, so whatever is set here is what a reload restores: the label caption,
    // the text, the tags, the timer's enabled state and the menu check mark.
    void design() override {
        setCaption("Probe");
        setClientSize(4500, 3000);
        // With key preview on, keys reach Form_KeyPress before the focused control gets them.
        setKeyPreview(true);
        place(lblTitel, {120, 120, 2000, 255});
        lblTitel.setCaption("Entwurf");
        place(txtWert, {120, 480, 1000, 285});
        txtWert.setText("0");
        place(cmdOk, {120, 1200, 1000, 375});
        cmdOk.setCaption("OK");
        // Enter pressed in the window clicks this button, and Esc clicks the cancel button set
        // below.
        cmdOk.setDefault(true);
        place(cmdAbbrechen, {1320, 1200, 1000, 375});
        cmdAbbrechen.setCaption("Abbrechen");
        cmdAbbrechen.setCancel(true);
        // The indices are sparse on purpose. The x step is 300 per index modulo 5, so labels 25
        // and 26 sit exactly on labels 0 and 1.
        for (int i : {0, 1, 2, 25, 26}) {
            place(lbl.add(i), {120 + 300 * (i % 5), 1800, 255, 255});
            lbl(i).setCaption(QString::number(i));
        }
        for (int i = 0; i < 3; ++i) {
            // Buttons are 615 units wide at steps of 600. Each picture box starts 120 units
            // further in and is 375 wide, so its centre (2907.5 for cell 0) is the centre of its
            // button.
            place(cmd.add(i), {2600 + 600 * i, 120, 615, 615});
            cmd(i).setTag("0");
        }
        for (int i = 0; i < 2; ++i) place(pic.add(i), {2720 + 600 * i, 240, 375, 375});
        place(Timer);
        Timer.setInterval(100);
        addMenu(mnuOptionen);
        mnuOptionen.setCaption("Optionen");
        mnuOptionen.addItem(mnuSound);
        mnuSound.setCaption("Sound");
        mnuSound.setShortcut("Ctrl+S");
        mnuSound.setChecked(true);
        mnuOptionen.addItem(mnuStraßen);
        mnuStraßen.setCaption("Straßen");
        // Each array item is added to the sub-menu and gets its caption in the same expression,
        // from the item addItem returns.
        for (int i = 0; i < 2; ++i) mnuStraßen.addItem(mnuStraße.add(i)).setCaption(QString("Straße %1").arg(i + 1));
        addMenu(mnuEnde);
        mnuEnde.setCaption("Ende!");
    }
    void Form_Load() override { ++loads; }
    void Form_Unload(int& cancel) override {
        // Setting cancel to 1 keeps the form loaded and its window open.
        if (refuseUnload) cancel = 1;
    }
    void Form_KeyPress(int& keyAscii) override {
        keys.push_back(keyAscii);
        // A swallowed key never reaches the focused control's onKeyPress, although the form has
        // already recorded it.
        if (keyAscii == '*') keyAscii = 0;  // swallowed
    }
    // This is raised only for releases over the bare client area; releases over a control are not
    // passed on here.
    void Form_MouseUp(int button, int, double, double) override { mouseUps.push_back(button); }
};

// Two pictures that overlap, the earlier one brought to the front when asked.
class frmLayers : public Form {
public:
    PictureBox picUnten, picOben;
    bool frontFirst = false;

protected:
    void design() override {
        setClientSize(3000, 3000);
        place(picUnten, {0, 0, 1500, 1500});
        place(picOben, {750, 750, 1500, 1500});
        // design() runs on each load, so frontFirst set between an unload and a show changes the
        // stacking of the next load only.
        if (frontFirst) picUnten.bringToFront();
    }
};

class FormTest : public testing::Test {
protected:
    // After this, the next test's instance<T>() builds a new form with its counters at zero.
    void TearDown() override { dropInstances(); }
    test_support::ScopedTestServices fakes;
};

}  // namespace

TEST_F(FormTest, EveryLoadStartsFromTheDesignWhileTheFormsVariablesSurvive) {
    auto& form = instance<frmProbe>();
    // A second call returns the same object, not a new form.
    EXPECT_EQ(&form, &instance<frmProbe>());
    form.show();
    ASSERT_TRUE(form.isLoaded());
    form.lblTitel.setCaption("geändert");
    form.cmd(1).setTag("801");
    // Three changes made after loading, all undone by the next load's design().
    form.Timer.setEnabled(false);

    form.unload();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.window(), nullptr);
    EXPECT_EQ(form.lblTitel.caption(), "geändert");  // an unloaded form's control keeps its last value
    EXPECT_EQ(form.lblTitel.widget(), nullptr);
    form.lblTitel.setCaption("ohne Fenster");  // and may be written without a window

    form.show();
    // Form_Load ran once per show, and the counter, a plain member, was never reset by the unload.
    EXPECT_EQ(form.loads, 2);
    EXPECT_EQ(form.lblTitel.caption(), "Entwurf");
    EXPECT_EQ(form.cmd(1).tag(), "0");
    EXPECT_TRUE(form.Timer.enabled());
    EXPECT_TRUE(form.mnuSound.checked());
    EXPECT_NE(form.lblTitel.widget(), nullptr);
}

TEST_F(FormTest, TheMainFormIsTheNamedClassesInstance) {
    EXPECT_EQ(mainForm(), nullptr);
    setMainForm<frmProbe>();
    EXPECT_EQ(mainForm(), &instance<frmProbe>());
    mainForm()->setTag("/lvlneu/a.lvl");
    EXPECT_EQ(instance<frmProbe>().tag(), "/lvlneu/a.lvl");
    // Clears the main-form access so that no later test finds this instance as the main form.
    Application::current().setMainFormAccess({});
}

TEST_F(FormTest, LaterPlacesLieAboveUnlessAnEarlierIsBroughtToTheFront) {
    auto& form = instance<frmLayers>();
    // At 15 units a pixel, as these numbers imply, picUnten covers pixels 0 to 100 and picOben 50
    // to 150. So (75, 75) lies in both pictures and (140, 140) in picOben alone.
    const QPoint overlap(75, 75);  // pixels, inside both
    form.show();
    EXPECT_EQ(form.clientArea()->childAt(overlap), form.picOben.widget());
    form.unload();
    form.frontFirst = true;
    form.show();
    EXPECT_EQ(form.clientArea()->childAt(overlap), form.picUnten.widget());
    EXPECT_EQ(form.clientArea()->childAt(QPoint(140, 140)), form.picOben.widget());
    // Bringing a control to the front also works on a form that is already shown, without a
    // reload.
    form.picOben.bringToFront();
    EXPECT_EQ(form.clientArea()->childAt(overlap), form.picOben.widget());
}

TEST_F(FormTest, FormUnloadCanRefuseAndTheCloseBoxAsksIt) {
    auto& form = instance<frmProbe>();
    form.show();
    form.refuseUnload = true;
    // Closing the window asks Form_Unload, just as unload() does, and both are refused here.
    form.window()->close();
    EXPECT_TRUE(form.isLoaded());
    form.unload();
    EXPECT_TRUE(form.isLoaded());
    form.refuseUnload = false;
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(FormTest, AFormUnloadedThroughItsCloseBoxLeavesTheScreenAtOnce) {
    auto& form = instance<frmProbe>();
    form.show();
    QPointer<QWidget> window = form.window();
    test_support::clickCloseBox(form);
    EXPECT_FALSE(form.isLoaded());
    ASSERT_FALSE(window.isNull());  // deleted later, when the event loop comes back
    EXPECT_FALSE(window->isVisible());
}

TEST_F(FormTest, SparseControlArraysKeepTheirIndices) {
    auto& form = instance<frmProbe>();
    form.load();
    // The gaps between 2 and 25 stay; indices are not renumbered.
    EXPECT_EQ(form.lbl.indices(), (std::vector<int>{0, 1, 2, 25, 26}));
    form.lbl(25).click();
    EXPECT_EQ(form.clicks, std::vector<std::string>{"lbl25"});
    EXPECT_FALSE(form.lbl.contains(7));
    // Index 7 was never added; writing to it must not crash, and the next line checks that it
    // still does not exist.
    form.lbl(7).setCaption("nirgends");  // a stand-in: no crash, nothing shown
    EXPECT_FALSE(form.lbl.contains(7));
}

TEST_F(FormTest, TextBoxChangeRunsNestedOnAssignmentButNotForTheSameText) {
    auto& form = instance<frmProbe>();
    form.load();
    std::vector<QString> seen;
    form.txtWert.onChange = [&] {
        seen.push_back(form.txtWert.text());
        if (form.txtWert.text().isEmpty()) form.txtWert.setText("1");  // nested, as the speed dialog does
    };
    // Setting the text the box already holds raises no change event.
    form.txtWert.setText("0");
    EXPECT_TRUE(seen.empty());
    // Clearing the text raises onChange with "". The handler then sets "1", which raises onChange
    // again inside the first call, so both values are seen before "after".
    form.txtWert.setText("");
    seen.push_back("after");
    EXPECT_EQ(seen, (std::vector<QString>{"", "1", "after"}));
    EXPECT_EQ(form.txtWert.text(), "1");

    auto* edit = form.txtWert.widget();  // the user types
    // The typed key is added after the existing "1", giving "12", and a typed change raises
    // onChange as well.
    test_support::pressKey(edit, Qt::Key_2);
    EXPECT_EQ(form.txtWert.text(), "12");
    EXPECT_EQ(seen.back(), "12");
}

TEST_F(FormTest, KeyPreviewReachesTheFormBeforeTheFocusedControl) {
    auto& form = instance<frmProbe>();
    form.show();
    std::vector<int> buttonKeys;
    form.cmdOk.onKeyPress = [&](int& key) { buttonKeys.push_back(key); };
    form.cmdOk.setFocus();
    // '4' reaches the form and then the button. '*' is swallowed by the form, so buttonKeys holds
    // only '4'. Keys sent to cmd(0) and the text box still reach the form first.
    test_support::pressKey(form.cmdOk.widget(), Qt::Key_4);
    test_support::pressKey(form.cmdOk.widget(), Qt::Key_Asterisk);  // swallowed by the form
    test_support::pressKey(form.cmd(0).widget(), Qt::Key_6);
    test_support::pressKey(form.txtWert.widget(), Qt::Key_5);
    EXPECT_EQ(form.keys, (std::vector<int>{'4', '*', '6', '5'}));
    EXPECT_EQ(buttonKeys, std::vector<int>{'4'});
    // The text is "0" from the design plus the typed 5; the key arrived once, not once for the
    // form and again for the box.
    EXPECT_EQ(form.txtWert.text(), "05");  // the text box still got its key, once
}

TEST_F(FormTest, EnterPressesTheDefaultButtonAndEscTheCancelButton) {
    auto& form = instance<frmProbe>();
    form.show();
    // Enter on the text box clicks the default OK button and Esc clicks the cancel button; through
    // key preview both still reach Form_KeyPress, as 13 and 27.
    test_support::pressKey(form.txtWert.widget(), Qt::Key_Return);
    test_support::pressKey(form.txtWert.widget(), Qt::Key_Escape);
    form.cmdAbbrechen.setFocus();
    test_support::pressKey(form.cmdAbbrechen.widget(), Qt::Key_Return);  // a focused button answers Enter itself
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"OK", "Abbrechen", "Abbrechen"}));
    EXPECT_EQ(form.keys, (std::vector<int>{13, 27, 13}));
}

TEST_F(FormTest, MouseUpOnlyOverTheBareSurface) {
    auto& form = instance<frmProbe>();
    form.show();
    QWidget* surface = form.clientArea();
    // Only these two releases on the bare surface are reported. The release on the label and the
    // one at cmdOk's centre lie over controls, even though the second one is sent to the surface.
    test_support::mouseRelease(surface, Qt::RightButton, {250, 150});
    test_support::mouseRelease(surface, Qt::LeftButton, {250, 150});
    QWidget* label = form.lblTitel.widget();
    test_support::mousePress(label, Qt::RightButton, {5, 5});
    test_support::mouseRelease(label, Qt::RightButton, {5, 5});
    test_support::mouseRelease(surface, Qt::RightButton, form.cmdOk.widget()->geometry().center());
    EXPECT_EQ(form.mouseUps, (std::vector<int>{kRightButton, kLeftButton}));
}

TEST_F(FormTest, LabelsRaiseMouseDownUpAndClickInOrder) {
    auto& form = instance<frmProbe>();
    form.show();
    std::vector<std::string> events;
    // A left press and release on lbl(1) give down, up and then click. The right-button pair on
    // lbl(2) gives down and up but no click.
    form.lbl.onMouseDown = [&](int index, int button, int, double, double) {
        events.push_back("down" + std::to_string(index) + "/" + std::to_string(button));
    };
    form.lbl.onMouseUp = [&](int index, int, int, double, double) { events.push_back("up" + std::to_string(index)); };
    form.lbl.onClick = [&](int index) { events.push_back("click" + std::to_string(index)); };
    test_support::mousePress(form.lbl(1).widget(), Qt::LeftButton, {3, 3});
    test_support::mouseRelease(form.lbl(1).widget(), Qt::LeftButton, {3, 3});
    test_support::mousePress(form.lbl(2).widget(), Qt::RightButton, {3, 3});
    test_support::mouseRelease(form.lbl(2).widget(), Qt::RightButton, {3, 3});
    EXPECT_EQ(events, (std::vector<std::string>{"down1/1", "up1", "click1", "down2/2", "up2"}));
}

TEST_F(FormTest, APictureTransparentForTheMouseLetsClicksThroughToTheButtonBeneath) {
    auto& form = instance<frmProbe>();
    form.show();
    // Only pic(1) lets the mouse through. A click at cmd(0)'s centre still lands on pic(0), while
    // cmd(1) gets both buttons. The left button raises mouse up before click; the right button
    // raises only mouse up.
    form.pic(1).setMouseTransparent(true);
    // The user's click lands on the topmost widget that takes the mouse at that point, as Qt finds it.
    const auto clickCentre = [](GraphicalButton& button, Qt::MouseButton mouse) {
        test_support::clickWhereShown(button, mouse);
    };
    clickCentre(form.cmd(0), Qt::LeftButton);
    clickCentre(form.cmd(1), Qt::LeftButton);
    clickCentre(form.cmd(1), Qt::RightButton);
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"pic0", "up cmd1/1", "cmd1", "up cmd1/2"}));
    EXPECT_TRUE(form.pic(1).mouseTransparent());

    form.unload();  // every load starts from the design: the mouse reaches the picture again
    form.show();
    EXPECT_FALSE(form.pic(1).mouseTransparent());
    form.clicks.clear();
    clickCentre(form.cmd(1), Qt::LeftButton);
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"pic1"}));
}

TEST_F(FormTest, AMarkShowsWhatLiesBeneathWhereItsPictureHasItsBackColour) {
    auto& form = instance<frmProbe>();
    form.show();
    const QColor red(200, 0, 0), green(0, 128, 0), blue(0, 0, 255);
    for (int cell : {0, 1}) {
        form.cmd(cell).setBackColor(red);
        form.pic(cell).setBackColor(green);
    }
    // Only pic(0) shows through where its picture has its back colour; pic(1) stays a plain box.
    form.pic(0).setSeeThroughBack(true);
    // The colour the user sees at a point of a picture box, measured from its top left
    // corner; the picture boxes lie above the middle of the buttons.
    const auto seenAt = [&form](int cell, QPoint at) {
        // The whole client area is grabbed so that the button beneath the picture box is in the
        // image too.
        const QImage shot = form.clientArea()->grab().toImage();
        return shot.pixelColor(form.pic(cell).widget()->geometry().topLeft() + at);
    };
    // (1, 1) is near the picture's corner and (12, 12) near its centre. The car's blue rectangle
    // covers columns 8 to 16 and rows 4 to 20, so it covers the middle but not the corner.
    const QPoint corner(1, 1), middle(12, 12);
    EXPECT_EQ(seenAt(0, middle), green);  // the mark without a picture is a square of its back colour
    EXPECT_EQ(seenAt(0, corner), green);
    EXPECT_EQ(seenAt(1, middle), green);  // a plain picture box fills with its back colour

    // A car on the back colour: the mark shows the button around it, the plain box its green.
    QPixmap car(25, 25);
    car.fill(green);
    QPainter(&car).fillRect(8, 4, 9, 17, blue);
    for (int cell : {0, 1}) form.pic(cell).setPicture(drawnPicture(QStringLiteral("car"), car));
    EXPECT_EQ(seenAt(0, middle), blue);
    EXPECT_EQ(seenAt(0, corner), red);
    EXPECT_EQ(seenAt(1, middle), blue);
    EXPECT_EQ(seenAt(1, corner), green);

    // A picture of one colour with nothing of the back colour covers all it lies over.
    QPixmap plain(25, 25);
    plain.fill(blue);
    form.pic(0).setPicture(drawnPicture(QStringLiteral("blue"), plain));
    EXPECT_EQ(seenAt(0, corner), blue);
    // The back colour changed: the new one is what lets the button through.
    form.pic(0).setPicture(drawnPicture(QStringLiteral("car"), car));
    form.pic(0).setBackColor(blue);
    // With blue as the back colour, the car's blue becomes the part that lets the button through
    // and its green stays: the corner shows green and the middle the button's red.
    EXPECT_EQ(seenAt(0, corner), green);
    EXPECT_EQ(seenAt(0, middle), red);
    form.pic(0).setPicture({});  // its picture gone, the mark is its new back colour
    EXPECT_EQ(seenAt(0, middle), blue);
}

TEST_F(FormTest, TimersTickOnlyWhenEnabledOnALoadedForm) {
    auto& form = instance<frmProbe>();
    // fire() tells whether a tick ran; a form that was never loaded does not tick.
    EXPECT_FALSE(form.Timer.fire());  // never loaded
    form.load();
    EXPECT_TRUE(form.Timer.isRunning());
    EXPECT_TRUE(form.Timer.fire());
    form.Timer.setEnabled(false);
    EXPECT_FALSE(form.Timer.fire());
    EXPECT_FALSE(form.Timer.isRunning());
    form.Timer.setEnabled(true);
    // An interval of 0 stops ticking even while the timer is enabled.
    form.Timer.setInterval(0);
    EXPECT_FALSE(form.Timer.fire());
    form.Timer.setInterval(50);
    form.unload();
    // Unloading stops the timer, although its interval is 50 and it is enabled again.
    EXPECT_FALSE(form.Timer.fire());
    EXPECT_FALSE(form.Timer.isRunning());
    // Of all the fire() calls, only the one on the loaded, enabled timer with a nonzero interval
    // counted.
    EXPECT_EQ(form.ticks, 1);
}

TEST_F(FormTest, MenusKeepTheirCheckMarkUntilTheHandlerChangesIt) {
    auto& form = instance<frmProbe>();
    form.load();
    QAction* sound = form.mnuSound.action();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->shortcut(), QKeySequence("Ctrl+S"));
    // Triggering does not flip the check mark on its own; only a handler that changes it does, as
    // the next handler shows.
    sound->trigger();
    EXPECT_TRUE(form.mnuSound.checked());
    EXPECT_TRUE(sound->isChecked());
    form.mnuSound.onClick = [&] { form.mnuSound.setChecked(!form.mnuSound.checked()); };
    sound->trigger();
    EXPECT_FALSE(sound->isChecked());
    EXPECT_EQ(form.mnuEnde.menu(), nullptr);  // a command on the menu bar itself
    EXPECT_NE(form.mnuOptionen.menu(), nullptr);

    // A disabled item ignores click(). The toggling handler does not run, so the mark stays off
    // and clicks gets no second "Sound".
    form.mnuSound.setEnabled(false);
    form.mnuSound.click();
    EXPECT_FALSE(form.mnuSound.checked());

    // Only the original "Sound" from the first trigger and this sub-menu item appear in clicks,
    // since the second trigger ran the replaced handler.
    form.mnuStraße(1).action()->trigger();  // an item of a sub-menu, in an array
    EXPECT_EQ(form.clicks, (std::vector<std::string>{"Sound", "Straße 1"}));
    EXPECT_EQ(form.mnuStraßen.menu()->actions().size(), 2);

    form.popupMenu(form.mnuOptionen);
    // The fake modal service records the popup by the caption of the menu asked for.
    EXPECT_EQ(fakes.modal.popups, std::vector<QString>{"Optionen"});
}

TEST_F(FormTest, ScriptedModalShowingRunsTheUserAndReturns) {
    auto& form = instance<frmProbe>();
    // The script plays the user while showModal runs. It clicks OK and unloads the form, and
    // showModal returns after it.
    fakes.modal.script.push_back([](Form& shown) {
        auto& probe = static_cast<frmProbe&>(shown);
        EXPECT_TRUE(probe.isVisible());
        probe.cmdOk.click();
        probe.unload();
    });
    form.showModal();
    EXPECT_EQ(fakes.modal.shownModal, std::vector<Form*>{&form});
    EXPECT_EQ(form.clicks, std::vector<std::string>{"OK"});
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(FormTest, MessageBoxesShowTheProgramsTitleUnlessGivenOne) {
    auto& form = instance<frmProbe>();
    // No answer was queued for this box, and the fake returns Ok for it.
    EXPECT_EQ(
        messageBox(form, "Pendix!\r\rSie haben verloren!", MsgBoxStyle::OkOnly, "Versuchen sie's doch noch 'mal!"),
        MsgBoxResult::Ok);
    fakes.messages.answers.push_back(MsgBoxResult::No);
    EXPECT_EQ(messageBox(form, "Frage?", MsgBoxStyle::YesNo | MsgBoxStyle::Question), MsgBoxResult::No);
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[0].text, "Pendix!\r\rSie haben verloren!");
    // The second box was given no title, so it shows the program's title.
    EXPECT_EQ(fakes.messages.shown[1].title, "Pendix");
    // 36 is the value the fake records for YesNo combined with Question.
    EXPECT_EQ(fakes.messages.shown[1].style, 36);
    EXPECT_EQ(fakes.messages.shown[1].owner, &form);
    // No input was queued, so the box returns an empty string.
    EXPECT_EQ(inputBox(form, "Geben sie bitte den Namen des Levels ein.", "Name?"), "");  // Cancel
    EXPECT_EQ(fakes.inputs.asked.at(0).owner, &form);
}
