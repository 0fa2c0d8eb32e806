// Saving the level into "\lvlneu\" and naming it.
#include "editor/frm_haupt.h"

#include "editor/rules/name_rules.h"
#include "platform/files/cp1252.h"
#include "platform/paths.h"
#include "platform/services/services.h"
#include "shared/data_paths.h"
#include "shared/level_file/level_file_io.h"
#include "shared/level_format/level_writer.h"

#include <QDir>
#include <QFileInfo>

namespace pendix::editor {

namespace {

// Title shared by the refusals of a file name or a level name.
const QString kSorry = QStringLiteral("Sorry!");

void exclaim(const platform::Form& owner, const QString& text, const QString& title) {
    platform::messageBox(owner, text, platform::MsgBoxStyle::Exclamation, title);
}

// Blanks before and after, as the answers of the input box are judged.
QString withoutOuterSpaces(const QString& text) {
    // Only the plain space U+0020 counts as a blank here, not tabs; for "  ab " first stops at 2
    // and last at 4, giving "ab".
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == u' ') ++first;
    while (last > first && text[last - 1] == u' ') --last;
    return text.mid(first, last - first);
}

QString fileNameRefusal(const QString& answer) {
    // An empty result means the answer is acceptable; each other result is the message shown
    // before the question is asked again.
    switch (fileNameProblem(answer.toStdU16String())) {
    case FileNameProblem::Separator:
        return QStringLiteral("Der Datei - Name darf weder \"/\" noch \"\\\" enthalten: das Level wird immer im "
                              "Verzeichnis \\lvlneu gespeichert!");
    case FileNameProblem::ControlCharacter: return QStringLiteral("Der Datei - Name darf keine Steuerzeichen enthalten!");
    case FileNameProblem::OnlyDots:
        return QStringLiteral("Ein Datei - Name nur aus Punkten kann leider nicht verwendet werden!");
    case FileNameProblem::BrokenCharacter:
        return QStringLiteral("Der Datei - Name enthält ein halbes Zeichen, das sich in keinem Datei - Namen "
                              "speichern lässt!");
    case FileNameProblem::None: break;
    }
    return {};
}

QString levelNameRefusal(const QString& name) {
    // An empty result means every character of the name can be stored.
    const std::optional<char32_t> character = unstorableNameCharacter(name.toStdU32String());
    if (!character) return {};
    // The code is padded to at least four hex digits and upper-cased, so a line feed reads
    // "U+000A".
    const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(*character), 4, 16, QChar(u'0')).toUpper();
    if (*character == U'\r' || *character == U'\n')
        return QStringLiteral("Der Level - Name darf keinen Zeilenumbruch enthalten (Zeichen %1)!").arg(code);
    return QStringLiteral("Das Zeichen \u00bb%1\u00ab (%2) kann in einem Level - Namen leider nicht gespeichert werden!")
        .arg(QString::fromUcs4(&*character, 1), code);
}

}  // namespace

bool frmHaupt::endOnPlainStreet() {
    // EndPos is checked against the board before it is used as an index into cmd.
    if (!isOnBoard(EndPos)) return false;
    return holdsPlainStreet(EndPos);
}

void frmHaupt::mnuSpeichern_Click() {
    // The checks run in this order (start direction, then end, then file name), so a level without
    // a start is refused before any name is asked for.
    if (StartDir == 0) {
        exclaim(*this, QStringLiteral("Legen sie bitte eine Start - Richtung fest, bevor sie speichern!"),
                QStringLiteral("Start - Richtung?"));
        return;
    }
    if (!endOnPlainStreet()) {
        exclaim(*this, QStringLiteral("Legen sie die End - Position bitte auf eine Straße, bevor sie speichern!"),
                QStringLiteral("End - Position?\""));
        return;
    }
    // An empty LevelFileName is only the state after "Öffnen".
    if (LevelFileName.isEmpty()) {
        // Save As comes back here once it holds a name; that save writes the file.
        mnuSpeichernunter_Click();
        return;
    }
    platform::setWaitCursor();
    const QString failure = saveLevelFile();
    // The wait cursor goes before the message box, so the box is not shown under it.
    platform::setDefaultCursor();
    if (!failure.isEmpty()) exclaim(*this, failure, QStringLiteral("Speichern fehlgeschlagen"));
}

