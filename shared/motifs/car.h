#pragma once
// The small red car: seen from above as it drives on the board, and from the
// side as in the window icon.
#include "shared/motifs/look.h"

#include <QPainter>

namespace pendix::motifs {

// From above, heading up, centred on the origin: 11 units wide, 19.4 long.
void drawCar(QPainter& p, Look look);

// From the side, driving to the right, in the 32 x 32 units of an icon: the car
// raised by `bob` (its springs), its wheels turned by `wheelTurn` radians.
void drawCarFromTheSide(QPainter& p, double bob, double wheelTurn, Look look);
// The road under it, along the icon's foot, its dashes moved back by `dashShift`
// (one dash and gap is 8 units).
void drawRoadFromTheSide(QPainter& p, double dashShift, Look look);

}  // namespace pendix::motifs
