// The last battlefields of the demon monk's route: 普陀山 (47), 不周山 (48), 雷音寺 (49)
// and the final battle's 神殿 (82).
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

class LastMapsTest : public TablesTest {};

// Kind counts as the maps' legends state them; the rest counted from the drawn terrain
// and zone pictures with the gates the special cells give.
TEST_F(LastMapsTest, FingerprintsMatchTheDrawnMaps) {
    expectFingerprints({
        {stageMap47,
         {{{2, 200},
           {3, 12},
           {13, 2},
           {14, 20},
           {15, 1},
           {19, 273},
           {20, 5},
           {21, 66},
           {22, 6},
           {26, 2},
           {52, 87},
           {53, 23},
           {60, 260}},
          {{0, 679}, {1, 2}, {2, 139}, {3, 39}, {4, 98}},
          {{0, 656}, {1, 233}, {2, 68}},
          {{56, 260}},
          {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {8, 1}, {9, 1}, {10, 21}},
          433311,
          571081,
          1}},
        {stageMap48,
         {{{1, 95},
           {3, 34},
           {15, 4},
           {19, 466},
           {20, 7},
           {21, 133},
           {22, 2},
           {54, 70},
           {55, 48},
           {56, 51},
           {57, 47}},
          {{0, 484}, {1, 2}, {2, 304}, {3, 4}, {4, 163}},
          {{0, 739}, {1, 38}, {2, 180}},
          {{57, 70}, {58, 48}, {59, 51}},
          {{1, 5}, {2, 5}},
          408734,
          309430,
          1}},
        {stageMap49,
         {{{1, 269},
           {11, 13},
           {12, 155},
           {13, 20},
           {14, 20},
           {15, 6},
           {18, 282},
           {22, 3},
           {25, 81},
           {58, 76},
           {59, 32}},
          {{0, 628}, {1, 14}, {2, 315}},
          {{0, 599}, {1, 26}, {2, 332}},
          {{60, 32}},
          {{7, 2}, {8, 2}, {9, 32}},
          245475,
          288433,
          2}},
        {stageMap82,
         {{{1, 75}, {7, 73}, {9, 73}, {13, 4}},
          {{0, 225}},
          {{0, 221}, {2, 4}},
          {},
          {},
          10360,
          11098,
          0}},
    });
}

TEST_F(LastMapsTest, MapsAgreeWithTheirStageRecords) {
    // 乔灵 waits on the platform's centre, where no one may step, and never moves.
    expectStagesTied({47, 48, 49, 82}, {{49, {{15, 21}}}});
}

// A location operated on its own cell must be open; one operated from beside it must have
// an open side. The boxes of 普陀山 and 雷音寺 each have exactly one, named here.
TEST_F(LastMapsTest, EveryLocationCanBeOperatedFromAnOpenCell) {
    const std::map<std::pair<std::int32_t, std::int32_t>, CellAt> onlySides = {
        {{47, 5}, {15, 13}}, {{49, 1}, {3, 24}},  {{49, 2}, {5, 24}},  {{49, 3}, {7, 24}},
        {{49, 4}, {27, 24}}, {{49, 5}, {25, 24}}, {{49, 6}, {23, 24}},
    };
    for (const std::int32_t stageNumber : {47, 48, 49}) {
        buildStageMap(stageNumber);
        const StageRecord& stage = game.stages[stageNumber];
        for (std::int32_t i = 1; i <= stage.locationX.length(); ++i) {
            const std::int32_t x = stage.locationX[i], y = stage.locationY[i];
            if (x < 1) continue;
            SCOPED_TRACE("stage " + std::to_string(stageNumber) + " location " + std::to_string(i));
            if (stage.locationOnSpot[i] == 1) {
                EXPECT_EQ(game.battlefield[x][y].blocking, MapCellBlocking::open);
                continue;
            }
            const std::set<CellAt> sides = openNeighbours(stageNumber, {x, y});
            EXPECT_FALSE(sides.empty());
            if (const auto only = onlySides.find({stageNumber, i}); only != onlySides.end()) {
                ASSERT_EQ(sides.size(), 1u);
                EXPECT_EQ(sides.begin()->x, only->second.x);
                EXPECT_EQ(sides.begin()->y, only->second.y);
            }
        }
    }
}

