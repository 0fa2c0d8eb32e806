#include "tests/support/crafted_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QtEndian>

#include <cstdint>

namespace test_support {
namespace {

std::uint32_t crc32Of(const QByteArray& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void appendBe32(QByteArray& to, std::uint32_t value) {
    char bytes[4];
    qToBigEndian(value, bytes);
    to.append(bytes, 4);
}

void appendLe16(QByteArray& to, std::uint32_t value) {
    to.append(static_cast<char>(value & 0xff));
    to.append(static_cast<char>((value >> 8) & 0xff));
}

void appendLe32(QByteArray& to, std::uint32_t value) {
    appendLe16(to, value & 0xffff);
    appendLe16(to, value >> 16);
}

void appendChunk(QByteArray& png, const char* type, const QByteArray& data) {
    appendBe32(png, static_cast<std::uint32_t>(data.size()));
    const QByteArray typed = QByteArray(type) + data;
    png += typed;
    appendBe32(png, crc32Of(typed));
}

// A PNG's width and height from its IHDR.
std::uint32_t pngSide(const QByteArray& png, int at) { return qFromBigEndian<std::uint32_t>(png.constData() + at); }

}  // namespace

QByteArray blankPng(int width, int height) {
    QByteArray header;
    appendBe32(header, static_cast<std::uint32_t>(width));
    appendBe32(header, static_cast<std::uint32_t>(height));
    header += QByteArray("\x08\x06\x00\x00\x00", 5);  // 8 bits a channel, RGBA, no interlace
    // Each row: the filter byte and four bytes a pixel, all 0. qCompress gives a zlib
    // stream behind four bytes of length.
    const QByteArray rows(qsizetype{height} * (1 + qsizetype{width} * 4), '\0');
    const QByteArray compressed = qCompress(rows, 9).mid(4);
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", compressed);
    appendChunk(png, "IEND", {});
    return png;
}

QByteArray filledPng(QColor colour, int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

QByteArray iconFile(const QList<QByteArray>& images, int entriesEach) {
    const auto entries = static_cast<std::uint32_t>(images.size() * entriesEach);
    QByteArray ico;
    appendLe16(ico, 0);
    appendLe16(ico, 1);  // an icon
    appendLe16(ico, entries);
    std::uint32_t offset = 6 + 16 * entries;
    for (const QByteArray& image : images) {
        const std::uint32_t width = pngSide(image, 16);
        const std::uint32_t height = pngSide(image, 20);
        for (int i = 0; i < entriesEach; ++i) {
            ico.append(static_cast<char>(width < 256 ? width : 0));  // 0 stands for 256 and more
            ico.append(static_cast<char>(height < 256 ? height : 0));
            ico.append(2, '\0');  // colours, reserved
            appendLe16(ico, 1);   // planes
            appendLe16(ico, 32);  // bits a pixel
            appendLe32(ico, static_cast<std::uint32_t>(image.size()));
            appendLe32(ico, offset);
        }
        offset += static_cast<std::uint32_t>(image.size());
    }
    for (const QByteArray& image : images) ico += image;
    return ico;
}

QByteArray gifOfFrames(int width, int height, int frames) {
    QByteArray gif("GIF89a");
    appendLe16(gif, static_cast<std::uint32_t>(width));
    appendLe16(gif, static_cast<std::uint32_t>(height));
    gif += QByteArray("\x80\x00\x00", 3);              // a global table of two colours
    gif += QByteArray("\xff\x00\x00\x00\x00\xff", 6);  // red, blue
    for (int frame = 0; frame < frames; ++frame) {
        gif += '\x2c';  // an image of the whole picture
        appendLe16(gif, 0);
        appendLe16(gif, 0);
        appendLe16(gif, static_cast<std::uint32_t>(width));
        appendLe16(gif, static_cast<std::uint32_t>(height));
        gif += '\x00';
        // Codes of two bits, three wide: clear (4), then the end (5): no pixel given.
        gif += QByteArray("\x02\x01\x2c\x00", 4);
    }
    gif += '\x3b';
    return gif;
}

}  // namespace test_support
