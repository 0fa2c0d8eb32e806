/*
 * Answers questions about a file from what stat tells of it, without opening it: its length, when
 * it last changed, and whether it is read-only. Each first resolves the path as resolvePath finds
 * it. generalDateText formats a time, dropping the time of day when that is exactly midnight.
 */
#include "file_info.h"

#include "platform/files/native_names.h"
#include "platform/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

// What stands at a path, a link followed; nothing when nothing does.
std::optional<struct stat> standingAt(const QString& path) {
    struct stat info {};
    if (::stat(nativePath(resolvePath(path)).constData(), &info) != 0) return std::nullopt;
    return info;
}

}  // namespace

std::optional<qint64> fileLength(const QString& path) {
    const auto info = standingAt(path);
    // A folder has no length, and nothing standing at the path gives none either.
    if (!info || S_ISDIR(info->st_mode)) return std::nullopt;
    return static_cast<qint64>(info->st_size);
}

std::optional<QDateTime> fileLastChange(const QString& path) {
    const auto info = standingAt(path);
    if (!info) return std::nullopt;
    // Nanoseconds are cut to whole milliseconds: 10 s and 2,500,000 ns give 10002 ms.
    const qint64 ms = static_cast<qint64>(info->st_mtim.tv_sec) * 1000 + info->st_mtim.tv_nsec / 1000000;
    return QDateTime::fromMSecsSinceEpoch(ms);
}

bool isReadOnlyFile(const QString& path) {
    const QByteArray native = nativePath(resolvePath(path));
    struct stat standing {};
    if (::lstat(native.constData(), &standing) != 0 || !S_ISREG(standing.st_mode)) return false;
    // No write bit for anyone settles it without asking the kernel; otherwise only a refusal for
    // permission, checked against the effective ids, counts as read-only.
    if ((standing.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

QString generalDateText(const QDateTime& when) {
    const QString date = when.date().toString(QStringLiteral("dd.MM.yyyy"));
    const QTime time = when.time();
    // File times carry milliseconds; the format counts whole seconds.
    if (time.hour() == 0 && time.minute() == 0 && time.second() == 0) return date;
    return date + u' ' + time.toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace platform
