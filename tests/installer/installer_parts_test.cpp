// The installer's parts on their own: the code page of what it writes, the
// file-list writer, the folder writer.
#include "installer/art/decoration_art.h"
#include "installer/data_folder.h"
#include "installer/file_list.h"
#include "installer/install_data.h"
#include "installer/output/level_output.h"
#include "shared/motifs/grass.h"
#include "shared/tile_catalogue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pendix::installer;

// Level names and file-list lines are written in Windows-1252, the code page the
// programs read them in (the encoder itself is the platform's, tested there).
TEST(Cp1252, LevelNamesAndFileListLinesAreWrittenInTheCodePage) {
    // The name mixes characters Windows-1252 has with an emoji it lacks; the board that follows is
    // kRows lines of kColumns "..." cells, which levelFromSource must accept for the test to go
    // on.
    std::string source = "name: Süß – 5 € Öl 🚗\nstart: 0 3\nend: 1\nboard:\n";
    for (int row = 0; row < pendix::kRows; ++row) {
        for (int column = 0; column < pendix::kColumns; ++column) source += column == 0 ? "..." : " ...";
        source += "\n";
    }
    QString error;
    const std::optional<QByteArray> level = levelFromSource(source, QStringLiteral("probe"), &error);
    ASSERT_TRUE(level) << error.toStdString();
    // The expected bytes are the name in single-byte code-page form, the emoji written as '?', and
    // a CRLF line end.
    EXPECT_TRUE(level->startsWith("S\xFC\xDF \x96 5 \x80 \xD6l ?\r\n")) << level->left(40).toStdString();

    // The umlaut and sharp s in both the loose name and the folder entry must come out as single
    // bytes too.
    const std::vector<ListedFolder> folders{{"\\wav\\", {QStringLiteral("Maß.wav")}}};
    EXPECT_EQ(fileListBytes({QStringLiteral("Müll.txt")}, folders),
              QByteArray("[]\r\nM\xFCll.txt\r\n\r\n\\wav\\\r\nMa\xDF.wav\r\n\r\n"));
}

// The first section's header is "[]", for names in the program folder itself; every line ends in
// CRLF and each section is closed by one empty line.
TEST(FileListBytes, WritesSectionsClosedByEmptyLines) {
    // The folder "\leer\" has no names and gets no section at all: it is absent from the expected
    // bytes.
    const std::vector<ListedFolder> folders{{"\\wav\\", {"kurve.wav", "trans.wav"}}, {"\\leer\\", {}}};
    EXPECT_EQ(fileListBytes({"tavrik.exe"}, folders),
              QByteArray("[]\r\ntavrik.exe\r\n\r\n\\wav\\\r\nkurve.wav\r\ntrans.wav\r\n\r\n"));
}

TEST(FileListBytes, RefusesNamesTheDialogWouldMisread) {
    // Each of these three names empties the whole result, not just its own line.
    for (const char* bad : {"\\x.bmp", "[x].bmp", "x"}) {
        const std::vector<ListedFolder> folders{{"\\wav\\", {bad}}};
        EXPECT_TRUE(fileListBytes({}, folders).isEmpty()) << bad;
    }
    EXPECT_TRUE(fileListBytes({}, {}).isEmpty()) << "a list needs a section";
}

TEST(DataFolder, WritesOnceAndRefusesASecondFileUnderTheSameName) {
    QTemporaryDir dir;
    DataFolder folder{QDir(dir.path())};
    // The first spelling is the one kept: the same bytes under another letter case succeed without
    // a second file.
    ASSERT_TRUE(folder.write("\\bmp\\PfeiLR.bmp", "left"));
    EXPECT_TRUE(folder.write("\\bmp\\Pfeilr.bmp", "left")) << "the same file in other letter case";
    // Different bytes under a case-variant of a written name fail and leave exactly one fault.
    EXPECT_FALSE(folder.write("\\BMP\\pfeilr.BMP", "other"));
    ASSERT_EQ(folder.faults().size(), 1);
    EXPECT_TRUE(folder.faults()[0].contains("Zwei verschiedene Dateien")) << folder.faults()[0].toStdString();
    ASSERT_EQ(folder.folders().size(), 1u);
    EXPECT_EQ(folder.folders()[0].header, "\\bmp\\");
    EXPECT_EQ(folder.folders()[0].names, QStringList{"PfeiLR.bmp"});
    // The program folder itself holds no file; the one file sits in bmp under its first spelling.
    EXPECT_TRUE(QDir(dir.path()).entryList({"*"}, QDir::Files, QDir::Name).isEmpty());
    EXPECT_EQ(QDir(dir.path() + "/bmp").entryList(QDir::Files), QStringList{"PfeiLR.bmp"});
}

TEST(DecorationTile, ShowsSomethingOnTheGrassWithAndWithoutTheEmojiFont) {
    // What the picture draws: the pixels that differ from its bare grass.
    auto drawnPixels = [](const QImage& img, int code) {
        // The grass comes from the same code, so each tile is compared with the background it was
        // drawn on.
        const QImage grass = pendix::motifs::grassTile(std::uint32_t(code));
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += img.pixel(x, y) != grass.pixel(x, y);
        return n;
    };
    for (int code : pendix::allTileCodes()) {
        // Only the codes from 301 through 721 are checked.
        if (code < 301 || code > 721) continue;
        for (bool withEmoji : {true, false}) {
            // Each tile is checked with the emoji font and with the drawn fallback; more than 200
            // of its 1600 pixels (40 x 40) must differ from the grass.
            const QImage tile = decorationTile(code, withEmoji);
            EXPECT_EQ(tile.size(), QSize(40, 40));
            EXPECT_GT(drawnPixels(tile, code), 200) << code << (withEmoji ? " with emoji" : " drawn");
        }
    }
}
