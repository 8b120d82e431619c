// The battlefields of stages 17 to 25, from the women's kingdom to the lion demons'
// mountains: what each drawn map holds, how its walls part the ground, and the cells
// that carry fields of their own.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <set>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

class Maps17To25Test : public TablesTest {};

// The cells per kind are the counts each map's legend states beside its symbols; the
// other figures were taken cell by cell from the drawn terrain and zone pictures and the
// lists of cells with fields of their own.
TEST_F(Maps17To25Test, FingerprintsMatchTheDrawnMaps) {
    expectFingerprints({
        {stageMap17,
         {{{1, 132},
           {2, 18},
           {3, 20},
           {5, 7},
           {10, 36},
           {15, 3},
           {16, 13},
           {18, 18},
           {19, 69},
           {21, 39},
           {22, 2},
           {25, 42},
           {26, 1}},
          {{0, 310}, {1, 3}, {2, 87}},
          {{0, 257}, {1, 48}, {2, 95}},
          {{9, 17}},
          {{5, 2}, {6, 1}},
          58235,
          38660,
          24}},
        {stageMap18,
         {{{1, 155}, {2, 83}, {3, 28}, {15, 3}, {19, 95}, {20, 4}, {21, 64}, {22, 5}},
          {{0, 333}, {1, 1}, {2, 16}, {3, 1}, {4, 18}, {5, 1}, {6, 24}, {7, 1}, {8, 42}},
          {{0, 259}, {1, 114}, {2, 64}},
          {{10, 1}},
          {{1, 1}, {2, 1}, {3, 1}, {6, 1}, {7, 1}},
          31526,
          32997,
          4}},
        {stageMap19,
         {{{1, 111},
           {3, 43},
           {7, 50},
           {15, 5},
           {16, 139},
           {19, 64},
           {20, 2},
           {21, 21},
           {22, 1},
           {29, 4}},
          {{0, 374}, {1, 2}, {2, 64}},
          {{0, 232}, {1, 48}, {2, 160}},
          {{11, 1}},
          {{4, 2}},
          48652,
          49633,
          1}},
        {stageMap20,
         {{{1, 161}, {2, 36}, {3, 39}, {15, 3}, {16, 16}, {19, 148}, {20, 1}, {21, 74}, {22, 2}},
          {{0, 328}, {1, 3}, {2, 149}},
          {{0, 312}, {1, 78}, {2, 90}},
          {},
          {{4, 1}, {6, 1}},
          40156,
          63115,
          4}},
        {stageMap21,
         {{{1, 79},
           {2, 18},
           {5, 20},
           {10, 318},
           {12, 7},
           {14, 32},
           {15, 3},
           {16, 18},
           {18, 18},
           {22, 2},
           {24, 6},
           {25, 49},
           {30, 15},
           {31, 12},
           {32, 1}},
          {{0, 259}, {1, 1}, {2, 171}, {3, 1}, {4, 147}, {5, 1}, {6, 18}},
          {{0, 417}, {1, 92}, {2, 89}},
          {{2, 1}},
          {{2, 2}, {3, 1}, {4, 1}},
          78431,
          102207,
          33}},
        {stageMap22,
         {{{1, 51}, {2, 33}, {3, 43}, {15, 3}, {19, 325}, {20, 7}, {21, 159}, {22, 4}},
          {{0, 293}, {1, 3}, {2, 70}, {3, 1}, {4, 70}, {5, 1}, {6, 180}, {7, 2}, {8, 5}},
          {{0, 387}, {1, 79}, {2, 159}},
          {{12, 1}, {13, 1}, {14, 1}},
          {{1, 3}, {2, 1}, {3, 1}, {6, 2}},
          132062,
          142494,
          0}},
        {stageMap23,
         {{{1, 211},
           {2, 70},
           {5, 14},
           {6, 55},
           {7, 36},
           {10, 48},
           {11, 6},
           {12, 75},
           {13, 34},
           {14, 19},
           {15, 5},
           {16, 36},
           {18, 12},
           {22, 1},
           {25, 18},
           {33, 8}},
          {{0, 426}, {1, 3}, {2, 80}, {3, 4}, {4, 62}, {5, 4}, {6, 69}},
          {{0, 377}, {1, 108}, {2, 163}},
          {{15, 32}},
          {{6, 5}},
          65948,
          65554,
          3}},
        {stageMap24,
         {{{1, 281},
           {2, 30},
           {5, 16},
           {8, 97},
           {11, 2},
           {12, 14},
           {14, 8},
           {15, 5},
           {20, 1},
           {21, 185},
           {22, 1}},
          {{0, 464},
           {1, 4},
           {2, 67},
           {3, 1},
           {4, 20},
           {5, 1},
           {6, 20},
           {7, 1},
           {8, 20},
           {9, 1},
           {10, 20},
           {11, 1},
           {12, 20}},
          {{0, 382}, {1, 59}, {2, 199}},
          {{16, 6}},
          {{6, 7}},
          47490,
          85915,
          9}},
        {stageMap25,
         {{{1, 384}, {2, 62}, {3, 78}, {7, 38}, {15, 5}, {20, 1}, {21, 81}, {22, 1}},
          {{0, 453}, {1, 1}, {2, 196}},
          {{0, 424}, {1, 145}, {2, 81}},
          {},
          {{3, 1}},
          29751,
          41223,
          0}},
    });
}

