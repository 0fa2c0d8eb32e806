/*
 * Handles a level file on disk for every program that reads or writes one. Reading goes through
 * the platform's text reader with a line count and byte bound and turns each failure into a German
 * sentence; whether the lines form a level is left to readLevelLines. showUnreadableLevel puts the
 * file's shown path and that sentence into a message box. Writing refuses a read-only file and
 * otherwise replaces the file atomically, turning an error code into German text.
 */
#include "shared/level_file/level_file_io.h"

#include "platform/files/file_info.h"
#include "platform/files/native_names.h"
#include "platform/files/text_file.h"
#include "platform/paths.h"
#include "platform/services/services.h"
#include "platform/text/write_failure.h"
#include "shared/level_format/level_lines.h"

namespace pendix {
namespace {

// Unreadable and any failure not listed fall to the default sentence; None never arrives here,
// because readLevelFileLines calls this only after a failed read.
QString readProblem(platform::FileFailure failure) {
    switch (failure) {
    case platform::FileFailure::Missing: return QStringLiteral("Die Datei gibt es nicht.");
    case platform::FileFailure::IsFolder: return QStringLiteral("Das ist ein Verzeichnis, keine Level-Datei.");
    case platform::FileFailure::IsPipe: return QStringLiteral("Das ist eine Pipe, keine Level-Datei.");
    case platform::FileFailure::IsDevice: return QStringLiteral("Das ist ein Gerät, keine Level-Datei.");
    // The reader stopped at kLevelFileMaxBytes (1 << 20 = 1048576 bytes) before it had 404 lines,
    // so the file is no level.
    case platform::FileFailure::TooLong:
        return QStringLiteral("Die Datei hat in ihren ersten %1 Bytes keine %2 Zeilen: Das ist keine Level-Datei.")
            .arg(kLevelFileMaxBytes)
            .arg(kLevelLineCount);
    default: return QStringLiteral("Die Datei lässt sich nicht lesen.");
    }
}

}  // namespace

LevelFileLines readLevelFileLines(const QString& path) {
    // Asks for at most 404 lines within 1048576 bytes; later lines are never read.
    platform::TextFileRead file = platform::readTextFile(path, {kLevelLineCount, kLevelFileMaxBytes});
    // A failure gives no lines and a non-empty problem, so ok() is false.
    if (!file.ok()) return {{}, readProblem(file.failure)};
    return {std::move(file.lines), {}};
}

void showUnreadableLevel(const platform::Form& owner, const QString& path, const QString& problem) {
    // The message names the resolved path as shownPath renders it, with "\r" breaks between
    // heading, path and problem.
    platform::messageBox(owner,
                         QStringLiteral("Das Level konnte nicht eingelesen werden:\r") +
                             platform::shownPath(platform::resolvePath(path)) + QStringLiteral("\r\r") + problem,
                         platform::MsgBoxStyle::Exclamation, QStringLiteral("Level nicht lesbar"));
}

QString writeLevelFile(const QString& path, std::string_view bytes) {
    // The folder would let a new file take its name, but the user protected this one.
    if (platform::isReadOnlyFile(path)) return QStringLiteral("Die Datei ist schreibgeschützt.");
    const int error = platform::writeFileAtomically(path, bytes);
    // Zero means the atomic write succeeded and gives an empty string; any other code becomes the
    // platform's text for it.
    return error == 0 ? QString() : QString::fromStdString(platform::writeFailureText(error));
}

}  // namespace pendix
