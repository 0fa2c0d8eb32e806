/*
 * Draws one frame of an animated tile. animationFrame starts from a grass tile seeded with 800
 * plus the kind. It then runs that kind's painter from kKinds with a phase t from 0 up to just
 * under 1. drawPond and drawShadow are shared helpers for the painters.
 */
#include "installer/art/animation_art.h"

#include "installer/art/animation_kinds.h"
#include "shared/motifs/grass.h"
#include "shared/tile_catalogue.h"

namespace pendix::installer {

namespace anim {
namespace {

// Each kind's drawing, in the order of the kinds 1..21.
constexpr std::array<KindPainter, 21> kKinds{
    windmill,      ferrisWheel, flag,     campfire,  fountain, lighthouse,   carousel,     // 1..7
    chimneySmoke,  turningSign, fishPond, birds,     seaWaves, trafficLight, windTurbine,  // 8..14
    pendulumClock, butterfly,   duckPond, rainCloud, sun,      bouncingBall, waterWheel,   // 15..21
};

}  // namespace

void drawPond(QPainter& p, const QRectF& box) {
    p.setPen(QPen(QColor(150, 120, 80), 2.0));
    QRadialGradient water(box.center(), box.width() / 2);
    water.setColorAt(0.0, QColor(90, 180, 240));
    water.setColorAt(1.0, QColor(30, 110, 200));
    p.setBrush(water);
    p.drawEllipse(box);
}

void drawShadow(QPainter& p, QPointF centre, double rx, double ry) {
    motifs::drawShadow(p, centre, rx, ry, motifs::Look::Board);
}

}  // namespace anim

QImage animationFrame(int kind, int frame) {
    QImage img = motifs::grassTile(std::uint32_t(800 + kind));
    const int count = animationFrameCount(kind);
    // A kind with no frames is returned as plain grass before the painter table is indexed.
    if (count == 0) return img;
    // Frames count from 1 and wrap at count: with count 4, frame 1 gives t 0 and frame 6 gives (5
    // % 4) / 4 = 0.25.
    const double t = double((frame - 1) % count) / count;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Kinds 1..21 map to table entries 0..20.
    anim::kKinds[std::size_t(kind - 1)](p, t);
    return img;
}

}  // namespace pendix::installer