// Every start cell open and single, every location inside its map with a message,
// every gate naming one of its stage's locations, every goal open. No start cell of
// these stages stands where a unit may not.
TEST_F(Maps17To25Test, MapsAgreeWithTheirStageRecords) {
    expectStagesTied(stagesFrom(17, 25));
}

// A location worked on the spot lies on a cell a unit may stop on; one on a box, a wall
// or a table is worked from beside it, and has an open cell there to work it from.
TEST_F(Maps17To25Test, EveryLocationCanBeWorkedFromWhereItIsReached) {
    for (std::int32_t stage = 17; stage <= 25; ++stage) {
        buildStageMap(stage);
        const StageRecord& record = game.stages[stage];
        for (std::int32_t i = 1; i <= record.locationX.length(); ++i) {
            const std::int32_t x = record.locationX[i], y = record.locationY[i];
            if (x < 1) continue;
            SCOPED_TRACE("stage " + std::to_string(stage) + " location " + std::to_string(i));
            if (game.battlefield[x][y].blocking == MapCellBlocking::open) continue;
            EXPECT_EQ(record.locationOnSpot[i], 0);
            EXPECT_FALSE(openNeighbours(stage, {x, y}).empty());
        }
    }
}

struct Areas {
    std::int32_t stage;
    std::multiset<std::int32_t> gatesClosed, gatesOpen; // the sizes of the areas on foot
};

// The walls part each map as its story needs: the gates seal the caves, chambers and
// levels until their locations are operated, and some corners stay shut for good.
TEST_F(Maps17To25Test, WallsAndGatesPartTheGroundIntoItsAreas) {
    const Areas expected[] = {
        // The southern path with the swamp, the scorpion demon's cave, the palace side
        // with the plain and the east bank, the spring cave.
        {17, {31, 37, 39, 147}, {257}},
        // The niche, the four chambers and the open ground.
        {18, {1, 16, 18, 24, 40, 155}, {259}},
        // The cave, everything outside it, and the shut-in cell (6,20).
        {19, {1, 64, 165}, {1, 231}},
        // The mountain side with the main cave, the side cave, and the enclosed ground
        // that no unit ever enters.
        {20, {37, 39, 234}, {37, 275}},
        // With every gate open the two pens, the palace's north-east pocket and the
        // secret room with its pocket are still closed off by walls and furniture.
        {21, {3, 3, 20, 20, 22, 23, 50, 131, 141}, {3, 20, 20, 22, 352}},
        // Fenced-off corners of the upper hall, the tree recess and a strip of ground in
        // the south-west stay apart for good.
        {22, {2, 3, 5, 21, 21, 47, 71, 71, 139}, {2, 3, 21, 21, 340}},
        // The manor's passage, the rest of the manor, and the outside.
        {23, {17, 168, 187}, {377}},
        // Six cave levels and the outside.
        {24, {18, 20, 20, 20, 20, 22, 255}, {382}},
        // The maze cave and the outside.
        {25, {125, 298}, {424}},
    };
    for (const Areas& e : expected) {
        SCOPED_TRACE("stage " + std::to_string(e.stage));
        buildStageMap(e.stage);
        EXPECT_EQ(areaSizes(e.stage), e.gatesClosed);
        EXPECT_EQ(areaSizes(e.stage, {.everyGateOpen = true}), e.gatesOpen);
    }
}

