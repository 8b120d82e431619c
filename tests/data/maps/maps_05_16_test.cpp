// The battlefields of story stages 5 to 16.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

class StoryMapsFiveToSixteenTest : public TablesTest {};

// Counted cell by cell from the drawn grids and the lists of cells with fields of their
// own. Stage 14's kind counts are the ones its legend states; stage 6's river band holds
// 80 cells (61 river, 18 reefs and the box), stage 9's east cave 54 floor cells of zone 4,
// stage 8's grounds 121 cells of zone 2 and stage 15's inner palace 19 of zone 4.
TEST_F(StoryMapsFiveToSixteenTest, FingerprintsMatchTheDrawnGrids) {
    expectFingerprints({
        {stageMap5,
         {{{1, 19}, {2, 5}, {8, 26}, {21, 18}, {22, 1}, {23, 1}},
          {{0, 38}, {1, 2}, {2, 30}},
          {{0, 46}, {1, 6}, {2, 18}},
          {},
          {{1, 1}},
          3964,
          2745,
          1}},
        {stageMap6,
         {{{1, 20}, {10, 61}, {15, 1}, {24, 18}},
          {{0, 100}},
          {{0, 81}, {1, 19}},
          {},
          {},
          5750,
          6072,
          0}},
        {stageMap7,
         {{{1, 59}, {2, 48}, {3, 8}, {10, 10}, {15, 2}, {19, 7}, {20, 1}, {21, 5}},
          {{0, 132}, {1, 1}, {2, 7}},
          {{0, 77}, {1, 58}, {2, 5}},
          {},
          {},
          3635,
          3052,
          0}},
        {stageMap8,
         {{{1, 126}, {2, 13}, {3, 4}, {10, 6}, {12, 12}, {15, 3}, {22, 1}},
          {{0, 43}, {1, 1}, {2, 121}},
          {{0, 133}, {1, 20}, {2, 12}},
          {},
          {{4, 1}},
          4343,
          2626,
          2}},
        {stageMap9,
         {{{1, 23}, {2, 4}, {3, 13}, {15, 2}, {19, 83}, {20, 1}, {21, 28}},
          {{0, 64}, {1, 1}, {2, 28}, {3, 7}, {4, 54}},
          {{0, 107}, {1, 19}, {2, 28}},
          {{1, 1}},
          {},
          18701,
          12902,
          1}},
        {stageMap10,
         {{{1, 24}, {2, 12}, {3, 10}, {15, 2}, {19, 72}, {21, 32}, {22, 2}},
          {{0, 81}, {1, 3}, {2, 70}},
          {{0, 98}, {1, 24}, {2, 32}},
          {},
          {{3, 1}, {4, 1}},
          13107,
          19623,
          3}},
        {stageMap11,
         {{{1, 76},
           {2, 32},
           {3, 21},
           {9, 12},
           {10, 20},
           {15, 3},
           {16, 19},
           {18, 14},
           {19, 29},
           {21, 12},
           {22, 2},
           {25, 12}},
          {{0, 207}, {1, 2}, {2, 43}},
          {{0, 153}, {1, 56}, {2, 43}},
          {},
          {{1, 1}, {3, 1}},
          19154,
          21723,
          4}},
        {stageMap12,
         {{{1, 41},
           {2, 13},
           {10, 135},
           {13, 3},
           {15, 2},
           {18, 16},
           {19, 11},
           {20, 1},
           {21, 13},
           {22, 2},
           {23, 1},
           {24, 26},
           {25, 6}},
          {{0, 241}, {1, 2}, {2, 27}},
          {{0, 206}, {1, 42}, {2, 22}},
          {{2, 1}},
          {{1, 1}, {4, 1}},
          29612,
          30197,
          3}},
        {stageMap13,
         {{{1, 49}, {2, 28}, {3, 13}, {7, 28}, {15, 3}, {19, 108}, {21, 41}, {22, 2}},
          {{0, 162}, {1, 2}, {2, 108}},
          {{0, 184}, {1, 49}, {2, 39}},
          {{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}},
          {{3, 1}, {5, 1}},
          29915,
          25020,
          7}},
        {stageMap14,
         {{{1, 61},
           {10, 152},
           {11, 2},
           {12, 13},
           {13, 1},
           {15, 2},
           {18, 30},
           {19, 5},
           {20, 1},
           {21, 8},
           {22, 2},
           {24, 17},
           {25, 12}},
          {{0, 266}, {1, 5}, {2, 35}},
          {{0, 252}, {1, 20}, {2, 34}},
          {{8, 25}},
          {{3, 1}, {4, 1}},
          30083,
          32727,
          28}},
        {stageMap15,
         {{{1, 69},
           {2, 12},
           {3, 37},
           {10, 29},
           {11, 3},
           {12, 8},
           {14, 5},
           {15, 2},
           {16, 8},
           {18, 94},
           {22, 2},
           {25, 53},
           {26, 1},
           {27, 1}},
          {{0, 223}, {1, 4}, {2, 77}, {3, 1}, {4, 19}},
          {{0, 200}, {1, 57}, {2, 67}},
          {},
          {{1, 1}, {2, 2}, {3, 1}, {5, 1}, {6, 1}},
          33173,
          41197,
          7}},
        {stageMap16,
         {{{1, 132}, {2, 40}, {3, 62}, {15, 4}, {19, 86}, {20, 4}, {21, 68}, {22, 4}},
          {{0, 310}, {1, 4}, {2, 86}},
          {{0, 226}, {1, 106}, {2, 68}},
          {},
          {{1, 1}, {2, 1}, {3, 1}, {4, 1}},
          38724,
          37802,
          0}},
    });
}

