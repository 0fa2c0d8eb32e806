#include "icon_engine.h"

#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace platform {
namespace {

// The images of an icon, handed out as they are or scaled down, never kept in
// QPixmapCache: Qt's own icon engine keeps there every pixmap that anybody asks an
// icon for, and the window system asks for the window icon at every change, ten
// times a second with the icon animation, each time of a picture freshly read.
// Each pixmap asked for is made of the one image that serves its size best.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(std::vector<IconImageSource> images) : images_(std::move(images)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const IconImageSource* source = bestFor(size);
        QPixmap best = source ? source->pixmap() : QPixmap();
        if (best.width() > size.width() || best.height() > size.height())
            best = best.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        return best;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    // Told from the sizes alone: nothing is decoded to answer it.
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const IconImageSource* source = bestFor(size);
        if (!source) return {};
        return covers(size, source->size) ? source->size : source->size.scaled(size, Qt::KeepAspectRatio);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const IconImageSource& image : images_) sizes.push_back(image.size);
        return sizes;
    }
    bool isNull() override { return images_.empty(); }
    QString key() const override { return QStringLiteral("PictureIconEngine"); }
    QIconEngine* clone() const override { return new PictureIconEngine(*this); }

private:
    static bool covers(const QSize& image, const QSize& size) {
        return image.width() >= size.width() && image.height() >= size.height();
    }
    // The smallest image at least as large as asked for, else the largest.
    const IconImageSource* bestFor(const QSize& size) const {
        const IconImageSource* best = nullptr;
        for (const IconImageSource& candidate : images_) {
            if (!best) {
                best = &candidate;
            } else if (covers(candidate.size, size)) {
                if (!covers(best->size, size) || candidate.size.width() < best->size.width()) best = &candidate;
            } else if (!covers(best->size, size) && candidate.size.width() > best->size.width()) {
                best = &candidate;
            }
        }
        return best;
    }
    std::vector<IconImageSource> images_;
};

}  // namespace

QIcon iconOf(std::vector<IconImageSource> images) {
    return QIcon(new PictureIconEngine(std::move(images)));  // the icon owns it
}

QIcon iconOf(const QList<QPixmap>& pixmaps) {
    std::vector<IconImageSource> images;
    for (const QPixmap& pixmap : pixmaps) images.push_back({pixmap.size(), [pixmap] { return pixmap; }});
    return iconOf(std::move(images));
}

}  // namespace platform