// The gates, doorways, renamed cells, traps and zone edges the maps are built around.
TEST_F(Maps17To25Test, SpecialCellsHoldTheirOwnFields) {
    expectCells({
        // stage, x, y, name, blocking, zone, gate, trap
        {17, 7, 5, "外洞门", 0, 0, 5, 0},
        {17, 4, 9, "内洞门", 0, 1, 5, 0},
        {17, 16, 2, "洞门", 0, 1, 6, 0},
        {17, 1, 3, "后洞门", 0, 0, 0, 0},
        {17, 14, 8, "外宫门", 0, 0, 0, 0},
        {17, 14, 12, "内宫门", 0, 1, 0, 0},
        {17, 22, 1, "堕胎泉井口", 2, 2, 0, 0},
        {17, 23, 1, "洞中", 0, 2, 0, 0},
        {17, 1, 5, "毒沼", 0, 0, 0, 9},
        {17, 6, 8, "毒沼", 0, 0, 0, 9},
        {17, 3, 6, "山石", 1, 0, 0, 0}, // rocks and the wall inside the swamp: no trap
        {17, 5, 7, "洞壁", 2, 0, 0, 0},
        {17, 1, 4, "平地", 0, 0, 0, 0},
        {17, 4, 16, "箱子", 1, 0, 0, 0},
        {17, 2, 12, "山石", 1, 0, 0, 0},
        {18, 8, 1, "洞中", 0, 8, 0, 0},
        {18, 7, 1, "洞壁", 2, 0, 0, 0},
        {18, 8, 2, "洞壁缺口", 0, 8, 1, 0},
        {18, 8, 5, "洞门", 0, 7, 2, 0},
        {18, 8, 9, "洞门", 0, 5, 3, 0},
        {18, 8, 13, "洞门", 0, 3, 6, 0},
        {18, 8, 17, "外洞门", 0, 1, 7, 0},
        {18, 8, 18, "搭包", 0, 0, 0, 10},
        {18, 19, 1, "瓜地", 0, 0, 0, 0},
        {18, 14, 1, "机关", 0, 8, 0, 0},
        {18, 5, 14, "机关", 0, 2, 0, 0},
        {18, 13, 6, "箱子", 1, 0, 0, 0},
        {19, 6, 11, "芭蕉扇安置洞口", 2, 0, 0, 11},
        {19, 6, 8, "洞门", 0, 1, 4, 0},
        {19, 6, 14, "洞门", 0, 1, 4, 0},
        {19, 5, 1, "机关", 0, 0, 0, 0},
        {19, 6, 20, "平地", 0, 0, 0, 0},
        {19, 4, 11, "洞中", 0, 2, 0, 0},
        {20, 2, 19, "平天台", 2, 0, 0, 0},
        {20, 13, 6, "摩云洞洞门", 0, 1, 0, 0},
        {20, 13, 7, "摩云洞洞门", 0, 1, 0, 0},
        {20, 5, 24, "后洞门", 0, 2, 4, 0},
        {20, 13, 20, "洞门", 0, 1, 6, 0},
        {20, 5, 22, "机关", 0, 2, 0, 0},
        {20, 15, 24, "机关", 0, 0, 0, 0},
        {21, 4, 1, "塔门", 0, 0, 2, 0},
        {21, 2, 12, "塔中", 0, 0, 2, 0},
        {21, 2, 13, "塔中", 0, 0, 0, 0},
        {21, 2, 14, "酒桌", 1, 0, 0, 0},
        {21, 14, 5, "碧波潭入口", 0, 1, 3, 0},
        {21, 14, 13, "机关", 0, 2, 0, 0},
        {21, 14, 14, "宫门", 0, 3, 4, 0},
        {21, 14, 16, "大漩涡", 0, 4, 0, 2},
        {21, 19, 2, "寺门", 0, 0, 0, 0},
        {21, 6, 26, "转门", 0, 5, 0, 0},
        {21, 1, 26, "室内", 0, 6, 0, 0},
        {21, 14, 12, "河流", 0, 2, 0, 0},
        {21, 23, 26, "河流", 0, 2, 0, 0},
        {22, 6, 3, "洞门", 0, 1, 1, 0},
        {22, 6, 5, "洞门", 0, 1, 1, 0},
        {22, 13, 11, "洞门", 0, 3, 2, 0},
        {22, 20, 15, "洞门", 0, 5, 3, 0},
        {22, 10, 25, "洞门", 0, 7, 6, 0},
        {22, 11, 25, "洞门", 0, 7, 6, 0},
        {22, 7, 15, "洞壁", 2, 0, 0, 13},
        {22, 19, 15, "洞壁", 2, 0, 0, 12},
        {22, 13, 21, "山石", 1, 0, 0, 14},
        {22, 12, 12, "机关", 0, 0, 0, 0},
        {22, 22, 14, "机关", 0, 0, 0, 0},
        {22, 9, 25, "机关", 0, 0, 0, 0},
        {22, 13, 13, "洞中", 0, 6, 0, 0},
        {22, 13, 24, "洞中", 0, 8, 0, 0},
        {22, 13, 12, "洞壁", 2, 0, 0, 0},
        {23, 9, 6, "树洞", 0, 1, 6, 0},
        {23, 9, 7, "清华庄大门", 0, 1, 6, 0},
        {23, 1, 9, "门口", 0, 2, 6, 0},
        {23, 9, 9, "门口", 0, 2, 6, 0},
        {23, 17, 9, "门口", 0, 2, 6, 0},
        {23, 24, 13, "宫门", 0, 0, 0, 0},
        {23, 24, 4, "门口", 0, 1, 0, 0},
        {23, 3, 3, "机关", 0, 0, 0, 0},
        {23, 1, 1, "平地", 0, 0, 0, 15},
        {23, 16, 5, "平地", 0, 0, 0, 15},
        {23, 2, 1, "平地", 0, 0, 0, 0},
        {23, 4, 13, "浮桥", 0, 3, 0, 0},
        {23, 16, 20, "浮桥", 0, 5, 0, 0},
        {23, 1, 24, "箱子", 1, 0, 0, 0},
        {23, 9, 17, "箱子", 1, 0, 0, 0},
        {24, 4, 1, "无底深渊", 0, 1, 6, 16},
        {24, 4, 6, "无底深渊", 0, 3, 6, 16},
        {24, 4, 26, "无底深渊", 0, 11, 6, 16},
        {24, 5, 1, "洞门", 0, 1, 6, 0},
        {24, 4, 30, "平地", 0, 12, 0, 0},
        {24, 4, 31, "无底洞洞口", 0, 0, 0, 0},
        {24, 4, 32, "洞外", 0, 0, 0, 0},
        {24, 8, 2, "机关", 0, 0, 0, 0},
        {24, 19, 4, "牌位", 1, 2, 0, 0},
        {24, 20, 1, "箱子", 1, 2, 0, 0},
        {24, 13, 4, "门口", 0, 1, 0, 0},
        {24, 15, 21, "门口", 0, 1, 0, 0},
        {24, 5, 2, "洞壁", 2, 0, 0, 0},
        {24, 6, 2, "洞壁", 2, 0, 0, 0},
        {24, 2, 2, "泥沼", 0, 2, 0, 0},
        {25, 12, 11, "洞门", 0, 1, 3, 0},
        {25, 1, 10, "机关", 0, 0, 0, 0},
        {25, 7, 21, "箱子", 1, 2, 0, 0},
        {25, 5, 16, "洞壁", 2, 2, 0, 0}, // the maze's own walls share the cave's zone
        {25, 15, 20, "洞壁", 2, 0, 0, 0},
        {25, 8, 20, "平地", 0, 2, 0, 0},
    });
}

