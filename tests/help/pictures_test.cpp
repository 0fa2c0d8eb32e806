// The window's own pictures: their sizes and names, and the look of 16-colour
// images: every pixel one of the 16 colours, crisp, and the same at every load.
#include "help/pictures/window_pictures.h"
#include "shared/motifs/sixteen_colours.h"

#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>

namespace hilfe_test {
namespace {

using namespace pendix::hilfe;
using pendix::motifs::isSixteenColourPixel;

// One picture under test: the name its sourcePath must report, the function that draws it, and its
// expected pixel size.
struct Drawn {
    const char* name;
    std::function<platform::Picture()> draw;
    QSize size;
};

// The order here is also the order of the fingerprints in the last test.
const Drawn kPictures[] = {
    {"frmHaupt.Icon", windowIcon, {32, 32}},
    {"frmHaupt.Picture1", [] { return cornerPicture(1); }, {82, 82}},
    {"frmHaupt.Picture2", [] { return cornerPicture(2); }, {82, 82}},
    {"frmHaupt.Picture3", [] { return cornerPicture(3); }, {82, 82}},
    {"frmHaupt.Picture4", [] { return cornerPicture(4); }, {82, 82}},
    {"frmHaupt.Command", headingPicture, {222, 30}},
};

QImage imageOf(const platform::Picture& picture) {
    // Converting to ARGB32 gives every picture the same pixel layout, so pixel values compare
    // directly and the fingerprint sees the same bytes.
    return picture.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(WindowPictures, SizesNamesAndOnlyTheSixteenColours) {
    for (const Drawn& drawn : kPictures) {
        SCOPED_TRACE(drawn.name);
        const platform::Picture picture = drawn.draw();
        EXPECT_TRUE(picture.isDrawn());
        EXPECT_EQ(picture.sourcePath(), drawn.name);
        const QImage image = imageOf(picture);
        ASSERT_EQ(image.size(), drawn.size);
        // Only pixels that are not fully transparent count towards the distinct colours, while
        // every pixel, transparent ones included, must be one of the 16.
        QSet<QRgb> colours;
        int strays = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (!isSixteenColourPixel(pixel)) ++strays;
                if (qAlpha(pixel) != 0) colours.insert(pixel);
            }
        EXPECT_EQ(strays, 0) << "pixels outside the 16 colours: blended edges";
        EXPECT_GE(colours.size(), 6) << "a picture, not a placeholder";
    }
}

TEST(WindowPictures, TheIconStandsFreeAndTheOthersAreWhole) {
    const QImage icon = imageOf(windowIcon());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner above the car is see-through";
    EXPECT_EQ(qAlpha(icon.pixel(16, 20)), 255);
    for (const Drawn& drawn : kPictures) {
        // Only the icon is 32 by 32, so this skips just the icon, which was checked above.
        if (drawn.size == QSize(32, 32)) continue;
        SCOPED_TRACE(drawn.name);
        const QImage image = imageOf(drawn.draw());
        bool opaque = true;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) opaque = opaque && qAlpha(image.pixel(x, y)) == 255;
        EXPECT_TRUE(opaque);
    }
}

TEST(WindowPictures, FourDifferentCornersAndTheSameAtEveryDrawing) {
    QSet<QByteArray> distinct;
    for (int corner = 1; corner <= 4; ++corner) {
        const QImage first = imageOf(cornerPicture(corner));
        EXPECT_EQ(first, imageOf(cornerPicture(corner)));
        // The raw bytes go into a set, so four entries mean that no two corners share their
        // pixels.
        distinct.insert(QByteArray(reinterpret_cast<const char*>(first.constBits()), first.sizeInBytes()));
    }
    EXPECT_EQ(distinct.size(), 4);
    EXPECT_EQ(imageOf(windowIcon()), imageOf(windowIcon()));
    EXPECT_EQ(imageOf(headingPicture()), imageOf(headingPicture()));
    // Corners are numbered 1 to 4, and numbers outside that range give an empty picture.
    EXPECT_TRUE(cornerPicture(0).isEmpty());
    EXPECT_TRUE(cornerPicture(5).isEmpty());
}

// A fingerprint of every pixel (FNV-1a over the ARGB values, row by row).
std::uint64_t fingerprint(const QImage& image) {
    // This is the 64-bit FNV offset basis, and the multiplier below is the 64-bit FNV prime.
    std::uint64_t hash = 14695981039346656037ull;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Each pixel's four bytes are fed lowest first: blue, green, red, then alpha of the
            // 0xAARRGGBB value.
            for (int shift = 0; shift < 32; shift += 8) {
                hash ^= (pixel >> shift) & 0xffu;
                hash *= 1099511628211ull;
            }
        }
    return hash;
}

TEST(WindowPictures, EveryPixelAsTheWindowHasAlwaysShownIt) {
    // Taken from the pictures as drawn from the shared motifs: any faster way of
    // drawing them draws the same pixels.
    const std::uint64_t expected[] = {
        0xc1f8891084d52a0c, 0x8f84a42ca89fe8f2, 0xc9cc7c37d475afe2,
        0x78dd87cc3db7bc1f, 0x5e7b186612d300a0, 0x3ab9909621f63061,
    };
    // This check fails at compile time unless there is exactly one fingerprint for each picture in
    // the table.
    static_assert(std::size(expected) == std::size(kPictures));
    for (std::size_t i = 0; i < std::size(kPictures); ++i) {
        SCOPED_TRACE(kPictures[i].name);
        EXPECT_EQ(fingerprint(imageOf(kPictures[i].draw())), expected[i]);
    }
}

}  // namespace
}  // namespace hilfe_test
