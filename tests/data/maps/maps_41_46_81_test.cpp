// The battlefields of stages 41 to 46 and of the holy monk's final stage 81.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

// Adds no members of its own, so every test below works through what TablesTest provides, such as
// game, buildStageMap and the map checks, and each test starts from that fixture's state.
class LateMapsTest : public TablesTest {};

// The kind counts are the drawn maps' own stated cell counts per symbol, added up per kind;
// the zones are counted from the drawn zone pictures (44, 45 and 81 have only their kinds'
// zones); blocking and traps follow from the kinds and the symbols' traps; the sums are
// taken cell by cell from the drawn grids.
TEST_F(LateMapsTest, FingerprintsMatchTheDrawnMaps) {
    // Each entry pairs a stage map with value-to-count tallies: kinds, zones, blocking, traps and
    // gates, then the two grid sums and a last figure. The kind, zone and blocking tallies each
    // cover every cell once. For 41 they each add to 899 (234+31+94+103+6+66+4+279+6+72+4, and
    // 418+4+398+2+77), and for 81 to 225 (46+90+8+81). Stage 46's gate tally, three cells for each
    // of gates 1 to 4, gives the 12 that the quarter-turn test counts.
    expectFingerprints({
        {stageMap41,
         {{{1, 234},
           {6, 31},
           {7, 94},
           {10, 103},
           {11, 6},
           {12, 66},
           {15, 4},
           {18, 279},
           {22, 6},
           {25, 72},
           {32, 4}},
          {{0, 418}, {1, 4}, {2, 398}, {3, 2}, {4, 77}},
          {{0, 757}, {1, 4}, {2, 138}},
          {{39, 36}, {40, 56}, {41, 2}},
          {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}},
          161410,
          153096,
          44}},
        {stageMap42,
         {{{1, 560},
           {11, 7},
           {12, 254},
           {14, 11},
           {15, 2},
           {22, 3},
           {25, 32},
           {39, 6},
           {43, 10},
           {44, 10},
           {45, 14},
           {46, 14},
           {47, 14},
           {48, 10},
           {49, 10}},
          {{0, 469},
           {2, 65},
           {3, 2},
           {4, 93},
           {5, 2},
           {6, 65},
           {7, 1},
           {8, 171},
           {9, 11},
           {10, 78}},
          {{0, 658}, {1, 13}, {2, 286}},
          {{43, 1}, {44, 1}, {45, 10}, {46, 10}, {47, 14}, {48, 14}, {49, 14}, {50, 10}, {51, 10}},
          {{1, 2}, {2, 2}, {3, 2}},
          188291,
          123388,
          217}},
        // The cave gates' number is this game's own; see TheCaveGatesOpenWithTheDrawnKey.
        {stageMap43,
         {{{1, 335},
           {12, 290},
           {13, 14},
           {14, 31},
           {15, 2},
           {19, 24},
           {20, 4},
           {22, 8},
           {25, 44},
           {32, 3},
           {50, 202}},
          {{-2, 202}, {-1, 7}, {0, 724}, {2, 24}},
          {{0, 576}, {1, 33}, {2, 348}},
          {{52, 8}, {53, 3}, {55, 202}},
          {},
          279973,
          229999,
          3}},
        {stageMap44,
         {{{1, 260},
           {2, 134},
           {3, 163},
           {8, 48},
           {9, 54},
           {10, 96},
           {11, 4},
           {12, 29},
           {14, 11},
           {15, 4},
           {18, 58},
           {26, 2},
           {40, 36}},
          {{0, 837}, {1, 4}, {2, 58}},
          {{0, 558}, {1, 312}, {2, 29}},
          {},
          {},
          84001,
          86454,
          0}},
        {stageMap45,
         {{{1, 10},
           {2, 25},
           {3, 166},
           {11, 1},
           {12, 18},
           {14, 10},
           {15, 2},
           {16, 60},
           {17, 357},
           {18, 26},
           {22, 1},
           {26, 1},
           {29, 4},
           {40, 236},
           {51, 40}},
          {{0, 930}, {1, 1}, {2, 26}},
          {{0, 319}, {1, 560}, {2, 78}},
          {{22, 27}},
          {{1, 1}},
          352413,
          302066,
          11}},
        // The palace turns onto itself, so its two sums agree; the quarter-turn test below
        // catches what they cannot.
        {stageMap46,
         {{{1, 548},
           {11, 12},
           {12, 40},
           {13, 12},
           {14, 12},
           {15, 4},
           {18, 57},
           {22, 4},
           {25, 148},
           {39, 4}},
          {{0, 436}, {1, 4}, {2, 228}, {3, 4}, {4, 104}, {5, 8}, {6, 57}},
          {{0, 625}, {1, 16}, {2, 200}},
          {{52, 96}, {54, 88}},
          {{1, 3}, {2, 3}, {3, 3}, {4, 3}},
          97710,
          97710,
          161}},
        {stageMap81,
         {{{1, 46}, {8, 90}, {13, 8}, {52, 81}},
          {{0, 225}},
          {{0, 217}, {2, 8}},
          {},
          {},
          40656,
          50166,
          0}},
    });
}

