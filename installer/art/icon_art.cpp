#include "installer/art/icon_art.h"

#include "shared/motifs/board_palette.h"
#include "shared/motifs/car.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace pendix::installer {
namespace {

using namespace motifs;

constexpr int kFrames = 15;

}  // namespace

QImage iconFrame(int frame) {
    const double t = double((frame - 1) % kFrames) / kFrames;  // 0 <= t < 1, one loop
    QImage img(kIconSize, kIconSize, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // The road with its dashes sliding backwards, one dash period per loop; the car
    // bobs a little on its springs, its four spokes turn three quarters per loop.
    drawRoadFromTheSide(p, t * 8.0, Look::Board);
    drawCarFromTheSide(p, 0.6 * std::sin(2 * std::numbers::pi * t * 3), t * std::numbers::pi / 2 * 3, Look::Board);

    // Speed lines behind the car, fading in and out with the loop.
    const double fade = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * t);
    p.setPen(QPen(QColor(255, 255, 255, int(90 + 120 * fade)), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0.5, 12), QPointF(0.5 + 2.5 * fade + 1, 12));
    p.drawLine(QPointF(0.5, 19.5), QPointF(0.5 + 2.0 * fade + 1, 19.5));
    return img;
}

}  // namespace pendix::installer
