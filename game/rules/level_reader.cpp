/*
 * Turns a level's shared line layout into the game's Level. readLevel and readLevelBytes both pass
 * the shared reader's result to boardOf. boardOf hands any refusal on unchanged and refuses a
 * start or end cell off the board. Otherwise it copies the name and positions, builds every cell
 * through readCell, and adds the car picture and end marker. readCell settles each cell's board
 * tag from its drawn line.
 */
#include "game/rules/level_reader.h"

#include "shared/level_format/drawn_code.h"
#include "shared/level_format/number_text.h"

namespace pendix::game {
namespace {

// For example, what "Startposition" and cell 412 give "Die Startposition 412 liegt nicht auf dem
// Spielfeld (0 bis 399).".
std::string offBoardMessage(std::string_view what, int cell) {
    return "Die " + std::string(what) + " " + std::to_string(cell) + " liegt nicht auf dem Spielfeld (0 bis 399).";
}

LevelRead<Level> boardOf(const LevelLinesRead& file) {
    if (!file.ok()) return LevelRead<Level>::refused(file.error, file.message);
    const LevelLines& lines = file.level;
    // The start is checked before the end, so a file with both off the board is refused as
    // StartOffBoard only.
    if (!isOnBoard(lines.startPos))
        return LevelRead<Level>::refused(LevelError::StartOffBoard, offBoardMessage("Startposition", lines.startPos));
    if (!isOnBoard(lines.endPos))
        return LevelRead<Level>::refused(LevelError::EndOffBoard, offBoardMessage("Zielposition", lines.endPos));

    LevelRead<Level> read;
    Level& level = read.level;
    level.name = lines.name;
    for (int i = 0; i < kCellCount; ++i) level.cells[static_cast<std::size_t>(i)] = readCell(lines.cellLine(i));
    level.startPos = lines.startPos;
    level.startDir = lines.startDir;
    level.endPos = lines.endPos;
    level.carPicture = drawnCar(lines);
    level.endMarker = drawnEndMarker(lines);
    return read;
}

}  // namespace

// The three tag cases are tried in order. An openArmStreet result of 0 counts as none and falls
// through to the drawn value's number text.
LevelCell readCell(std::string_view line) {
    const DrawnLine drawn = drawnLine(line);
    LevelCell cell;
    cell.picture = drawn.picture;
    cell.animated = drawn.animated;
    // A linked transporter drives as its base street and keeps its target and exit;
    // a blocked street drives as the street of its open arms.
    if (drawn.transporter != 0)
        cell.tag = drawn.link->withCode(transporterBase(drawn.transporter)).text();
    else if (const int street = openArmStreet(drawn.code))
        cell.tag = std::to_string(street);
    else
        cell.tag = numberText(drawn.value);
    return cell;
}

LevelRead<Level> readLevel(std::span<const std::string> lines) { return boardOf(readLevelLines(lines)); }

LevelRead<Level> readLevelBytes(std::string_view bytes) { return boardOf(readLevelLinesBytes(bytes)); }

}  // namespace pendix::game
