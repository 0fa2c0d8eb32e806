#include "shared/motifs/tree.h"

#include "shared/motifs/sixteen_colours.h"

#include <QRadialGradient>
#include <QRectF>

namespace pendix::motifs {

void drawRoundTree(QPainter& p, QPointF base, double size, QColor leaves, Look look) {
    const bool board = look == Look::Board;
    // In 16 colours the shade is the grass's own green: a black outline keeps the tree apart.
    p.setPen(board ? QPen(Qt::NoPen) : QPen(colourOf(Colour16::Black), 0));
    p.setBrush(board ? QColor(110, 70, 30) : colourOf(Colour16::Maroon));
    p.drawRect(QRectF(base.x() - size * 0.08, base.y() - size * 0.45, size * 0.16, size * 0.45));
    QRadialGradient crown(base + QPointF(-size * 0.12, -size * 0.78), size * 0.5);
    if (board) {
        crown.setColorAt(0, leaves.lighter(140));
        crown.setColorAt(1, leaves.darker(130));
    } else {
        // Few shades: the lime of the light ends nearer its middle.
        crown.setColorAt(0, colourOf(Colour16::Lime));
        crown.setColorAt(0.7, leaves);
    }
    p.setBrush(crown);
    p.drawEllipse(base + QPointF(0, -size * 0.68), size * 0.38, size * 0.36);
}

void drawApples(QPainter& p, Look look) {
    const bool board = look == Look::Board;
    const QColor apple = board ? QColor(220, 20, 30) : colourOf(Colour16::Red);
    const QColor shine = board ? QColor(255, 170, 170) : colourOf(Colour16::White);
    p.setPen(Qt::NoPen);
    for (const QPointF& s : kFruitSpots) {
        p.setBrush(apple);
        p.drawEllipse(s, 2.4, 2.4);
        p.setBrush(shine);
        p.drawEllipse(s + QPointF(-0.8, -0.8), 0.7, 0.7);
    }
}

}  // namespace pendix::motifs
