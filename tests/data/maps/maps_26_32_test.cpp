// The battlefields of stages 26 to 32: the cave of 青龙山, the ridge of 狮驼岭, the rooms of
// 毛颖山, the palace of 车迟国, the tree maze of 荆棘岭, the ravine of 七绝山 and the linked
// caves of 隐雾山.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

class MapsTwentySixToThirtyTwoTest : public TablesTest {};

// The cells per kind are each map's own legend counts; the other values were counted
// over the drawn grids, zone and trap pictures and special-cell tables, apart from the
// map data.
TEST_F(MapsTwentySixToThirtyTwoTest, FingerprintsMatchTheDrawnMaps) {
    expectFingerprints({
        {stageMap26,
         {{{1, 306},
           {2, 91},
           {3, 58},
           {7, 16},
           {8, 49},
           {10, 58},
           {15, 2},
           {19, 40},
           {20, 4},
           {21, 24},
           {22, 1},
           {26, 1}},
          {{0, 606}, {1, 4}, {2, 40}},
          {{0, 475}, {1, 151}, {2, 24}},
          {},
          {{1, 4}},
          39851,
          36268,
          0}},
        {stageMap27,
         {{{1, 332},
           {2, 77},
           {3, 16},
           {9, 47},
           {10, 64},
           {11, 3},
           {13, 6},
           {15, 4},
           {19, 59},
           {20, 4},
           {21, 18},
           {25, 20}},
          {{0, 584}, {1, 7}, {2, 59}},
          {{0, 509}, {1, 97}, {2, 44}},
          {{17, 1}},
          {},
          50110,
          42550,
          1}},
        {stageMap28,
         {{{1, 126}, {2, 56}, {3, 35}, {15, 3}, {19, 294}, {20, 7}, {21, 110}, {22, 3}, {34, 42}},
          {{0, 375}, {2, 90}, {3, 2}, {4, 120}, {5, 2}, {6, 87}},
          {{0, 430}, {1, 94}, {2, 152}},
          {{18, 3}},
          {{1, 1}, {2, 1}, {3, 1}},
          134190,
          114204,
          3}},
        {stageMap29,
         {{{1, 504},
           {5, 24},
           {11, 2},
           {12, 16},
           {13, 39},
           {14, 80},
           {15, 4},
           {18, 23},
           {22, 4},
           {23, 3},
           {25, 30}},
          {{0, 680}, {1, 2}, {2, 47}},
          {{0, 536}, {1, 108}, {2, 85}},
          {{19, 1}, {20, 1}, {21, 1}},
          {{1, 1}, {2, 1}, {3, 1}, {5, 1}},
          53830,
          51391,
          29}},
        {stageMap30,
         {{{1, 372}, {2, 117}, {3, 72}, {6, 188}, {15, 5}},
          {{0, 754}},
          {{0, 560}, {1, 194}},
          {{22, 27}, {23, 26}, {24, 31}, {25, 27}, {26, 25}, {27, 1}},
          {},
          29929,
          26710,
          1}},
        {stageMap31,
         {{{1, 82},
           {2, 36},
           {3, 8},
           {5, 7},
           {15, 2},
           {19, 54},
           {20, 3},
           {21, 40},
           {22, 3},
           {26, 2},
           {35, 171},
           {36, 305},
           {37, 37}},
          {{-2, 16}, {-1, 2}, {0, 693}, {1, 1}, {2, 38}},
          {{0, 315}, {1, 358}, {2, 77}},
          {{28, 171}},
          {{3, 1}, {4, 1}, {5, 1}},
          290441,
          268267,
          0}},
        {stageMap32,
         {{{1, 59},
           {2, 26},
           {3, 74},
           {10, 78},
           {13, 4},
           {15, 5},
           {17, 80},
           {19, 298},
           {20, 7},
           {21, 122},
           {22, 1}},
          {{0, 357}, {1, 2}, {2, 189}, {3, 26}, {4, 180}},
          {{0, 443}, {1, 185}, {2, 126}},
          {{29, 1}},
          {{5, 2}, {6, 4}},
          145192,
          153636,
          5}},
    });
}

