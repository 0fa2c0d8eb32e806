#pragma once
// One reading of a folder, which a folder list and a file list of that folder
// share: the names of its subfolders and of its files as path text
// (native_names.h), so that a name in any encoding is listed and opened again as
// exactly that file. Hidden entries (a leading ".") are left out; each kind is
// sorted as the user reads it, by the shown name without regard to letter case.
// A link counts as what it leads to; a broken link, a pipe, a socket or a device
// as neither.
#include <QString>
#include <QStringList>

namespace platform {

struct FolderListing {
    QString folder;       // the folder read, as path text
    QStringList folders;  // the names of its subfolders
    QStringList files;    // the names of its files
};

// One pass over the folder's entries; a folder that cannot be read lists nothing.
FolderListing readFolder(const QString& folder);

// Where a folder list or a file list ends up for a path: the path resolved
// without regard to letter case, or its nearest existing parent folder; always
// without a trailing separator except for the root "/".
QString existingFolderFor(const QString& path);

}  // namespace platform
