/*
 * Fills an area with the ground colour, then scatters short light and dark blades drawn from a
 * PixelRandom seeded from `seed`, so a seed always gives the same pixels. The colours, and the
 * shadow brush used by drawShadow, come from one table per look.
 */
#include "shared/motifs/grass.h"

#include "shared/motifs/board_palette.h"
#include "shared/motifs/sixteen_colours.h"

namespace pendix::motifs {
namespace {

struct GrassColours {
    QColor ground, light, dark;
    QBrush shadow;
};

const GrassColours& coloursOf(Look look) {
    static const GrassColours board{kBoardGreen, QColor(14, 142, 12), QColor(0, 112, 0), QColor(0, 40, 0, 90)};
    // The shadow as every other pixel black: the dithered shade of 16-colour pictures.
    static const GrassColours sixteen{colourOf(Colour16::Green), colourOf(Colour16::Lime), colourOf(Colour16::Olive),
                                      QBrush(Qt::black, Qt::Dense4Pattern)};
    return look == Look::Board ? board : sixteen;
}

}  // namespace

void drawGrass(QPainter& p, const QRect& area, std::uint32_t seed, Look look) {
    const GrassColours& colours = coloursOf(look);
    p.fillRect(area, colours.ground);
    // A blade is two high and its top row is drawn modulo height minus 2, so the area needs a
    // height of at least 3 and a width of at least 1. Smaller areas keep only the ground.
    if (area.width() < 1 || area.height() < 3) return;
    PixelRandom rnd(seed + 1);
    // Blades averaging out to the ground colour.
    const int blades = area.width() * area.height() * 45 / (kTileSize * kTileSize);
    for (int k = 0; k < blades; ++k) {
        const int x = int(rnd.next() % unsigned(area.width()));
        // y runs from 0 to height minus 3, so the blade's rows y and y + 1 stay inside the area.
        const int y = int(rnd.next() % unsigned(area.height() - 2));
        const bool light = rnd.next() % 2;
        p.fillRect(QRect(area.left() + x, area.top() + y, 1, 2), light ? colours.light : colours.dark);
    }
}

QImage grassTile(std::uint32_t seed) {
    QImage img(kTileSize, kTileSize, QImage::Format_RGB32);
    QPainter p(&img);
    drawGrass(p, img.rect(), seed, Look::Board);
    return img;
}

void drawShadow(QPainter& p, QPointF centre, double rx, double ry, Look look) {
    p.setPen(Qt::NoPen);
    p.setBrush(coloursOf(look).shadow);
    p.drawEllipse(centre, rx, ry);
}

}  // namespace pendix::motifs
