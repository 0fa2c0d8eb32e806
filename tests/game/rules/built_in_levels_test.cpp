// The nine levels that ship with the game, from their readable sources: each
// reads as a level file, looks connected, is winnable, and asks more than the one
// before it.
#include "game/rules/car_step.h"
#include "game/rules/level_reader.h"
#include "installer/level_source.h"
#include "shared/level_format/level_writer.h"
#include "tests/support/level_solver.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

using namespace pendix;
using namespace pendix::game;

namespace {

// The number of built-in levels, read as level1.txt to level9.txt.
constexpr int kLevels = 9;

// The readable source together with the level read back from the file bytes written from it, so
// the tests check what a level file of that source really gives.
struct BuiltIn {
    LevelSource source;
    Level level;
};

// A file that fails to parse is reported and replaced by an empty source, so the reader's own
// failure on it is reported too instead of the test stopping.
BuiltIn builtInLevel(int number) {
    const std::string path = std::string(PENDIX_LEVEL_SOURCES) + "/level" + std::to_string(number) + ".txt";
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    std::string error;
    const std::optional<LevelSource> source = parseLevelSource(text.str(), &error);
    if (!source) ADD_FAILURE() << path << ": " << error;
    BuiltIn built{source.value_or(LevelSource{}), {}};
    const auto read = readLevelBytes(levelFileBytes(built.source.name, built.source.cells, built.source.start,
                                                    built.source.startDirection, built.source.end));
    if (!read.ok()) ADD_FAILURE() << path << ": " << read.message;
    built.level = read.level;
    return built;
}

// Built once per test program in a static; any load failure is therefore reported only in the
// first test that calls this.
const std::array<BuiltIn, kLevels>& builtInLevels() {
    static const std::array<BuiltIn, kLevels> levels = [] {
        std::array<BuiltIn, kLevels> all;
        for (int n = 1; n <= kLevels; ++n) all[n - 1] = builtInLevel(n);
        return all;
    }();
    return levels;
}

// The first three characters as a number, e.g. "9120451" gives 912; an empty cell gives 0.
int codeOf(const std::string& cell) { return cell.empty() ? 0 : std::stoi(cell.substr(0, 3)); }

// The arms a tile shows, barred ones included.
unsigned drawnArms(int code) {
    // The last two digits of the code, e.g. 212 gives 12.
    const int variant = code % 100;
    if (familyOf(code) == Family::Street) return streetArms(code);
    if (familyOf(code) != Family::Blocked && familyOf(code) != Family::Transporter) return 0;
    // Variants up to 11 draw like the street of the same variant, e.g. 205 like 105.
    if (variant <= 11) return streetArms(100 + variant);
    const std::string_view junction = blockedShapeSuffix(variant);
    // Higher variants draw like a junction chosen by their shape suffix: "sl" 108, "sr" 107, "wl"
    // 110, "wr" 109, any other 111.
    if (junction.starts_with("sl")) return streetArms(108);
    if (junction.starts_with("sr")) return streetArms(107);
    if (junction.starts_with("wl")) return streetArms(110);
    if (junction.starts_with("wr")) return streetArms(109);
    return streetArms(111);
}

// The arms the car can use.
unsigned openArms(int code) {
    if (familyOf(code) == Family::Street) return streetArms(code);
    if (familyOf(code) == Family::Transporter) return streetArms(transporterBase(code));
    return streetArms(openArmStreet(code));  // 0 for the fully blocked 201..211
}

// An arm, the arm the neighbour on that side must show back, and the step to that neighbour.
struct Side {
    unsigned arm;
    unsigned opposite;
    int dRow;
    int dColumn;
};
constexpr Side kSides[] = {
    {ArmUp, ArmDown, -1, 0}, {ArmDown, ArmUp, 1, 0}, {ArmRight, ArmLeft, 0, 1}, {ArmLeft, ArmRight, 0, -1}};

}  // namespace

TEST(BuiltInLevels, HaveGermanNamesDecorationsAndAnimations) {
    std::set<std::string> names;
    for (int n = 1; n <= kLevels; ++n) {
        const BuiltIn& built = builtInLevels()[n - 1];
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_FALSE(built.source.name.empty());
        names.insert(built.source.name);
        std::set<Family> families;
        for (const std::string& cell : built.source.cells)
            if (!cell.empty()) families.insert(familyOf(codeOf(cell)));
        EXPECT_TRUE(families.count(Family::Animation));
        // Counts the families from Tree to Animal by their order in the enum; each level needs at
        // least two of them.
        EXPECT_GE(std::count_if(families.begin(), families.end(),
                                [](Family f) { return f >= Family::Tree && f <= Family::Animal; }),
                  2);
        EXPECT_NE(built.level.endMarker, "") << "the end lies on a plain street";
        EXPECT_NE(streetArms(codeOf(built.source.cells[built.source.start])), 0u) << "the start lies on a street";
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kLevels));
}

