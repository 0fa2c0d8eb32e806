// The reduction to the 16 colours: the nearest colour for every pixel, the
// see-through ones kept apart, whatever the picture's format.
#include "shared/motifs/sixteen_colours.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using namespace pendix::motifs;

// Sets the pixel on an ARGB32 image and only then converts it, so each case states its colour
// unpremultiplied while the reduction reads whatever format is asked for.
QRgb reducedPixel(QRgb pixel, QImage::Format format = QImage::Format_ARGB32) {
    QImage one(1, 1, QImage::Format_ARGB32);
    one.setPixel(0, 0, pixel);
    return reducedToSixteenColours(one.convertToFormat(format)).pixel(0, 0);
}

TEST(SixteenColours, EachPixelTakesTheNearestColour) {
    // Each palette colour must come back unchanged and count as a sixteen-colour pixel.
    for (int c = 0; c < 16; ++c) {
        const QRgb own = rgbOf(static_cast<Colour16>(c));
        EXPECT_EQ(reducedPixel(own), own) << c;
        EXPECT_TRUE(isSixteenColourPixel(own)) << c;
    }
    struct Case {
        QRgb pixel;
        Colour16 nearest;
    };
    // Colours off the palette: each must reduce to the named neighbour, yet must not count as a
    // sixteen-colour pixel itself.
    const Case cases[] = {
        {qRgb(200, 30, 30), Colour16::Red},   {qRgb(100, 0, 0), Colour16::Maroon},
        {qRgb(72, 74, 80), Colour16::Grey},   {qRgb(206, 206, 198), Colour16::Silver},
        {qRgb(14, 142, 12), Colour16::Green}, {qRgb(0, 230, 0), Colour16::Lime},
        {qRgb(20, 20, 20), Colour16::Black},  {qRgb(250, 250, 240), Colour16::White},
        {qRgb(40, 30, 150), Colour16::Navy},  {qRgb(30, 210, 230), Colour16::Aqua},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reducedPixel(c.pixel), rgbOf(c.nearest)) << std::hex << c.pixel;
        EXPECT_FALSE(isSixteenColourPixel(c.pixel)) << std::hex << c.pixel;
    }
}

TEST(SixteenColours, APixelLessThanHalfOpaqueBecomesSeeThrough) {
    // Alpha 127 is the last value dropped to see-through; 128 already keeps the colour.
    EXPECT_EQ(qAlpha(reducedPixel(qRgba(255, 0, 0, 127))), 0);
    EXPECT_EQ(reducedPixel(qRgba(255, 0, 0, 128)), rgbOf(Colour16::Red));
    EXPECT_EQ(qAlpha(reducedPixel(qRgba(255, 255, 255, 0))), 0);
    // A fully see-through pixel counts whatever its colour, but a partly opaque one does not, even
    // in a palette colour.
    EXPECT_TRUE(isSixteenColourPixel(qRgba(12, 34, 56, 0)));
    EXPECT_FALSE(isSixteenColourPixel(qRgba(255, 0, 0, 128)));
    // A painted canvas is premultiplied: its half-covered pixels keep their colour.
    EXPECT_EQ(reducedPixel(qRgba(255, 0, 0, 200), QImage::Format_ARGB32_Premultiplied), rgbOf(Colour16::Red));
}

TEST(SixteenColours, CanvasesStartSeeThroughOrFilled) {
    // Without a colour the canvas starts see-through; with one, every pixel holds it.
    const QImage clear = sixteenColourCanvas(3, 2);
    const QImage green = sixteenColourCanvas(3, 2, Colour16::Green);
    ASSERT_EQ(clear.size(), QSize(3, 2));
    EXPECT_EQ(qAlpha(clear.pixel(2, 1)), 0);
    EXPECT_EQ(green.pixel(2, 1), rgbOf(Colour16::Green));
}

}  // namespace
