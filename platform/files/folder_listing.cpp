#include "folder_listing.h"

#include "platform/files/native_names.h"
#include "platform/paths.h"

#include <QDir>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
namespace {

enum class Kind { Folder, File, Other };

Kind kindOf(const struct stat& info) {
    if (S_ISDIR(info.st_mode)) return Kind::Folder;
    if (S_ISREG(info.st_mode)) return Kind::File;
    return Kind::Other;
}

// The folder's own word on an entry where it gives one; only links and file
// systems that give none cost a look of their own.
Kind kindOf(int folder, const dirent& entry) {
    switch (entry.d_type) {
    case DT_DIR: return Kind::Folder;
    case DT_REG: return Kind::File;
    case DT_LNK:
    case DT_UNKNOWN: {
        struct stat info {};
        if (::fstatat(folder, entry.d_name, &info, 0) != 0) return Kind::Other;
        return kindOf(info);
    }
    default: return Kind::Other;
    }
}

// Sorted by the name the user sees, without regard to letter case; names that
// differ only there (or only in bytes that show alike) in a fixed order.
QStringList sortedForTheUser(QStringList names) {
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names) keyed.emplace_back(shownPath(name).toCaseFolded(), std::move(name));
    std::sort(keyed.begin(), keyed.end());
    QStringList sorted;
    sorted.reserve(static_cast<qsizetype>(keyed.size()));
    for (auto& [key, name] : keyed) sorted.append(std::move(name));
    return sorted;
}

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

bool isFolder(const QString& path) {
    struct stat info {};
    return ::stat(nativePath(path).constData(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

FolderListing readFolder(const QString& folder) {
    FolderListing listing{folder, {}, {}};
    const std::unique_ptr<DIR, FolderCloser> entries(::opendir(nativePath(folder).constData()));
    if (!entries) return listing;
    const int descriptor = ::dirfd(entries.get());
    QStringList folders, files;
    while (const dirent* entry = ::readdir(entries.get())) {
        const std::string_view name(entry->d_name);
        if (name.empty() || name.front() == '.') continue;  // hidden, and "." and ".."
        switch (kindOf(descriptor, *entry)) {
        case Kind::Folder: folders.append(pathText(name)); break;
        case Kind::File: files.append(pathText(name)); break;
        case Kind::Other: break;
        }
    }
    listing.folders = sortedForTheUser(std::move(folders));
    listing.files = sortedForTheUser(std::move(files));
    return listing;
}

QString existingFolderFor(const QString& path) {
    QString folder = QDir::cleanPath(resolveFolderPath(path.isEmpty() ? QDir::currentPath() : path));
    while (!isFolder(folder) && folder != u"/") {
        const qsizetype slash = folder.lastIndexOf(u'/');
        folder = slash <= 0 ? QStringLiteral("/") : folder.left(slash);
    }
    return folder;
}

}  // namespace platform
