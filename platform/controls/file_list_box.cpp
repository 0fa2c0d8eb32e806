/*
 * Filters one folder reading by the pattern. setPath reads the folder, while setFolder and refresh
 * take a reading already made. setPattern filters the stored reading again without reading the
 * folder. Each of them refills the list through matchingFiles.
 */
#include "file_list_box.h"

#include "platform/files/native_names.h"

#include <QListWidget>

#include <algorithm>

namespace platform {
namespace {

bool sameCharacter(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

// The file patterns' wildcards without regard to letter case: "*" any run of
// characters, "?" any one.
bool matches(QStringView name, QStringView pattern) {
    qsizetype n = 0, p = 0;
    // If there is a mismatch after a "*", only the last "*" is retried, letting it swallow one
    // more character; any earlier star needs no retry.
    qsizetype starAt = -1, resumeAt = 0;  // the last "*" seen, and where its run would end next
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            starAt = p++;
            resumeAt = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || sameCharacter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starAt >= 0) {
            // "Level1.LVL" against "*.lvl": the star first takes nothing, "L" fails against ".",
            // so resumeAt climbs until "." lines up, and the rest then matches with case folded.
            p = starAt + 1;
            n = ++resumeAt;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace

void FileListBox::resetProperties() {
    ListControl::resetProperties();
    props_ = Props{};
}

void FileListBox::setPath(const QString& path) { setFolder(readFolder(existingFolderFor(path))); }

void FileListBox::setFolder(const FolderListing& listing) {
    props_.listing = listing;
    setItems(matchingFiles());
}

void FileListBox::setPattern(const QString& pattern) {
    props_.pattern = pattern;
    setItems(matchingFiles());
}

void FileListBox::refresh() { refresh(readFolder(props_.listing.folder)); }

void FileListBox::refresh(const FolderListing& listing) {
    props_.listing = listing;
    setItemsKeepingSelection(matchingFiles());
}

QStringList FileListBox::matchingFiles() const {
    // Empty parts (";;") are dropped, so an empty pattern leaves no pattern, and no file matches.
    QStringList patterns = props_.pattern.split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) pattern = pattern.trimmed();
    // "*" would need a dot to match "*.*", so that pattern is treated on its own.
    if (patterns.contains(QStringLiteral("*.*"))) return props_.listing.files;  // every file, with or without a dot
    QStringList files;
    for (const QString& file : props_.listing.files) {
        // Matching uses the shown name, while the entry kept is the path text.
        const QString shown = shownPath(file);
        if (std::any_of(patterns.begin(), patterns.end(), [&shown](const QString& p) { return matches(shown, p); }))
            files.append(file);
    }
    return files;
}

void FileListBox::decorate(QListWidget& widget) const {
    for (int i = 0; i < widget.count(); ++i) {
        const QString name = list(i);
        // Only entries whose shown form differs from their path text are relabelled.
        if (const QString shown = shownPath(name); shown != name) widget.item(i)->setText(shown);
    }
}

}  // namespace platform
