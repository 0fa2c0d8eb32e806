#pragma once
// The programs' own bitmaps and icons decoded straight from their bytes: every
// tile, car and animation frame is such a bitmap, every window icon frame such an
// icon.
#include <QImage>

#include <string_view>

namespace platform {

// An uncompressed 24-bit bitmap in the screen's own pixel format; a null image
// for any other file (picture.cpp then hands it to Qt's readers).
QImage decodePlainBitmap(std::string_view bytes);

// An icon file of one uncompressed 32-bit image with its alpha (as the installer
// writes them), with that alpha; a null image for any other file.
QImage decodePlainIcon(std::string_view bytes);

}  // namespace platform
