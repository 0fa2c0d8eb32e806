#pragma once
// Icons of pictures read from disk, kept out of Qt's pixmap cache.
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QSize>

#include <functional>
#include <vector>

namespace platform {

// One image of an icon: its size, and the image itself, made when the icon is
// asked for a pixmap that this image serves best.
struct IconImageSource {
    QSize size;
    std::function<QPixmap()> pixmap;
};

// An icon of these images, each handed out as it is or scaled down; nothing it
// hands out is cached.
QIcon iconOf(std::vector<IconImageSource> images);
// The same for images at hand (a picture's one image).
QIcon iconOf(const QList<QPixmap>& pixmaps);

}  // namespace platform
