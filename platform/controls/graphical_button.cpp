#include "graphical_button.h"

#include "platform/controls/event_widget.h"

#include <QAbstractButton>
#include <QPainter>

#include <functional>
#include <utility>

namespace platform {
namespace {

class GraphicalFace : public QAbstractButton {
public:
    // It fills all of itself, so nothing beneath it needs painting first.
    explicit GraphicalFace(QWidget* parent) : QAbstractButton(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }
    QPixmap pixmap;
    QColor back;
    QColor fore;
    std::function<void()> shown;

    // Shows another picture: only where the old or the new one stands is painted
    // again, so that the neighbours a tile button overlaps by a pixel are not.
    void changePixmap(const QPixmap& changed) {
        const QRect before = pictureRect();
        pixmap = changed;
        if (text().isEmpty())
            update(before.united(pictureRect()));
        else
            update();  // the caption moves with the picture's height
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), back.isValid() ? back : palette().button().color());
        const QString caption = text();
        const int captionHeight = caption.isEmpty() ? 0 : fontMetrics().height();
        const int contentHeight = pixmap.isNull() ? captionHeight : pixmap.height() + captionHeight;
        const int top = (height() - contentHeight) / 2;
        if (!isEnabled()) painter.setOpacity(0.5);
        if (!pixmap.isNull()) painter.drawPixmap((width() - pixmap.width()) / 2, top, pixmap);
        if (!caption.isEmpty()) {
            painter.setPen(fore.isValid() ? fore : palette().buttonText().color());
            painter.drawText(QRect(0, top + contentHeight - captionHeight, width(), captionHeight), Qt::AlignCenter,
                             caption);
        }
        if (isDown()) painter.fillRect(rect(), QColor(0, 0, 0, 48));
    }
    bool event(QEvent* event) override {
        const bool handled = QAbstractButton::event(event);
        // The style's polish takes the mark off a button; without it a repaint
        // of the face paints whatever it covers first, its neighbours' edges too.
        if (event->type() == QEvent::Polish) setAttribute(Qt::WA_OpaquePaintEvent);
        return handled;
    }
    void showEvent(QShowEvent* event) override {
        QAbstractButton::showEvent(event);
        if (shown) shown();
    }

private:
    // Where a picture without a caption stands: centred, unscaled.
    QRect pictureRect() const {
        if (pixmap.isNull()) return {};
        return {(width() - pixmap.width()) / 2, (height() - pixmap.height()) / 2, pixmap.width(), pixmap.height()};
    }
};

using FaceWidget = detail::EventWidget<GraphicalFace>;

}  // namespace

QWidget* GraphicalButton::createWidget(QWidget* parent) {
    auto* face = new FaceWidget(this, parent);
    face->setFocusPolicy(Qt::StrongFocus);
    face->whileOwned(&QAbstractButton::clicked, [this](bool) { raiseClick(); });
    face->shown = [this, face] {
        if (face->owner()) readOnSight();
    };
    return face;
}

void GraphicalButton::applyProperties() {
    auto* face = as<FaceWidget>();
    face->pixmap = props_.picture.pixmap();
    face->setText(props_.caption);
}

void GraphicalButton::applyColors() {
    auto* face = as<FaceWidget>();
    face->back = backColor();
    face->fore = foreColor();
    face->update();
}

void GraphicalButton::setPicture(Picture picture) {
    props_.picture = std::move(picture);
    auto* face = as<FaceWidget>();
    const QPixmap& pixmap = props_.picture.pixmap();
    if (!face || face->pixmap.cacheKey() == pixmap.cacheKey()) return;  // the same picture: nothing to paint
    face->changePixmap(pixmap);
}

bool GraphicalButton::showPicture(std::string_view dataPath) {
    const QWidget* face = widget();
    if (!face || !face->isVisible()) {
        setPicture(unreadPicture(dataPath));
        return true;
    }
    auto picture = tryLoadPicture(dataPath);
    if (!picture) return false;
    setPicture(std::move(*picture));
    return true;
}

void GraphicalButton::readOnSight() {
    if (props_.picture.isUnread()) setPicture(readPicture(props_.picture));
}

void GraphicalButton::setCaption(const QString& caption) {
    props_.caption = caption;
    if (auto* face = as<FaceWidget>()) face->setText(caption);
}

}  // namespace platform
