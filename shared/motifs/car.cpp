/*
 * Paints the car motifs: a car seen from above, centred on the origin with its front toward
 * negative y, and a car and road seen from the side in a box 32 units wide. Each motif has two
 * looks: Board uses gradients and colours of its own, the other takes only colours from the
 * sixteen-colour table through colourOf. The colour sets are gathered per look in CarColours and
 * SideColours, so the drawing code is the same for both. Motion comes from the caller:
 * drawCarFromTheSide takes a vertical bob and a wheel angle, drawRoadFromTheSide a dash shift.
 */
#include "shared/motifs/car.h"

#include "shared/motifs/board_palette.h"
#include "shared/motifs/sixteen_colours.h"

#include <QLinearGradient>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace pendix::motifs {
namespace {

using enum Colour16;

// Fields are filled by brace initialization, so their order must match the lists in fromAbove.
struct CarColours {
    QColor tyres;
    QBrush paint;
    QColor outline;
    QBrush windscreen;
    QColor rearWindow, roof, headlights, tailLights;
};

CarColours fromAbove(Look look) {
    if (look == Look::Board) {
        // The gradient spans the body's width from -5.5 to 5.5, brightest just left of centre at
        // 0.45.
        QLinearGradient paint(-5.5, 0, 5.5, 0);
        paint.setColorAt(0.0, QColor(170, 18, 24));
        paint.setColorAt(0.45, QColor(236, 52, 48));
        paint.setColorAt(1.0, QColor(160, 16, 22));
        // Runs over y -6 to -2 and so covers the windscreen from its front edge at -5.6 to its
        // back at -2.2, light at the front.
        QLinearGradient glass(0, -6, 0, -2);
        glass.setColorAt(0.0, QColor(170, 220, 255));
        glass.setColorAt(1.0, QColor(40, 80, 130));
        return {QColor(20, 20, 20),    paint,
                QColor(90, 8, 12),     glass,
                QColor(40, 70, 110),   QColor(205, 40, 40),
                QColor(255, 250, 190), QColor(120, 0, 0)};
    }
    // The windscreen lit at its top.
    QLinearGradient glass(0, -6, 0, -2);
    glass.setColorAt(0.0, colourOf(Aqua));
    glass.setColorAt(1.0, colourOf(Teal));
    // Values follow the field order of CarColours: tyres, paint, outline, windscreen, rear window,
    // roof, headlights, tail lights.
    return {colourOf(Black), colourOf(Red), colourOf(Maroon), glass,
            colourOf(Navy),  colourOf(Red), colourOf(Yellow), colourOf(Maroon)};
}

struct SideColours {
    QBrush paint;
    QColor outline, windows, headlight, tailLight, tyre, hub, spokes, road, dashes;
};

SideColours fromTheSide(Look look) {
    if (look == Look::Board) {
        // Spans y 7 to 22, from just above the roof at 7.5 down to the sill at 22, lighter at the
        // top.
        QLinearGradient paint(0, 7, 0, 22);
        paint.setColorAt(0.0, QColor(250, 90, 80));
        paint.setColorAt(1.0, QColor(170, 16, 22));
        return {paint,
                QColor(90, 8, 12),
                QColor(170, 220, 255),
                QColor(255, 245, 170),
                QColor(120, 0, 0),
                QColor(25, 25, 25),
                QColor(190, 190, 195),
                QColor(70, 70, 75),
                kAsphalt,
                kLaneMark};
    }
    // Values follow the field order of SideColours; the road and the tyre hub's spokes share Grey
    // here.
    return {colourOf(Red),   colourOf(Maroon), colourOf(Aqua), colourOf(Yellow), colourOf(Maroon),
            colourOf(Black), colourOf(Silver), colourOf(Grey), colourOf(Grey),   colourOf(White)};
}

// Draws a tyre of radius 4.2 with a hub of 2.3 and four spokes a quarter turn apart, rotated by
// turn radians; the pen is left set for spokes.
void drawWheel(QPainter& p, QPointF at, double turn, const SideColours& colours) {
    p.setPen(Qt::NoPen);
    p.setBrush(colours.tyre);
    p.drawEllipse(at, 4.2, 4.2);
    p.setBrush(colours.hub);
    p.drawEllipse(at, 2.3, 2.3);
    p.setPen(QPen(colours.spokes, 0.9));
    for (int k = 0; k < 4; ++k) {
        // A turn of 0 gives spokes at 0, π/2, π and 3π/2 radians.
        const double a = turn + k * std::numbers::pi / 2;
        p.drawLine(at, at + QPointF(std::cos(a), std::sin(a)) * 2.3);
    }
}

}  // namespace