TEST_F(MapsTwentySixToThirtyTwoTest, MapsAgreeWithTheirStageRecords) {
    expectStagesTied(stagesFrom(26, 32));
}

// Every location of these stages is a box, a clump of grass or a mechanism; the boxes
// are exactly the locations operated from a neighbour as well, and every box, grass
// clump and mechanism of the maps is a location.
TEST_F(MapsTwentySixToThirtyTwoTest, LocationsAreTheBoxesGrassAndMechanisms) {
    for (std::int32_t stage = 26; stage <= 32; ++stage) {
        const auto kinds = stagemap::kindGrid(stageMapOf(stage));
        const StageRecord& record = game.stages[stage];
        std::set<std::pair<std::int32_t, std::int32_t>> listed;
        for (std::int32_t i = 1; i <= record.locationX.length(); ++i) {
            const std::int32_t x = record.locationX[i], y = record.locationY[i];
            listed.insert({x, y});
            const std::int32_t kind =
                kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            EXPECT_TRUE(kind == 15 || kind == 22 || kind == 26) << placeOf(stage, x, y);
            EXPECT_EQ(record.locationOnSpot[i] == 0, kind == 15) << placeOf(stage, x, y);
        }
        for (std::int32_t x = 1; x <= record.mapWidth; ++x)
            for (std::int32_t y = 1; y <= record.mapHeight; ++y) {
                const std::int32_t kind =
                    kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
                if (kind == 15 || kind == 22 || kind == 26) {
                    EXPECT_TRUE(listed.count({x, y})) << placeOf(stage, x, y);
                }
            }
    }
}

// What operating location i of each stage gives: the rewards sit on the cell the record
// lists for i.
TEST_F(MapsTwentySixToThirtyTwoTest, EachLocationGivesItsOwnReward) {
    struct Reward {
        std::int32_t stage, location, silver, potential, item, experience;
    };
    const Reward rewards[] = {
        {26, 1, 0, 0, 0, 0},    {26, 2, 0, 200, 0, 800}, {26, 3, 600, 0, 0, 0},
        {26, 4, 0, 0, 25, 0},   {27, 1, 300, 0, 0, 0},   {27, 2, 0, 0, 26, 0},
        {27, 3, 0, 300, 0, 0},  {27, 4, 800, 0, 0, 0},   {28, 4, 0, 0, 25, 0},
        {28, 5, 0, 0, 0, 1000}, {28, 6, 1000, 0, 0, 0},  {29, 4, 400, 0, 0, 0},
        {29, 6, 800, 0, 0, 0},  {29, 7, 0, 500, 0, 0},   {29, 8, 0, 0, 25, 0},
        {30, 1, 0, 0, 10, 0},   {30, 2, 0, 0, 26, 0},    {30, 3, 800, 0, 0, 0},
        {30, 4, 0, 400, 0, 0},  {30, 5, 0, 0, 0, 2000},  {31, 1, 1000, 0, 0, 0},
        {31, 2, 0, 0, 0, 3000}, {31, 6, 0, 400, 0, 0},   {31, 7, 0, 0, 24, 0},
        {32, 1, 800, 0, 0, 0},  {32, 2, 0, 0, 0, 2000},  {32, 3, 0, 0, 25, 0},
        {32, 4, 0, 0, 26, 0},   {32, 5, 0, 0, 0, 0},     {32, 6, 0, 0, 0, 0},
    };
    for (const Reward& r : rewards) {
        buildStageMap(r.stage);
        const StageRecord& record = game.stages[r.stage];
        const MapCell& cell =
            game.battlefield[record.locationX[r.location]][record.locationY[r.location]];
        SCOPED_TRACE("stage " + std::to_string(r.stage) + " location " +
                     std::to_string(r.location));
        EXPECT_EQ(cell.foundSilver, r.silver);
        EXPECT_EQ(cell.foundPotential, r.potential);
        EXPECT_EQ(cell.foundItem, r.item);
        EXPECT_EQ(cell.foundExperience, r.experience);
    }
}

