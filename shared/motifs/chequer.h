#pragma once
// The chequer of the end: dark and white squares, the first one white.
#include "shared/motifs/look.h"

#include <QPainter>
#include <QPointF>

namespace pendix::motifs {

// `columns` x `rows` squares of side `cell`, from `topLeft`.
void drawChequer(QPainter& p, QPointF topLeft, int columns, int rows, double cell, Look look);

}  // namespace pendix::motifs