// Boxes, the well, the platform and the wine table cannot be stood on and are worked
// from a neighbour; some mechanisms can be stepped onto from one cell only.
TEST_F(Maps17To25Test, LocationsAreReachedFromTheirOpenNeighbours) {
    expectOpenNeighbours({
        {17, 4, 16, {{3, 16}, {5, 16}, {4, 15}}},
        {17, 12, 16, {{13, 16}, {12, 15}}},
        {17, 16, 16, {{15, 16}, {16, 15}}},
        {17, 22, 1, {{23, 1}}},
        {18, 13, 6, {{12, 6}, {13, 7}}},
        {18, 4, 10, {{5, 10}, {4, 11}}},
        {18, 11, 14, {{10, 14}, {11, 15}}},
        {19, 2, 5, {{1, 5}, {2, 4}}},
        {19, 2, 17, {{1, 17}, {2, 18}}},
        {19, 5, 11, {{4, 11}, {5, 10}, {5, 12}}},
        {19, 9, 20, {{10, 20}, {9, 19}}},
        {19, 11, 1, {{10, 1}, {11, 2}}},
        {19, 5, 1, {{6, 1}}},
        {20, 2, 19, {{1, 19}}},
        {20, 1, 1, {{1, 2}}},
        {20, 2, 1, {{3, 1}, {2, 2}}},
        {20, 9, 24, {{10, 24}, {9, 23}}},
        {20, 5, 22, {{5, 21}}},
        {21, 2, 14, {{2, 13}}},
        {21, 15, 21, {{14, 21}}},
        {21, 5, 22, {{5, 23}}},
        {22, 11, 14, {{10, 14}, {11, 13}}},
        {22, 15, 14, {{16, 14}, {15, 13}}},
        {22, 13, 25, {{12, 25}, {14, 25}, {13, 24}}},
        {23, 9, 17, {{9, 18}}},
        {23, 27, 24, {{26, 24}, {27, 23}}},
        {24, 19, 4, {{20, 4}}},
        {24, 10, 32, {{11, 32}, {10, 31}}},
        {24, 20, 32, {{19, 32}, {20, 31}}},
        {24, 20, 1, {{19, 1}, {20, 2}}},
        {24, 20, 7, {{19, 7}, {20, 6}}},
        {24, 8, 2, {{8, 1}}},
        {24, 4, 31, {{4, 30}, {4, 32}}},
        {25, 6, 12, {{5, 12}}},
        {25, 13, 25, {{14, 25}}},
        {25, 7, 21, {{8, 21}, {7, 20}}},
        {25, 16, 25, {{17, 25}, {16, 24}}},
        {25, 26, 25, {{25, 25}, {26, 24}}},
    });
}