// Each mechanism of the palace ground frees one pilgrim and breaks one immortal's
// barrier; the house's mechanism frees nobody and speaks with its kind's voice.
TEST_F(MapsTwentySixToThirtyTwoTest, ThePalaceMechanismsFreeOnePilgrimEach) {
    struct Mechanism {
        std::int32_t x, y, freed, shielded;
        const char* message;
        const char* sound;
    };
    const Mechanism mechanisms[] = {
        {8, 6, 1, 148, "触动机关，顿时破了虎力大仙的结界！", "wonder1"},
        {14, 6, 5, 150, "触动机关，顿时破了鹿力大仙的结界！", "wonder1"},
        {20, 6, 4, 149, "触动机关，顿时破了羊力大仙的结界！", "wonder1"},
        {16, 6, 0, 0, "扳动机关，只听得嘎吱吱一声响，好象有什么门被打开了！", "machinery"},
    };
    buildStageMap(29);
    for (const Mechanism& m : mechanisms) {
        const MapCell& cell = game.battlefield[m.x][m.y];
        SCOPED_TRACE(placeOf(29, m.x, m.y));
        EXPECT_EQ(cell.freedCharacters, List<std::int32_t>({m.freed}));
        EXPECT_EQ(cell.shieldedEnemies, List<std::int32_t>({m.shielded}));
        EXPECT_EQ(cell.message, m.message);
        EXPECT_EQ(cell.operateSound, m.sound);
        EXPECT_EQ(cell.blocking, MapCellBlocking::open);
    }
}

TEST_F(MapsTwentySixToThirtyTwoTest, TheCorpseSpeaksInTwoLinesAndChangesTheMusic) {
    buildStageMap(32);
    const MapCell& corpse = game.battlefield[5][1];
    EXPECT_EQ(corpse.name, "死尸");
    EXPECT_EQ(corpse.operateSound, "wonder1");
    EXPECT_EQ(corpse.operateMusic, "friend2");
    EXPECT_EQ(
        corpse.foundSilver + corpse.foundPotential + corpse.foundItem + corpse.foundExperience, 0);
    const std::string firstLine = "在洞穴深处发现一具死尸，以为是唐僧的尸体，便将唐僧头颅安上"
                                  "尸身，谁知如此一来，那颗假的唐僧头便恢复了原来模样，众人这"
                                  "才得知此乃妖怪之计，师父并未被害。";
    const std::string secondLine = "此时妖王的法力已破，关住唐僧的后院洞门也开启了，而那妖王也"
                                   "知情况不妙，这才要亲自出马，迎战圣僧！";
    EXPECT_EQ(corpse.message, firstLine + "\r\n" + secondLine);
}

