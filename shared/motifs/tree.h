#pragma once
// A round tree: its trunk and a crown lit from the upper left, and the apples it
// may carry.
#include "shared/motifs/look.h"

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace pendix::motifs {

// Standing on `base`, `size` units high. On the board the crown shades `leaves`
// lighter and darker; in 16 colours it is lime where lit and `leaves` elsewhere.
void drawRoundTree(QPainter& p, QPointF base, double size, QColor leaves, Look look);
// Where fruit hangs on the crown of a tree of a tile (base (20, 35), size 32).
inline constexpr QPointF kFruitSpots[] = {{13, 12}, {25, 10}, {19, 18}, {28, 19}, {11, 21}};
// Apples there.
void drawApples(QPainter& p, Look look);

}  // namespace pendix::motifs
