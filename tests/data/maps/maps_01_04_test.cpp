// The battlefields of the first four story battles.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

class OpeningMapsTest : public TablesTest {};

// Counts and sums taken from the drawn grids, cell by cell; the blocking counts follow from
// the kinds, none of these maps giving a cell blocking of its own.
TEST_F(OpeningMapsTest, FingerprintsMatchTheDrawnGrids) {
    expectFingerprints({
        {stageMap1,
         {{{1, 35}, {2, 8}, {3, 5}}, {{0, 48}}, {{0, 35}, {1, 13}}, {}, {}, 278, 240, 1}},
        {stageMap2,
         {{{1, 35}, {2, 5}, {3, 8}, {15, 1}}, {{0, 49}}, {{0, 35}, {1, 14}}, {}, {}, 331, 355, 0}},
        {stageMap3,
         {{{1, 24}, {2, 7}, {3, 9}, {10, 15}, {15, 1}},
          {{0, 56}},
          {{0, 39}, {1, 17}},
          {},
          {},
          912,
          1073,
          1}},
        {stageMap4,
         {{{1, 18}, {2, 7}, {7, 4}, {9, 15}, {12, 4}, {15, 1}, {19, 12}, {20, 1}, {21, 8}},
          {{0, 54}, {1, 1}, {2, 15}},
          {{0, 50}, {1, 8}, {2, 12}},
          {},
          {},
          2989,
          2512,
          0}},
    });
}

TEST_F(OpeningMapsTest, MapsAgreeWithTheirStageRecords) {
    expectStagesTied({1, 2, 3, 4});
}

TEST_F(OpeningMapsTest, TheGoalStoneOfStageOneIsPlainGroundByAnotherName) {
    buildStageMap(1);
    const MapCell& goal = game.battlefield[2][6];
    EXPECT_EQ(goal.name, "压贴石");
    EXPECT_EQ(goal.blocking, MapCellBlocking::open);
    EXPECT_EQ(goal.soundKey, "pd");
    EXPECT_EQ(game.stages[1].goalX, 2);
    EXPECT_EQ(game.stages[1].goalY, 6);
    // Of the north-west corner only the way up the west edge is open.
    for (std::int32_t x = 1; x <= 3; ++x)
        for (std::int32_t y = 4; y <= 6; ++y) {
            const bool open = (x == 1 && y == 4) || (x == 1 && y == 5) || (x == 2 && y == 5) ||
                              (x == 2 && y == 6);
            EXPECT_EQ(game.battlefield[x][y].blocking == MapCellBlocking::open, open)
                << x << "," << y;
        }
}

TEST_F(OpeningMapsTest, LocationsGiveWhatTheirCellsHold) {
    buildStageMap(2);
    EXPECT_EQ(game.battlefield[4][5].foundSilver, 200);
    EXPECT_EQ(game.battlefield[4][5].message,
              "打开山石间的一个箱子，找到了盗贼们藏在这里的200两银子！");
    EXPECT_EQ(game.battlefield[4][5].operateSound, "");
    EXPECT_EQ(game.battlefield[4][5].blocking, MapCellBlocking::cannotStop);

    buildStageMap(3);
    const MapCell& spring = game.battlefield[2][7];
    EXPECT_EQ(spring.name, "山涧源头");
    EXPECT_EQ(spring.foundPotential, 100);
    EXPECT_EQ(spring.operateSound, "fountain");
    EXPECT_EQ(spring.blocking, MapCellBlocking::cannotStop);
    EXPECT_EQ(game.battlefield[3][5].element, 5); // the stream: open water ground
    EXPECT_EQ(game.battlefield[3][5].blocking, MapCellBlocking::open);

    buildStageMap(4);
    EXPECT_EQ(game.battlefield[2][1].foundSilver, 400);
    EXPECT_EQ(game.battlefield[2][1].message, "打开箱子，得到黑风怪藏于洞中的400两银子！");
}

TEST_F(OpeningMapsTest, TheBlackWindCaveIsItsOwnZone) {
    buildStageMap(4);
    for (std::int32_t x = 1; x <= 10; ++x)
        for (std::int32_t y = 1; y <= 7; ++y) {
            const std::int32_t zone = (x <= 5 && y <= 3) ? 2 : (x == 4 && y == 4) ? 1 : 0;
            EXPECT_EQ(game.battlefield[x][y].zone, zone) << x << "," << y;
        }
    // The deployment slots are the four burning cells inside the house walls.
    const StageRecord& stage = game.stages[4];
    ASSERT_EQ(stage.slotX.length(), 4);
    for (std::int32_t j = 1; j <= 4; ++j)
        EXPECT_EQ(game.battlefield[stage.slotX[j]][stage.slotY[j]].element, 2);
}

} // namespace
