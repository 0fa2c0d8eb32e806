/*
 * Paints the opaque board tiles for streets, blocked streets, transporter tiles and end markers,
 * each on a fresh green square from blankTile. streetTile splits a tile code into its variant
 * (code % 100) and family, draws the street's arms, and then adds the extras. A code with a
 * blocked shape gets a boom on each junction arm its open street lacks. Any other blocked tile
 * gets booms near the tile edges and a no-entry sign. A transporter gets its pad. endMarkerTile
 * draws a plain street with a finish band over it.
 */
#include "installer/art/street_art.h"

#include "shared/motifs/board_palette.h"
#include "shared/motifs/street.h"
#include "shared/motifs/transporter_pad.h"
#include "shared/tile_catalogue.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace pendix::installer {
namespace {

using namespace motifs;

constexpr double kMid = kTileMiddle;

constexpr unsigned kAllArms = ArmUp | ArmDown | ArmLeft | ArmRight;

// A red and white striped boom across one arm, at distance `at` from the centre.
void drawBarrier(QPainter& p, unsigned arm, double at) {
    // The boom is drawn in a local frame: translated to the point `at` along the arm, then rotated
    // so that x runs across the road (`across` is the arm direction turned by a quarter). `half`
    // reaches one unit past the kerb on each side, so the boom and its posts stand beside the
    // road.
    const QPointF d = armDirection(arm);
    const QPointF across(-d.y(), d.x());
    const QPointF mid = QPointF(kMid, kMid) + d * at;
    const double half = kRoadHalfWidth + kKerbWidth + 1.0;
    const double thick = 5.0;
    p.save();
    p.translate(mid);
    p.rotate(std::atan2(across.y(), across.x()) * 180.0 / std::numbers::pi);
    const QRectF bar(-half, -thick / 2, 2 * half, thick);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(bar);
    // The stripes start one `thick` before -half and end past half, and they slant, so the clip
    // trims them to the bar's edges. Clipping is switched off again before the outline and the
    // posts are drawn.
    p.setClipRect(bar);
    p.setBrush(kBarrierRed);
    // Stripes repeat every 7 units and are 3.5 wide, giving equal red and white bands. Each one
    // leans by `thick`: with thick 5, a stripe at x covers x..x+3.5 on one edge and x+5..x+8.5 on
    // the other.
    for (double x = -half - thick; x < half + thick; x += 7.0) {
        QPolygonF stripe;
        stripe << QPointF(x, thick / 2) << QPointF(x + 3.5, thick / 2) << QPointF(x + 3.5 + thick, -thick / 2)
               << QPointF(x + thick, -thick / 2);
        p.drawPolygon(stripe);
    }
    p.setClipping(false);
    p.setPen(QPen(QColor(90, 10, 10), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
    // Posts at both ends.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(-half, 0), 1.8, 1.8);
    p.drawEllipse(QPointF(half, 0), 1.8, 1.8);
    p.restore();
}

void drawNoEntrySign(QPainter& p, QPointF at) {
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(kBarrierRed);
    p.drawEllipse(at, 8.5, 8.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(at.x() - 5.5, at.y() - 1.6, 11.0, 3.2), 0.8, 0.8);
}

// The whole shape of a blocked shape's junction, barred arms included.
unsigned junctionArms(int code) {
    // Only the start of the blocked shape's suffix chooses the full arm set. "b" gives all four
    // arms, and the other prefixes each map to one fixed street whose arms are taken.
    const std::string_view suffix = blockedShapeSuffix(code % 100);
    if (suffix.starts_with("b")) return kAllArms;
    if (suffix.starts_with("sl")) return streetArms(108);
    if (suffix.starts_with("sr")) return streetArms(107);
    if (suffix.starts_with("wl")) return streetArms(110);
    return streetArms(109);
}

// Format_RGB32 has no alpha, so every tile is opaque green under the drawing, unlike the
// transparent icon frames.
QImage blankTile() {
    QImage img(kTileSize, kTileSize, QImage::Format_RGB32);
    img.fill(kBoardGreen);
    return img;
}

}  // namespace

QImage streetTile(int code) {
    QImage img = blankTile();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const int variant = code % 100;
    const Family family = familyOf(code);
    const bool shaped = hasBlockedShape(code);
    const unsigned arms = shaped ? junctionArms(code) : streetArms(streetOfShape(variant));
    drawStreet(p, arms, Look::Board);
    if (shaped) {
        // Booms sit just beyond the crossing, kRoadHalfWidth + 5 from the centre, on each arm the
        // junction has but the open street does not.
        const unsigned open = streetArms(openArmStreet(code));
        for (unsigned arm : {ArmUp, ArmDown, ArmLeft, ArmRight})
            if ((arms & arm) && !(open & arm)) drawBarrier(p, arm, kRoadHalfWidth + 5.0);
    } else if (family == Family::Blocked) {
        for (unsigned arm : {ArmUp, ArmDown, ArmLeft, ArmRight})
            if (arms & arm) {
                // isCurve looks at the whole arm set, not at this arm, so a curved blocked tile
                // gets no boom at all but still gets the sign.
                if (isCurve(arms)) continue;
                // kMid - 5 places each boom five units in from the tile edge on its arm.
                drawBarrier(p, arm, kMid - 5.0);
            }
        drawNoEntrySign(p, roadCentre(arms));
    }
    // Drawn last, so the pad lies over the road and any barrier.
    if (family == Family::Transporter) drawTransporterPad(p, roadCentre(arms), Look::Board);
    return img;
}

QImage endMarkerTile(int street) {
    QImage img = blankTile();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const unsigned arms = streetArms(street);
    drawStreet(p, arms, Look::Board);
    drawFinishBand(p, arms, Look::Board);
    return img;
}

}  // namespace pendix::installer
