/*
 * Reads a text file into lines and writes lines back by replacing the whole file. readTextFile
 * reads at most limit.bytes through readFileAt and, when a line count is set, gives it a callback
 * that measures the bytes holding those lines. writeLines joins with CR LF and replaces the file
 * on disk under the path's resolved case.
 */
#include "text_file.h"

#include "platform/files/native_names.h"
#include "platform/paths.h"
#include "platform/text/file_replace.h"
#include "platform/text/line_split.h"

#include <QFileInfo>

#include <cerrno>

namespace platform {

TextFileRead readTextFile(const QString& path, ReadLimit limit) {
    std::string bytes;
    EnoughBytes enough;
    if (limit.lines != kAllLines)
        enough = [limit](std::string_view read) { return lengthOfLines(read.substr(0, limit.bytes), limit.lines); };
    const FileFailure failure = readFileAt(path, limit.bytes, bytes, enough);
    if (failure != FileFailure::None) return {{}, failure};
    return {splitLines(bytes), FileFailure::None};
}

std::optional<std::vector<std::string>> readLines(const QString& path, ReadLimit limit) {
    TextFileRead read = readTextFile(path, limit);
    if (!read.ok()) return std::nullopt;
    return std::move(read.lines);
}

int writeFileAtomically(const QString& path, std::string_view bytes) {
    // Resolved first, so the new file replaces the existing one even when it is asked for in
    // another letter case.
    const QFileInfo real(resolvePath(path));
    return replaceFile(nativePath(real.absolutePath()).toStdString(), nativePath(real.fileName()).toStdString(), bytes,
                       Durability::OnDisk);
}

bool writeLines(const QString& path, const std::vector<std::string>& lines) {
    return writeFileAtomically(path, joinCrLfLines(lines)) == 0;
}

}  // namespace platform