// The cells (10,18) and (10,20) on stage 44 are the ones TheTellingCellsEndAsDrawn checks as 山石
// with blocking 1, which is why they are named apart from the general tie between map and stage
// record.
TEST_F(LateMapsTest, MapsAgreeWithTheirStageRecords) {
    // Two of 莲花山's robbers start on the rock above the river; they may leave it but not
    // come back to it.
    expectStagesTied({41, 42, 43, 44, 45, 46, 81}, {{44, {{10, 18}, {10, 20}}}});
}

// Cells whose kind, name or fields come from an overlap, an override or a symbol of their
// own, as the maps draw them.
TEST_F(LateMapsTest, TheTellingCellsEndAsDrawn) {
    // clang-format off
    expectCells({
        // drawnAs(kind, {stage, x, y, name, blocking, zone, gate, trap})
        // The palace wall closes the side columns: floor inside the diagonal runs only.
        drawnAs(25, {41,  3,  9, "宫墙",     2,  0, 0,  0}),
        drawnAs(25, {41,  3, 21, "宫墙",     2,  0, 0,  0}),
        drawnAs(18, {41,  3, 10, "室内",     0,  2, 0,  0}),
        drawnAs(18, {41,  3, 20, "室内",     0,  2, 0, 40}),
        drawnAs( 1, {41,  2,  9, "平地",     0,  0, 0,  0}),
        drawnAs( 1, {41,  1, 20, "平地",     0,  0, 0,  0}),
        drawnAs( 1, {41, 30, 21, "平地",     0,  0, 0,  0}),
        drawnAs(25, {41, 10, 28, "宫墙",     2,  0, 0,  0}),
        drawnAs(25, {41, 10,  2, "宫墙",     2,  0, 0,  0}),
        drawnAs(25, {41, 22, 28, "宫墙",     2,  0, 0,  0}),
        drawnAs(25, {41, 22,  2, "宫墙",     2,  0, 0,  0}),
        drawnAs(22, {41, 13, 21, "阴阳鱼眼", 0,  0, 0, 41}),
        drawnAs(22, {41, 19,  9, "阴阳鱼眼", 0,  0, 0, 41}),
        drawnAs(11, {41,  9, 27, "门口",     0,  1, 1,  0}),
        drawnAs(11, {41,  5, 21, "门口",     0,  3, 5,  0}),
        drawnAs(11, {41, 27,  9, "门口",     0,  3, 6,  0}),
        drawnAs(18, {41,  6, 20, "修罗通道", 0,  4, 0,  0}),
        drawnAs(32, {41,  8, 15, "转门",     0,  4, 0,  0}),
        drawnAs(15, {41, 16, 16, "箱子",     1,  0, 0,  0}),
        drawnAs( 6, {41, 17, 16, "绿州",     0,  4, 0,  0}),
        drawnAs(10, {41, 12, 26, "河流",     0,  0, 0,  0}),
        drawnAs(10, {41, 12, 20, "河流",     0,  2, 0,  0}),
        drawnAs( 7, {41, 19,  3, "炎地",     0,  0, 0,  0}),
        drawnAs( 7, {41, 19,  8, "炎地",     0,  2, 0,  0}),
        // Walls through the tunnels' rectangles are plain walls.
        drawnAs(12, {42,  1, 15, "屋墙",     2,  0, 0,  0}),
        drawnAs(12, {42,  3, 23, "屋墙",     2,  0, 0,  0}),
        drawnAs(12, {42,  8, 15, "屋墙",     2,  0, 0,  0}),
        drawnAs(11, {42,  8,  1, "门口",     0,  3, 1,  0}),
        drawnAs(11, {42, 12, 29, "门口",     0,  5, 2,  0}),
        drawnAs(11, {42, 20,  1, "门口",     0,  7, 0,  0}),
        drawnAs(11, {42, 33, 22, "门口",     0,  9, 3,  0}),
        drawnAs(39, {42,  2, 22, "阁门",     0,  2, 0,  0}),
        drawnAs(39, {42, 17, 15, "阁门",     0,  6, 0,  0}),
        drawnAs( 1, {42, 10,  1, "轮回隧道", 0,  4, 0, 43}),
        drawnAs( 1, {42, 10, 29, "轮回隧道", 0,  4, 0, 44}),
        drawnAs(22, {42,  7,  1, "机关",     0,  2, 0,  0}),
        drawnAs(22, {42, 10, 15, "风眼",     0,  4, 0,  0}),
        drawnAs(22, {42, 27, 17, "机关",     0,  8, 0,  0}),
        drawnAs( 1, {42, 27, 29, "魔界之门", 0, 10, 0,  0}),
        drawnAs(15, {42, 24, 29, "箱子",     1,  0, 0,  0}),
        drawnAs(14, {42, 23, 29, "家具",     1,  0, 0,  0}),
        drawnAs( 1, {42, 26, 20, "平地",     0,  9, 0,  0}),
        drawnAs(12, {42, 25, 19, "屋墙",     2,  0, 0,  0}),
        drawnAs( 1, {42, 27,  2, "平地",     0,  8, 0,  0}),
        drawnAs(47, {42, 27,  3, "悲伤路",   0,  8, 0, 49}),
        drawnAs(43, {42, 22,  8, "喜伤路",   0,  8, 0, 45}),
        drawnAs(49, {42, 32, 21, "惊伤路",   0,  8, 0, 51}),
        drawnAs(32, {43,  5, 22, "转门",     0, -1, 0,  0}),
        drawnAs(32, {43, 29, 22, "转门",     0, -1, 0,  0}),
        drawnAs(32, {43, 17, 23, "转门",     0, -1, 0,  0}),
        drawnAs(22, {43, 15, 25, "机关",     0,  0, 0, 52}),
        drawnAs(22, {43, 21, 29, "机关",     0,  0, 0, 52}),
        drawnAs( 1, {43, 13, 12, "食人魔莲", 0,  0, 0, 53}),
        drawnAs( 1, {43, 17,  8, "食人魔莲", 0,  0, 0, 53}),
        drawnAs( 1, {43, 14, 12, "平地",     0,  0, 0,  0}),
        drawnAs( 1, {43, 17,  9, "平地",     0,  0, 0,  0}),
        drawnAs(12, {43, 15, 28, "屋墙",     2,  0, 0,  0}),
        drawnAs(19, {43, 17, 26, "洞中",     0,  2, 0,  0}),
        drawnAs(50, {43, 11, 20, "弱水",     0, -2, 0, 55}),
        drawnAs(50, {43,  1,  8, "弱水",     0, -2, 0, 55}),
        drawnAs(15, {43,  6, 29, "箱子",     1,  0, 0,  0}),
        drawnAs(10, {44, 16, 17, "河流",     0,  0, 0,  0}),
        drawnAs(10, {44, 16, 18, "河流",     0,  0, 0,  0}),
        drawnAs(10, {44, 16, 19, "河流",     0,  0, 0,  0}),
        drawnAs( 2, {44, 16, 16, "树木",     1,  0, 0,  0}),
        drawnAs( 1, {44, 17, 16, "平地",     0,  0, 0,  0}),
        drawnAs(12, {44, 11,  8, "屋墙",     2,  0, 0,  0}),
        drawnAs(12, {44, 21,  8, "屋墙",     2,  0, 0,  0}),
        drawnAs(12, {44,  1, 24, "屋墙",     2,  0, 0,  0}),
        drawnAs(12, {44,  3, 24, "屋墙",     2,  0, 0,  0}),
        drawnAs(11, {44,  3, 27, "门口",     0,  1, 0,  0}),
        drawnAs(11, {44, 16,  8, "门口",     0,  1, 0,  0}),
        drawnAs(15, {44,  1, 29, "箱子",     1,  0, 0,  0}),
        drawnAs(14, {44, 14,  1, "家具",     1,  0, 0,  0}),
        drawnAs(18, {44, 16,  1, "室内",     0,  2, 0,  0}),
        drawnAs(26, {44,  2,  1, "草丛",     0,  0, 0,  0}),
        drawnAs( 3, {44, 10, 18, "山石",     1,  0, 0,  0}),
        drawnAs( 3, {44, 10, 20, "山石",     1,  0, 0,  0}),
        // Sky wherever nothing else is drawn, the road ends of row 26 included.
        drawnAs(17, {45, 12, 26, "空中",     1,  0, 0,  0}),
        drawnAs(17, {45, 26, 26, "空中",     1,  0, 0,  0}),
        drawnAs(17, {45, 27, 26, "空中",     1,  0, 0,  0}),
        drawnAs(40, {45, 28, 11, "山路",     0,  0, 0, 22}),
        drawnAs(40, {45, 23, 14, "山路",     0,  0, 0, 22}),
        drawnAs( 3, {45, 29, 11, "山石",     1,  0, 0,  0}),
        drawnAs( 3, {45, 29, 13, "山石",     1,  0, 0,  0}),
        drawnAs( 3, {45, 29, 14, "山石",     1,  0, 0,  0}),
        drawnAs(16, {45, 22, 14, "峭壁",     2,  0, 0,  0}),
        drawnAs(11, {45, 27,  1, "门口",     0,  1, 1,  0}),
        drawnAs(22, {45, 28,  2, "机关",     0,  0, 0,  0}),
        drawnAs(29, {45, 17, 25, "云桥",     0,  0, 0,  0}),
        drawnAs(29, {45, 23, 26, "云桥",     0,  0, 0,  0}),
        drawnAs( 1, {45, 18, 25, "悬桥",     0,  0, 0,  0}),
        drawnAs( 1, {45, 22, 26, "悬桥",     0,  0, 0,  0}),
        drawnAs(51, {45, 25, 29, "瀑布",     0,  0, 0,  0}),
        drawnAs(51, {45, 29, 25, "瀑布",     0,  0, 0,  0}),
        drawnAs(51, {45, 33,  1, "瀑底神泉", 0,  0, 0,  0}),
        drawnAs(15, {45, 25,  6, "箱子",     1,  0, 0,  0}),
        drawnAs(18, {45, 22,  4, "室内",     0,  2, 0,  0}),
        drawnAs(22, {46,  3,  3, "机关",     0,  0, 0,  0}),
        drawnAs(25, {46,  7,  7, "内宫墙",   2,  0, 0,  0}),
        drawnAs(25, {46, 23, 23, "内宫墙",   2,  0, 0,  0}),
        drawnAs(25, {46,  3, 10, "外宫墙",   2,  0, 0,  0}),
        drawnAs( 1, {46, 11, 11, "平地",     0,  4, 0,  0}),
        drawnAs( 1, {46, 19, 19, "平地",     0,  4, 0,  0}),
        drawnAs(11, {46, 27, 15, "外宫门",   0,  1, 1,  0}),
        drawnAs(11, {46, 23, 15, "内宫门",   0,  3, 1,  0}),
        drawnAs(39, {46, 21, 19, "阁门",     0,  5, 1,  0}),
        drawnAs(39, {46, 19,  9, "阁门",     0,  5, 2,  0}),
        drawnAs(39, {46,  9, 11, "阁门",     0,  5, 3,  0}),
        drawnAs(39, {46, 11, 21, "阁门",     0,  5, 4,  0}),
        drawnAs(11, {46, 18, 15, "内殿门",   0,  5, 0,  0}),
        drawnAs(15, {46, 13, 13, "箱子",     1,  0, 0,  0}),
        drawnAs(18, {46, 14, 14, "室内",     0,  6, 0,  0}),
        drawnAs(18, {46, 15, 15, "龙椅",     0,  6, 0,  0}),
        drawnAs(18, {46, 21, 21, "室内",     0,  6, 0,  0}),
        drawnAs( 1, {46, 15,  1, "平地",     0,  0, 0, 54}),
        drawnAs( 1, {46, 15,  5, "平地",     0,  2, 0, 52}),
        drawnAs( 1, {46, 15, 10, "平地",     0,  4, 0, 52}),
        drawnAs(13, {46,  4,  4, "柱子",     2,  0, 0,  0}),
        drawnAs(13, {81,  2,  7, "柱子",     2,  0, 0,  0}),
        drawnAs(13, {81, 14,  8, "柱子",     2,  0, 0,  0}),
        drawnAs( 1, {81,  1,  8, "平地",     0,  0, 0,  0}),
        drawnAs(52, {81,  4,  7, "荷花池",   0,  0, 0,  0}),
        drawnAs( 8, {81, 15,  6, "泥沼",     0,  0, 0,  0}),
    });
    // clang-format on
}

