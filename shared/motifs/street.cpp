#include "shared/motifs/street.h"

#include "shared/motifs/chequer.h"
#include "shared/motifs/sixteen_colours.h"
#include "shared/tile_catalogue.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pendix::motifs {
namespace {

constexpr double kMid = kTileMiddle;
constexpr double kOut = 6.0;  // paths reach past the cell edge so the kerb ends there cleanly

struct StreetColours {
    QColor kerb, asphalt, laneMark;
};

const StreetColours& coloursOf(Look look) {
    static const StreetColours board{kKerb, kAsphalt, kLaneMark};
    static const StreetColours sixteen{colourOf(Colour16::Silver), colourOf(Colour16::Grey), colourOf(Colour16::White)};
    return look == Look::Board ? board : sixteen;
}

// A curve is a quarter ring around the cell corner between its two arms.
struct Curve {
    QPointF corner;
    QPointF toFirst;   // from the corner to the first arm's edge midpoint, unit length
    QPointF toSecond;  // to the second arm's edge midpoint
};

Curve curveOf(unsigned arms) {
    const bool up = arms & ArmUp;
    const bool right = arms & ArmRight;
    const QPointF corner(right ? kTileSize : 0, up ? 0 : kTileSize);
    const QPointF toVertical(right ? -1 : 1, 0);  // towards the top or bottom edge midpoint
    const QPointF toHorizontal(0, up ? 1 : -1);   // towards the left or right edge midpoint
    return {corner, toVertical, toHorizontal};
}

QPointF onCurve(const Curve& c, double radius, double angle) {
    return c.corner + radius * (std::cos(angle) * c.toFirst + std::sin(angle) * c.toSecond);
}

QPainterPath armRect(unsigned arm, double half) {
    QPainterPath p;
    switch (arm) {
    case ArmUp: p.addRect(QRectF(kMid - half, -kOut, 2 * half, kMid + kOut)); break;
    case ArmDown: p.addRect(QRectF(kMid - half, kMid, 2 * half, kMid + kOut)); break;
    case ArmLeft: p.addRect(QRectF(-kOut, kMid - half, kMid + kOut, 2 * half)); break;
    default: p.addRect(QRectF(kMid, kMid - half, kMid + kOut, 2 * half)); break;
    }
    return p;
}

// The road surface of a set of arms, half being half its width.
QPainterPath roadPath(unsigned arms, double half) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    if (isCurve(arms)) {
        const Curve c = curveOf(arms);
        QPainterPath ring;
        ring.addEllipse(c.corner, kMid + half, kMid + half);
        QPainterPath hole;
        hole.addEllipse(c.corner, kMid - half, kMid - half);
        QPainterPath cell;
        cell.addRect(QRectF(0, 0, kTileSize, kTileSize));
        path = ring.subtracted(hole).intersected(cell);
        // Short straight pieces beyond the edges keep the kerb from closing at the edge.
        for (unsigned arm : {ArmUp, ArmDown, ArmLeft, ArmRight}) {
            if (!(arms & arm)) continue;
            QPainterPath stub;
            const QPointF d = armDirection(arm);
            const QPointF edge = QPointF(kMid, kMid) + kMid * d;
            const QPointF a = edge + QPointF(-d.y(), d.x()) * half;
            const QPointF b = edge - QPointF(-d.y(), d.x()) * half;
            stub.moveTo(a - d * 0.5);
            stub.lineTo(a + d * kOut);
            stub.lineTo(b + d * kOut);
            stub.lineTo(b - d * 0.5);
            stub.closeSubpath();
            path = path.united(stub);
        }
        return path;
    }
    QPainterPath centre;
    centre.addRoundedRect(QRectF(kMid - half, kMid - half, 2 * half, 2 * half), 1.5, 1.5);
    path = centre;
    for (unsigned arm : {ArmUp, ArmDown, ArmLeft, ArmRight})
        if (arms & arm) path = path.united(armRect(arm, half));
    return path;
}

