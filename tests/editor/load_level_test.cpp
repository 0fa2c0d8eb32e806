// Loading a level file onto the editor's board: "Öffnen" through the level
// chooser, "Neu" with the template, and files that cannot be read.
#include "level_files_fixture.h"
#include "platform/application.h"
#include "platform/files/cp1252.h"
#include "platform/files/native_names.h"
#include "shared/level_chooser/frm_levelauswahl.h"
#include "tests/support/dialog_hands.h"
#include "tests/support/raw_names.h"
#include "tests/support/user_input.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace editor_test {
namespace {

// Returns the picture's source path, so an empty string stands for a control that has no picture.
QString picturePath(const platform::PictureBox& box) { return box.picture().sourcePath(); }
QString picturePath(const platform::GraphicalButton& button) { return button.picture().sourcePath(); }

// Each test drives the editor's menus, with fakes for the modal chooser, the message boxes and the
// cursor, and then checks the board's controls against the level file that was read.
class LoadLevelTest : public LevelFilesTest {
protected:
    // A level with one street, to tell a board that holds something from a cleared one.
    void openSomeLevel(const char* name = "Vorher") {
        // The helper writes the level under the name vorher.lvl, with streets on 20 and 21, start
        // 20, direction 3 and end 21. The ASSERT returns only from this helper, so a caller keeps
        // running even if the level failed to load.
        openLevel(levelFile(name, {{20, "102"}, {21, "102"}}, "20", "3", "21"), "vorher.lvl");
        ASSERT_EQ(editor.cmd(20).tag(), "102");
    }
    bool boardIsClear() {
        // A board is clear when all 400 cells have tag "0" and no picture, and all 400 overlays
        // have tag "0" and are hidden.
        for (int i = 0; i < 400; ++i) {
            if (editor.cmd(i).tag() != "0" || !editor.cmd(i).picture().sourcePath().isEmpty()) return false;
            if (editor.pic(i).tag() != "0" || editor.pic(i).visible()) return false;
        }
        return true;
    }
    // "Öffnen" left with the chooser's close box: the Tag keeps what it held.
    void openAndCloseTheChooser() {
        // The script answers the next modal form by closing its window instead of pressing a
        // button.
        fakes.modal.script.push_back([](platform::Form& chooser) { chooser.window()->close(); });
        editor.mnuÖffnen.click();
    }
};

// Each entry of the table tests one edge case of cell decoding. Link overlays get a tag made of
// the three-digit source cell followed by its exit digit, for example cell 61 with "1011501" gives
// "0611" on cell 150.
TEST_F(LoadLevelTest, OpenDrawsEveryCellTheLinksTheCarAndTheEnd) {
    QByteArray bytes = levelFile(platform::toCp1252(u"  Über die Brücke  "),
                                 {
                                     {1, "901"},        // a transporter without a target
                                     {10, "104"},       // the end
                                     {45, "9051231"},   // 905 on 45 to 123, up
                                     {61, "1011501"},   // 7 characters that are no transporter
                                     {62, "9051600"},   // exits that are no direction
                                     {63, "9051619"},
                                     {64, "101 "},      // a code and a blank
                                     {65, "9051621 "},  // 8 characters: no link
                                     {66, "801"},
                                     {123, "101"},      // a target that is also the start
                                     {200, "9120071"},  // two links to cell 7: the higher cell wins
                                     {300, "9130073"},
                                 },
                                 "123", "3", "10");
    // The extra lines come after the 404 lines made of the name, 400 cells, start, direction and
    // end, so they must change nothing.
    bytes += "Zeile 406\r\n12\r\n";  // after line 404: never read
    openLevel(bytes);

    EXPECT_EQ(editor.LevelName, "Über die Brücke");
    EXPECT_EQ(editor.lblLevelName.caption(), "Level: Über die Brücke");
    EXPECT_EQ(editor.LevelFileName, "");
    // LevelLines keeps the raw CP1252 bytes with their spaces, while LevelName is decoded and
    // trimmed.
    EXPECT_EQ(editor.LevelLines[0], platform::toCp1252(u"  Über die Brücke  "));
    EXPECT_EQ(editor.LevelLines[1 + 45], "9051231");
    EXPECT_EQ(editor.LevelLines[403], "10");

    EXPECT_EQ(editor.cmd(0).tag(), "0");
    EXPECT_EQ(picturePath(editor.cmd(0)), "");
    EXPECT_EQ(editor.cmd(1).tag(), "901");
    EXPECT_EQ(picturePath(editor.cmd(1)), "");
    EXPECT_EQ(editor.cmd(45).tag(), "9051231");
    EXPECT_EQ(picturePath(editor.cmd(45)), "\\bmp\\StratKLO.bmp");
    EXPECT_FALSE(editor.cmd(45).picture().isEmpty());
    EXPECT_EQ(editor.cmd(61).tag(), "1011501");
    EXPECT_EQ(picturePath(editor.cmd(61)), "");
    // Cell 61 holds no transporter code and gets no picture of its own, yet its seven characters
    // still draw a link arrow on cell 150.
    EXPECT_EQ(picturePath(editor.pic(150)), "\\bmp\\PfeiOU.bmp");
    EXPECT_EQ(editor.pic(150).tag(), "0611");
    EXPECT_TRUE(editor.pic(150).visible());
    // Exits 0 and 9 are no direction, so the overlays on 160 and 161 are shown but have no
    // picture.
    for (const int target : {160, 161}) {
        EXPECT_EQ(picturePath(editor.pic(target)), "") << target;
        EXPECT_TRUE(editor.pic(target).visible()) << target;
    }
    EXPECT_EQ(editor.pic(160).tag(), "0620");
    EXPECT_EQ(editor.pic(161).tag(), "0639");
    EXPECT_EQ(editor.cmd(64).tag(), "101");
    EXPECT_EQ(picturePath(editor.cmd(64)), "\\bmp\\StrasOU.bmp");
    EXPECT_EQ(editor.cmd(65).tag(), "9051621");
    EXPECT_EQ(picturePath(editor.cmd(65)), "");
    // The eight characters of cell 65 give no link, so the overlay on 162 stays hidden.
    EXPECT_FALSE(editor.pic(162).visible());
    EXPECT_EQ(picturePath(editor.cmd(66)), "\\bmp\\deko\\ani\\Ani0101.bmp");
    EXPECT_EQ(editor.AnimCells[66], 1);
    EXPECT_EQ(editor.AnimCells[64], 0);
    // Cells 200 and 300 both link to cell 7, and the tag "3003" shows that cell 300 was the one
    // kept.
    EXPECT_EQ(picturePath(editor.pic(7)), "\\bmp\\PfeiRL.bmp");
    EXPECT_EQ(editor.pic(7).tag(), "3003");

    // The car comes after the links: the start shows it, with the direction as its tag.
    EXPECT_EQ(editor.StartPos, 123);
    EXPECT_EQ(editor.StartDir, 3);
    // Cell 123 is cell 45's link target and also the start, so the car's picture and its tag "3"
    // replace the link arrow there.
    EXPECT_EQ(picturePath(editor.pic(123)), "\\bmp\\AutoRL.bmp");
    EXPECT_EQ(editor.pic(123).tag(), "3");
    EXPECT_TRUE(editor.pic(123).visible());
    EXPECT_EQ(editor.lblSP.caption(), "123");
    // The end marker replaces the street's picture; the cell keeps its code.
    EXPECT_EQ(editor.EndPos, 10);
    EXPECT_EQ(picturePath(editor.cmd(10)), "\\bmp\\StraekRU.bmp");
    EXPECT_EQ(editor.cmd(10).tag(), "104");
    EXPECT_EQ(editor.lblEP.caption(), "10");
    EXPECT_FALSE(fakes.cursor.waiting());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(LoadLevelTest, AStartDirectionOutsideOneToEightDrawsNoCarButShowsTheOverlay) {
    // Each of the three directions falls outside 1 to 8. StartDir still keeps the value, and the
    // overlay is shown with no picture and with the raw text as its tag.
    for (const char* direction : {"0", "9", "-2"}) {
        openLevel(levelFile("Ohne Auto", {{30, "101"}}, "30", direction, "30"));
        EXPECT_EQ(editor.StartDir, QString(direction).toInt()) << direction;
        EXPECT_EQ(picturePath(editor.pic(30)), "") << direction;
        EXPECT_TRUE(editor.pic(30).visible()) << direction;
        EXPECT_EQ(editor.pic(30).tag(), direction);
        // Start and end are both on 30, so the street shows the end picture StraeOU rather than
        // StrasOU, as cell 0 shows in the next test.
        EXPECT_EQ(picturePath(editor.cmd(30)), "\\bmp\\StraeOU.bmp");
    }
}

TEST_F(LoadLevelTest, AStartOrEndOffTheBoardIsKeptButDrawsNothing) {
    // Start 400 and end -1 lie outside cells 0 to 399. No message is shown, and the labels show
    // the numbers as they stand.
    openLevel(levelFile("Außerhalb", {{0, "101"}}, "400", "3", "-1"));
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_EQ(editor.StartPos, 400);
    EXPECT_EQ(editor.EndPos, -1);
    EXPECT_EQ(editor.lblSP.caption(), "400");
    EXPECT_EQ(editor.lblEP.caption(), "-1");
    EXPECT_FALSE(editor.pic(0).visible());
    EXPECT_EQ(picturePath(editor.cmd(0)), "\\bmp\\StrasOU.bmp");
}

// "Neu" replaces the level that openSomeLevel loaded, which proves that the template's board, name
// and positions overwrite it.
TEST_F(LoadLevelTest, NeuLoadsTheTemplateAndNamesItsFile) {
    openSomeLevel();
    editor.mnuNeu.click();
    EXPECT_EQ(editor.LevelFileName, "blanko.lvl");
    EXPECT_EQ(editor.LevelName, "Blanko");
    EXPECT_EQ(editor.lblLevelName.caption(), "Level: Blanko");
    EXPECT_EQ(editor.cmd(20).tag(), "0");
    EXPECT_EQ(picturePath(editor.cmd(20)), "");
    EXPECT_EQ(editor.StartDir, 0);
    EXPECT_EQ(editor.lblSP.caption(), "0");
    EXPECT_EQ(editor.lblEP.caption(), "0");
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_FALSE(fakes.cursor.waiting());
}

TEST_F(LoadLevelTest, AbbrechenInTheChooserChangesNothing) {
    openSomeLevel();
    editor.mnuNeu.click();
    openLevel(levelFile("Zweites", {{5, "101"}}, "5", "1", "5"), "zweites.lvl");
    // The value set here must survive, which shows that Abbrechen writes nothing back.
    editor.LevelFileName = "gesetzt.lvl";
    fakes.modal.script.push_back(
        [](platform::Form& chooser) { static_cast<pendix::frmLevelauswahl&>(chooser).cmdAbbrechen.click(); });
    editor.mnuÖffnen.click();
    EXPECT_EQ(editor.tag(), "");
    EXPECT_EQ(editor.LevelFileName, "gesetzt.lvl");
    EXPECT_EQ(editor.LevelName, "Zweites");
    EXPECT_EQ(editor.cmd(5).tag(), "101");
    EXPECT_EQ(editor.lblSP.caption(), "5");
}

TEST_F(LoadLevelTest, TheChoosersCloseBoxReadsTheEarlierFileAgain) {
    openSomeLevel("Erstes");
    editor.mnuNeu.click();
    ASSERT_EQ(editor.cmd(20).tag(), "0");
    openAndCloseTheChooser();
    EXPECT_EQ(editor.tag(), levelPath("vorher.lvl"));
    EXPECT_EQ(editor.LevelName, "Erstes");
    EXPECT_EQ(editor.cmd(20).tag(), "102");
    EXPECT_EQ(editor.LevelFileName, "");
}

// A level whose file name is Latin-1, from an old archive: "Öffnen" lists it and
// opens it; saving then asks for a name, so that no other file is ever written
// in its place, and the file opened stays as it was.
TEST_F(LoadLevelTest, ALevelNamedInLatin1OpensAndIsNeverReplacedByAnotherFile) {
    const QByteArray bytes = levelFile("Aus dem Archiv", {{20, "102"}, {21, "102"}}, "20", "3", "21");
    // The file name is written as raw bytes, not through a QString. The chooser's label must then
    // show it as "latäö.lvl".
    ASSERT_TRUE(test_support::writeRawNamedFile(levelFolder(), "lat\xe4\xf6.lvl", bytes));
    fakes.modal.script.push_back([](platform::Form& chooser) {
        auto& shown = static_cast<pendix::frmLevelauswahl&>(chooser);
        test_support::clickFileInChooser(shown, platform::pathText("lat\xe4\xf6.lvl"));
        EXPECT_EQ(shown.lblPfad.caption(), levelPath("latäö.lvl"));
        test_support::leftClick(shown.cmdOk);
    });
    editor.mnuÖffnen.click();
    // The Tag holds the raw-named path, so the later read reaches the file whose name is not valid
    // UTF-8.
    EXPECT_EQ(editor.tag(), test_support::rawNamedPath(levelFolder(), "lat\xe4\xf6.lvl"));
    EXPECT_EQ(editor.LevelName, "Aus dem Archiv");
    EXPECT_EQ(editor.cmd(20).tag(), "102");
    // The streamed message is evaluated only when the assertion fails, so front() is never called
    // on an empty list.
    ASSERT_TRUE(fakes.messages.shown.empty()) << fakes.messages.shown.front().text.toStdString();

    const QStringList before = levelFiles();
    // One empty answer is queued for the name prompt. F2 is the shortcut for "Speichern".
    answer({""});
    test_support::pressKey(editor, Qt::Key_F2);
    EXPECT_EQ(prompts().size(), 1u);
    // The level folder's listing and the file's bytes must both be unchanged, so saving wrote no
    // file at all.
    EXPECT_EQ(levelFiles(), before);
    EXPECT_EQ(test_support::readRawNamedFile(levelFolder(), "lat\xe4\xf6.lvl"), bytes);
}

TEST_F(LoadLevelTest, AFileThatCannotBeReadIsNamedWithItsProblem) {
    const QString folder = levelPath("ordner.lvl");
    // A directory and a FIFO are created with a .lvl name, so that each kind of non-file gets its
    // own problem text.
    QDir().mkpath(folder);
    const QString shortFile = levelPath("kurz.lvl");
    // The three CRLF-terminated lines, the last one empty, make the "3 von 404 Zeilen" count.
    writeFile(shortFile, "Kurz\r\n101\r\n\r\n");
    const QString pipe = levelPath("pipe.lvl");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString wide = levelPath("weit.lvl");
    writeFile(wide, levelFile("Weit", {{0, "101"}}, "40000", "3", "0"));
    const struct {
        QString path;
        QString problem;
    } cases[] = {
        {levelPath("fehlt.lvl"), "Die Datei gibt es nicht."},
        {folder, "Das ist ein Verzeichnis, keine Level-Datei."},
        {pipe, "Das ist eine Pipe, keine Level-Datei."},
        {shortFile, "Die Datei hat nur 3 von 404 Zeilen."},
        {wide, "Der Wert 40000 in Zeile 402 (Startposition) liegt nicht im Bereich von -32768 bis 32767."},
    };
    for (const auto& c : cases) {
        openSomeLevel();
        // "Neu" runs before the failing read, so "Blanko" is the name that the failed read must
        // leave in place.
        editor.mnuNeu.click();
        editor.setTag(c.path);  // the chooser's answer of an earlier opening
        fakes.messages.shown.clear();
        openAndCloseTheChooser();

        ASSERT_EQ(fakes.messages.shown.size(), 1u) << c.path.toStdString();
        // The text is the fixed heading, a carriage return, the path, two carriage returns and
        // then the problem.
        EXPECT_EQ(fakes.messages.shown[0].text, "Das Level konnte nicht eingelesen werden:\r" + c.path + "\r\r" + c.problem);
        EXPECT_EQ(fakes.messages.shown[0].title, "Level nicht lesbar");
        EXPECT_EQ(fakes.messages.shown[0].style, 48);
        // Cleared by the caller; name, positions and labels as the template left them.
        EXPECT_TRUE(boardIsClear()) << c.path.toStdString();
        EXPECT_EQ(editor.LevelName, "Blanko");
        EXPECT_EQ(editor.lblLevelName.caption(), "Level: Blanko");
        EXPECT_EQ(editor.LevelFileName, "");
        EXPECT_FALSE(fakes.cursor.waiting());
    }
}

// Here the template itself fails, so the board is cleared but LevelName keeps "Vorher", while
// LevelFileName already names blanko.lvl.
TEST_F(LoadLevelTest, NeuWithoutTheTemplateSaysSo) {
    openSomeLevel();
    QFile::remove(levelPath("blanko.lvl"));
    editor.mnuNeu.click();
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].text.endsWith("blanko.lvl\r\rDie Datei gibt es nicht."));
    EXPECT_TRUE(boardIsClear());
    EXPECT_EQ(editor.LevelName, "Vorher");
    EXPECT_EQ(editor.LevelFileName, "blanko.lvl");
}

}  // namespace
}  // namespace editor_test