// The cells the maps single out, as they end after every later write.
TEST_F(MapsTwentySixToThirtyTwoTest, SpecialCellsEndAsDrawn) {
    expectCells({
        // The cave gates of 青龙山 wait for the mechanism; walls and rocks that later
        // writes put over mud, hot ground and river.
        {26, 13, 7, "洞门", 0, 1, 1, 0},
        {26, 13, 15, "洞门", 0, 1, 1, 0},
        {26, 9, 11, "洞门", 0, 1, 1, 0},
        {26, 17, 11, "洞门", 0, 1, 1, 0},
        {26, 17, 15, "机关", 0, 0, 0, 0},
        {26, 12, 4, "山石", 1, 0, 0, 0},
        {26, 20, 11, "山石", 1, 0, 0, 0},
        {26, 10, 15, "洞壁", 2, 0, 0, 0},
        {26, 9, 7, "平地", 0, 0, 0, 0}, // a corner touching the cave floor diagonally only
        {26, 9, 15, "河流", 0, 0, 0, 0},
        // 狮驼岭: the bottle inside the doorway, the doorway, the cave walls over trees and
        // the open ground east that mirrors the west's cave wall.
        {27, 13, 20, "阴阳二气瓶", 0, 0, 0, 17},
        {27, 12, 19, "门口", 0, 1, 0, 0},
        {27, 14, 19, "门口", 0, 1, 0, 0},
        {27, 6, 4, "洞壁", 2, 0, 0, 0},
        {27, 20, 4, "洞壁", 2, 0, 0, 0},
        {27, 2, 11, "山石", 1, 0, 0, 0},
        {27, 2, 24, "山石", 1, 0, 0, 0},
        {27, 5, 6, "洞壁", 2, 0, 0, 0},
        {27, 21, 5, "平地", 0, 0, 0, 0},
        {27, 21, 6, "平地", 0, 0, 0, 0},
        {27, 21, 7, "平地", 0, 0, 0, 0},
        {27, 3, 5, "洞门", 0, 1, 0, 0},
        {27, 2, 2, "山石", 1, 0, 0, 0},
        {27, 13, 2, "洞壁", 2, 0, 0, 0},
        // 毛颖山: outer gates carry their room's zone, inner doors the zone between.
        {28, 1, 12, "洞门", 0, 2, 1, 0},
        {28, 26, 12, "洞门", 0, 6, 2, 0},
        {28, 13, 23, "洞门", 0, 4, 3, 0},
        {28, 11, 11, "洞门", 0, 3, 0, 0},
        {28, 20, 14, "洞门", 0, 5, 0, 0},
        {28, 13, 6, "洞门", 0, 4, 0, 0},
        {28, 14, 6, "洞门", 0, 4, 0, 0},
        {28, 12, 6, "洞中", 0, 3, 0, 0},
        {28, 15, 6, "洞中", 0, 5, 0, 0},
        {28, 25, 2, "洞中", 0, 6, 0, 0},
        {28, 2, 2, "平地", 0, 0, 0, 0},
        {28, 10, 12, "洞中", 0, 4, 0, 0},
        {28, 10, 13, "洞中", 0, 4, 0, 0},
        {28, 7, 7, "封魔石", 1, 0, 0, 18},
        {28, 21, 7, "封魔石", 1, 0, 0, 18},
        {28, 13, 17, "封魔石", 1, 0, 0, 18},
        {28, 18, 14, "箱子", 1, 0, 0, 0},
        // 车迟国: the altar, its step and incense table, the barriers made open under
        // their traps, the exits and the house door.
        {29, 12, 26, "香台", 1, 0, 0, 0},
        {29, 12, 22, "法台", 0, 2, 0, 0},
        {29, 16, 26, "法台", 0, 2, 0, 0},
        {29, 14, 21, "法台台阶", 0, 1, 0, 0},
        {29, 4, 11, "平地", 0, 0, 0, 0},
        {29, 24, 11, "平地", 0, 0, 0, 0},
        {29, 4, 12, "家具", 1, 0, 0, 0},
        {29, 24, 13, "家具", 1, 0, 0, 0},
        {29, 4, 10, "院墙", 1, 0, 0, 0},
        {29, 24, 10, "院墙", 1, 0, 0, 0},
        {29, 8, 15, "结界", 0, 0, 0, 19},
        {29, 14, 15, "结界", 0, 0, 0, 20},
        {29, 20, 15, "结界", 0, 0, 0, 21},
        {29, 8, 14, "出口", 0, 0, 1, 0},
        {29, 14, 14, "出口", 0, 0, 2, 0},
        {29, 20, 14, "出口", 0, 0, 3, 0},
        {29, 14, 4, "门口", 0, 1, 5, 0},
        {29, 14, 2, "室内", 0, 2, 0, 0},
        // 荆棘岭: the centre of the formation; each grove's entrance free of the trap its
        // outer neighbour carries; trap rectangles' cells that later writes replaced.
        {30, 15, 15, "树阵中心", 0, 0, 0, 27},
        {30, 1, 19, "平地", 0, 0, 0, 22},
        {30, 2, 19, "平地", 0, 0, 0, 0},
        {30, 29, 19, "平地", 0, 0, 0, 23},
        {30, 28, 19, "平地", 0, 0, 0, 0},
        {30, 4, 5, "平地", 0, 0, 0, 24},
        {30, 4, 6, "平地", 0, 0, 0, 0},
        {30, 26, 5, "平地", 0, 0, 0, 25},
        {30, 26, 6, "平地", 0, 0, 0, 0},
        {30, 15, 1, "平地", 0, 0, 0, 26},
        {30, 15, 2, "平地", 0, 0, 0, 0},
        {30, 3, 19, "绿州", 0, 0, 0, 0},
        {30, 1, 24, "山石", 1, 0, 0, 0},
        {30, 2, 17, "树木", 1, 0, 0, 0},
        {30, 4, 16, "箱子", 1, 0, 0, 0},
        {30, 26, 12, "平地", 0, 0, 0, 0},
        {30, 27, 12, "平地", 0, 0, 0, 0},
        {30, 4, 12, "山石", 1, 0, 0, 0},
        {30, 15, 7, "平地", 0, 0, 0, 0},
        {30, 15, 6, "树木", 1, 0, 0, 0},
        // 七绝山: the three doors, the corners of the small caves that boxes and walls
        // took, and the ravine cells whose kind a later write changed.
        {31, 3, 4, "洞门", 0, -1, 3, 0},
        {31, 5, 13, "洞门", 0, 1, 4, 0},
        {31, 3, 22, "洞门", 0, -1, 5, 0},
        {31, 1, 1, "箱子", 1, 0, 0, 0},
        {31, 1, 5, "洞壁", 2, 0, 0, 0},
        {31, 1, 21, "洞壁", 2, 0, 0, 0},
        {31, 1, 25, "箱子", 1, 0, 0, 0},
        {31, 2, 3, "洞中", 0, -2, 0, 0},
        {31, 2, 24, "洞中", 0, -2, 0, 0},
        {31, 16, 13, "稀柿沟", 2, 0, 0, 0},
        {31, 5, 3, "稀柿沟", 1, 0, 0, 0},
        {31, 13, 22, "稀柿沟", 0, 0, 0, 28},
        {31, 11, 1, "稀柿沟", 2, 0, 0, 0},
        {31, 12, 14, "稀柿沟", 2, 0, 0, 0},
        {31, 12, 1, "草丛", 0, 0, 0, 0},
        {31, 27, 23, "平地", 0, 0, 0, 0},
        // 隐雾山: the doors and what became of the door (8,6); the openings in the south
        // hall's rock columns; the mechanism on its landing.
        {32, 12, 25, "正洞门", 0, 1, 6, 0},
        {32, 12, 13, "洞门", 0, 3, 6, 0},
        {32, 6, 6, "洞门", 0, 3, 6, 0},
        {32, 18, 6, "洞门", 0, 3, 6, 0},
        {32, 12, 5, "后洞门", 0, 3, 5, 29},
        {32, 3, 7, "偏洞门", 0, 3, 5, 0},
        {32, 22, 2, "侧洞门", 0, 1, 0, 0},
        {32, 8, 6, "洞中", 0, 2, 0, 0},
        {32, 9, 9, "洞中", 0, 2, 0, 0},
        {32, 15, 9, "洞中", 0, 2, 0, 0},
        {32, 9, 10, "山石", 1, 0, 0, 0},
        {32, 15, 10, "山石", 1, 0, 0, 0},
        {32, 23, 24, "机关", 0, 4, 0, 0},
        {32, 23, 23, "平地", 0, 4, 0, 0},
        {32, 20, 15, "平地", 0, 4, 0, 0},
        {32, 21, 16, "空中", 1, 4, 0, 0},
        {32, 3, 16, "洞中", 0, 4, 0, 0},
        {32, 4, 16, "柱子", 2, 0, 0, 0},
        {32, 9, 23, "洞壁", 2, 0, 0, 0},
        {32, 5, 24, "洞中", 0, 3, 0, 0},
        {32, 24, 1, "河流", 0, 0, 0, 0},
    });
}

