/*
 * Resolves the fixture's run folders under the PENDIX_INSTALLER_RUN root and gives the installer
 * tests small read-only probes over them. findInFolder walks a backslash-separated program path
 * one part at a time. At each part it takes the folder entry whose name matches without regard to
 * letter case. The other helpers read a file, list a tree as sorted relative paths, tell real
 * files and folders from links, and look up the cause noted for an unwritten path.
 */
#include "installed_run.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace installer_test {

QString firstRun() { return QStringLiteral(PENDIX_INSTALLER_RUN "/first"); }
QString secondRun() { return QStringLiteral(PENDIX_INSTALLER_RUN "/second"); }
QString hostileRun() { return QStringLiteral(PENDIX_INSTALLER_RUN "/hostile"); }
QString fullRun() { return QStringLiteral(PENDIX_INSTALLER_RUN "/full"); }
QString keptRun() { return QStringLiteral(PENDIX_INSTALLER_RUN "/kept"); }
QString outsideFolder() { return QStringLiteral(PENDIX_INSTALLER_RUN "/outside"); }

// Empty parts are skipped, so leading, trailing or doubled backslashes change nothing:
// "\bmp\Autedlou.bmp" becomes the two parts "bmp" and "Autedlou.bmp".
QString findInFolder(const QString& folder, std::string_view relativePath) {
    const QStringList parts = QString::fromUtf8(relativePath.data(), qsizetype(relativePath.size()))
                                  .split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    QString current = folder;
    for (const QString& part : parts) {
        const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QString match;
        for (const QString& e : entries)
            if (e.compare(part, Qt::CaseInsensitive) == 0) match = e;
        if (match.isEmpty()) return {};
        current = QDir(current).filePath(match);
    }
    return current;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A missing or unreadable file reads as an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList entriesBelow(const QString& folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) entries << QDir(folder).relativeFilePath(it.next());
    // Sorting lets two trees be compared with one equality check, whatever order the iterator
    // visited them in.
    entries.sort();
    return entries;
}

// isDir and isFile follow links, so the symlink check is what tells a real folder or file from a
// link to one.
bool isRealFolder(const QString& path) { return QFileInfo(path).isDir() && !QFileInfo(path).isSymLink(); }
bool isRealFile(const QString& path) { return QFileInfo(path).isFile() && !QFileInfo(path).isSymLink(); }

QString causeFor(const std::vector<pendix::installer::UnwrittenPath>& unwritten, const QString& path) {
    for (const auto& u : unwritten)
        if (u.path == path) return u.cause;
    return {};
}

}  // namespace installer_test
