#pragma once
// The directory of an icon file (ICO, or CUR for a cursor): how many images it
// holds and how large each is, read from the header and from each image's own
// header before anything is decoded. An icon of a few kilobytes can otherwise
// name thousands of entries of millions of pixels each, all pointing at the
// same data; such a file is refused as damaged. Plain C++ without Qt.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {

// Far above any icon: ours hold one image of 32 x 32, and an icon with every
// size Windows knows up to 256 x 256, in three colour depths, has some 30
// entries of about 300,000 pixels in all. The pixels are counted once for each
// distinct image: decoded, 2048 x 2048 of them take 16 MB.
inline constexpr std::size_t kIconMaxEntries = 64;
inline constexpr std::uint64_t kIconMaxPixels = 2048 * 2048;

struct IconImage {
    int entry;  // its place in the directory, as Qt's icon reader numbers the images
    std::uint32_t width;
    std::uint32_t height;
};

struct IconDirectory {
    enum class Verdict { NotAnIcon, Fits, TooManyEntries, TooManyPixels };
    Verdict verdict = Verdict::NotAnIcon;
    // Where it fits: each image once, in directory order; an entry that points at
    // the data of an earlier one is left out.
    std::vector<IconImage> images;
};

// An image's size is the larger of what the directory says and what the image's
// own header says (a PNG's IHDR, a bitmap's info header with its mask's rows),
// so that neither can hide a large image; an entry whose data lies beyond the
// file holds nothing to decode and counts with the directory's size.
IconDirectory readIconDirectory(std::string_view bytes);

}  // namespace platform
