/*
 * Paints a grid of squares one at a time, choosing dark or light from the parity of column plus
 * row, in either look's colours.
 */
#include "shared/motifs/chequer.h"

#include "shared/motifs/sixteen_colours.h"

#include <QRectF>

namespace pendix::motifs {

void drawChequer(QPainter& p, QPointF topLeft, int columns, int rows, double cell, Look look) {
    const bool board = look == Look::Board;
    const QColor dark = board ? QColor(20, 20, 20) : colourOf(Colour16::Black);
    const QColor light = board ? QColor(Qt::white) : colourOf(Colour16::White);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j) {
            // An even i + j gives light, so (0, 0) is light and (1, 0) and (0, 1) are dark.
            p.setBrush((i + j) % 2 ? dark : light);
            p.drawRect(QRectF(topLeft.x() + i * cell, topLeft.y() + j * cell, cell, cell));
        }
}

}  // namespace pendix::motifs
