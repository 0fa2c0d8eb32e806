#pragma once
// A street in one tile: grey asphalt between light kerbs with white lane marks,
// its arms reaching the tile's edges so that neighbouring tiles join; a curve is a
// quarter ring around the corner between its two arms. Drawn in tile units (40
// to a tile, kerbs and marks running past the edges as far as the tile shows).
// `arms` is a set of the catalogue's arm bits (shared/tile_catalogue.h).
#include "shared/motifs/board_palette.h"
#include "shared/motifs/look.h"

#include <QPainter>
#include <QPointF>

namespace pendix::motifs {

inline constexpr double kTileMiddle = kTileSize / 2.0;

bool isCurve(unsigned arms);
bool isStraight(unsigned arms);
// Unit vector from the tile's centre towards an arm's edge.
QPointF armDirection(unsigned arm);
// Where the middle of the road lies: the tile's centre, or the middle of a curve.
QPointF roadCentre(unsigned arms);
// The direction in which the road runs there, clockwise from "to the right".
double roadAngleDegrees(unsigned arms);

void drawStreet(QPainter& p, unsigned arms, Look look);
// The chequered finish band across the road at its middle; a junction gets a
// chequered square.
void drawFinishBand(QPainter& p, unsigned arms, Look look);

}  // namespace pendix::motifs
