#include "help/pictures/window_pictures.h"

#include "platform/start_phases.h"
#include "shared/motifs/board_palette.h"
#include "shared/motifs/car.h"
#include "shared/motifs/chequer.h"
#include "shared/motifs/grass.h"
#include "shared/motifs/sixteen_colours.h"
#include "shared/motifs/street.h"
#include "shared/motifs/transporter_pad.h"
#include "shared/motifs/tree.h"
#include "shared/tile_catalogue.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

namespace pendix::hilfe {
namespace {

using namespace motifs;
using enum Colour16;

constexpr Look kLook = Look::SixteenColours;

// A corner picture is one tile of street, the heading a row of tiles.
constexpr double kCornerScale = double(kCornerSize) / kTileSize;
constexpr double kHeadingScale = double(kHeadingHeight) / kTileSize;
// The car a little larger than on the board, so that it reads in a picture.
constexpr double kCornerCarScale = 1.6, kHeadingCarScale = 1.1;

platform::Picture named(const char* name, const QImage& painted) {
    return platform::drawnPicture(QString::fromLatin1(name), QPixmap::fromImage(reducedToSixteenColours(painted)));
}

// Single pixels in one colour, one string per row: '#' sets a pixel.
void drawPixels(QPainter& p, int left, int top, Colour16 colour, std::initializer_list<std::string_view> rows) {
    int y = top;
    for (std::string_view row : rows) {
        for (std::size_t i = 0; i < row.size(); ++i)
            if (row[i] == '#') p.fillRect(left + static_cast<int>(i), y, 1, 1, colourOf(colour));
        ++y;
    }
}

// A tiny flower in the free grass: petals around a yellow heart.
struct Flower {
    int x, y;
    Colour16 petal;
};

void drawFlower(QPainter& p, const Flower& flower) {
    drawPixels(p, flower.x - 1, flower.y - 1, flower.petal, {".#.", "#.#", ".#."});
    drawPixels(p, flower.x, flower.y, Yellow, {"#"});
}

// Grass, the street of one tile curving around a corner of the picture, a few
// flowers in the free grass, and the motif on top, drawn in tile units.
QImage cornerScene(unsigned arms, std::uint32_t seed, std::initializer_list<Flower> flowers,
                   const std::function<void(QPainter&)>& motif) {
    QImage canvas = sixteenColourCanvas(kCornerSize, kCornerSize);
    QPainter p(&canvas);
    drawGrass(p, canvas.rect(), seed, kLook);
    for (const Flower& flower : flowers) drawFlower(p, flower);
    p.scale(kCornerScale, kCornerScale);
    drawStreet(p, arms, kLook);
    motif(p);
    return canvas;
}

QImage carOnCurve() {
    constexpr unsigned kArms = ArmDown | ArmRight;
    return cornerScene(kArms, 1, {{12, 14, White}, {22, 8, Red}, {8, 27, Fuchsia}}, [](QPainter& p) {
        p.translate(roadCentre(kArms));
        // From the right arm into the bottom arm: heading down and to the left.
        p.rotate(225);
        p.scale(kCornerCarScale / kCornerScale, kCornerCarScale / kCornerScale);
        drawCar(p, kLook);
    });
}

QImage transporter() {
    constexpr unsigned kArms = ArmDown | ArmLeft;
    return cornerScene(kArms, 2, {{70, 12, Yellow}, {60, 7, White}, {74, 25, Red}},
                       [](QPainter& p) { drawTransporterPad(p, roadCentre(kArms), kLook); });
}

QImage tree() {
    return cornerScene(ArmUp | ArmRight, 3, {{45, 75, Yellow}, {70, 72, White}}, [](QPainter& p) {
        // The apple tree of a tile, a little smaller, in the grass at the lower left.
        p.translate(-3.5, 17);
        p.scale(0.6, 0.6);
        drawShadow(p, QPointF(20, 34.5), 11, 3, kLook);
        drawRoundTree(p, QPointF(20, 35), 32, colourOf(Green), kLook);
        drawApples(p, kLook);
    });
}

// A chequered flag on its pole, the pole's foot at (x, y).
void drawFlag(QPainter& p, int x, int y) {
    constexpr int kPole = 30;
    p.fillRect(x, y - kPole, 2, kPole, colourOf(Silver));
    p.fillRect(x + 1, y - kPole, 1, kPole, colourOf(Grey));
    drawPixels(p, x - 1, y - kPole - 2, Yellow, {".##.", "####", ".##."});
    const int left = x + 2, top = y - kPole + 1;
    drawChequer(p, QPointF(left, top), 4, 3, 4, kLook);
    p.setPen(colourOf(Black));
    p.setBrush(Qt::NoBrush);
    p.drawRect(left, top, 15, 11);
    p.fillRect(x - 2, y - 1, 6, 2, colourOf(Black));
}

QImage endMarker() {
    constexpr unsigned kArms = ArmUp | ArmLeft;
    QImage canvas = cornerScene(kArms, 4, {}, [](QPainter& p) { drawFinishBand(p, kArms, kLook); });
    QPainter p(&canvas);
    drawFlag(p, 60, 76);
    return canvas;
}

// One tile of the heading's straight street, with the end's band or without.
QImage headingTile(bool end) {
    constexpr unsigned kArms = ArmLeft | ArmRight;
    QImage tile = sixteenColourCanvas(kHeadingHeight, kHeadingHeight);
    QPainter p(&tile);
    p.scale(kHeadingScale, kHeadingScale);
    drawStreet(p, kArms, kLook);
    if (end) drawFinishBand(p, kArms, kLook);
    return tile;
}

}  // namespace

platform::Picture windowIcon() {
    const platform::PictureTiming timing;  // counted in the start log, when it is on
    QImage canvas = sixteenColourCanvas(kIconSize, kIconSize);
    QPainter p(&canvas);
    drawRoadFromTheSide(p, 0, kLook);
    // The car a little smaller, to the left, under the speech bubble.
    p.save();
    p.translate(0, 5.3);
    p.scale(0.8, 0.8);
    drawCarFromTheSide(p, 0, 0, kLook);
    p.restore();

    // The question, in a speech bubble above the car.
    QPainterPath bubble;
    bubble.addEllipse(QPointF(24.5, 6), 7.5, 6);
    QPainterPath tail;
    tail.moveTo(19, 10);
    tail.lineTo(23, 10);
    tail.lineTo(20, 14);
    tail.closeSubpath();
    p.setPen(colourOf(Black));
    p.setBrush(colourOf(White));
    p.drawPath(bubble.united(tail));
    drawPixels(p, 22, 2, Blue, {".###.", "##.##", "...##", "..##.", "..#..", ".....", "..#.."});
    return named("frmHaupt.Icon", canvas);
}

platform::Picture cornerPicture(int corner) {
    const platform::PictureTiming timing;  // counted in the start log, when it is on
    switch (corner) {
    case 1: return named("frmHaupt.Picture1", carOnCurve());
    case 2: return named("frmHaupt.Picture2", transporter());
    case 3: return named("frmHaupt.Picture3", tree());
    case 4: return named("frmHaupt.Picture4", endMarker());
    default: return {};
    }
}

platform::Picture headingPicture() {
    const platform::PictureTiming timing;  // counted in the start log, when it is on
    QImage canvas = sixteenColourCanvas(kHeadingWidth, kHeadingHeight);
    QPainter p(&canvas);
    drawGrass(p, canvas.rect(), 5, kLook);
    // The street tile by tile, as the board lays it; the end lies in the seventh.
    constexpr int kEndTile = 6;
    const QImage street = headingTile(false), end = headingTile(true);
    for (int tile = 0; tile * kHeadingHeight < kHeadingWidth; ++tile)
        p.drawImage(tile * kHeadingHeight, 0, tile == kEndTile ? end : street);
    // Speed lines behind the car.
    for (int y : {10, 15, 20}) p.fillRect(18, y, 7, 1, colourOf(White));
    p.save();
    p.translate(42, kHeadingHeight / 2.0);
    p.rotate(90);
    p.scale(kHeadingCarScale, kHeadingCarScale);
    drawCar(p, kLook);
    p.restore();
    for (int x = 8; x < kHeadingWidth - 8; x += 23) {
        drawFlower(p, {x, 2, x % 2 == 0 ? Yellow : White});
        drawFlower(p, {x + 11, 27, x % 2 == 0 ? Red : Yellow});
    }
    p.setPen(colourOf(Black));
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, kHeadingWidth - 1, kHeadingHeight - 1);
    return named("frmHaupt.Command", canvas);
}

}  // namespace pendix::hilfe