// What the operable cells give and say where the maps take care over it.
TEST_F(LateMapsTest, TheOperableCellsGiveAndSayWhatTheyShould) {
    // Each buildStageMap call rewrites game.battlefield for one stage, so every block of checks
    // below must come after its own stage's build and before the next one.
    buildStageMap(41);
    // The first two cells are the 阴阳鱼眼 that TheTellingCellsEndAsDrawn checks as kind 22 with trap
    // 41. All three keep kind 22's message unchanged and the "machinery" sound instead of carrying
    // texts of their own.
    for (auto [x, y] : {std::pair{13, 21}, {19, 9}, {10, 29}}) {
        EXPECT_EQ(game.battlefield[x][y].message, game.terrainKinds[22].message);
        EXPECT_EQ(game.battlefield[x][y].operateSound, "machinery");
    }
    // Finds are read straight from the built cells. Item 83 and 3000 experience are values the
    // drawn-cell table above does not cover.
    EXPECT_EQ(game.battlefield[16][14].foundItem, 83);
    EXPECT_EQ(game.battlefield[14][12].foundExperience, 3000);

    // The wind eye at (10,15) is drawn as kind 22 like the lever at (27,17). Only the wind eye
    // gets its own message, so the override is per cell rather than per kind.
    buildStageMap(42);
    EXPECT_EQ(game.battlefield[10][15].message,
              "在风眼处找到一个机关，扳动机关，只听得咔咔声响，正反旋风隧道的出口打开了！");
    EXPECT_EQ(game.battlefield[10][15].operateSound, "machinery");
    EXPECT_EQ(game.battlefield[27][17].message, game.terrainKinds[22].message);

    // The four mechanisms share one message, the "open" sound and the "jg" sound key. Two of them,
    // (15,25) and (21,29), are the 机关 cells drawn with trap 52.
    buildStageMap(43);
    for (auto [x, y] : {std::pair{15, 25}, {19, 26}, {13, 27}, {21, 29}}) {
        const MapCell& mechanism = game.battlefield[x][y];
        EXPECT_EQ(mechanism.message, "只听得一声古怪的声响，似乎这机关有些作用，但不知通往弱水"
                                     "通道的洞门是否打开了。");
        EXPECT_EQ(mechanism.operateSound, "open");
        EXPECT_EQ(mechanism.soundKey, "jg");
    }
    // (13,12) is the 食人魔莲 cell drawn with trap 53, and it alone among these carries the "pd" key.
    EXPECT_EQ(game.battlefield[13][12].soundKey, "pd");
    // (6,29) is the box drawn with blocking 1. Operating it shields enemy 220, and its message is
    // two lines joined by CR LF: the find, then the enemy's reaction.
    const MapCell& sword = game.battlefield[6][29];
    EXPECT_EQ(sword.shieldedEnemies, List<std::int32_t>({220}));
    EXPECT_EQ(sword.message,
              "在箱中找出一柄七星刀，于是催法力将之折为两段！\r\n无天浑身一颤，暗叫‘不妙’！");
    EXPECT_EQ(sword.operateSound, "wonder1");
    // The second box breaks a different treasure but shields the same enemy 220 and ends with the
    // same second line. The two boxes together are what 220 depends on.
    const MapCell& lotus = game.battlefield[28][29];
    EXPECT_EQ(lotus.shieldedEnemies, List<std::int32_t>({220}));
    EXPECT_EQ(lotus.message,
              "在箱中找出一朵乌金黑莲，于是催法力将之击得粉碎！\r\n无天浑身一颤，暗叫‘不妙’！");

    buildStageMap(44);
    // The pill keeps its name as the find tells it; the item given is 27.
    EXPECT_EQ(game.battlefield[2][1].foundItem, 27);
    EXPECT_EQ(game.battlefield[2][1].message, "在草丛中找到一颗九花玉露丸。");
    // (1,29) is the box drawn with blocking 1 in the table above, and it gives potential rather
    // than an item.
    EXPECT_EQ(game.battlefield[1][29].foundPotential, 400);

    buildStageMap(45);
    // The elixir raises potential and says so.
    const MapCell& elixir = game.battlefield[25][6];
    // Experience is checked as 0 so that this find raises potential alone, which is what its
    // message claims.
    EXPECT_EQ(elixir.foundPotential, 300);
    EXPECT_EQ(elixir.foundExperience, 0);
    EXPECT_EQ(elixir.message, "从箱中取出一颗仙丹，食之潜能大增。");
    // (33,1) is the 瀑底神泉 cell of kind 51. Besides 8000 experience it carries element 5, the
    // "fountain" sound and its own bathing message.
    const MapCell& spring = game.battlefield[33][1];
    EXPECT_EQ(spring.foundExperience, 8000);
    EXPECT_EQ(spring.operateSound, "fountain");
    EXPECT_EQ(spring.element, 5);
    EXPECT_EQ(spring.message, "在瀑布底下的神泉中冲了个澡，顿时经验值猛增！");
    // The lever at (28,2), drawn as kind 22 with no trap, keeps the kind's message.
    EXPECT_EQ(game.battlefield[28][2].message, game.terrainKinds[22].message);
    // (17,25) is a 云桥 cell of kind 29 and carries a passage period of 3.
    EXPECT_EQ(game.battlefield[17][25].passagePeriod, 3);

    buildStageMap(46);
    // The throne (15,15) is the 龙椅 cell in zone 6. Operating it shields enemy 228 and plays both a
    // sound and a music cue, "thunder3" and "friend3".
    const MapCell& throne = game.battlefield[15][15];
    EXPECT_EQ(throne.soundKey, "jg");
    EXPECT_EQ(throne.shieldedEnemies, List<std::int32_t>({228}));
    EXPECT_EQ(throne.message,
              "在龙椅下找出了玉帝所用的玉玺，将之砸得粉碎，玉帝惨呼一声：‘天亡我也！！’");
    EXPECT_EQ(throne.operateSound, "thunder3");
    EXPECT_EQ(throne.operateMusic, "friend3");
    // (21,19) is the 阁门 with gate 1, and it also carries a passage period of 3.
    EXPECT_EQ(game.battlefield[21][19].passagePeriod, 3);
    // (3,27) is where the quarter turn (x,y) to (y,30-x) carries the 机关 drawn at (3,3), so the
    // lever's sound holds on the turned corner too.
    EXPECT_EQ(game.battlefield[3][27].operateSound, "machinery");
}

