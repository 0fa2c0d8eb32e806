// The car sits on its street: around it the tile beneath shows through its
// overlay, on a straight street and in a curve, where its box would cover the kerb
// and the grass. A start without a direction has no car: its overlay is a green
// square on the street, the only sign where the level starts.
#include "game_window_fixture.h"
#include "shared/board/board.h"
#include "tests/support/overlay_look.h"

namespace game_test {
namespace {

TEST_F(GameWindowTest, TheCarSitsOnTheStraightStreetAndInTheCurve) {
    game.mnuLevel1.click();
    game.cmdLevelStart.click();
    const auto expectOnItsTile = [this](int cell, const char* where) {
        const test_support::OverlayLook look = test_support::lookAtOverlay(game, game.pic(cell));
        EXPECT_EQ(test_support::pixelsOffTheirTile(look, pendix::kBoardGreen), std::vector<std::string>{}) << where;
        EXPECT_EQ(test_support::rimHidingTheTile(look, 2), std::vector<std::string>{}) << where;
    };
    // Level 1 starts on a straight street; the right turn is asked for at once and
    // taken at the first curve, which the car enters in a turn state (5 to 8).
    expectOnItsTile(game.StartPos, "start");
    type(game.cmdLevelStart, '6');
    for (int tick = 0; tick < 25 && game.CarDir <= 4; ++tick) ASSERT_TRUE(game.tmeWeiter.fire());
    ASSERT_GE(game.CarDir, 5);
    ASSERT_TRUE(fakes.messages.shown.empty());
    expectOnItsTile(game.CarPos, "first curve");
}

TEST_F(GameWindowTest, AStartWithoutADirectionIsAGreenSquareOnItsStreet) {
    const auto pixelsNotGreen = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != pendix::kBoardGreen.rgb() ? 1 : 0;
        return count;
    };
    test_support::LevelCells cells{};
    cells[30] = "101";
    for (int direction : {0, 9, -2}) {
        SCOPED_TRACE(direction);
        game.ClearBoard();
        game.LoadLevel(writeLevel("ohne_auto.lvl", "Ohne Auto", cells, 30, direction, 30));
        ASSERT_TRUE(game.pic(30).picture().isEmpty());
        test_support::OverlayLook look = test_support::lookAtOverlay(game, game.pic(30));
        EXPECT_GT(pixelsNotGreen(look.beneath), 0);  // the street shows where the overlay is hidden
        EXPECT_EQ(pixelsNotGreen(look.shown), 0);
        game.cmdLevelStart.click();  // the start has no car to draw either
        look = test_support::lookAtOverlay(game, game.pic(30));
        EXPECT_EQ(pixelsNotGreen(look.shown), 0);
    }
}

}  // namespace
}  // namespace game_test
