#pragma once
// The look of 16-colour images: every pixel takes one colour of the classic
// 16-colour palette or is fully see-through, so edges stay crisp and nothing is
// blended. A picture in this look is painted without antialiasing in these
// colours (Look::SixteenColours) and then reduced to them, which settles the
// pixels a gradient or a slanted edge leaves in between.
#include <QColor>
#include <QImage>

namespace pendix::motifs {

// The classic 16-colour palette, in its usual order.
enum class Colour16 {
    Black, Maroon, Green, Olive, Navy, Purple, Teal, Silver,
    Grey, Red, Lime, Yellow, Blue, Fuchsia, Aqua, White,
};
QRgb rgbOf(Colour16 colour);
inline QColor colourOf(Colour16 colour) { return QColor::fromRgb(rgbOf(colour)); }
// True for the 16 colours (fully opaque) and for full transparency.
bool isSixteenColourPixel(QRgb pixel);

// A canvas to paint such a picture on: see-through, or filled with a colour.
QImage sixteenColourCanvas(int width, int height);
QImage sixteenColourCanvas(int width, int height, Colour16 background);
// Each pixel as the nearest of the 16 colours (by its red, green and blue); a
// pixel less than half opaque becomes see-through.
QImage reducedToSixteenColours(const QImage& picture);

}  // namespace pendix::motifs
