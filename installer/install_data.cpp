/*
 * installData runs every writer on one DataFolder in a fixed order: pictures, icons and sounds,
 * help pages, levels, and the file list last. The file list is built from the folders that the
 * earlier writes recorded. Missing help pages and bad or missing level sources are gathered in a
 * local fault list and appended after the folder's own faults. The result is ok only when no path
 * went unwritten and no fault was noted, and its message comes from failureReport.
 */
#include "installer/install_data.h"

#include "installer/art/animation_art.h"
#include "installer/art/car_art.h"
#include "installer/art/decoration_art.h"
#include "installer/art/icon_art.h"
#include "installer/art/street_art.h"
#include "installer/data_folder.h"
#include "installer/file_list.h"
#include "installer/image_encoding.h"
#include "installer/output/help_output.h"
#include "installer/output/level_output.h"
#include "installer/sound/wave_file.h"
#include "installer/sound/wave_synth.h"
#include "shared/data_paths.h"
#include "shared/tile_catalogue.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <functional>
#include <string>

namespace pendix::installer {
namespace {

// The programs that may lie in the program folder beside the data.
const char* const kPrograms[] = {"tavrik.exe", "Pendix", "Editor", "Hilfe"};

// Pairs a data path with a function that produces 16-bit samples, which waveBytes turns into the
// file.
struct Sound {
    std::string_view path;
    std::vector<std::int16_t> (*make)();
};
constexpr Sound kSounds[] = {
    {kWaveWon, fanfareSound}, {kWaveLost, wahWahSound},          {kWaveStraight, tickSound},
    {kWaveTurn, swooshSound}, {kWaveTransport, shimmerSound},
};

bool isStreetLike(Family f) { return f == Family::Street || f == Family::Blocked || f == Family::Transporter; }

// Every writer goes on past a file it cannot write; the folder keeps the list.
void writePictures(DataFolder& folder) {
    // write's result is dropped on purpose here; the folder keeps every failure.
    auto bmp = [&](const std::string& path, const QImage& image) { folder.write(path, bmpBytes(image)); };
    // Street-like tiles are painted here. The later pass paints every other family except
    // Animation, whose pictures come from the frame loop, so each tile code is drawn by at most
    // one of the two loops.
    for (int code : allTileCodes())
        if (isStreetLike(familyOf(code))) bmp(tileBitmap(code), streetTile(code));
    for (int street = kFirstStreet; street <= kLastStreet; ++street) bmp(endMarkerBitmap(street), endMarkerTile(street));
    // Each direction gives three bitmaps: the car, the car on an end marker, and the exit arrow.
    for (int d = kFirstDirection; d <= kLastDirection; ++d) {
        bmp(carBitmap(d), carImage(d, false));
        bmp(carOnEndBitmap(d), carImage(d, true));
        bmp(arrowBitmap(d), exitArrowImage(d));
    }
    for (int code : allTileCodes()) {
        const Family f = familyOf(code);
        if (!isStreetLike(f) && f != Family::Animation) bmp(tileBitmap(code), decorationTile(code));
    }
    for (int kind = 1; kind <= kAnimationKinds; ++kind)
        for (int frame = 1; frame <= animationFrameCount(kind); ++frame)
            bmp(animationFrameBitmap(kind, frame), animationFrame(kind, frame));
}

void writeIconsAndSounds(DataFolder& folder) {
    for (int n = 1; n <= kIconFrames; ++n) folder.write(iconFramePath(n), icoBytes(iconFrame(n)));
    for (const Sound& s : kSounds) folder.write(s.path, waveBytes(s.make()));
}

void writeHelp(DataFolder& folder, QStringList& faults) {
    for (const HelpDocument& doc : helpDocuments()) {
        // A help page without text is a fault of the installer's own data. Its path is neither
        // written nor listed.
        if (doc.html.isEmpty()) {
            faults << QStringLiteral("Die Hilfeseite zu \"%1\" fehlt im Installer.").arg(QString::fromUtf8(doc.path.data()));
            continue;
        }
        folder.write(doc.path, doc.html);
    }
}

void writeLevels(DataFolder& folder, QStringList& faults) {
    for (int n = 1; n <= kBuiltInLevels; ++n) {
        const QString source = QStringLiteral("levels/level%1.txt").arg(n);
        // Level sources are read from the Qt resource tree as ":/levels/levelN.txt", with N
        // counting from 1.
        QFile f(QStringLiteral(":/") + source);
        if (!f.open(QIODevice::ReadOnly)) {
            faults << QStringLiteral("Die Levelquelle \"%1\" fehlt im Installer.").arg(source);
            continue;
        }
        const QByteArray text = f.readAll();
        QString error;
        // On a parse error levelFromSource returns nothing and fills `error` with the German
        // message, which becomes a fault.
        const auto bytes = levelFromSource(std::string_view(text.constData(), std::size_t(text.size())), source, &error);
        if (!bytes) {
            faults << error;
            continue;
        }
        folder.write(builtInLevelPath(n), *bytes);
    }
    // The blank template is written only when the user folder was made or already stands. A link
    // to a non-empty folder is kept, noted as unwritten, and no template is written through it.
    if (folder.makeUserFolder(ownLevelPath(""))) folder.write(ownLevelPath(kBlankLevelName), blankTemplateLevel());
}

// Written last, it lists exactly the files that were written.
void writeFileList(DataFolder& folder) {
    QStringList programs;
    // Only the names that exist as regular files in the program folder enter the "[]" section.
    for (const char* p : kPrograms)
        if (QFileInfo(folder.root().filePath(QString::fromLatin1(p))).isFile()) programs << QString::fromLatin1(p);
    const QByteArray list = fileListBytes(programs, folder.folders());
    if (!list.isEmpty()) {
        folder.writeUnlisted(kFileList, list);
        return;
    }
    // An empty list means fileListBytes refused. With no folder recorded, no data file was
    // written. Otherwise a name or header broke the format or the line limit.
    folder.noteUnwritten(kFileList,
                         folder.folders().empty()
                             ? QStringLiteral("Sie nennt die geschriebenen Dateien, und keine ist geschrieben.")
                             : QStringLiteral("Die Dateiliste hielte ihr eigenes Format nicht ein."));
}

}  // namespace

InstallResult installData(const QDir& programFolder) {
    DataFolder folder(programFolder);
    QStringList faults;
    writePictures(folder);
    writeIconsAndSounds(folder);
    writeHelp(folder, faults);
    writeLevels(folder, faults);
    writeFileList(folder);
    InstallResult result;
    result.unwritten = folder.unwritten();
    result.faults = folder.faults() + faults;
    // One fault or unwritten path is enough for exit code 1 upstream.
    result.ok = result.unwritten.empty() && result.faults.isEmpty();
    result.message = failureReport(result.unwritten, result.faults);
    return result;
}

}  // namespace pendix::installer