// Where each location is worked from: the open cells around it (a unit stops on none of
// the boxes, and the on-spot locations are worked from their own cell, reached from
// these).
TEST_F(MapsTwentySixToThirtyTwoTest, LocationsAreReachedFromTheirOpenNeighbours) {
    expectOpenNeighbours({
        {26, 11, 10, {{10, 10}, {11, 9}}},
        {26, 15, 10, {{16, 10}, {15, 9}}},
        {27, 1, 3, {{1, 2}, {1, 4}}},
        {27, 25, 3, {{25, 2}, {25, 4}}},
        {27, 10, 26, {{11, 26}}},
        {27, 16, 26, {{15, 26}}},
        {28, 2, 4, {{3, 4}, {2, 5}}},
        {28, 16, 2, {{17, 2}, {16, 3}}},
        {28, 18, 14, {{17, 14}}},
        {29, 12, 6, {{12, 5}}},
        {30, 15, 5, {{14, 5}, {16, 5}, {15, 4}}},
        {31, 1, 1, {{2, 1}, {1, 2}}},
        {31, 1, 25, {{2, 25}, {1, 24}}},
        {31, 6, 1, {{5, 1}}},
        {31, 6, 19, {{6, 20}}},
        {31, 12, 22, {{13, 22}}},
        {31, 11, 14, {{11, 15}}},
        {31, 12, 1, {}},
        {32, 1, 24, {{1, 23}}},
        {32, 2, 23, {{1, 23}, {2, 22}}},
        {32, 7, 1, {{8, 1}, {7, 2}}},
        {32, 17, 1, {{16, 1}, {17, 2}}},
        {32, 5, 1, {{4, 1}, {5, 2}}},
        {32, 23, 24, {{23, 23}}},
    });
}

