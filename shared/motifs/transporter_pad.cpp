/*
 * Draws the pad at `at` in three layers: a radial glow filling a circle of radius 11, a thin ring
 * of radius 7, and four plus-shaped sparkles. The gradient is built on each call because it is
 * centred on the pad.
 */
#include "shared/motifs/transporter_pad.h"

#include "shared/motifs/sixteen_colours.h"

#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace pendix::motifs {
namespace {

constexpr double kGlowRadius = 11.0;

struct PadColours {
    QRadialGradient glow;
    QColor ring, sparkle;
};

// White at the middle through light blue to violet, fading out at the rim; in
// 16 colours the glow falls into rings.
PadColours coloursOf(QPointF at, Look look) {
    using enum Colour16;
    // The gradient's radius equals the glow circle's radius, so the circle drawn later spans stops
    // 0 to 1 exactly.
    QRadialGradient glow(at, kGlowRadius);
    if (look == Look::Board) {
        glow.setColorAt(0.0, QColor(255, 255, 255));
        glow.setColorAt(0.25, QColor(140, 235, 255));
        glow.setColorAt(0.6, QColor(120, 80, 255, 230));
        // Alpha 0 at stop 1 lets the board glow fade out at its rim.
        glow.setColorAt(1.0, QColor(90, 30, 200, 0));
        return {glow, QColor(200, 170, 255), QColor(230, 250, 255)};
    }
    glow.setColorAt(0.0, colourOf(White));
    glow.setColorAt(0.25, colourOf(Aqua));
    glow.setColorAt(0.6, colourOf(Blue));
    glow.setColorAt(0.9, colourOf(Purple));
    glow.setColorAt(1.0, colourOf(Navy));
    return {glow, colourOf(Fuchsia), colourOf(White)};
}

}  // namespace

void drawTransporterPad(QPainter& p, QPointF at, Look look) {
    const PadColours colours = coloursOf(at, look);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.glow);
    p.drawEllipse(at, kGlowRadius, kGlowRadius);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colours.ring, 1.2));
    p.drawEllipse(at, 7.0, 7.0);
    p.setPen(QPen(colours.sparkle, 1.0));
    for (int k = 0; k < 4; ++k) {
        // The angles 45, 135, 225 and 315 degrees put the sparkles on the diagonals, 4 units from
        // the centre. Each sparkle is two crossed strokes 2.4 long.
        const double a = std::numbers::pi / 4 + k * std::numbers::pi / 2;
        const QPointF s = at + QPointF(std::cos(a), std::sin(a)) * 4.0;
        p.drawLine(s - QPointF(1.2, 0), s + QPointF(1.2, 0));
        p.drawLine(s - QPointF(0, 1.2), s + QPointF(0, 1.2));
    }
}

}  // namespace pendix::motifs
