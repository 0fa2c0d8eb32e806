/*
 * Keeps the 16 opaque palette entries in the enum's order and matches pixels against them. The
 * check needs an exact match. Reduction takes the entry with the least squared RGB distance and
 * remembers its answers in a 64-slot table keyed by a multiplicative hash.
 */
#include "shared/motifs/sixteen_colours.h"

#include <array>
#include <limits>

namespace pendix::motifs {
namespace {

constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, 0xff800000, 0xff008000, 0xff808000, 0xff000080, 0xff800080, 0xff008080, 0xffc0c0c0,
    0xff808080, 0xffff0000, 0xff00ff00, 0xffffff00, 0xff0000ff, 0xffff00ff, 0xff00ffff, 0xffffffff,
};

QRgb nearestOf(QRgb pixel) {
    // Below half opacity the result is 0, which is fully transparent, whatever the pixel's colour.
    if (qAlpha(pixel) < 128) return 0;
    QRgb nearest = kPalette[0];
    int best = std::numeric_limits<int>::max();
    for (QRgb entry : kPalette) {
        const int r = qRed(pixel) - qRed(entry), g = qGreen(pixel) - qGreen(entry), b = qBlue(pixel) - qBlue(entry);
        const int distance = r * r + g * g + b * b;
        // The strict comparison keeps the earlier entry when two entries are equally near.
        if (distance < best) {
            best = distance;
            nearest = entry;
        }
    }
    return nearest;
}

}  // namespace

QRgb rgbOf(Colour16 colour) { return kPalette[static_cast<std::size_t>(colour)]; }

bool isSixteenColourPixel(QRgb pixel) {
    if (qAlpha(pixel) == 0) return true;
    for (QRgb entry : kPalette)
        if (pixel == entry) return true;
    return false;
}

QImage sixteenColourCanvas(int width, int height) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    return canvas;
}

QImage sixteenColourCanvas(int width, int height, Colour16 background) {
    QImage canvas(width, height, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(rgbOf(background));
    return canvas;
}

QImage reducedToSixteenColours(const QImage& picture) {
    // In the non-premultiplied format, qRed and the other channel reads give the straight colour
    // values, and the alpha threshold sees the true alpha.
    QImage reduced = picture.convertToFormat(QImage::Format_ARGB32);
    // A picture holds few colours: each is looked up once, the answer kept in a
    // small table by a hash of the colour.
    struct Known {
        QRgb pixel, nearest;
    };
    std::array<Known, 64> known{};
    // nearestOf(0) is 0, so each unfilled slot already gives the right answer for a fully
    // transparent black pixel.
    known.fill({0, nearestOf(0)});
    const int width = reduced.width(), height = reduced.height();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(reduced.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The 32-bit product wraps, and its top 6 bits pick one of the 64 slots. Two colours
            // that collide just replace each other, which costs one more lookup.
            Known& slot = known[(row[x] * 2654435761u) >> 26];
            if (slot.pixel != row[x]) slot = {row[x], nearestOf(row[x])};
            row[x] = slot.nearest;
        }
    }
    return reduced;
}

}  // namespace pendix::motifs