TEST_F(StoryMapsFiveToSixteenTest, MapsAgreeWithTheirStageRecords) {
    expectStagesTied(stagesFrom(5, 16));
    // A location worked only from its own cell is a cell a warrior can stand on.
    for (std::int32_t stage = 5; stage <= 16; ++stage) {
        buildStageMap(stage);
        const StageRecord& record = game.stages[stage];
        for (std::int32_t i = 1; i <= record.locationX.length(); ++i)
            if (record.locationOnSpot[i] == 1) {
                EXPECT_EQ(game.battlefield[record.locationX[i]][record.locationY[i]].blocking,
                          MapCellBlocking::open)
                    << "stage " << stage << " location " << i;
            }
    }
}

// Cells a unit may stand on beside a location that no unit may stand on: the only cells
// it is worked from.
TEST_F(StoryMapsFiveToSixteenTest, BoxesAndBarriersAreWorkedFromTheirOpenNeighbours) {
    const std::vector<ExpectedNeighbours> cases = {
        {5, 5, 7, {{6, 7}}},
        {6, 10, 10, {{9, 10}}},
        {7, 10, 1, {{9, 1}, {10, 2}}},
        {7, 10, 3, {{9, 3}, {10, 2}}},
        {8, 15, 1, {{14, 1}}},
        {8, 15, 2, {{14, 2}}},
        {8, 15, 3, {{14, 3}}},
        {9, 9, 1, {{9, 2}, {10, 1}}},
        {9, 9, 11, {{9, 10}, {10, 11}}},
        {10, 2, 6, {{2, 7}}},
        {10, 10, 6, {{10, 7}}},
        {11, 9, 1, {{8, 1}, {9, 2}}},
        {11, 10, 18, {{10, 17}, {11, 18}}},
        {11, 14, 18, {{13, 18}, {14, 17}}},
        {12, 1, 10, {{1, 11}}},
        {12, 6, 15, {{5, 15}}},
        {12, 18, 15, {{17, 15}, {18, 14}}},
        {13, 2, 1, {{3, 1}}},
        {13, 16, 1, {{15, 1}}},
        {13, 13, 6, {{13, 7}}},
        {14, 6, 18, {{6, 17}, {7, 18}}},
        {14, 10, 18, {{9, 18}, {10, 17}}},
        {14, 17, 17, {{16, 17}, {17, 16}, {17, 18}}},
        {15, 1, 5, {{1, 6}, {2, 5}}},
        {15, 1, 11, {{1, 10}, {2, 11}}},
        {15, 18, 17, {{17, 17}, {18, 16}, {18, 18}}},
        {16, 4, 8, {{4, 7}}},
        {16, 11, 8, {{12, 8}}},
        {16, 17, 8, {{17, 7}}},
        {16, 10, 13, {{9, 13}}},
    };
    forEachCell(cases, [](const ExpectedNeighbours&, const MapCell& location) {
        EXPECT_EQ(location.blocking, MapCellBlocking::cannotStop);
    });
    expectOpenNeighbours(cases);
}

