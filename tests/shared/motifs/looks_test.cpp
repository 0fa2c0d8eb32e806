// Each motif is one set of shapes: drawn in the board's look and in the look of
// 16-colour images it covers the same pixels, but for the rim that antialiasing
// touches and the gaps of a dithered shade.
#include "shared/motifs/car.h"
#include "shared/motifs/chequer.h"
#include "shared/motifs/grass.h"
#include "shared/motifs/sixteen_colours.h"
#include "shared/motifs/street.h"
#include "shared/motifs/transporter_pad.h"
#include "shared/motifs/tree.h"
#include "shared/tile_catalogue.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace pendix;
using namespace pendix::motifs;

struct Motif {
    const char* name;
    std::function<void(QPainter&, Look)> draw;
};

const Motif kMotifs[] = {
    {"curve", [](QPainter& p, Look look) { drawStreet(p, ArmDown | ArmRight, look); }},
    {"straight", [](QPainter& p, Look look) { drawStreet(p, ArmUp | ArmDown, look); }},
    {"T junction", [](QPainter& p, Look look) { drawStreet(p, ArmUp | ArmLeft | ArmRight, look); }},
    {"end on a curve",
     [](QPainter& p, Look look) {
         drawStreet(p, ArmUp | ArmLeft, look);
         drawFinishBand(p, ArmUp | ArmLeft, look);
     }},
    {"end on a crossing",
     [](QPainter& p, Look look) {
         drawStreet(p, ArmUp | ArmDown | ArmLeft | ArmRight, look);
         drawFinishBand(p, ArmUp | ArmDown | ArmLeft | ArmRight, look);
     }},
    {"transporter pad", [](QPainter& p, Look look) { drawTransporterPad(p, QPointF(20, 20), look); }},
    {"car",
     [](QPainter& p, Look look) {
         p.translate(20, 20);
         p.rotate(45);
         drawCar(p, look);
     }},
    {"car from the side",
     [](QPainter& p, Look look) {
         drawRoadFromTheSide(p, 3, look);
         drawCarFromTheSide(p, 0.5, 0.3, look);
     }},
    {"apple tree",
     [](QPainter& p, Look look) {
         drawShadow(p, QPointF(20, 34.5), 11, 3, look);
         drawRoundTree(p, QPointF(20, 35), 32, QColor(40, 150, 40), look);
         drawApples(p, look);
     }},
    {"chequer", [](QPainter& p, Look look) { drawChequer(p, QPointF(3, 5), 5, 3, 4, look); }},
};

// A motif drawn at twice the size of a tile (two pixels to a unit), as each look
// is painted.
QImage drawn(const Motif& motif, Look look) {
    QImage canvas(2 * kTileSize, 2 * kTileSize, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing, look == Look::Board);
    p.scale(2, 2);
    motif.draw(p, look);
    p.end();
    return look == Look::Board ? canvas : reducedToSixteenColours(canvas);
}

bool touched(const QImage& image, int x, int y) { return image.valid(x, y) && qAlpha(image.pixel(x, y)) > 0; }

// The pixels `a` touches with none that `b` touches within one unit.
int strays(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            if (!touched(a, x, y)) continue;
            bool near = false;
            for (int dy = -2; dy <= 2 && !near; ++dy)
                for (int dx = -2; dx <= 2 && !near; ++dx) near = touched(b, x + dx, y + dy);
            count += !near;
        }
    return count;
}

TEST(MotifLooks, BothLooksCoverTheSamePixels) {
    for (const Motif& motif : kMotifs) {
        SCOPED_TRACE(motif.name);
        const QImage board = drawn(motif, Look::Board);
        const QImage sixteen = drawn(motif, Look::SixteenColours);
        int covered = 0;
        for (int y = 0; y < sixteen.height(); ++y)
            for (int x = 0; x < sixteen.width(); ++x) covered += touched(sixteen, x, y);
        EXPECT_GT(covered, 150) << "the motif draws something";
        EXPECT_EQ(strays(board, sixteen), 0) << "drawn only on the board";
        EXPECT_EQ(strays(sixteen, board), 0) << "drawn only in 16 colours";
    }
}

}  // namespace
