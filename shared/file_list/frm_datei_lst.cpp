/*
 * Shows the files the program uses, read from a list file below the program folder, with their
 * total count and size and, for one picked file, its size and last-change time. Form_Load reads
 * the list once into ListLines and takes its section names into ListSections and the folder list,
 * in the same order, so a folder's list index also indexes ListSections. A click on a folder fills
 * the file list from the stored lines, and a click on a file asks the file system about the joined
 * path. Every name from the list passes through fromBytes before it is shown or joined into a
 * path.
 */
#include "frm_datei_lst.h"

#include "platform/application.h"
#include "platform/files/cp1252.h"
#include "platform/files/file_info.h"
#include "platform/files/text_file.h"
#include "platform/paths.h"
#include "platform/services/services.h"
#include "shared/animation/icon_animation.h"
#include "shared/caption_fit/caption_fit.h"
#include "shared/data_paths.h"
#include "shared/file_list/file_list_rules.h"

#include <algorithm>

namespace pendix {
namespace {

// The list holds Windows-1252 bytes; this turns them into the text that the list boxes show and
// that paths are built from.
QString fromBytes(const std::string& bytes) { return platform::fromCp1252(bytes); }

// A path below the program folder as the list writes it ("\bmp\AutoOU.bmp").
QString inProgramFolder(const QString& relative) { return platform::programFolder() + relative; }

// Why the list cannot be shown; empty when it was read.
QString listFailureText(platform::FileFailure failure, const QString& path) {
    // Each read failure gets its own German sentence naming the resolved path; Form_Load asks for
    // one only after a failed read, so None is never shown.
    switch (failure) {
    case platform::FileFailure::None: return {};
    case platform::FileFailure::Missing: return QStringLiteral("Die Dateiliste „%1“ wurde nicht gefunden.").arg(path);
    case platform::FileFailure::IsFolder: return QStringLiteral("„%1“ ist ein Ordner, keine Dateiliste.").arg(path);
    case platform::FileFailure::IsPipe: return QStringLiteral("„%1“ ist eine Pipe, keine Dateiliste.").arg(path);
    case platform::FileFailure::IsDevice: return QStringLiteral("„%1“ ist ein Gerät, keine Dateiliste.").arg(path);
    case platform::FileFailure::TooLong:
        // The bound quoted is the same kListLimit that Form_Load hands to readTextFile, so the
        // message matches the limit that refused the file.
        return QStringLiteral("Die Dateiliste „%1“ ist länger als %2 Bytes und wird nicht gelesen.")
            .arg(path)
            .arg(frmDateiLst::kListLimit.bytes);
    case platform::FileFailure::Unreadable:
        return QStringLiteral("Die Dateiliste „%1“ konnte nicht gelesen werden.").arg(path);
    }
    // Reached only by a failure value outside the cases above, which then gives no text.
    return {};
}

}  // namespace

// Connects each control's event to its handler on this form.
frmDateiLst::frmDateiLst() {
    lstVerzeichnisse.onClick = [this] { lstVerzeichnisse_Click(); };
    lstDateien.onClick = [this] { lstDateien_Click(); };
    cmdOk.onClick = [this] { cmdOk_Click(); };
    Timer.onTimer = [this] { Timer_Timer(); };
}

void frmDateiLst::design() {
    setCaption(QStringLiteral("Datei - Info"));
    setFixedBorder(true);
    setCentered(true);
    setClientSize(6375, 3615);

    place(lstVerzeichnisse, {240, 240, 1815, 1815}).setToolTip(QStringLiteral("Wählen sie ein Verzeichnis."));
    place(lstDateien, {2280, 240, 1815, 1815}).setToolTip(QStringLiteral("Wählen sie eine Datei."));
    place(txtGröße, {4320, 720, 1815, 285}).setToolTip(QStringLiteral("Hier erfahren sie die Größe der Datei."));
    // Locked, so the user can read the values lstDateien_Click writes but cannot edit them.
    txtGröße.setLocked(true);
    place(lblGröße, {4320, 480, 1215, 255}).setCaption(QStringLiteral("Größe (in Bytes):"));
    place(lblErstelltam, {4320, 1200, 855, 255}).setCaption(QStringLiteral("Erstellt am:"));
    place(txtErstelltam, {4320, 1440, 1815, 285})
        .setToolTip(QStringLiteral("Hier erfahren sie, wann die Datei erstellt wurde."));
    txtErstelltam.setLocked(true);

    const QString countTip = QStringLiteral("Hier erfahren sie die Anzahl der im Programm verwendeten Dateien.");
    place(lblInsgesamteAnzahlderimProgrammverwendetenDateien, {240, 2280, 4215, 255})
        .setCaption(QStringLiteral("Insgesamte Anzahl der im Programm verwendeten Dateien:"));
    lblInsgesamteAnzahlderimProgrammverwendetenDateien.setToolTip(countTip);
    place(lblIAdiPvD, {4560, 2280, 1575, 255}).setToolTip(countTip);

    const QString sizeTip = QStringLiteral("Hier erfahren sie die Insgesamte Programmgröße.");
    place(lblInsgesmmteProgrammgröße, {240, 2520, 4215, 255}).setCaption(QStringLiteral("Insgesamte Programmgröße:"));
    lblInsgesmmteProgrammgröße.setToolTip(sizeTip);
    place(lblIP, {4560, 2520, 1575, 255}).setToolTip(sizeTip);

    // The captions get the room that the installed font needs; the two totals
    // keep their right edge and stand clear of the longer caption.
    for (platform::Label* caption :
         {&lblGröße, &lblErstelltam, &lblInsgesamteAnzahlderimProgrammverwendetenDateien, &lblInsgesmmteProgrammgröße})
        widenToFitCaption(*caption);
    // The right edge of whichever of the two long captions ends further right after widening.
    const int captionEnd = std::max(lblInsgesamteAnzahlderimProgrammverwendetenDateien.left() +
                                        lblInsgesamteAnzahlderimProgrammverwendetenDateien.width(),
                                    lblInsgesmmteProgrammgröße.left() + lblInsgesmmteProgrammgröße.width());
    // The totals start at their designed left of 4560 or 105 right of the captions, whichever is
    // further right: a caption ending at 4700 gives 4805.
    const int totalsLeft = std::max(lblIAdiPvD.left(), captionEnd + 105);
    for (platform::Label* total : {&lblIAdiPvD, &lblIP})
        total->move({totalsLeft, total->top(), total->left() + total->width() - totalsLeft, total->height()});

    place(cmdOk, {2640, 3000, 1095, 375});
    cmdOk.setCaption(QStringLiteral("OK"));
    cmdOk.setToolTip(QStringLiteral("Klicken sie hier, um zum Haupt - Programm zurück zu kehren."));
    cmdOk.setDefault(true);
    // OK is both default and cancel button, so Enter and Esc both close the window.
    cmdOk.setCancel(true);

    place(Timer);
    // Every 100 ms the timer advances the window icon by one step through IconStep.
    Timer.setInterval(100);
    Timer.setEnabled(true);
}

void frmDateiLst::Form_Load() {
    platform::setWaitCursor();
    const QString listPath = inProgramFolder(QString::fromLatin1(kFileList));
    platform::TextFileRead read = platform::readTextFile(listPath, kListLimit);
    // A list that cannot be read shows as an empty one, with totals of 0 and 0.
    ListLines = std::move(read.lines);
    // Section names stay raw bytes, so filesOfFolder can match them against ListLines without
    // decoding.
    ListSections = sectionNames(ListLines);
    for (const auto& section : ListSections) lstVerzeichnisse.addItem(fromBytes(section));
    ShowTotals();
    lstVerzeichnisse.setFocus();
    // The cursor is restored before any message box, and the box comes after the lists are filled,
    // so the window stands with its empty lists behind it.
    platform::setDefaultCursor();
    if (!read.ok())
        platform::messageBox(*this, listFailureText(read.failure, platform::resolvePath(listPath)),
                             platform::MsgBoxStyle::Exclamation, QStringLiteral("Datei - Info"));
}

// Fills FileCount and TotalBytes from every path that listedFilePaths finds in ListLines, each
// joined below the program folder, and shows both numbers.
void frmDateiLst::ShowTotals() {
    // A listed file that is missing counts with 0 bytes.
    FileTotals totals;
    for (const auto& path : listedFilePaths(ListLines))
        totals.add(platform::fileLength(inProgramFolder(fromBytes(path))).value_or(0));
    FileCount = totals.fileCount;
    TotalBytes = totals.totalBytes;
    lblIAdiPvD.setCaption(QString::number(FileCount));
    lblIP.setCaption(QString::number(TotalBytes));
}

void frmDateiLst::lstVerzeichnisse_Click() {
    platform::setWaitCursor();
    // Cleared first, so a new folder never adds to the previous folder's files; with no valid
    // folder the list stays empty.
    lstDateien.clear();
    const int chosen = lstVerzeichnisse.listIndex();
    // The range check skips the click when nothing is selected (index -1) or the index lies beyond
    // ListSections.
    if (chosen >= 0 && chosen < static_cast<int>(ListSections.size()))
        for (const auto& file : filesOfFolder(ListLines, ListSections[chosen])) lstDateien.addItem(fromBytes(file));
    platform::setDefaultCursor();
}

void frmDateiLst::lstDateien_Click() {
    platform::setWaitCursor();
    const int folder = lstVerzeichnisse.listIndex();
    const int file = lstDateien.listIndex();
    // With either list lacking a selection, both boxes keep what they showed before.
    if (folder >= 0 && file >= 0) {
        const QString path =
            inProgramFolder(lstVerzeichnisse.list(folder) + QStringLiteral("\\") + lstDateien.list(file));
        const auto length = platform::fileLength(path);
        const auto changed = platform::fileLastChange(path);
        // A missing file shows size 0 and "Datei fehlt" in place of the time.
        txtGröße.setText(QString::number(length.value_or(0)));
        txtErstelltam.setText(changed ? platform::generalDateText(*changed) : QStringLiteral("Datei fehlt"));
    }
    platform::setDefaultCursor();
}

// OK, Enter and Esc all end here and unload the form.
void frmDateiLst::cmdOk_Click() { unload(); }

void frmDateiLst::Timer_Timer() { AnimateIcon(*this, IconStep); }

void showFileList() {
    platform::setWaitCursor();
    // The wait cursor stays up for the whole show call of the single frmDateiLst instance.
    platform::instance<frmDateiLst>().show();
    platform::setDefaultCursor();
}

}  // namespace pendix