QString frmHaupt::saveLevelFile() {
    const QString path = platform::resolveDataPath(ownLevelPath(LevelFileName.toStdString()));
    const auto failed = [&path](const QString& cause) {
        // The message has the path on its own line, then a blank line, then the cause.
        return QStringLiteral("Das Level konnte nicht gespeichert werden:\r") + path + QStringLiteral("\r\r") + cause;
    };
    // Only Save As names a file, and it ends on a name of blanks without saving.
    if (withoutOuterSpaces(LevelFileName).isEmpty())
        return failed(QStringLiteral("Der Datei - Name besteht nur aus Leerzeichen."));
    // The folder and the file path are both resolved through the data paths, so the folder checked
    // here is the one the file is written into.
    const QString folder = platform::resolveDataPath(kOwnLevelFolder);
    // A file of that name would only fail the write as "no such folder"; it stays untouched.
    const QFileInfo folderInfo(folder);
    if (folderInfo.exists() && !folderInfo.isDir())
        return failed(QStringLiteral("Wo das Verzeichnis \\lvlneu stehen sollte, steht eine Datei gleichen Namens."));
    if (!folderInfo.exists()) QDir().mkpath(folder);

    const QString cause = writeLevelFile(path, levelBytes());
    // An empty cause from the writer means the file was written, and the caller shows nothing.
    return cause.isEmpty() ? QString() : failed(cause);
}

std::string frmHaupt::levelBytes() {
    // Each cell's tag goes out as CP1252 bytes in cell order 0..399, which is the order LoadLevel
    // reads them back as LevelLines[1 + i].
    std::array<std::string, kCellCount> cells;
    for (int i = 0; i < kCells; ++i) cells[static_cast<std::size_t>(i)] = platform::toCp1252(cmd(i).tag());
    return levelFileBytes(platform::toCp1252(LevelName), cells, StartPos, StartDir, EndPos);
}

void frmHaupt::mnuSpeichernunter_Click() {
    // The question repeats until an answer is accepted or is blank; a blank answer leaves
    // LevelFileName as typed, and a later "Speichern" then fails in saveLevelFile.
    for (;;) {
        LevelFileName =
            platform::inputBox(*this,
                               QStringLiteral("Geben sie bitte den Namen der Datei ein, in welcher das Level "
                                              "gespeichert werden soll."),
                               QStringLiteral("Datei - Name?"));
        if (withoutOuterSpaces(LevelFileName).isEmpty()) return;
        if (const QString refusal = fileNameRefusal(LevelFileName); !refusal.isEmpty()) {
            exclaim(*this, refusal, kSorry);
            continue;
        }
        const QString ending = QString::fromLatin1(kLevelFileEnding);
        // The ending is added before the reserved-name test, so typing the reserved name with or
        // without the ending is caught, and the test ignores case.
        if (!LevelFileName.endsWith(ending)) LevelFileName += ending;
        if (LevelFileName.toLower() == QString::fromLatin1(kBlankLevelName)) {
            exclaim(*this, QStringLiteral("Der Name ~blanko~ kann als Datei - Name leider nicht verwendet werden!"),
                    kSorry);
            continue;
        }
        // With a non-empty name, mnuSpeichern_Click checks the start and end again and writes the
        // file instead of coming back here.
        mnuSpeichern_Click();
        return;
    }
}

void frmHaupt::lblLevelName_DblClick() {
    // Set after the first answer, so the wait cursor is turned on once however many answers are
    // refused.
    bool waiting = false;
    for (;;) {
        LevelName = platform::inputBox(*this, QStringLiteral("Geben sie bitte den Namen des Levels ein."),
                                       QStringLiteral("Name?"));
        // One wait for the whole question: it stays through a refusal and the next question.
        if (!waiting) platform::setWaitCursor();
        waiting = true;
        // This comparison is exact: case and surrounding spaces count.
        if (const QString blank = QString::fromLatin1(kBlankLevelTitle); LevelName == blank) {
            exclaim(*this, QStringLiteral("Der Name ~") + blank +
                        QStringLiteral("~ kann als Level - Name leider nicht verwendet werden!"),
                    kSorry);
            continue;
        }
        if (const QString refusal = levelNameRefusal(LevelName); !refusal.isEmpty()) {
            exclaim(*this, refusal, kSorry);
            continue;
        }
        // An empty answer passes both checks and leaves the loop here.
        break;
    }
    // A cancelled rename empties the name but leaves the label.
    if (!LevelName.isEmpty()) lblLevelName.setCaption(QStringLiteral("Level: ") + LevelName);
    platform::setDefaultCursor();
}

// The menu item runs the same rename question as a double click on the name label.
void frmHaupt::mnuNameändern_Click() { lblLevelName_DblClick(); }

}  // namespace pendix::editor