// Walls hold: from inside each closed room the way out leads only through its gates,
// and sealed caves stay sealed however many gates stand open.
TEST_F(MapsTwentySixToThirtyTwoTest, ClosedRoomsOpenOnlyThroughTheirGates) {
    struct Room {
        std::int32_t stage, insideX, insideY, outsideX, outsideY;
        bool reachedWhenOpen;
    };
    const Room rooms[] = {
        {26, 13, 12, 13, 19, true}, // the monk's cave, to the deployment ground
        {28, 2, 12, 1, 13, true},   // the west room, to the ground outside its gate
        {28, 25, 12, 26, 13, true}, // the east room
        {28, 13, 22, 13, 24, true}, // the north room
        {29, 14, 1, 14, 5, true},   // the king's house
        {29, 8, 15, 8, 13, true},   // each barrier, below its exit
        {29, 14, 15, 14, 13, true},  {29, 20, 15, 20, 13, true},
        {31, 1, 13, 6, 13, true},   // the inner cave, to the trail at its door
        {31, 2, 3, 4, 4, true},     // the south cave
        {31, 2, 23, 4, 22, true},   // the north cave
        {32, 11, 2, 12, 9, true},   // the back yard, to the south hall
        {32, 12, 20, 12, 26, true}, // the north hall, to the ground north
        {32, 1, 20, 3, 6, true},    // the west room, to the corpse room
        {32, 4, 24, 12, 20, false}, // the sealed galleries
        {32, 18, 24, 12, 20, false}, {32, 1, 1, 2, 2, false}, // the sealed cell in the corner
    };
    for (const Room& r : rooms) {
        buildStageMap(r.stage);
        SCOPED_TRACE(placeOf(r.stage, r.insideX, r.insideY));
        const auto shut = reachable(r.stage, {r.insideX, r.insideY});
        EXPECT_FALSE(shut.count({r.outsideX, r.outsideY}));
        const auto open = reachable(r.stage, {r.insideX, r.insideY}, {.everyGateOpen = true});
        EXPECT_EQ(open.count({r.outsideX, r.outsideY}) == 1, r.reachedWhenOpen);
    }
}

// The centre of the tree formation reaches six steps every way, all over plain ground;
// the party deploys beyond its reach on ground without traps.
TEST_F(MapsTwentySixToThirtyTwoTest, TheTreeFormationsCentreReachesOnlyOpenPlain) {
    buildStageMap(30);
    const auto kinds = stagemap::kindGrid(stageMap30());
    std::int32_t inReach = 0;
    for (std::int32_t x = 1; x <= 29; ++x)
        for (std::int32_t y = 1; y <= 26; ++y)
            if (std::abs(x - 15) + std::abs(y - 15) <= 6) {
                ++inReach;
                EXPECT_EQ(kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], 1)
                    << x << "," << y;
            }
    EXPECT_EQ(inReach, 85);
    const StageRecord& record = game.stages[30];
    for (std::int32_t j = 1; j <= record.slotX.length(); ++j) {
        const std::int32_t x = record.slotX[j], y = record.slotY[j];
        EXPECT_GT(std::abs(x - 15) + std::abs(y - 15), 6) << x << "," << y;
        EXPECT_EQ(game.battlefield[x][y].trap, 0) << x << "," << y;
    }
}

} // namespace