// Walled areas whose only ways out are gates: with every gate shut not even a flying unit
// leaves them, and opening the named gate lets it out to `outside`.
TEST_F(StoryMapsFiveToSixteenTest, GatedAreasAreShutUntilTheirGateOpens) {
    struct Case {
        std::int32_t stage;
        CellAt inside;
        std::size_t cellsWhileShut;
        std::vector<CellAt> opened;
        CellAt outside;
    };
    const Case cases[] = {
        {5, {6, 7}, 8, {{10, 5}}, {10, 1}},             // the swamp passage behind 石门
        {9, {6, 8}, 6, {}, {0, 0}},                     // the walled pocket, shut for good
        {10, {6, 10}, 71, {{6, 3}}, {1, 1}},            // the cave behind 白骨洞门
        {10, {11, 10}, 13, {{9, 13}}, {6, 10}},         // the east passage behind its stone door
        {11, {7, 1}, 15, {{7, 4}}, {1, 1}},             // the monk's room behind 大门
        {11, {12, 14}, 35, {{12, 11}}, {10, 10}},       // the cave behind 石门
        {11, {8, 12}, 22, {{6, 14}, {7, 14}}, {2, 12}}, // beyond the cliffs, over 云桥
        {12, {1, 15}, 3, {{2, 14}}, {9, 5}},            // the corner behind 屏封
        {12, {17, 14}, 12, {{15, 11}}, {14, 11}},       // the cave with the barrier
        {13, {9, 10}, 73, {{9, 14}}, {1, 16}},          // the outer cave
        {13, {9, 2}, 55, {{9, 6}}, {9, 10}},            // the inner cave
        {14, {2, 1}, 4, {{3, 1}}, {5, 1}},              // the south-western cave
        {14, {7, 16}, 14, {{8, 15}}, {8, 14}},          // the water palace
        {15, {2, 8}, 21, {{4, 8}}, {7, 7}},             // the inner palace
        {15, {7, 7}, 35, {{7, 4}}, {1, 3}},             // the main hall, out by the palace gate
        {15, {7, 7}, 35, {{9, 12}}, {5, 14}},           // the main hall, into the rear garden
        {15, {5, 14}, 21, {{2, 14}}, {1, 18}},          // the rear garden, out by the well
        {15, {16, 2}, 16, {{15, 5}}, {16, 7}},          // the house the party starts in
        {15, {16, 17}, 12, {{14, 17}}, {10, 18}},       // the crystal palace
        {16, {10, 10}, 112, {{11, 6}}, {11, 4}},        // the cave, by each of its doors
        {16, {10, 10}, 112, {{10, 15}}, {10, 17}},
        {16, {10, 10}, 112, {{4, 10}}, {2, 10}},
        {16, {10, 10}, 112, {{17, 10}}, {19, 10}},
    };
    for (const Case& c : cases) {
        buildStageMap(c.stage);
        SCOPED_TRACE("from " + placeOf(c.stage, c.inside.x, c.inside.y));
        const std::set<CellAt> shut =
            reachable(c.stage, c.inside, {.flying = true, .passagesShut = true});
        EXPECT_EQ(shut.size(), c.cellsWhileShut);
        if (c.opened.empty()) continue;
        EXPECT_FALSE(shut.count(c.outside));
        EXPECT_TRUE(reachable(c.stage, c.inside,
                              {.flying = true, .passagesShut = true, .openCells = c.opened})
                        .count(c.outside));
    }
}