// A street's arm must meet a drawn arm of its neighbour; arms towards the top or bottom edge need
// nothing.
TEST(BuiltInLevels, StreetsMeetMatchingArmsBarriersOrTheEdge) {
    for (int n = 1; n <= kLevels; ++n) {
        const auto& cells = builtInLevels()[n - 1].source.cells;
        for (int cell = 0; cell < kCellCount; ++cell) {
            const int code = codeOf(cells[cell]);
            const int row = cell / kColumns, column = cell % kColumns;
            for (const Side& side : kSides) {
                if (!(drawnArms(code) & side.arm)) continue;
                if (!(openArms(code) & side.arm)) continue;  // a barrier may face anything
                const int r = row + side.dRow, c = column + side.dColumn;
                // A step off the left or right edge lands in cell + dColumn, e.g. a left arm in
                // column 0 reaches the last cell of the row above; that cell must not open back
                // towards it.
                if (c < 0 || c >= kColumns) {
                    // The car would run into the next or previous row: that cell must stop it.
                    const int wrapped = cell + side.dColumn;
                    if (isOnBoard(wrapped)) {
                        EXPECT_FALSE(openArms(codeOf(cells[wrapped])) & side.opposite)
                            << "level " << n << ": the street at cell " << cell << " runs on into cell " << wrapped;
                    }
                    continue;
                }
                if (r < 0 || r >= kRows) continue;
                EXPECT_TRUE(drawnArms(codeOf(cells[r * kColumns + c])) & side.opposite)
                    << "level " << n << ": the arm of cell " << cell << " towards cell " << r * kColumns + c
                    << " meets nothing";
            }
        }
    }
}

// Each level must be winnable and need more ticks or more key presses than the level before it.
TEST(BuiltInLevels, AreWinnableAndAskMoreFromLevelToLevel) {
    std::optional<solver::Plan> before;
    for (int n = 1; n <= kLevels; ++n) {
        const Level& level = builtInLevels()[n - 1].level;
        SCOPED_TRACE("level " + std::to_string(n));
        const std::optional<solver::Plan> plan = solver::solve(level);
        ASSERT_TRUE(plan);
        // A plan holds one key per tick, Key::None where nothing is pressed.
        ASSERT_EQ(plan->keys.size(), static_cast<std::size_t>(plan->ticks));
        if (before) {
            EXPECT_TRUE(plan->ticks > before->ticks || plan->presses > before->presses);
        }

        // The plan, played through the car step, wins on its last tick and never
        // relies on a step that runs past a row's end into the next row.
        const BoardTags tags = solver::boardTags(level);
        DriveState state = solver::startState(level);
        int presses = 0;
        for (int tick = 0; tick < plan->ticks; ++tick) {
            const solver::Key key = plan->keys[tick];
            presses += key != solver::Key::None;
            // The key acts on the car before the step, as typing before a tick does in the window.
            state.car = solver::pressed(state.car, key);
            const int from = state.car.pos;
            const CarStep step = stepCar(state, lookupIn(tags));
            state = step.state;
            if (tick + 1 < plan->ticks) {
                ASSERT_EQ(step.effects.end, LevelEnd::None) << "tick " << tick;
                if (!step.effects.transported) {
                    // Outside a transporter, a step that moves the column by more than one has
                    // wrapped from one row into the next.
                    EXPECT_LE(std::abs(from % kColumns - state.car.pos % kColumns), 1) << "tick " << tick;
                }
            } else {
                EXPECT_EQ(step.effects.end, LevelEnd::Won);
            }
        }
        // The drive's field count must match the plan's ticks, and the keys pressed must match its
        // presses.
        EXPECT_EQ(state.fields, plan->ticks);
        EXPECT_EQ(presses, plan->presses);
        std::cout << "[ plan     ] level " << n << " \"" << builtInLevels()[n - 1].source.name << "\": " << plan->ticks
                  << " ticks, " << plan->presses << " keys, " << plan->turns << " turns\n";
        before = plan;
    }
}
