#include "installer/safe_write.h"

#include "platform/text/file_replace.h"
#include "platform/text/write_failure.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace pendix::installer {
namespace {

enum class Standing { Nothing, Folder, Link, Other };

// What stands at a path, a link taken as itself.
Standing standingAt(const QByteArray& path) {
    struct stat info {};
    if (::lstat(path.constData(), &info) != 0) return errno == ENOENT ? Standing::Nothing : Standing::Other;
    if (S_ISDIR(info.st_mode)) return Standing::Folder;
    return S_ISLNK(info.st_mode) ? Standing::Link : Standing::Other;
}

QString failure(int error) { return QString::fromStdString(platform::writeFailureText(error)); }

// Whether a link leads to a folder that holds anything; one that cannot be looked into might.
bool leadsToFolderWithContent(const QByteArray& link) {
    const std::filesystem::path path(link.toStdString());
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return false;  // dangling, or to a file
    const bool empty = std::filesystem::is_empty(path, error);
    return error || !empty;
}

enum class LinkedFolder { Replace, Keep };

QString makeRealFolder(const QByteArray& path, LinkedFolder linked) {
    switch (standingAt(path)) {
    case Standing::Folder: return {};
    case Standing::Link:
        if (linked == LinkedFolder::Keep && leadsToFolderWithContent(path))
            return QStringLiteral(
                "Dort steht eine Verknüpfung auf ein Verzeichnis, das nicht leer ist (etwa mit "
                "eigenen Leveln). Sie bleibt, wie sie ist; durch eine Verknüpfung schreibt der "
                "Installer nicht.");
        [[fallthrough]];
    case Standing::Other:
        // A file or a link: only the entry itself goes, never what a link points to.
        if (::unlink(path.constData()) != 0) return failure(errno);
        break;
    case Standing::Nothing: break;
    }
    return ::mkdir(path.constData(), 0777) == 0 ? QString() : failure(errno);
}

QString makeFolders(const QString& root, const QString& relative, LinkedFolder last) {
    const QStringList parts = relative.split(u'/', Qt::SkipEmptyParts);
    QString current = root;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        current += u'/' + parts[i];
        const LinkedFolder linked = i + 1 == parts.size() ? last : LinkedFolder::Replace;
        if (QString why = makeRealFolder(QFile::encodeName(current), linked); !why.isEmpty()) return why;
    }
    return {};
}

// An empty folder where a file goes is removed; one that holds anything is the user's and stays.
QString clearFolderInTheWay(const QByteArray& target) {
    if (standingAt(target) != Standing::Folder || ::rmdir(target.constData()) == 0) return {};
    if (errno == ENOTEMPTY || errno == EEXIST)
        return QStringLiteral("Dort steht ein Verzeichnis, das nicht leer ist. Es bleibt, wie es ist.");
    return failure(errno);
}

}  // namespace

QString makeRealFolders(const QString& root, const QString& relative) {
    return makeFolders(root, relative, LinkedFolder::Replace);
}

QString makeUserFolder(const QString& root, const QString& relative) {
    return makeFolders(root, relative, LinkedFolder::Keep);
}

QString replaceFile(const QString& root, const QString& relative, const QByteArray& bytes) {
    const qsizetype cut = relative.lastIndexOf(u'/');
    const QString folderPart = cut < 0 ? QString() : relative.left(cut);
    const QString name = relative.mid(cut + 1);
    if (name.isEmpty()) return failure(EINVAL);
    if (QString why = makeRealFolders(root, folderPart); !why.isEmpty()) return why;
    const QString folder = folderPart.isEmpty() ? root : root + u'/' + folderPart;

    if (QString why = clearFolderInTheWay(QFile::encodeName(folder + u'/' + name)); !why.isEmpty()) return why;
    // Some hundred files, and a second run writes them all again: waiting for the
    // disk at each one would make the installation take seconds instead of a blink.
    const int error = platform::replaceFile(
        QFile::encodeName(folder).toStdString(), QFile::encodeName(name).toStdString(),
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), platform::Durability::Cached);
    return error == 0 ? QString() : failure(error);
}

}  // namespace pendix::installer
