// The words that Qt draws itself are German, as the programs' own: the shortcut
// beside a menu item, the context menu of a text box.
#include "game/frm_geschwindigkeit.h"
#include "game_window_fixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <algorithm>

namespace game_test {
namespace {

// Notes the text of every menu item as the menu hands it to the style to draw.
class DrawnMenuItems : public QProxyStyle {
public:
    mutable QStringList texts;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_MenuItem)
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) texts.push_back(item->text);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

// The texts of a pop-up menu's actions, "&" marks taken out.
QStringList actionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions()) texts.push_back(QString(action->text()).remove(u'&'));
    return texts;
}

TEST_F(GameWindowTest, MenusShowTheirShortcutsAsAGermanDesktopNamesThem) {
    const struct {
        platform::MenuItem& menu;
        QString item;  // as drawn: the caption, a tab, the shortcut
    } cases[] = {
        {game.mnuGeschwindigkeit, "Einstellen\tStrg+G"},
        {game.mnuHilfe, "Hilfe\tStrg+H"},
        {game.mnuLevel, "Level 1\tF1"},
    };
    QMenuBar* bar = static_cast<QMainWindow*>(game.window())->menuBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        QMenu* menu = c.menu.menu();
        ASSERT_NE(menu, nullptr);
        DrawnMenuItems drawn;
        menu->setStyle(&drawn);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        ASSERT_EQ(QApplication::activePopupWidget(), menu);
        menu->grab();
        EXPECT_TRUE(drawn.texts.contains(c.item)) << drawn.texts.join(" | ").toStdString();
        menu->close();
        menu->setStyle(nullptr);
    }
}

TEST_F(GameWindowTest, TheSpeedDialogsTextBoxHasAGermanContextMenu) {
    QStringList offered;
    script<pendix::game::frmGeschwindigkeit>([&offered](pendix::game::frmGeschwindigkeit& dialog) {
        QWidget* box = dialog.txtGeschwindigkeit.widget();
        // The right button on the window, as the window system gives it: Qt makes the context menu event of it.
        QTest::mouseClick(box->window()->windowHandle(), Qt::RightButton, {}, box->mapTo(box->window(), QPoint(5, 5)));
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            offered = actionTexts(*menu);
            menu->close();
        }
        dialog.cmdAbbrechen.click();
    });
    game.mnuEinstellen.click();
    const auto has = [&offered](const char* text) {
        return std::any_of(offered.begin(), offered.end(),
                           [text](const QString& item) { return item.startsWith(QString::fromUtf8(text)); });
    };
    EXPECT_TRUE(has("Kopieren")) << offered.join(" | ").toStdString();
    EXPECT_TRUE(has("Einfügen"));
    EXPECT_TRUE(has("Alles auswählen"));
}

}  // namespace
}  // namespace game_test