void drawCar(QPainter& p, Look look) {
    const CarColours colours = fromAbove(look);
    // Wheels first, so the body covers their inner halves.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.tyres);
    for (double sx : {-1.0, 1.0})
        for (double y : {-5.8, 4.6}) p.drawRoundedRect(QRectF(sx * 5.9 - 1.1, y, 2.2, 4.0), 0.8, 0.8);

    p.setPen(QPen(colours.outline, 0.8));
    p.setBrush(colours.paint);
    QPainterPath body;
    // The body spans y -9.8 to 9.6 with corner radius 3.4.
    body.addRoundedRect(QRectF(-5.5, -9.8, 11.0, 19.4), 3.4, 3.4);
    p.drawPath(body);

    // Windscreen (front) and rear window, the roof between them.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.windscreen);
    QPolygonF screen;
    screen << QPointF(-4.3, -2.2) << QPointF(4.3, -2.2) << QPointF(3.5, -5.6) << QPointF(-3.5, -5.6);
    p.drawPolygon(screen);
    p.setBrush(colours.rearWindow);
    QPolygonF rear;
    rear << QPointF(-3.8, 4.6) << QPointF(3.8, 4.6) << QPointF(3.2, 6.8) << QPointF(-3.2, 6.8);
    p.drawPolygon(rear);
    p.setBrush(colours.roof);
    // The roof spans y -2.0 to 4.4, between the windscreen ending at -2.2 and the rear window
    // starting at 4.6, so thin strips of paint show on both sides.
    p.drawRoundedRect(QRectF(-3.9, -2.0, 7.8, 6.4), 1.2, 1.2);

    // Headlights at the front, tail lights at the back.
    p.setBrush(colours.headlights);
    // Close behind the front edge at y -9.8.
    p.drawEllipse(QPointF(-3.4, -9.0), 1.3, 0.9);
    p.drawEllipse(QPointF(3.4, -9.0), 1.3, 0.9);
    p.setBrush(colours.tailLights);
    // The tail lights span y 8.6 to 9.5, just inside the back edge at 9.6.
    p.drawRect(QRectF(-4.4, 8.6, 2.2, 0.9));
    p.drawRect(QRectF(2.2, 8.6, 2.2, 0.9));
}

void drawRoadFromTheSide(QPainter& p, double dashShift, Look look) {
    const SideColours colours = fromTheSide(look);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.road);
    p.drawRoundedRect(QRectF(0, 25, 32, 6), 2, 2);
    p.setBrush(colours.dashes);
    // The start reduces to -dashShift: a shift of 0 puts dashes at 0, 8, 16, 24 and 32, a shift of
    // 3 at -3, 5, 13, 21 and 29, so shifts from 0 to 8 move them one full period.
    for (double x = -8.0 - dashShift + 8.0; x < 34.0; x += 8.0) p.drawRect(QRectF(x, 27.5, 4.0, 1.2));
}

void drawCarFromTheSide(QPainter& p, double bob, double wheelTurn, Look look) {
    const SideColours colours = fromTheSide(look);
    p.save();
    // Saved and translated so that only the body, windows and lights bob; restore undoes it before
    // the wheels are drawn.
    p.translate(0, bob);
    QPainterPath body;
    // The outline runs from the rear sill at (2, 22) up over the roof at y 7.5 to the front at
    // (30.5, 22); closing the subpath draws the sill.
    body.moveTo(2, 22);
    body.lineTo(2, 17);
    body.quadTo(2, 14.5, 5, 14);
    body.lineTo(9, 13.5);
    body.lineTo(13, 8.5);
    body.quadTo(14, 7.5, 16, 7.5);
    body.lineTo(22, 7.5);
    body.quadTo(23.5, 7.5, 24.5, 9);
    body.lineTo(27.5, 13.5);
    body.quadTo(30.5, 14.2, 30.5, 17);
    body.lineTo(30.5, 22);
    body.closeSubpath();
    p.setPen(QPen(colours.outline, 0.9));
    p.setBrush(colours.paint);
    p.drawPath(body);

    // Windows, headlight and tail light.
    p.setPen(Qt::NoPen);
    p.setBrush(colours.windows);
    QPolygonF front;
    front << QPointF(19.5, 9) << QPointF(22, 9) << QPointF(25.5, 13.5) << QPointF(19.5, 13.5);
    p.drawPolygon(front);
    QPolygonF back;
    // The rear window slants from 13.8 at the top to 10.8 at the bottom, following the rear pillar
    // from (13, 8.5) to (9, 13.5).
    back << QPointF(13.8, 9) << QPointF(18.3, 9) << QPointF(18.3, 13.5) << QPointF(10.8, 13.5);
    p.drawPolygon(back);
    p.setBrush(colours.headlight);
    p.drawEllipse(QPointF(29.4, 16.5), 1.1, 1.3);
    p.setBrush(colours.tailLight);
    p.drawRect(QRectF(2, 16, 1.3, 2.2));
    p.restore();

    // The wheels stay on the road while the body bobs.
    drawWheel(p, QPointF(8.5, 22.5), wheelTurn, colours);
    drawWheel(p, QPointF(24.5, 22.5), wheelTurn, colours);
}

}  // namespace pendix::motifs
