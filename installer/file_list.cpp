/*
 * Builds the bytes of the file list. A "[]" section for the program files comes first, then one
 * section per folder in order. Each section is its header, its names and a blank line, in CP1252
 * with CRLF. An empty QByteArray means refusal: a name shorter than two characters or starting
 * with '\' or '[', a header not ending in '\', no lines at all, or more than 32767 lines.
 */
#include "installer/file_list.h"

#include "platform/files/cp1252.h"

namespace pendix::installer {
namespace {

constexpr int kMaxLines = 32767;

bool isFileLine(const QString& name) {
    return name.size() >= 2 && !name.startsWith(QLatin1Char('\\')) && !name.startsWith(QLatin1Char('['));
}

void appendLine(QByteArray& out, const QString& line) {
    out += QByteArray::fromStdString(platform::toCp1252(line));
    out += "\r\n";
}

}  // namespace

QByteArray fileListBytes(const QStringList& programFiles, const std::vector<ListedFolder>& folders) {
    QByteArray out;
    int lines = 0;
    auto section = [&](const QString& header, const QStringList& names) {
        if (names.isEmpty()) return true;
        appendLine(out, header);
        for (const QString& n : names) {
            if (!isFileLine(n)) return false;
            appendLine(out, n);
        }
        appendLine(out, QString());
        // A section counts its header, its blank line and its names: three names add 5.
        lines += int(names.size()) + 2;
        return true;
    };
    if (!section(QStringLiteral("[]"), programFiles)) return {};
    for (const ListedFolder& f : folders)
        if (!f.header.endsWith(QLatin1Char('\\')) || !section(f.header, f.names)) return {};
    if (lines == 0 || lines > kMaxLines) return {};
    return out;
}

}  // namespace pendix::installer