// The cave gates take their location from game.gameVariants[2]. Any key from 1 to 8 must change
// only those four cells' gateLocation, and any other key must make the build fail.
TEST_F(LateMapsTest, TheCaveGatesOpenWithTheDrawnKey) {
    const std::pair<std::int32_t, std::int32_t> caveGates[] = {
        {12, 19}, {13, 20}, {21, 20}, {22, 19}};
    // Key 1's build is kept as the reference that every later key's map is compared against.
    game.gameVariants[2] = 1;
    buildStageMap(43);
    const Battlefield firstKey = game.battlefield;
    for (std::int32_t key = 1; key <= 8; ++key) {
        SCOPED_TRACE("key " + std::to_string(key));
        game.gameVariants[2] = key;
        buildStageMap(43);
        std::int32_t gated = 0;
        // Stage 43's grid is 33 by 29, the 957 cells its kind tally adds to, so these loops visit
        // every cell.
        for (std::int32_t x = 1; x <= 33; ++x)
            for (std::int32_t y = 1; y <= 29; ++y) {
                // The cell is taken as a copy so that its gateLocation can be overwritten with the
                // reference's before the whole-cell comparison. That leaves the gate as the only
                // field allowed to differ between keys.
                MapCell cell = game.battlefield[x][y];
                if (cell.gateLocation != 0) ++gated;
                cell.gateLocation = firstKey[x][y].gateLocation;
                EXPECT_EQ(cell, firstKey[x][y]) << x << "," << y;
            }
        // Exactly four gated cells in all, together with the four checks below, means the
        // caveGates cells are the only ones that carry a gate.
        EXPECT_EQ(gated, 4);
        for (const auto& [x, y] : caveGates)
            EXPECT_EQ(game.battlefield[x][y].gateLocation, key) << x << "," << y;
        // The build reads the variant but leaves it as set.
        EXPECT_EQ(game.gameVariants[2], key);
    }
    // A key outside the eight mechanisms could name a box or no location at all.
    for (const std::int32_t key : {0, 9, 10, -1}) {
        // Keys 0, 9, 10 and -1 each make buildStageMap throw FatalErrorThrown instead of producing
        // a map.
        game.gameVariants[2] = key;
        EXPECT_THROW(buildStageMap(43), FatalErrorThrown) << key;
    }
}

