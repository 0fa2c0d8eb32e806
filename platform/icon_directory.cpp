/*
 * Reads the header and 16-byte entries of an ICO or CUR file without decoding any image, and
 * judges whether its distinct images stay within the entry and pixel bounds. The readers take one
 * byte at a time, so they work at any alignment. holds() adds in 64 bits, so an offset near 2^32
 * plus a length cannot wrap round and pass.
 */
#include "icon_directory.h"

#include <algorithm>
#include <set>
#include <utility>

namespace platform {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};

std::uint32_t byteAt(std::string_view bytes, std::size_t at) { return static_cast<unsigned char>(bytes[at]); }

std::uint32_t le16At(std::string_view bytes, std::size_t at) { return byteAt(bytes, at) | byteAt(bytes, at + 1) << 8; }

std::uint32_t le32At(std::string_view bytes, std::size_t at) { return le16At(bytes, at) | le16At(bytes, at + 2) << 16; }

std::uint32_t be32At(std::string_view bytes, std::size_t at) {
    return byteAt(bytes, at) << 24 | byteAt(bytes, at + 1) << 16 | byteAt(bytes, at + 2) << 8 | byteAt(bytes, at + 3);
}

bool holds(std::string_view bytes, std::uint64_t at, std::uint64_t length) { return at + length <= bytes.size(); }

// The size its data's own header gives, where the file holds that header.
std::pair<std::uint32_t, std::uint32_t> headerSize(std::string_view bytes, std::uint32_t offset) {
    if (holds(bytes, offset, kPngSignature.size()) && bytes.substr(offset, kPngSignature.size()) == kPngSignature) {
        // The signature, then the IHDR chunk's length and type, then width and height.
        if (!holds(bytes, offset, 24)) return {0, 0};
        // A PNG holds its 8-byte signature, then IHDR's length at 8 and type at 12, then width at
        // 16 and height at 20: 24 bytes in all.
        return {be32At(bytes, offset + 16), be32At(bytes, offset + 20)};
    }
    // A bitmap's info header: its height counts the rows of the image and of its mask.
    if (!holds(bytes, offset, 12)) return {0, 0};
    // Width at 4, height at 8 after the header's own size; a stored height of 64 gives 32. Data
    // beyond the file gives 0 x 0, so the directory's size stands.
    return {le32At(bytes, offset + 4), le32At(bytes, offset + 8) / 2};
}

}  // namespace

IconDirectory readIconDirectory(std::string_view bytes) {
    IconDirectory directory;
    // 6 + 16 = 22 bytes: the header and at least one entry.
    if (!holds(bytes, 0, kHeaderSize + kEntrySize)) return directory;
    const std::uint32_t type = le16At(bytes, 2);
    const std::uint32_t count = le16At(bytes, 4);
    // The reserved word must be 0; type 1 is an icon, 2 a cursor.
    if (le16At(bytes, 0) != 0 || (type != 1 && type != 2) || count == 0) return directory;
    if (count > kIconMaxEntries) {
        directory.verdict = IconDirectory::Verdict::TooManyEntries;
        return directory;
    }
    std::set<std::pair<std::uint32_t, std::uint32_t>> seen;  // offset and length of each image's data
    std::uint64_t pixels = 0;
    // A count larger than the file holds ends at the last whole entry.
    for (std::uint32_t i = 0; i < count && holds(bytes, kHeaderSize + kEntrySize * (i + 1), 0); ++i) {
        const std::size_t at = kHeaderSize + kEntrySize * i;
        const std::uint32_t length = le32At(bytes, at + 8);
        const std::uint32_t offset = le32At(bytes, at + 12);
        // A repeated offset and length is skipped, so its pixels count once; the kept images keep
        // their own directory places.
        if (!seen.insert({offset, length}).second) continue;
        // 0 in the directory stands for 256.
        const std::uint32_t listedWidth = byteAt(bytes, at) == 0 ? 256 : byteAt(bytes, at);
        const std::uint32_t listedHeight = byteAt(bytes, at + 1) == 0 ? 256 : byteAt(bytes, at + 1);
        const auto [ownWidth, ownHeight] = headerSize(bytes, offset);
        const IconImage image{static_cast<int>(i), std::max(listedWidth, ownWidth), std::max(listedHeight, ownHeight)};
        pixels += std::uint64_t{image.width} * image.height;
        // Past the bound, nothing is listed, so the caller decodes none of the images.
        if (pixels > kIconMaxPixels) {
            directory.images.clear();
            directory.verdict = IconDirectory::Verdict::TooManyPixels;
            return directory;
        }
        directory.images.push_back(image);
    }
    directory.verdict = IconDirectory::Verdict::Fits;
    return directory;
}

}  // namespace platform
