#include "native_names.h"

#include "platform/text/file_name_text.h"

#include <algorithm>

namespace platform {
namespace {

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Whether the text holds a low surrogate: a byte kept from a name that is not
// UTF-8, or (rarely) half of a character beyond the BMP.
bool holdsLowSurrogate(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLowSurrogate(); });
}

std::u16string_view units(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

QString pathText(std::string_view native) {
    const auto size = static_cast<qsizetype>(native.size());
    // Nearly every name: plain ASCII, or UTF-8 as Qt reads it.
    if (isAscii(native)) return QString::fromLatin1(native.data(), size);
    if (isWellFormedUtf8(native)) return QString::fromUtf8(native.data(), size);
    const std::u16string text = nameText(native);
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

QByteArray nativePath(const QString& path) {
    if (isAscii(path)) return path.toLatin1();
    const std::string bytes = nameBytes(units(path));
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

QString shownPath(const QString& path) {
    if (!holdsLowSurrogate(path)) return path;
    const std::u16string shown = shownName(nameBytes(units(path)));
    return QString(reinterpret_cast<const QChar*>(shown.data()), static_cast<qsizetype>(shown.size()));
}

}  // namespace platform