// A quarter turn about the throne carries the palace onto itself, each corner's gates onto
// the next corner's and each hall door onto the next one's; only the boxes' finds differ.
TEST_F(LateMapsTest, TheHeavenlyPalaceLooksTheSameAfterAQuarterTurn) {
    // The turn sends (x,y) to (y,30-x) on the 29 by 29 palace, which leaves only the throne
    // (15,15) fixed. For example, (3,3) goes to (3,27).
    buildStageMap(46);
    const auto kinds = stagemap::kindGrid(stageMap46());
    // next steps a value through the four values starting at first and wraps around, while 0 stays
    // 0. For gates, 4 gives (4-1+1)%4+1 = 1. For keys, 87 gives (87-84+1)%4+84 = 84.
    auto next = [](std::int32_t n, std::int32_t first) {
        return n == 0 ? 0 : (n - first + 1) % 4 + first;
    };
    std::int32_t turnedGates = 0, turnedDoors = 0;
    for (std::int32_t x = 1; x <= 29; ++x)
        for (std::int32_t y = 1; y <= 29; ++y) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const MapCell& cell = game.battlefield[x][y];
            const std::int32_t tx = y, ty = 30 - x;
            const MapCell& turned = game.battlefield[tx][ty];
            // Raw kinds from kindGrid are compared alongside the built names, zones, blocking and
            // traps. A cell whose name was overridden therefore cannot hide a change of kind.
            EXPECT_EQ(kinds[tx][ty], kinds[x][y]);
            EXPECT_EQ(turned.name, cell.name);
            EXPECT_EQ(turned.zone, cell.zone);
            EXPECT_EQ(turned.blocking, cell.blocking);
            EXPECT_EQ(turned.trap, cell.trap);
            // Gate numbers and door keys must advance by one around the turn, while key counts
            // must match exactly.
            EXPECT_EQ(turned.gateLocation, next(cell.gateLocation, 1));
            EXPECT_EQ(turned.keyItem, next(cell.keyItem, 84));
            EXPECT_EQ(turned.keyItemCount, cell.keyItemCount);
            turnedGates += cell.gateLocation != 0;
            turnedDoors += cell.keyItem != 0;
        }
    // Twelve gated cells, three for each of gates 1 to 4, agree with the stage's gate tally in the
    // fingerprints. The four keyed cells are the hall doors.
    EXPECT_EQ(turnedGates, 12);
    EXPECT_EQ(turnedDoors, 4);
    // East, south, west and north need keys 84 to 87, one of each.
    const std::pair<std::int32_t, std::int32_t> doors[] = {{18, 15}, {15, 12}, {12, 15}, {15, 18}};
    // Door i needs key 84+i. The turn carries the east door (18,15) to (15,12), and next(84, 84) =
    // 85 is the key that door needs.
    for (std::int32_t i = 0; i < 4; ++i) {
        const MapCell& door = game.battlefield[doors[i].first][doors[i].second];
        EXPECT_EQ(door.keyItem, 84 + i);
        EXPECT_EQ(door.keyItemCount, 1);
    }
}

} // namespace
