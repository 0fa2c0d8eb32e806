/*
 * Joins a folder's native bytes and a name's raw bytes into one path, then uses the POSIX calls on
 * it, so a name that is not UTF-8 reaches the system unchanged. rawNamedPath turns that same byte
 * path back into the programs' path text through platform::pathText.
 */
#include "tests/support/raw_names.h"

#include "platform/files/native_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace test_support {
namespace {

QByteArray nativeEntry(const QString& folder, std::string_view name) {
    // The name's bytes are appended after a '/' exactly as given, with no conversion.
    return platform::nativePath(folder) + '/' + QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

QString rawNamedPath(const QString& folder, std::string_view name) {
    const QByteArray path = nativeEntry(folder, name);
    return platform::pathText(std::string_view(path.constData(), static_cast<std::size_t>(path.size())));
}

bool writeRawNamedFile(const QString& folder, std::string_view name, const QByteArray& bytes) {
    const int fd = ::open(nativeEntry(folder, name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    // True only when write reports every byte written in its single call.
    const bool written = ::write(fd, bytes.constData(), static_cast<std::size_t>(bytes.size())) == bytes.size();
    // The descriptor is closed in every case, and a failed close also makes the result false.
    return ::close(fd) == 0 && written;
}

QByteArray readRawNamedFile(const QString& folder, std::string_view name) {
    const int fd = ::open(nativeEntry(folder, name).constData(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened gives the same empty result as an empty file.
    if (fd < 0) return {};
    QByteArray bytes;
    char buffer[4096];
    ssize_t got;
    while ((got = ::read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
    ::close(fd);
    return bytes;
}

bool makeRawNamedFolder(const QString& folder, std::string_view name) {
    // Fails when the entry already exists or the folder is missing.
    return ::mkdir(nativeEntry(folder, name).constData(), 0755) == 0;
}

}  // namespace test_support