// Dashes along a lane mark: 4 on, 4 off, the first starting 2 from the cell
// edge, so that neighbouring tiles continue the rhythm.
void drawLaneMarks(QPainter& p, unsigned arms, const QColor& mark) {
    p.setPen(QPen(mark, 2.0, Qt::SolidLine, Qt::FlatCap));
    if (isCurve(arms)) {
        const Curve c = curveOf(arms);
        const double length = kMid * std::numbers::pi / 2;
        const double unit = (length - 4.0) / 7.0;  // four dashes, three gaps
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) {
            const double s0 = 2.0 + 2 * k * unit;
            QPainterPath dash;
            for (int i = 0; i <= 8; ++i) {
                const double s = s0 + unit * i / 8.0;
                const QPointF pt = onCurve(c, kMid, s / kMid);
                i == 0 ? dash.moveTo(pt) : dash.lineTo(pt);
            }
            p.drawPath(dash);
        }
        return;
    }
    const bool straight = isStraight(arms);
    for (unsigned arm : {ArmUp, ArmDown, ArmLeft, ArmRight}) {
        if (!(arms & arm)) continue;
        const QPointF d = armDirection(arm);
        const QPointF edge = QPointF(kMid, kMid) + kMid * d;
        // A straight street carries its marks through the middle; a junction keeps its box clear.
        const double reach = straight ? kMid : kMid - kRoadHalfWidth - 1.0;
        for (double s = 2.0; s + 4.0 <= reach + 2.0; s += 8.0)
            p.drawLine(edge - d * s, edge - d * std::min(s + 4.0, reach + 2.0));
    }
}

}  // namespace

bool isCurve(unsigned arms) {
    return arms == (ArmUp | ArmRight) || arms == (ArmUp | ArmLeft) || arms == (ArmDown | ArmRight) ||
           arms == (ArmDown | ArmLeft);
}

bool isStraight(unsigned arms) { return arms == (ArmUp | ArmDown) || arms == (ArmLeft | ArmRight); }

QPointF armDirection(unsigned arm) {
    switch (arm) {
    case ArmUp: return {0, -1};
    case ArmDown: return {0, 1};
    case ArmLeft: return {-1, 0};
    default: return {1, 0};
    }
}

QPointF roadCentre(unsigned arms) {
    if (!isCurve(arms)) return {kMid, kMid};
    return onCurve(curveOf(arms), kMid, std::numbers::pi / 4);
}

double roadAngleDegrees(unsigned arms) {
    if (arms == (ArmLeft | ArmRight)) return 0;
    if (arms == (ArmUp | ArmDown)) return 90;
    if (isCurve(arms)) {
        const Curve c = curveOf(arms);
        const QPointF radial = roadCentre(arms) - c.corner;
        return std::atan2(radial.y(), radial.x()) * 180.0 / std::numbers::pi + 90.0;
    }
    return 0;
}

void drawStreet(QPainter& p, unsigned arms, Look look) {
    const StreetColours& colours = coloursOf(look);
    p.setPen(Qt::NoPen);
    p.setBrush(colours.kerb);
    p.drawPath(roadPath(arms, kRoadHalfWidth + kKerbWidth));
    p.setBrush(colours.asphalt);
    p.drawPath(roadPath(arms, kRoadHalfWidth));
    drawLaneMarks(p, arms, colours.laneMark);
}

void drawFinishBand(QPainter& p, unsigned arms, Look look) {
    constexpr double cell = 4.0;
    if (!isStraight(arms) && !isCurve(arms)) {
        drawChequer(p, QPointF(kMid - 10, kMid - 10), 5, 5, cell, look);
        return;
    }
    p.save();
    p.translate(roadCentre(arms));
    p.rotate(roadAngleDegrees(arms) + 90.0);  // across the road
    drawChequer(p, QPointF(-10, -cell), 5, 2, cell, look);
    p.restore();
}

}  // namespace pendix::motifs
