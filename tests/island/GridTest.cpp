/*
 * Tests the grid arithmetic and the path search on their own, without an island or a player. The
 * geometry tests convert between squares and points in both directions on one 50 by 50 grid. The
 * path tests draw small maps as text and compare the squares returned.
 */
#include "game/island/GridGeometry.h"
#include "game/island/PathFinder.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const GridGeometry GRID{50, 50, {640, -1424}, 145, 72};

// A dot is a free square. The rows must not be empty and must have equal lengths, and the lambda
// keeps its own copy, so the finder may outlive the argument.
PathFinder finderFor(const std::vector<std::string>& rows) {
    return {static_cast<int>(rows.size()), static_cast<int>(rows[0].size()),
            [rows](GridPoint square) { return rows[square.i][square.j] == '.'; }};
}

TEST(GridGeometry, EveryPointOfADiamondBelongsToItsSquare) {
    for (const GridPoint square : GRID.footprint({49, 49}, 50, 50))
        for (const Point offset : {Point{0, 0}, {70, 0}, {-70, 0}, {0, 35}, {0, -35}})
            ASSERT_EQ(GRID.squareAt(GRID.centerOf(square) + offset), square);
}

TEST(GridGeometry, PointsBeyondAnyEdgeGiveTheRimNotAMirrorImage) {
    EXPECT_EQ(GRID.squareAt(GRID.centerOf({-9, 20})), (GridPoint{0, 20}));
    EXPECT_EQ(GRID.squareAt(GRID.centerOf({20, -9})), (GridPoint{20, 0}));
    EXPECT_EQ(GRID.squareAt(GRID.centerOf({60, 20})), (GridPoint{49, 20}));
    // The band leaves out the outermost squares: indices 1 and 48 are inside, while 0 and 49 are
    // not.
    EXPECT_TRUE(GRID.isInsideBand(GRID.centerOf({1, 48})));
    EXPECT_FALSE(GRID.isInsideBand(GRID.centerOf({0, 20})));
    EXPECT_FALSE(GRID.isInsideBand(GRID.centerOf({20, 49})));
}

TEST(GridGeometry, TheWindowIsARectangleOnScreen) {
    const std::vector<GridPoint> window = GRID.window({25, 25}, 3, 2);
    // Radii 3 and 2 give 5 lines of 7 squares, with 4 staggered lines of 6 between them, 59 in
    // all.
    EXPECT_EQ(window.size(), 5u * 7 + 4 * 6);
    EXPECT_EQ(GRID.centerOf(window.front()) - GRID.centerOf({25, 25}), (Point{3 * 144, -2 * 72}));
    EXPECT_EQ(GRID.centerOf(window.back()) - GRID.centerOf({25, 25}), (Point{-3 * 144, 2 * 72}));
}

TEST(PathFinder, WalksRoundObstaclesOntoACoveredGoal) {
    const PathFinder finder = finderFor({".#.#", ".#..", "...."});
    // The start is left out of the path. The goal is included although it is covered, since only
    // the squares on the way must be free.
    EXPECT_THAT(finder.find({0, 0}, {0, 3}),
                ElementsAre(GridPoint{1, 0}, GridPoint{2, 1}, GridPoint{1, 2}, GridPoint{0, 3}));
    EXPECT_THAT(finder.find({0, 0}, {0, 1}), ElementsAre(GridPoint{0, 1}));
}

TEST(PathFinder, SlipsBetweenCornersOnlyWhenAllowed) {
    const PathFinder finder = finderFor({".##", "#.#", "##."});
    EXPECT_THAT(finder.find({0, 0}, {2, 2}), ElementsAre(GridPoint{1, 1}, GridPoint{2, 2}));
    // The last argument forbids diagonal steps between two blocked corners, which leaves no way at
    // all here.
    EXPECT_THAT(finder.find({0, 0}, {2, 2}, false), IsEmpty());
    EXPECT_THAT(finderFor({".#..", ".#.."}).find({0, 0}, {0, 3}), IsEmpty());
}

} // namespace
} // namespace game
