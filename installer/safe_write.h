#pragma once
// Writing below the program folder without ever following a link, so that
// nothing outside it is written, and without deleting anything of the user's.
// Each folder on the way must be a real folder: a file or a link at its name is
// removed (a link only, never what it points to) and a folder made in its place.
// A file is written to a temporary file in its folder and then renamed over
// whatever stands at its path: a file or a link is replaced, an empty folder is
// removed first, and a folder that holds anything stays as it is.
//
// Each returns an empty text when it did its work, else why not, in German.
#include <QByteArray>
#include <QString>

namespace pendix::installer {

// `relative` names a folder below the existing folder `root`, with "/" ("bmp/deko").
QString makeRealFolders(const QString& root, const QString& relative);
// The same for the folder that holds the user's own files ("lvlneu"): a link there
// that points to a folder that holds anything stays, so that those files are still
// found where they were. Nothing is written through it.
QString makeUserFolder(const QString& root, const QString& relative);
// `relative` names a file below `root` ("bmp/deko/Baum01.bmp"); its folders are made as above.
QString replaceFile(const QString& root, const QString& relative, const QByteArray& bytes);

}  // namespace pendix::installer
