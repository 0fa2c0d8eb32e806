// The window icons' own decoder: it reads the installer's icons exactly as Qt's
// reader does, and leaves every other icon file to that reader.
#include "installer/image_encoding.h"
#include "platform/bitmap_decoder.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <string>
#include <string_view>

using platform::decodePlainIcon;

namespace {

// Points at the array's bytes without copying them, so the view is valid only while `bytes` lives
// and stays unchanged.
std::string_view view(const QByteArray& bytes) { return {bytes.constData(), static_cast<std::size_t>(bytes.size())}; }

// Takes the bytes by value so the buffer can read from a local array, and forces the icon format
// rather than letting Qt guess it; a failed read gives a null image.
QImage readByQt(QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    return reader.read();
}

// Every pixel its own colour and alpha, the corners see-through and opaque.
QImage drawn(int width, int height) {
    // Colours and alpha come from each pixel's place, e.g. (10, 2) gets red 70, green 22, blue 200
    // and alpha 16; the two corners are then set so every image has a fully clear and a fully
    // opaque pixel.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgba(7 * x % 256, 11 * y % 256, 200, (x + 3 * y) % 256));
    image.setPixel(0, 0, qRgba(0, 0, 0, 0));
    image.setPixel(width - 1, height - 1, qRgba(255, 255, 255, 255));
    return image;
}

// Writes the low `size` bytes of `value` little-endian from `at` into a copy; e.g. at 2 with size
// 2 and value 2, bytes 2 and 3 become 0x02 and 0x00.
QByteArray setLe(QByteArray bytes, int at, int size, unsigned value) {
    for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i) & 0xff);
    return bytes;
}

}  // namespace

TEST(PlainIcon, TheInstallersIconsComeOutAsQtsReaderReadsThem) {
    for (const QSize size : {QSize(32, 32), QSize(1, 1), QSize(5, 3), QSize(3, 7), QSize(256, 256)}) {
        SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
        const QImage image = drawn(size.width(), size.height());
        const QByteArray bytes = pendix::installer::icoBytes(image);
        const QImage decoded = decodePlainIcon(view(bytes));
        ASSERT_EQ(decoded.size(), size);
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32), image);
        const QImage byQt = readByQt(bytes);
        ASSERT_FALSE(byQt.isNull());
        // Premultiplying sets every fully clear pixel to all zero, so colours hidden under alpha
        // nought cannot make the two readers differ.
        EXPECT_EQ(decoded.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  byQt.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
}

TEST(PlainIcon, AnyOtherFileIsLeftToQtsReader) {
    const QByteArray icon = pendix::installer::icoBytes(drawn(32, 32));
    QImage clear(32, 32, QImage::Format_ARGB32);
    clear.fill(qRgba(200, 10, 10, 0));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {
        {"nothing", {}},
        {"the directory cut short", icon.left(20)},
        {"the colour rows cut short", icon.left(6 + 16 + 40 + 32 * 32 * 4 - 1)},
        {"a cursor", setLe(icon, 2, 2, 2)},
        {"two images", setLe(icon, 4, 2, 2)},
        {"the image behind the end", setLe(icon, 18, 4, static_cast<unsigned>(icon.size()))},
        {"an image of no width", setLe(icon, 22 + 4, 4, 0)},
        {"an odd number of rows", setLe(icon, 22 + 8, 4, 63)},
        {"24 bits a pixel", setLe(icon, 22 + 14, 2, 24)},
        {"compressed", setLe(icon, 22 + 16, 4, 3)},
        {"wider than any icon", setLe(icon, 22 + 4, 4, 257)},
        {"alpha nought everywhere: the mask gives the shape", pendix::installer::icoBytes(clear)},
        {"a bitmap", QByteArray("BM") + icon.mid(2)},
    };
    // A null image is the decoder declining the file, which leaves it to Qt's reader.
    for (const auto& c : cases) EXPECT_TRUE(decodePlainIcon(view(c.bytes)).isNull()) << c.what;
}