// The cells the maps single out: doors and gates, renamed ground, traps and zones.
TEST_F(StoryMapsFiveToSixteenTest, SpecialCellsCarryTheirOwnFields) {
    expectCells({
        // stage, x, y, name, blocking, zone, gate, trap, passage, element, sound
        {5, 10, 5, "石门", 0, 1, 1, 0, 0, 0, "pd"},
        {5, 5, 7, "结界", 1, 0, 0, 0, 0, 0, "jg"},
        {5, 8, 5, "机关", 0, 2, 0, 0, 0, 0, "jg"},
        {5, 6, 2, "泥沼", 0, 1, 0, 0, 0, 3, "nz"},
        {5, 9, 6, "泥沼", 0, 2, 0, 0, 0, 3, "nz"},
        {5, 10, 6, "平地", 0, 0, 0, 0, 0, 0, "pd"},
        {5, 10, 4, "平地", 0, 0, 0, 0, 0, 0, "pd"},
        {5, 4, 2, "洞壁", 2, 2, 0, 0, 0, 0, "db"}, // chamber walls take the chamber's zone
        {5, 8, 2, "洞壁", 2, 2, 0, 0, 0, 0, "db"},
        {5, 3, 3, "洞壁", 2, 0, 0, 0, 0, 0, "db"}, // the rest keep the wall's own
        {5, 4, 6, "洞壁", 2, 0, 0, 0, 0, 0, "db"},
        {6, 1, 10, "平地", 0, 0, 0, 0, 0, 0, "pd"}, // the goal corner
        {6, 5, 10, "河流", 0, 0, 0, 0, 0, 5, "hl"}, // in the band
        {6, 6, 1, "河流", 0, 0, 0, 0, 0, 5, "hl"},
        {6, 4, 10, "平地", 0, 0, 0, 0, 0, 0, "pd"}, // beyond it
        {6, 10, 4, "平地", 0, 0, 0, 0, 0, 0, "pd"},
        {7, 7, 2, "洞门", 0, 1, 0, 0, 0, 0, "pd"},
        {7, 8, 2, "洞中", 0, 2, 0, 0, 0, 0, "dz"},
        {7, 10, 1, "箱子", 1, 0, 0, 0, 0, 0, "xz"},
        {8, 12, 2, "院门", 0, 1, 0, 0, 0, 0, "pd"},
        {8, 14, 4, "观门", 0, 0, 4, 0, 0, 0, "pd"},
        {8, 5, 10, "河流", 0, 2, 0, 0, 0, 5, "hl"}, // the grounds are indoors to the river
        {8, 6, 2, "山石", 1, 2, 0, 0, 0, 0, "ss"},
        {8, 13, 1, "平地", 0, 0, 0, 0, 0, 0, "pd"},
        {9, 14, 6, "紫金红葫芦", 0, 4, 0, 1, 0, 0, "jg"},
        {9, 8, 6, "洞中", 0, 3, 0, 0, 0, 0, "dz"},
        {9, 7, 10, "平地", 0, 3, 0, 0, 0, 0, "pd"},
        {9, 2, 4, "洞门", 0, 1, 0, 0, 0, 0, "pd"},
        {9, 9, 9, "山石", 1, 0, 0, 0, 0, 0, "ss"},
        {9, 9, 1, "箱子", 1, 0, 0, 0, 0, 0, "xz"},
        {9, 9, 2, "洞中", 0, 4, 0, 0, 0, 0, "dz"},
        {10, 6, 3, "白骨洞门", 0, 1, 3, 0, 0, 0, "pd"},
        {10, 9, 13, "石门", 0, 1, 4, 0, 0, 0, "dz"},
        {10, 3, 13, "石门", 0, 1, 0, 0, 0, 0, "dz"},
        {10, 4, 3, "机关", 0, 0, 0, 0, 0, 0, "jg"},
        {11, 6, 14, "云桥", 0, 0, 0, 0, 3, 0, "pd"},
        {11, 7, 14, "云桥", 0, 0, 0, 0, 3, 0, "pd"},
        {11, 7, 4, "大门", 0, 1, 1, 0, 0, 0, "pd"},
        {11, 12, 11, "石门", 0, 1, 3, 0, 0, 0, "pd"},
        {11, 9, 1, "箱子", 1, 0, 0, 0, 0, 0, "xz"},
        {11, 8, 1, "室内", 0, 2, 0, 0, 0, 0, "sn"},
        {12, 2, 14, "屏封", 0, 2, 1, 0, 0, 0, "sn"},
        {12, 4, 12, "宫门", 0, 1, 0, 0, 0, 5, "hl"},
        {12, 9, 10, "黑水旋涡", 0, 0, 0, 2, 0, 5, "hl"},
        {12, 15, 11, "洞门", 0, 1, 4, 0, 0, 0, "pd"},
        {12, 18, 15, "结界", 1, 0, 0, 0, 0, 0, "jg"},
        {13, 9, 6, "内洞门", 0, 1, 3, 0, 0, 0, "pd"},
        {13, 9, 14, "外洞门", 0, 1, 5, 0, 0, 0, "pd"},
        {13, 5, 8, "金行车", 1, 2, 0, 6, 0, 0, "dz"},
        {13, 9, 3, "火行车", 1, 2, 0, 4, 0, 0, "dz"},
        {13, 9, 8, "土行车", 1, 2, 0, 5, 0, 0, "dz"},
        {13, 9, 12, "水行车", 1, 2, 0, 7, 0, 0, "dz"},
        {13, 13, 8, "木行车", 1, 2, 0, 3, 0, 0, "dz"},
        {13, 4, 2, "炎地", 0, 0, 0, 0, 0, 2, "yd"}, // hot ground beside the inner cave floor
        {13, 4, 3, "洞中", 0, 2, 0, 0, 0, 0, "dz"},
        {14, 3, 1, "石门", 0, 1, 3, 0, 0, 5, "hl"},
        {14, 8, 15, "宫门", 0, 1, 4, 0, 0, 5, "hl"},
        {14, 17, 17, "供桌", 1, 2, 0, 0, 0, 0, "sn"},
        {14, 11, 11, "冰路", 0, 0, 0, 8, 0, 0, "pd"}, // the road's dead end
        {14, 11, 12, "礁石", 1, 0, 0, 0, 0, 0, "js"},
        {14, 1, 13, "平地", 0, 0, 0, 0, 0, 0, "pd"}, // the banks at the road's two ends
        {14, 15, 10, "平地", 0, 0, 0, 0, 0, 0, "pd"},
        {14, 4, 16, "机关", 0, 0, 0, 0, 0, 0, "jg"},
        {14, 4, 17, "洞中", 0, 2, 0, 0, 0, 0, "dz"},
        {15, 4, 8, "内宫门", 0, 3, 6, 0, 0, 0, "pd"},
        {15, 9, 12, "院门", 0, 2, 2, 0, 0, 0, "pd"},
        {15, 7, 4, "宫门", 0, 1, 2, 0, 0, 0, "pd"},
        {15, 14, 17, "水晶宫门", 0, 1, 5, 0, 0, 0, "pd"},
        {15, 15, 5, "门口", 0, 1, 1, 0, 0, 0, "pd"},
        {15, 2, 14, "井口", 0, 1, 3, 0, 0, 0, "jg"},
        {15, 3, 14, "芭蕉树", 0, 2, 0, 0, 0, 0, "jg"},
        {15, 18, 17, "水晶棺裹", 1, 2, 0, 0, 0, 0, "sn"},
        {15, 15, 4, "门栓", 0, 2, 0, 0, 0, 0, "jg"},
        {15, 1, 5, "箱子", 1, 0, 0, 0, 0, 0, "xz"},
        {15, 1, 6, "室内", 0, 4, 0, 0, 0, 0, "sn"},
        {15, 4, 14, "树木", 1, 0, 0, 0, 0, 0, "sm"},
        {15, 6, 8, "家具", 1, 0, 0, 0, 0, 0, "jj"},
        {16, 11, 6, "洞门", 0, 1, 1, 0, 0, 0, "pd"},
        {16, 10, 15, "洞门", 0, 1, 2, 0, 0, 0, "pd"},
        {16, 4, 10, "洞门", 0, 1, 3, 0, 0, 0, "pd"},
        {16, 17, 10, "洞门", 0, 1, 4, 0, 0, 0, "pd"},
        {16, 10, 5, "机关", 0, 0, 0, 0, 0, 0, "jg"},
    });
}