TEST_F(LastMapsTest, SpecialCellsEndWithTheirOwnFields) {
    expectCells({
        // 普陀山: the side caves' doors are zone 3 between a zone-4 cave and the hall; the
        // doors out to the forest keep the door kind's zone 1; the chamber's door is ungated.
        {47, 11, 1, "洞门", 0, 3, 1, 0},
        {47, 19, 1, "洞门", 0, 3, 2, 0},
        {47, 15, 7, "洞门", 0, 3, 0, 0},
        {47, 10, 16, "洞门", 0, 1, 3, 0},
        {47, 20, 16, "洞门", 0, 1, 4, 0},
        {47, 9, 31, "塘边", 0, 0, 8, 0},
        {47, 19, 26, "塘边", 0, 0, 9, 0},
        {47, 15, 24, "塘边", 0, 0, 10, 0},
        {47, 15, 32, "神莲", 0, 0, 0, 0},
        // Levers and the box keep their kinds' zone 0 inside zone-4 rooms.
        {47, 7, 7, "机关", 0, 0, 0, 0},
        {47, 23, 7, "机关", 0, 0, 0, 0},
        {47, 14, 13, "机关", 0, 0, 0, 0},
        {47, 16, 13, "机关", 0, 0, 0, 0},
        {47, 1, 33, "机关", 0, 0, 0, 0},
        {47, 29, 31, "机关", 0, 0, 0, 0},
        {47, 15, 14, "箱子", 1, 0, 0, 0},
        // The side caves reach up to (11,3) and (19,3); the hall comes down beside them.
        {47, 11, 3, "洞中", 0, 4, 0, 0},
        {47, 19, 3, "洞中", 0, 4, 0, 0},
        {47, 12, 1, "洞中", 0, 2, 0, 0},
        {47, 18, 2, "洞中", 0, 2, 0, 0},
        {47, 1, 5, "洞中", 0, 3, 0, 0},       // the west ledge
        {47, 7, 14, "竹林小路", 0, 0, 0, 56}, // bamboo down to the roof, then wall, then cave
        {47, 7, 13, "洞壁", 2, 0, 0, 0},
        {47, 7, 8, "洞壁", 2, 0, 0, 0},
        {47, 7, 6, "洞中", 0, 4, 0, 0},
        // 不周山: the mechanisms replaced doors in the frame and keep nothing of them.
        {48, 14, 18, "机关", 0, 0, 0, 0},
        {48, 20, 18, "机关", 0, 0, 0, 0},
        {48, 14, 19, "洞门", 0, 1, 1, 0},
        {48, 20, 19, "洞门", 0, 1, 2, 0},
        {48, 4, 1, "洞门", 0, 3, 1, 0},
        {48, 4, 2, "洞门", 0, 3, 1, 0},
        {48, 30, 1, "洞门", 0, 3, 2, 0},
        {48, 30, 2, "洞门", 0, 3, 2, 0},
        {48, 5, 21, "洞中", 0, 2, 1, 0},
        {48, 5, 22, "洞中", 0, 2, 1, 0},
        {48, 29, 21, "洞中", 0, 2, 2, 0},
        {48, 29, 22, "洞中", 0, 2, 2, 0},
        {48, 17, 28, "不周山出口", 0, 4, 0, 0},
        {48, 8, 18, "箱子", 1, 0, 0, 0},
        {48, 6, 7, "山石", 1, 0, 0, 0},  // a rock in the west side room
        {48, 5, 5, "洞中", 0, 4, 0, 0},  // the west side room's floor
        {48, 17, 4, "洞中", 0, 2, 0, 0}, // the gap in the frame
        {48, 13, 4, "蒸笼棋盘边", 2, 0, 0, 0},
        {48, 11, 5, "蒸笼棋格", 0, 0, 0, 57},
        {48, 11, 10, "黑子格", 0, 0, 0, 58},
        {48, 11, 9, "白子格", 0, 0, 0, 59},
        {48, 1, 22, "洞壁", 2, 0, 0, 0}, // the two diagonal walls
        {48, 33, 22, "洞壁", 2, 0, 0, 0},
        // 雷音寺: the entrance took the corridor's place whole: no gate, no trap.
        {49, 15, 16, "轮回廊入口", 0, 1, 0, 0},
        {49, 15, 17, "轮回廊", 0, 2, 9, 60},
        {49, 15, 21, "释迦轮回台中心", 2, 2, 0, 0},
        {49, 4, 30, "室内", 0, 2, 0, 0},
        {49, 26, 30, "室内", 0, 2, 0, 0},
        {49, 4, 29, "宫墙", 2, 0, 0, 0},
        {49, 26, 29, "宫墙", 2, 0, 0, 0},
        {49, 9, 32, "宫墙", 2, 0, 0, 0},
        {49, 21, 32, "宫墙", 2, 0, 0, 0},
        {49, 6, 28, "门口", 0, 1, 7, 0},
        {49, 8, 28, "门口", 0, 1, 7, 0},
        {49, 22, 28, "门口", 0, 1, 8, 0},
        {49, 24, 28, "门口", 0, 1, 8, 0},
        {49, 15, 6, "门口", 0, 1, 0, 0},
        {49, 1, 26, "机关", 0, 0, 0, 0},
        {49, 29, 26, "机关", 0, 0, 0, 0},
        {49, 3, 23, "箱子", 1, 0, 0, 0},
        {49, 5, 2, "家具", 1, 0, 0, 0},
        // 神殿: four pillars about the centre, on the rows beside the plain band.
        {82, 5, 5, "柱子", 2, 0, 0, 0},
        {82, 11, 5, "柱子", 2, 0, 0, 0},
        {82, 5, 11, "柱子", 2, 0, 0, 0},
        {82, 11, 11, "柱子", 2, 0, 0, 0},
        {82, 8, 8, "平地", 0, 0, 0, 0},
        {82, 8, 5, "炎地", 0, 0, 0, 0},
        {82, 8, 11, "矿区", 0, 0, 0, 0},
    });
}

