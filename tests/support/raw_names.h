#pragma once
// Files and folders whose names are not UTF-8, as an old archive leaves them
// ("lat\xe4\xf6.lvl" in Latin-1): made and read with the system's own calls on
// the name's bytes, which Qt's file calls cannot name.
#include <QByteArray>
#include <QString>

#include <string_view>

namespace test_support {

// The entry `name` (the system's bytes) in `folder`, as the programs hold its path (path text).
QString rawNamedPath(const QString& folder, std::string_view name);
// Writes a file of that name with these bytes; false when it cannot.
bool writeRawNamedFile(const QString& folder, std::string_view name, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray readRawNamedFile(const QString& folder, std::string_view name);
// Makes a folder of that name; false when it cannot.
bool makeRawNamedFolder(const QString& folder, std::string_view name);

}  // namespace test_support
