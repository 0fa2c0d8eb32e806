/*
 * Writes the installer's files under one root and keeps account of them. write splits a program
 * path with backslashes into a folder header and a name. It ignores a repeat whose lower-cased
 * path and bytes match, and reports a repeat with other bytes as a German fault. A new file is
 * stored through replaceFile after its path is made relative with slashes, and only then is its
 * name appended to the ListedFolder for its header. Every failed write, made folder or caller note
 * lands in unwritten_ as a full path with its cause.
 */
#include "installer/data_folder.h"

#include "installer/safe_write.h"

namespace pendix::installer {
namespace {

QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// "\bmp\deko\Baum01.bmp" -> header "\bmp\deko\", name "Baum01.bmp".
void splitPath(std::string_view path, QString& header, QString& name) {
    const QString p = fromUtf8(path);
    // With no backslash, lastIndexOf gives -1, so cut + 1 is 0: the header is empty and the name
    // is the whole path. For "\bmp\deko\Baum01.bmp" the cut is 9, so the header is the first ten
    // characters.
    const qsizetype cut = p.lastIndexOf(QLatin1Char('\\'));
    header = p.left(cut + 1);
    name = p.mid(cut + 1);
}

QString nativeRelative(const QString& path) {
    QString s = path;
    // "\bmp\deko\" becomes "bmp/deko". Outer slashes are stripped so that root_.filePath treats
    // the result as relative to root_.
    s.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (s.startsWith(QLatin1Char('/'))) s.remove(0, 1);
    while (s.endsWith(QLatin1Char('/'))) s.chop(1);
    return s;
}

}  // namespace

DataFolder::DataFolder(const QDir& root) : root_(root) {}

// A linear search keeps folders in the order their first file was written, which is the order of
// the file list. Headers are compared exactly.
ListedFolder& DataFolder::folderFor(const QString& header) {
    for (ListedFolder& f : folders_)
        if (f.header == header) return f;
    folders_.push_back({header, {}});
    // The reference points into the vector, and a later push_back may move it, so callers use it
    // at once.
    return folders_.back();
}

bool DataFolder::makeUserFolder(std::string_view relativeFolder) {
    const QString rel = nativeRelative(fromUtf8(relativeFolder));
    // An empty string from the safe-write layer means success; any other text is the cause that is
    // recorded.
    const QString why = installer::makeUserFolder(root_.path(), rel);
    if (why.isEmpty()) return true;
    unwritten_.push_back({root_.filePath(rel), why});
    return false;
}

bool DataFolder::store(const QString& relativePath, const QByteArray& bytes) {
    const QString rel = nativeRelative(relativePath);
    const QString why = replaceFile(root_.path(), rel, bytes);
    if (why.isEmpty()) return true;
    unwritten_.push_back({root_.filePath(rel), why});
    return false;
}

void DataFolder::noteUnwritten(std::string_view relativePath, const QString& cause) {
    unwritten_.push_back({root_.filePath(nativeRelative(fromUtf8(relativePath))), cause});
}

// Skips the duplicate check and the listing, so the file never appears in folders().
bool DataFolder::writeUnlisted(std::string_view relativePath, const QByteArray& bytes) {
    return store(fromUtf8(relativePath), bytes);
}

bool DataFolder::write(std::string_view relativePath, const QByteArray& bytes) {
    QString header, name;
    splitPath(relativePath, header, name);
    const QString key = (header + name).toLower();
    if (writtenBytes_.contains(key)) {
        // The programs find a file whatever its letter case, so a second name for it
        // must mean the same picture or sound.
        if (writtenBytes_.value(key) == bytes) return true;
        faults_ << QStringLiteral("Zwei verschiedene Dateien tragen den Namen \"%1\".").arg(header + name);
        return false;
    }
    // On a failed store the key stays unrecorded and the name unlisted, so the list names only
    // files that were written.
    if (!store(header + name, bytes)) return false;
    writtenBytes_.insert(key, bytes);
    folderFor(header).names.push_back(name);
    return true;
}

}  // namespace pendix::installer
