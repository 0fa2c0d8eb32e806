#pragma once
// Paths as the system's bytes and back. Qt reads a name that is not UTF-8 into
// replacement characters, so that such a file can be neither found nor opened
// again; the programs hold every path as path text instead, which keeps each
// byte (text/file_name_text.h): the same text as Qt's wherever a name is UTF-8,
// and a code unit of its own for each other byte. The file calls of files/ and
// paths.h hand the system a path's bytes from nativePath().
#include <QByteArray>
#include <QString>

#include <string_view>

namespace platform {

// The path text of a path's bytes, and the bytes of a path text.
QString pathText(std::string_view native);
QByteArray nativePath(const QString& path);

// A path text as the user sees it: each name as well as its bytes can be read
// (UTF-8, otherwise Windows-1252); the text itself wherever it is plain UTF-8.
QString shownPath(const QString& path);

}  // namespace platform