// What a location pays matches the words of its message: silver with its amount,
// potential, experience and the item by its name, and nothing the message leaves out.
TEST_F(Maps17To25Test, LocationsPayWhatTheirMessagesPromise) {
    std::int32_t paying = 0;
    for (std::int32_t stage = 17; stage <= 25; ++stage) {
        buildStageMap(stage);
        const StageRecord& record = game.stages[stage];
        for (std::int32_t i = 1; i <= record.locationX.length(); ++i) {
            const MapCell& cell = game.battlefield[record.locationX[i]][record.locationY[i]];
            if (cell.message == game.terrainKinds[22].message) continue;
            SCOPED_TRACE("stage " + std::to_string(stage) + " location " + std::to_string(i));
            const auto says = [&](const std::string& words) {
                return cell.message.find(words) != std::string::npos;
            };
            EXPECT_EQ(cell.foundSilver > 0, says("两银子"));
            if (cell.foundSilver > 0) {
                EXPECT_TRUE(says(std::to_string(cell.foundSilver) + "两银子"));
            }
            EXPECT_EQ(cell.foundPotential > 0, says("潜能"));
            EXPECT_EQ(cell.foundExperience > 0, says("经验值"));
            for (std::int32_t item = 1; item <= game.items.capacity(); ++item) {
                const std::string& itemName = game.items[item].name;
                if (itemName.empty()) continue;
                EXPECT_EQ(cell.foundItem == item, says(itemName)) << itemName;
            }
            paying += cell.foundSilver > 0 || cell.foundPotential > 0 || cell.foundExperience > 0 ||
                      cell.foundItem > 0;
        }
    }
    // Every box but the two that break an invincibility, 17's grass and 24's cave mouth.
    EXPECT_EQ(paying, 35);
}

