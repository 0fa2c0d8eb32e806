/*
 * Counts paint events per watched widget through an event filter on the whole application,
 * installed for the object's lifetime. Every watched widget starts at zero, and paint events of
 * any other object are ignored.
 */
#include "tests/support/paint_count.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace test_support {

PaintCount::PaintCount(const std::vector<const QWidget*>& watched) {
    for (const QWidget* widget : watched) paints_.insert(widget, 0);
    QCoreApplication::instance()->installEventFilter(this);
}

PaintCount::~PaintCount() { QCoreApplication::instance()->removeEventFilter(this); }

// value() gives 0 for a widget that is not watched.
long PaintCount::of(const QWidget* widget) const { return paints_.value(widget); }

long PaintCount::total() const {
    long sum = 0;
    for (long paints : paints_) sum += paints;
    return sum;
}

bool PaintCount::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        if (const auto found = paints_.find(watched); found != paints_.end()) ++found.value();
    }
    // Returning false lets every event go on to its widget.
    return false;
}

void paintPending() {
    // A repaint is an update request posted to the window; its paint events follow at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    QCoreApplication::processEvents();
}

}  // namespace test_support