struct Lock {
    std::int32_t x, y, keyItem, keyItemCount, openAfterEvents;
};

// Exactly these cells wait for a key or for the stage's event.
TEST_F(LastMapsTest, OnlyTheNamedCellsWaitForKeysOrEvents) {
    const std::pair<std::int32_t, std::vector<Lock>> stages[] = {
        {47, {}},
        // The mechanisms open once the board's event has fired; the exit needs both halves
        // of 水火无情匙.
        {48, {{14, 18, 0, 0, 1}, {20, 18, 0, 0, 1}, {17, 28, 89, 2, 0}}},
        // The entrance needs the three seals 三佛之印.
        {49, {{15, 16, 88, 3, 0}}},
        {82, {}},
    };
    for (const auto& [stage, locks] : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        buildStageMap(stage);
        std::vector<Lock> found;
        for (std::int32_t x = 1; x <= game.stages[stage].mapWidth; ++x)
            for (std::int32_t y = 1; y <= game.stages[stage].mapHeight; ++y) {
                const MapCell& c = game.battlefield[x][y];
                if (c.keyItem != 0 || c.keyItemCount != 0 || c.openAfterEvents != 0)
                    found.push_back({x, y, c.keyItem, c.keyItemCount, c.openAfterEvents});
                EXPECT_EQ(c.passagePeriod, 0);
                EXPECT_EQ(c.enterableBeforeRound, 0);
                EXPECT_EQ(c.freedCharacters, List<std::int32_t>(1));
            }
        auto key = [](const Lock& l) {
            return std::vector<std::int32_t>{l.x, l.y, l.keyItem, l.keyItemCount,
                                             l.openAfterEvents};
        };
        std::vector<std::vector<std::int32_t>> got, want;
        for (const Lock& l : found)
            got.push_back(key(l));
        for (const Lock& l : locks)
            want.push_back(key(l));
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

struct Find {
    std::int32_t x, y, silver, item, experience, potential;
};

// What each operable location gives, and that no other cell gives anything.
TEST_F(LastMapsTest, LocationsGiveWhatTheirCellsHold) {
    const std::pair<std::int32_t, std::vector<Find>> stages[] = {
        {47, {{3, 9, 0, 0, 4000, 0}, {15, 14, 1500, 0, 0, 0}, {27, 9, 0, 35, 0, 0}}},
        {48,
         {{4, 18, 4000, 0, 0, 0},
          {8, 18, 0, 89, 0, 0},
          {26, 18, 0, 89, 0, 0},
          {30, 18, 0, 32, 0, 0}}},
        {49,
         {{3, 23, 0, 0, 4000, 0},
          {5, 23, 0, 27, 0, 0},
          {7, 23, 0, 31, 0, 0},
          {23, 23, 0, 28, 0, 0},
          {25, 23, 0, 35, 0, 0},
          {27, 23, 0, 0, 0, 400}}},
        {82, {}},
    };
    for (const auto& [stage, finds] : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        buildStageMap(stage);
        std::vector<std::vector<std::int32_t>> got, want;
        for (std::int32_t x = 1; x <= game.stages[stage].mapWidth; ++x)
            for (std::int32_t y = 1; y <= game.stages[stage].mapHeight; ++y) {
                const MapCell& c = game.battlefield[x][y];
                if (c.foundSilver || c.foundItem || c.foundExperience || c.foundPotential) {
                    got.push_back(
                        {x, y, c.foundSilver, c.foundItem, c.foundExperience, c.foundPotential});
                    EXPECT_FALSE(c.message.empty()) << x << "," << y;
                }
                EXPECT_EQ(c.restoreHp, 0);
                EXPECT_EQ(c.restoreMp, 0);
                EXPECT_EQ(c.extraAction, 0);
            }
        for (const Find& f : finds)
            want.push_back({f.x, f.y, f.silver, f.item, f.experience, f.potential});
        EXPECT_EQ(got, want);
    }
}

TEST_F(LastMapsTest, TheKeyCellsCarryTheirOwnSoundsShieldsAndTexts) {
    buildStageMap(47);
    const MapCell& lotus = game.battlefield[15][32];
    EXPECT_EQ(lotus.shieldedEnemies, List<std::int32_t>{229});
    EXPECT_EQ(lotus.element, 5); // still pond water
    EXPECT_EQ(lotus.soundKey, "jg");
    EXPECT_EQ(lotus.operateSound, "light3");
    EXPECT_EQ(lotus.operateMusic, "");
    EXPECT_EQ(lotus.message, "将荷花池中的神莲捣得粉碎，破了观音的元神！");
    // The levers keep their kind's message and sound.
    EXPECT_EQ(game.battlefield[1][33].message, game.terrainKinds[22].message);
    EXPECT_EQ(game.battlefield[1][33].operateSound, "machinery");

    buildStageMap(48);
    EXPECT_EQ(game.battlefield[4][18].message, "从箱中取出4000两银子。");
    EXPECT_EQ(game.battlefield[14][18].message, game.terrainKinds[22].message);

    buildStageMap(49);
    const MapCell& entrance = game.battlefield[15][16];
    EXPECT_EQ(entrance.shieldedEnemies, List<std::int32_t>{235});
    EXPECT_EQ(entrance.soundKey, "jg");
    EXPECT_EQ(entrance.operateSound, "light3");
    // Two lines joined by one CR LF: the seals set in place, then the monk's warning.
    const std::string& text = entrance.message;
    const auto joint = text.find("\r\n");
    ASSERT_NE(joint, std::string::npos);
    EXPECT_EQ(text.find("\r\n", joint + 2), std::string::npos);
    EXPECT_EQ(text.rfind("用弥勒、燃灯、须菩提的三枚佛印", 0), 0u);
    EXPECT_EQ(text.substr(joint + 2, std::string("三藏喜道：").size()), "三藏喜道：");
    EXPECT_TRUE(text.ends_with("此中必有暗器！"));
    const MapCell& centre = game.battlefield[15][21];
    EXPECT_EQ(centre.element, 1);
    EXPECT_EQ(centre.soundKey, "yd");
    EXPECT_EQ(game.battlefield[15][20].soundKey, ""); // the platform around it is silent
    // The pill keeps the name the message gives it, unlike the item table's 九花玉鹿丸.
    EXPECT_EQ(game.battlefield[5][23].message, "从箱中取出一颗九花玉露丸。");
    EXPECT_EQ(game.battlefield[29][26].operateSound, "machinery");
}

struct AreasCase {
    std::int32_t stage;
    WayOpen opened;
    std::multiset<std::int32_t> sizes;
};

// Which parts of each map are joined as its gates open, counted from the drawn maps.
TEST_F(LastMapsTest, GatesJoinTheMapsAreasAsTheyOpen) {
    const AreasCase cases[] = {
        // 普陀山, all closed: forest, pond, the hall, two side caves, two ledges and three
        // single bamboo cells walled in by roof, trees and pond edge.
        {47, {}, {261, 166, 87, 38, 38, 18, 18, 1, 1, 1}},
        {47, {{1}}, {261, 205, 87, 38, 18, 18, 1, 1, 1}},    // west side cave joins the hall
        {47, {{3}}, {428, 87, 38, 38, 18, 18, 1, 1, 1}},     // the hall joins the forest
        {47, {{8}}, {349, 166, 38, 38, 18, 18, 1, 1, 1}},    // the pond joins through (9,31)
        {47, {{10}}, {370, 166, 38, 38, 18, 18, 1, 1}},      // the lotus opens 21 edges
        {47, {{1, 2, 3, 4, 8, 9, 10}}, {618, 18, 18, 1, 1}}, // only the ledges stay shut
        // 不周山: seven areas while every gate is closed.
        {48, {}, {215, 148, 95, 81, 81, 53, 53}},
        {48, {{}, false, true}, {244, 215, 81, 81, 53, 53}}, // the exit joins hall and outside
        {48, {{1}, true}, {504, 95, 81, 53}},
        {48, {{1, 2}, true}, {643, 95}},
        {48, {{1, 2}, true, true}, {739}},
        // 雷音寺: the edge columns and the ground between the towers stay shut throughout.
        {49, {}, {394, 96, 24, 24, 24}},
        {49, {{7}}, {492, 24, 24, 24}},
        {49, {{7, 8, 9}, false, true}, {527, 24, 24, 24}},
        {82, {}, {221}},
    };
    for (const AreasCase& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + " with " +
                     std::to_string(c.opened.operated.size()) + " locations operated");
        buildStageMap(c.stage);
        EXPECT_EQ(areaSizes(c.stage, c.opened), c.sizes);
    }
}

// Whichever stone a game picks on 不周山's board, its four trigger cells are open board
// squares a warrior can stand on.
TEST_F(LastMapsTest, EveryStoneOfTheBoardIsSurroundedByOpenSquares) {
    for (std::int32_t variant = 1; variant <= 4; ++variant) {
        SCOPED_TRACE("variant " + std::to_string(variant));
        allocateGameState();
        game.gameVariants[1] = variant;
        buildDataTables();
        buildStageMap(48);
        const StageRecord& stage = game.stages[48];
        ASSERT_EQ(stage.triggerCellsX.length(), 4);
        for (std::int32_t i = 1; i <= 4; ++i) {
            const std::int32_t x = stage.triggerCellsX[i], y = stage.triggerCellsY[i];
            EXPECT_TRUE(x >= 11 && x <= 23 && y >= 5 && y <= 17) << x << "," << y;
            const MapCell& cell = game.battlefield[x][y];
            EXPECT_EQ(cell.blocking, MapCellBlocking::open) << x << "," << y;
            EXPECT_TRUE(cell.trap >= 57 && cell.trap <= 59) << x << "," << y;
            EXPECT_EQ(cell.gateLocation, 0);
            EXPECT_EQ(cell.openAfterEvents, 0);
        }
    }
}

} // namespace