// What working a location gives; messages to the byte, with their CR LF joins, an ASCII
// comma and the mechanisms' own creak.
TEST_F(StoryMapsFiveToSixteenTest, LocationsGiveTheirFindsAndWords) {
    const std::string kindMechanism = "扳动机关，只听得嘎吱吱一声响，好象有什么门被打开了！";
    const std::string ownMechanism = "扳动机关，只听得吱嘎嘎一声响，好象有什么门被打开了！";
    struct Case {
        std::int32_t stage, x, y;
        std::int32_t silver, potential, item, experience;
        std::string message; // empty: not checked here
        const char* sound;
        const char* music;
    };
    const Case cases[] = {
        {5, 5, 7, 500, 200, 0, 0,
         "用手一指那被猪怪以法力控制的结界，那结界立刻不受猪怪所控，呼地一声化为黑雾一散而空！"
         "\r\n从那结界中颤微微地走出一人，虽然已是泪痕满面，形容憔悴，却仍然看得出是一副大家闺秀"
         "的模样，生得好不动人，难怪那猪怪会起邪心。\r\n得到了500两银子和200点潜能的奖励！",
         "recover6", ""},
        {5, 8, 5, 0, 0, 0, 0, ownMechanism, "machinery", ""},
        {6, 10, 10, 400, 0, 0, 0, "", "", ""},
        {7, 10, 1, 500, 0, 0, 0, "", "", ""},
        {7, 10, 3, 0, 0, 8, 0, "", "", ""},
        {8, 15, 1, 400, 0, 0, 0, "", "", ""},
        {8, 15, 2, 0, 0, 0, 200, "", "", ""},
        {8, 15, 3, 0, 0, 10, 0, "", "", ""},
        {8, 15, 5, 0, 0, 0, 0, ownMechanism, "machinery", ""},
        {9, 9, 1, 0, 200, 0, 0, "", "", ""},
        {9, 9, 11, 600, 0, 0, 0, "", "", ""},
        {10, 2, 6, 800, 0, 0, 0, "", "", ""},
        {10, 10, 6, 0, 0, 0, 0, "", "light3", "friend2"},
        {10, 4, 3, 0, 0, 0, 0, ownMechanism, "machinery", ""},
        {10, 6, 14, 0, 0, 0, 0, ownMechanism, "machinery", ""},
        {11, 3, 1, 0, 0, 0, 0,
         "只听得嘎吱吱声响，一扇大门打开了，唐三藏顿感精神一振，重又恢复了战斗力！", "machinery",
         ""},
        {11, 10, 10, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {11, 9, 1, 400, 0, 0, 0, "打开箱子，从中取出400两银子！", "", ""},
        {11, 10, 18, 400, 0, 0, 0, "打开箱子，从中取出400两银子！", "", ""},
        {11, 14, 18, 0, 0, 22, 0, "打开箱子,找到一颗充法丹。", "", ""},
        {12, 1, 8, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {12, 1, 10, 600, 0, 0, 0, "", "", ""},
        {12, 6, 15, 0, 200, 0, 0, "", "", ""},
        {12, 13, 15, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {12, 18, 15, 500, 0, 0, 300,
         "解开被鼍龙太子所设结界，救出了被囚禁于此的衡阳峪黑水河神！\r\n得到了500两银子和300点"
         "经验值的奖励！",
         "recover6", ""},
        {13, 2, 1, 500, 0, 0, 0, "", "", ""},
        {13, 16, 1, 0, 200, 0, 0, "", "", ""},
        {13, 13, 6, 0, 0, 21, 0, "", "", ""},
        {13, 5, 6, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {13, 8, 15, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {14, 6, 18, 0, 0, 0, 500, "", "", ""},
        {14, 10, 18, 800, 0, 0, 0, "", "", ""},
        {14, 17, 17, 0, 0, 10, 0, "", "", ""},
        {14, 4, 16, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {14, 1, 2, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {15, 15, 4, 0, 0, 0, 0, "拉开门栓，打开了大门。", "door", ""},
        {15, 1, 1, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {15, 3, 14, 0, 0, 0, 0, "将芭蕉树连根刨开，发现树下有一眼枯井。", "cast2", ""},
        {15, 11, 14, 0, 0, 19, 0, "在草丛中发现一支千年灵芝！", "", ""},
        {15, 13, 18, 0, 0, 0, 0, kindMechanism, "machinery", ""},
        {15, 18, 17, 0, 0, 0, 0,
         "打开水晶棺裹，里面赫然躺着乌鸡国国王尸身，由于井龙王使用了定颜珠，因此尸体非但没有腐烂"
         "，而且面容仍然红润饱满，如活人一般。\r\n此时悟空以太上老君处所得还魂丹使国王死而复生，"
         "破了假国王法术，那假国王在皇宫中掐指算出，再也按捺不住，终于决定出宫与悟空等人决一雌雄"
         "！",
         "wonder1", "friend2"},
        {15, 1, 5, 1000, 0, 0, 0, "从箱中找出1000两银子！", "", ""},
        {15, 1, 11, 0, 200, 0, 0, "从箱中找到玉玺，提高了200点潜能！", "", ""},
        {16, 4, 8, 500, 0, 0, 0, "", "", ""},
        {16, 17, 8, 0, 0, 22, 0, "", "", ""},
        {16, 10, 13, 0, 0, 10, 0, "打开箱盖，取出一支千年人参！", "", ""},
        {16, 11, 8, 0, 0, 21, 0, "", "", ""},
        {16, 10, 5, 0, 0, 0, 0, kindMechanism, "machinery", ""},
    };
    forEachCell(cases, [](const Case& c, const MapCell& cell) {
        EXPECT_EQ(cell.foundSilver, c.silver);
        EXPECT_EQ(cell.foundPotential, c.potential);
        EXPECT_EQ(cell.foundItem, c.item);
        EXPECT_EQ(cell.foundExperience, c.experience);
        if (!c.message.empty()) {
            EXPECT_EQ(cell.message, c.message);
        }
        EXPECT_EQ(cell.operateSound, c.sound);
        EXPECT_EQ(cell.operateMusic, c.music);
    });
}

// The monk is freed by the mechanism of stage 11; the skull of stage 10 ends 白骨夫人's
// invincibility. No other cell of these maps names a character.
TEST_F(StoryMapsFiveToSixteenTest, OnlyTheirLocationsFreeOrUnshieldCharacters) {
    expectOnlyReleases(stagesFrom(5, 16), {{11, 3, 1, {1}, {0}}, {10, 10, 6, {0}, {114}}});
}

} // namespace