// Four cells free warriors or lift an enemy's invincibility; no other cell of these
// maps does either.
TEST_F(Maps17To25Test, OnlyTheirOwnCellsFreeWarriorsOrBreakInvincibility) {
    expectOnlyReleases(stagesFrom(17, 25),
                       {
                           {17, 22, 1, {1, 3}, {0}}, // the well frees the monk and 猪八戒
                           {20, 2, 19, {0}, {13}},   // the platform's charm: 牛魔王
                           {24, 19, 4, {0}, {31}},   // the tablet: 玉鼠精
                           {25, 7, 21, {0}, {32}},   // the 太乙竹刀: 九灵元圣
                       });
}

struct Sounds {
    std::int32_t stage, x, y;
    const char *soundKey, *operateSound, *operateMusic;
};

// The sounds of resting the cursor on a cell and of working it, and the music a cell
// switches to: a cell's own where it has one, else its kind's.
TEST_F(Maps17To25Test, SpecialCellsSoundAsTheyShould) {
    const Sounds cells[] = {
        {17, 22, 1, "wonder1", "", ""},         // the well: operating it plays "discover"
        {17, 8, 7, "jg", "machinery", ""},      // mechanisms keep their kind's sound
        {17, 4, 16, "xz", "", ""},              // boxes too
        {18, 2, 1, "jg", "bang", ""},           // the cymbals spring open
        {18, 8, 18, "jg", "", ""},              // the sack
        {18, 19, 1, "pd", "", ""},              // the melon field is plain ground
        {20, 2, 19, "db", "light3", "friend2"}, // the platform's charm torn
        {21, 2, 14, "pd", "paper", ""},         // the wine table's invitation
        {21, 14, 14, "hl", "", ""},             // the palace gate and the whirlpool are water
        {21, 14, 16, "hl", "", ""},
        {24, 19, 4, "xz", "light2", ""},  // the tablet
        {24, 4, 31, "pd", "", ""},        // the cave mouth
        {25, 7, 21, "xz", "wonder1", ""}, // the 太乙竹刀
        {25, 8, 20, "pd", "", ""},        // the maze floor is plain ground indoors
    };
    forEachCell(cells, [](const Sounds& s, const MapCell& cell) {
        EXPECT_EQ(cell.soundKey, s.soundKey);
        EXPECT_EQ(cell.operateSound, s.operateSound);
        EXPECT_EQ(cell.operateMusic, s.operateMusic);
    });
}

// The texts keep an ASCII space or comma, or end without a stop, exactly as written.
TEST_F(Maps17To25Test, MessagesKeepTheirOwnPunctuation) {
    buildStageMap(24);
    EXPECT_EQ(game.battlefield[20][7].message, "在箱中 找到一颗天魔丹");
    EXPECT_EQ(game.battlefield[20][32].message, "在箱中找到一颗仙丹,食之潜能大增");
    buildStageMap(25);
    EXPECT_EQ(game.battlefield[26][25].message, "在箱中找到一颗天命丹");
}

} // namespace
