// Picture files that name far more than they hold: an icon whose directory points
// many entries at one image of millions of pixels, a GIF of many large frames.
// Each is answered at once and with little memory: an icon file over its bound is
// a damaged file, and of any other file only the first image is decoded.
#include "platform/picture.h"

#include "platform/icon_directory.h"
#include "tests/support/crafted_pictures.h"
#include "tests/support/peak_memory.h"
#include "tests/support/program_folder.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace platform;
using test_support::iconFile;
using Verdict = IconDirectory::Verdict;

namespace {

std::string bytesOf(const QByteArray& data) { return data.toStdString(); }

// The little-endian 32-bit value at `at` set to `value`.
void put32(QByteArray& bytes, int at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
}

// An icon of one entry whose data is a bitmap info header of the given size
// (its height counting the mask's rows), the directory saying 32 x 32.
QByteArray iconOfBitmapHeader(std::uint32_t width, std::uint32_t doubledHeight) {
    QByteArray ico = iconFile({test_support::filledPng(Qt::red, 32, 32)});
    QByteArray header(40, '\0');
    put32(header, 0, 40);
    put32(header, 4, width);
    put32(header, 8, doubledHeight);
    ico.truncate(22);
    put32(ico, 14, 40);  // the data's length
    return ico + header;
}

const QByteArray& hugePng() {
    static const QByteArray png = test_support::blankPng(4000, 4000);
    return png;
}

struct DirectoryCase {
    const char* name;
    QByteArray bytes;
    Verdict verdict;
    std::vector<std::pair<int, int>> sizes;  // of the images it keeps, where it fits
};

TEST(IconDirectory, CountsEntriesAndPixelsBeforeAnythingIsDecoded) {
    using test_support::filledPng;
    const QByteArray small = filledPng(Qt::red, 32, 32);
    const QByteArray threeSizes = iconFile({small, filledPng(Qt::blue, 16, 16), filledPng(Qt::green, 48, 48)});
    const QByteArray wide = iconFile({filledPng(Qt::red, 300, 8)});
    const QByteArray upsideDown = iconOfBitmapHeader(32, static_cast<std::uint32_t>(-64));
    QByteArray truncated = iconFile({small}).left(22);
    truncated[4] = 3;  // three entries named, the file ending after the first
    QByteArray beyond = iconFile({small});
    put32(beyond, 18, 1 << 30);  // its data far beyond the end of the file
    QList<QByteArray> sixtyFour;
    for (int i = 0; i < 64; ++i) sixtyFour.push_back(filledPng(QColor(i, 0, 0), 256, 256));
    QList<QByteArray> sixtyFourAndOne = sixtyFour;
    sixtyFourAndOne.back() = filledPng(Qt::black, 256, 257);
    QByteArray notReserved = iconFile({small});
    notReserved[0] = 1;
    QByteArray cursor = iconFile({small});
    cursor[2] = 2;
    QByteArray noType = iconFile({small});
    noType[2] = 3;
    QByteArray listedAs256 = iconFile({filledPng(Qt::red, 16, 16)});
    listedAs256[6] = listedAs256[7] = 0;  // 0 stands for 256
    QByteArray noEntries = iconFile({small});
    noEntries[4] = 0;

    const DirectoryCase cases[] = {
        {"one image", iconFile({small}), Verdict::Fits, {{32, 32}}},
        {"sixty entries of one small image", iconFile({small}, 60), Verdict::Fits, {{32, 32}}},
        {"three sizes", threeSizes, Verdict::Fits, {{32, 32}, {16, 16}, {48, 48}}},
        {"a cursor", cursor, Verdict::Fits, {{32, 32}}},
        {"a directory cut short", truncated, Verdict::Fits, {{32, 32}}},
        {"data beyond the file: the directory's size", beyond, Verdict::Fits, {{32, 32}}},
        {"an image wider than the directory can say", wide, Verdict::Fits, {{300, 8}}},
        {"a small image listed as 256", listedAs256, Verdict::Fits, {{256, 256}}},
        {"64 images of 256 x 256: the bound itself", iconFile(sixtyFour), Verdict::Fits, {}},
        {"one row more", iconFile(sixtyFourAndOne), Verdict::TooManyPixels, {}},
        {"65 entries", iconFile({small}, 65), Verdict::TooManyEntries, {}},
        {"2000 entries of one huge image", iconFile({hugePng()}, 2000), Verdict::TooManyEntries, {}},
        {"60 entries of one huge image", iconFile({hugePng()}, 60), Verdict::TooManyPixels, {}},
        {"one huge image", iconFile({hugePng()}), Verdict::TooManyPixels, {}},
        {"a bitmap larger than its directory says", iconOfBitmapHeader(5000, 10000), Verdict::TooManyPixels, {}},
        {"a bitmap whose height is negative", upsideDown, Verdict::TooManyPixels, {}},
        {"a bitmap as the directory says", iconOfBitmapHeader(32, 64), Verdict::Fits, {{32, 32}}},
        {"a PNG", small, Verdict::NotAnIcon, {}},
        {"reserved bytes set", notReserved, Verdict::NotAnIcon, {}},
        {"neither icon nor cursor", noType, Verdict::NotAnIcon, {}},
        {"no entries", noEntries, Verdict::NotAnIcon, {}},
        {"shorter than one entry", iconFile({small}).left(21), Verdict::NotAnIcon, {}},
        {"nothing", {}, Verdict::NotAnIcon, {}},
    };
    for (const DirectoryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = bytesOf(c.bytes);
        const IconDirectory directory = readIconDirectory(bytes);
        EXPECT_EQ(directory.verdict, c.verdict);
        if (c.verdict != Verdict::Fits) {
            EXPECT_TRUE(directory.images.empty());
        } else if (!c.sizes.empty()) {
            std::vector<std::pair<int, int>> sizes;
            for (const IconImage& image : directory.images)
                sizes.emplace_back(static_cast<int>(image.width), static_cast<int>(image.height));
            EXPECT_EQ(sizes, c.sizes);
        }
    }
    const IconDirectory sixty = readIconDirectory(bytesOf(iconFile({small, filledPng(Qt::blue, 16, 16)}, 30)));
    ASSERT_EQ(sixty.images.size(), 2u);
    EXPECT_EQ(sixty.images[1].entry, 30) << "the first entry of each image, by its place";
}

class PictureBounds : public testing::Test {
protected:
    test_support::ProgramFolder folder{test_support::ProgramFolder::Contents::Nothing};
};

// The icon files of the report: one PNG of 4000 x 4000 (62 KB) under 60 and under
// 2,000 entries, as an icon frame and as a tile's bitmap. Before the bound each
// took one decoded copy of 64 MB per entry.
TEST_F(PictureBounds, AnIconOfManyEntriesOfOneHugeImageIsADamagedFile) {
    const QByteArray bombs[] = {iconFile({hugePng()}, 60), iconFile({hugePng()}, 2000)};
    for (const QByteArray& bomb : bombs) {
        for (const char* dataPath : {"\\ico\\auto01.ico", "\\bmp\\StrasOU.bmp"}) {
            SCOPED_TRACE(std::to_string(bomb.size()) + " bytes as " + dataPath);
            folder.writeText(dataPath, bomb);
            const test_support::PeakMemory memory;
            EXPECT_FALSE(tryLoadPicture(dataPath).has_value());
            const Picture blank = loadPicture(dataPath);
            EXPECT_TRUE(blank.isEmpty());
            EXPECT_EQ(blank.sourcePath(), dataPath);
            EXPECT_LT(memory.growth(), test_support::memoryBound(24u << 20));
        }
    }
}

// An icon's first image is its picture; its other images are decoded only when
// the icon is asked for a pixmap of their size, each the one that serves best.
TEST_F(PictureBounds, AnIconDecodesEachImageWhenItsSizeIsAskedFor) {
    using test_support::filledPng;
    folder.writeText("\\ico\\auto01.ico",
                     iconFile({filledPng(Qt::red, 32, 32), filledPng(Qt::blue, 16, 16), filledPng(Qt::green, 48, 48)}));
    const Picture icon = loadPicture("\\ico\\auto01.ico");
    ASSERT_FALSE(icon.isEmpty());
    EXPECT_EQ(icon.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(icon.pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    EXPECT_EQ(icon.icon().availableSizes(), (QList<QSize>{{32, 32}, {16, 16}, {48, 48}}));
    const auto colourAt = [&icon](int side) { return icon.icon().pixmap(side, side).toImage().pixelColor(5, 5); };
    EXPECT_EQ(colourAt(16), QColor(Qt::blue));
    EXPECT_EQ(colourAt(20), QColor(Qt::red));
    EXPECT_EQ(colourAt(48), QColor(Qt::green));
    EXPECT_EQ(icon.icon().pixmap(24, 24).size(), QSize(24, 24)) << "the next larger image, scaled down";
    EXPECT_EQ(icon.icon().actualSize(QSize(24, 24)), QSize(24, 24));
    EXPECT_EQ(icon.icon().actualSize(QSize(64, 64)), QSize(48, 48)) << "never scaled up";

    // Sixty entries of one image are one image.
    folder.writeText("\\ico\\auto02.ico", iconFile({filledPng(Qt::red, 32, 32)}, 60));
    const Picture same = loadPicture("\\ico\\auto02.ico");
    ASSERT_FALSE(same.isEmpty());
    EXPECT_EQ(same.icon().availableSizes(), QList<QSize>{QSize(32, 32)});
}

// A file of many images that is no icon (a GIF's frames): its first image alone.
TEST_F(PictureBounds, OfAnyOtherFileOnlyTheFirstImageIsDecoded) {
    folder.writeText("\\bmp\\StrasOU.bmp", test_support::gifOfFrames(2000, 2000, 40));
    const test_support::PeakMemory memory;
    const Picture picture = loadPicture("\\bmp\\StrasOU.bmp");
    ASSERT_FALSE(picture.isEmpty());
    EXPECT_EQ(picture.pixmap().size(), QSize(2000, 2000));
    EXPECT_EQ(picture.icon().availableSizes(), QList<QSize>{QSize(2000, 2000)});
    EXPECT_LT(memory.growth(), test_support::memoryBound(64u << 20)) << "one frame of 16 MB, not forty";
}

}  // namespace
