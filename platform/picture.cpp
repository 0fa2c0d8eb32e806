#include "picture.h"

#include "platform/bitmap_decoder.h"
#include "platform/files/file_reading.h"
#include "platform/icon_directory.h"
#include "platform/icon_engine.h"
#include "platform/start_phases.h"

#include <QBuffer>
#include <QImageReader>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Far above any picture of the programs, and above the largest bitmap the decoder takes.
constexpr std::size_t kPictureMaxBytes = 64 << 20;

// One image of an icon file, by its place in the directory.
QImage decodeIconImage(const std::string& bytes, int entry) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    if (!reader.jumpToImage(entry)) return {};
    return reader.read();
}

// The icon's images, each decoded from the file's bytes when the icon is asked for it.
std::vector<IconImageSource> iconSources(const std::shared_ptr<const std::string>& bytes,
                                         const IconDirectory& directory) {
    std::vector<IconImageSource> sources;
    for (const IconImage& image : directory.images) {
        // Within the bound on the pixels, each side fits an int.
        const QSize size(static_cast<int>(image.width), static_cast<int>(image.height));
        sources.push_back(
            {size, [bytes, entry = image.entry] { return QPixmap::fromImage(decodeIconImage(*bytes, entry)); }});
    }
    return sources;
}

}  // namespace

// The one place where picture files are decoded, our plain bitmaps by
// bitmap_decoder.h and any other by Qt's readers; readDataFile and readFileAt
// (file_reading.h) read them. Only what is shown is decoded: the first image of a
// file, and an icon's other images when the icon is asked for one of their size.
// Qt's limit on one image's memory holds for each.
class PictureReader {
public:
    // `asked` is kept as the picture's source path; `bytes` is what was read for it,
    // or nothing when it could not be read. The bytes are decoded from memory:
    // QPixmap::load would keep the picture in QPixmapCache, and the programs must
    // see the file as it is now.
    static std::optional<Picture> read(const QString& asked, std::optional<std::string> bytes) {
        if (!bytes) return std::nullopt;
        Picture picture;
        picture.sourcePath_ = asked;
        if (QImage plain = decodePlainBitmap(*bytes); !plain.isNull()) {
            picture.pixmap_ = QPixmap::fromImage(std::move(plain));  // already in the screen's format: no copy
            return picture;                                          // its icon is made when asked for
        }
        if (QImage icon = decodePlainIcon(*bytes); !icon.isNull()) {
            picture.pixmap_ = QPixmap::fromImage(std::move(icon));  // one image: its icon is made when asked for
            return picture;
        }
        const IconDirectory directory = readIconDirectory(*bytes);
        switch (directory.verdict) {
        case IconDirectory::Verdict::Fits: {
            const auto shared = std::make_shared<const std::string>(std::move(*bytes));
            picture.pixmap_ = QPixmap::fromImage(decodeIconImage(*shared, directory.images.front().entry));
            if (picture.pixmap_.isNull()) return std::nullopt;
            if (directory.images.size() > 1) picture.icon_ = iconOf(iconSources(shared, directory));
            return picture;
        }
        case IconDirectory::Verdict::TooManyEntries:
        case IconDirectory::Verdict::TooManyPixels: return std::nullopt;  // damaged
        case IconDirectory::Verdict::NotAnIcon: break;
        }
        // Any other file, also one of several images (a GIF's frames): its first image.
        QByteArray data = QByteArray::fromRawData(bytes->data(), static_cast<qsizetype>(bytes->size()));
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setDecideFormatFromContent(true);
        picture.pixmap_ = QPixmap::fromImage(reader.read());
        if (picture.pixmap_.isNull()) return std::nullopt;
        return picture;
    }

    static Picture readOrBlank(const QString& asked, std::optional<std::string> bytes) {
        if (auto picture = read(asked, std::move(bytes))) return *picture;
        Picture blank;
        blank.sourcePath_ = asked;
        return blank;
    }
};

namespace {

// A data path as the picture names it (not the path text of native_names.h: data paths are UTF-8).
QString dataPathText(std::string_view dataPath) {
    return QString::fromUtf8(dataPath.data(), static_cast<qsizetype>(dataPath.size()));
}

// The bytes of a picture file, or nothing.
std::optional<std::string> pictureBytesOf(std::string_view dataPath) {
    std::string bytes;
    if (readDataFile(dataPath, kPictureMaxBytes, bytes) != FileFailure::None) return std::nullopt;
    return bytes;
}

std::optional<std::string> pictureBytesAt(const QString& path) {
    std::string bytes;
    if (readFileAt(path, kPictureMaxBytes, bytes) != FileFailure::None) return std::nullopt;
    return bytes;
}

}  // namespace

QIcon Picture::icon() const {
    if (!icon_.isNull() || pixmap_.isNull()) return icon_;
    return iconOf({pixmap_});
}

Picture loadPicture(std::string_view dataPath) {
    if (dataPath.empty()) return {};
    const PictureTiming timing;
    return PictureReader::readOrBlank(dataPathText(dataPath), pictureBytesOf(dataPath));
}

std::optional<Picture> tryLoadPicture(std::string_view dataPath) {
    if (dataPath.empty()) return std::nullopt;
    const PictureTiming timing;
    return PictureReader::read(dataPathText(dataPath), pictureBytesOf(dataPath));
}

Picture loadPictureFile(const QString& path) {
    if (path.isEmpty()) return {};
    const PictureTiming timing;
    return PictureReader::readOrBlank(path, pictureBytesAt(path));
}

Picture unreadPicture(std::string_view dataPath) {
    Picture picture;
    picture.sourcePath_ = dataPathText(dataPath);
    picture.unread_ = !dataPath.empty();
    return picture;
}

Picture readPicture(const Picture& picture) {
    return picture.isUnread() ? loadPicture(picture.sourcePath().toStdString()) : picture;
}

Picture drawnPicture(const QString& name, const QPixmap& pixmap) {
    Picture picture;
    picture.sourcePath_ = name;
    picture.pixmap_ = pixmap;
    picture.drawn_ = true;
    return picture;
}

std::optional<Picture> tryLoadPictureFile(const QString& path) {
    if (path.isEmpty()) return std::nullopt;
    const PictureTiming timing;
    return PictureReader::read(path, pictureBytesAt(path));
}

}  // namespace platform
