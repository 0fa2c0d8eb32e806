/*
 * ScreenHand is an event filter on the whole application. At each Show event of a top-level window
 * that is neither a pop-up nor a tooltip, it takes the next step and posts it to the event loop.
 * After the step runs, a second posting checks whether the window, if it is a dialog, is still
 * visible. expectOver checks with gtest that a box is a child of its owner, carries the owner's
 * icon and has its centre within 2 pixels of the owner's.
 */
#include "tests/support/real_boxes.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>

namespace test_support {

ScreenHand::ScreenHand() { qApp->installEventFilter(this); }

ScreenHand::~ScreenHand() { qApp->removeEventFilter(this); }

bool ScreenHand::eventFilter(QObject* watched, QEvent* event) {
    // Show events pass untouched when no step is waiting or the object is not a widget.
    if (event->type() != QEvent::Show || steps_.empty() || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    const Qt::WindowType type = window->windowType();
    // isWindow keeps out the Show events of child widgets.
    if (!window->isWindow() || type == Qt::Popup || type == Qt::ToolTip) return false;
    // Steps are taken in order, one for each window that shows.
    std::function<void(QWidget&)> step = std::move(steps_.front());
    steps_.pop_front();
    // Queued: the window's own loop runs it, after the window has been placed and shown.
    QPointer<QWidget> shown = window;
    // The call is queued, so it runs on a later pass of the event loop. For a modal dialog, that
    // is its own exec loop.
    QMetaObject::invokeMethod(
        qApp,
        [shown, step = std::move(step)] {
            if (!shown) return;
            step(*shown);
            // Looked at once what the step set going has happened (a window deleted later).
            QMetaObject::invokeMethod(
                qApp,
                [shown] {
                    auto* dialog = qobject_cast<QDialog*>(shown.data());
                    if (dialog && dialog->isVisible()) {
                        ADD_FAILURE() << "the step left \"" << dialog->windowTitle().toStdString() << "\" open";
                        // reject ends the dialog's exec, so the test goes on.
                        dialog->reject();
                    }
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
    // Returning false lets the window still receive its Show event.
    return false;
}

void expectOver(const QWidget& box, const QWidget& owner) {
    EXPECT_EQ(box.parentWidget(), &owner) << box.windowTitle().toStdString();
    EXPECT_FALSE(box.windowIcon().isNull()) << box.windowTitle().toStdString();
    // Equal cache keys mean both icons share the same image data.
    EXPECT_EQ(box.windowIcon().cacheKey(), owner.windowIcon().cacheKey()) << box.windowTitle().toStdString();
    const QPoint boxCentre = box.frameGeometry().center();
    const QPoint ownerCentre = owner.frameGeometry().center();
    EXPECT_LE(std::abs(boxCentre.x() - ownerCentre.x()), 2) << box.windowTitle().toStdString();
    EXPECT_LE(std::abs(boxCentre.y() - ownerCentre.y()), 2) << box.windowTitle().toStdString();
}

}  // namespace test_support
