#pragma once
// The transporter's glowing pad, 22 units across, with a ring and four sparkles.
#include "shared/motifs/look.h"

#include <QPainter>
#include <QPointF>

namespace pendix::motifs {

void drawTransporterPad(QPainter& p, QPointF at, Look look);

}  // namespace pendix::motifs
