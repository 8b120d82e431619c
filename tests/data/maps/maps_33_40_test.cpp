// The battlefields of stages 33 to 40: the water-curtain cave, the spider cave, the
// eighteen hells, the temple of 灵山, the river 通天河, the palace at 南天门, the temple
// compound of 西峡 and the snow mountain before the 蒙界.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

using Counts = std::map<std::int32_t, std::int32_t>;

class MapsThirtyThreeToFortyTest : public TablesTest {};

std::int32_t kindOf(const std::vector<std::vector<std::int32_t>>& kinds, std::int32_t x,
                    std::int32_t y) {
    return kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

std::set<std::int32_t> everyLocationOf(const StageRecord& stage) {
    std::set<std::int32_t> all;
    for (std::int32_t i = 1; i <= stage.locationX.length(); ++i)
        if (stage.locationX[i] > 0) all.insert(i);
    return all;
}

// Taken from the drawn grids, pictures and special cells, cell by cell; the kind counts of
// stages 37 and 38 are also the ones their descriptions state, and stage 35's traps and
// renamed cells the counts its layers' legends give. Stage 36 is its drawn grid, without
// the grove the builder adds.
TEST_F(MapsThirtyThreeToFortyTest, FingerprintsMatchTheDrawnGrids) {
    expectFingerprints({
        {stageMap33,
         {{{1, 127},
           {2, 111},
           {7, 48},
           {8, 42},
           {10, 101},
           {15, 3},
           {19, 218},
           {20, 11},
           {21, 118},
           {22, 5}},
          {{0, 555},
           {1, 3},
           {2, 26},
           {3, 1},
           {4, 24},
           {5, 1},
           {6, 24},
           {7, 1},
           {8, 24},
           {9, 1},
           {10, 24},
           {11, 1},
           {12, 24},
           {13, 1},
           {14, 24},
           {15, 1},
           {16, 24},
           {17, 1},
           {18, 24}},
          {{0, 552}, {1, 114}, {2, 118}},
          {},
          {{4, 2}, {5, 1}, {6, 1}, {7, 2}, {8, 1}},
          107906,
          104000,
          11}},
        {stageMap34,
         {{{1, 131},
           {2, 14},
           {3, 24},
           {10, 51},
           {11, 3},
           {12, 12},
           {13, 40},
           {14, 6},
           {15, 4},
           {18, 50},
           {19, 362},
           {20, 13},
           {21, 53},
           {22, 4},
           {26, 1}},
          {{-2, 50}, {0, 340}, {1, 16}, {2, 362}},
          {{0, 615}, {1, 48}, {2, 105}},
          {{9, 45}, {30, 8}},
          {{1, 4}, {2, 4}, {3, 5}, {4, 4}},
          168559,
          143955,
          12}},
        {stageMap35,
         {{{15, 3}, {19, 623}, {22, 7}, {38, 207}},
          {{0, 204}, {1, 1},  {2, 256}, {3, 1},  {4, 20},  {5, 1},  {6, 20},  {7, 1},
           {8, 20},  {9, 1},  {10, 20}, {11, 1}, {12, 25}, {13, 1}, {14, 20}, {15, 1},
           {16, 20}, {17, 1}, {18, 20}, {19, 1}, {20, 20}, {21, 1}, {22, 20}, {23, 1},
           {24, 25}, {25, 1}, {26, 20}, {27, 1}, {28, 20}, {29, 1}, {30, 20}, {31, 1},
           {32, 20}, {33, 1}, {34, 20}, {35, 1}, {36, 32}},
          {{0, 648}, {1, 3}, {2, 189}},
          {{31, 25}, {32, 25}, {33, 32}},
          {{1, 1}, {2, 4}, {3, 2}, {4, 4}, {5, 2}, {6, 4}, {7, 1}, {10, 1}},
          353354,
          247324,
          397}},
        {stageMap36,
         {{{1, 275},
           {2, 149},
           {3, 227},
           {8, 60},
           {9, 40},
           {11, 1},
           {12, 30},
           {14, 8},
           {15, 2},
           {16, 19},
           {18, 85},
           {26, 3}},
          {{0, 813}, {1, 1}, {2, 85}},
          {{0, 464}, {1, 386}, {2, 49}},
          {},
          {},
          73524,
          90020,
          0}},
        {stageMap37,
         {{{10, 547}, {15, 4}, {24, 74}},
          {{0, 625}},
          {{0, 547}, {1, 78}},
          {{34, 5}},
          {},
          94558,
          94810,
          5}},
        {stageMap38,
         {{{1, 646}, {2, 46}, {5, 40}, {10, 30}, {13, 45}, {14, 28}, {15, 5}, {25, 88}},
          {{0, 336}, {1, 3}, {2, 176}, {3, 1}, {4, 412}},
          {{0, 676}, {1, 119}, {2, 133}},
          {},
          {},
          67350,
          63078,
          4}},
        {stageMap39,
         {{{1, 614}, {2, 73}, {5, 47}, {12, 74}, {14, 23}, {15, 7}, {39, 3}},
          {{0, 544}, {1, 3}, {2, 103}, {3, 1}, {4, 122}, {5, 2}, {6, 66}},
          {{0, 617}, {1, 150}, {2, 74}},
          {{35, 2}},
          {{1, 1}},
          36363,
          41939,
          5}},
        {stageMap40,
         {{{1, 338},
           {2, 34},
           {3, 245},
           {5, 21},
           {15, 6},
           {16, 78},
           {19, 9},
           {20, 4},
           {21, 4},
           {22, 4},
           {25, 51},
           {40, 106},
           {41, 28}},
          {{0, 709}, {1, 2}, {2, 10}, {3, 1}, {4, 16}, {5, 1}, {6, 189}},
          {{0, 489}, {1, 306}, {2, 133}},
          {{36, 28}, {37, 16}, {38, 16}},
          {{7, 1}, {8, 1}, {9, 1}, {10, 5}},
          128729,
          143754,
          6}},
    });
}

TEST_F(MapsThirtyThreeToFortyTest, MapsAgreeWithTheirStageRecords) {
    // Stage 38's two enemies on the hall's furniture start there on purpose.
    expectStagesTied(stagesFrom(33, 40), {{38, {{11, 12}, {19, 12}}}});
}

// The ground each stage's units start on, by terrain kind, as the maps' descriptions
// count it.
TEST_F(MapsThirtyThreeToFortyTest, UnitsStartOnTheGroundTheMapsDescribe) {
    struct Starts {
        std::int32_t stage;
        Counts slots, enemies, allies;
    };
    const Starts starts[] = {
        // The monk's web centre and the west strip; spiders and bugs in the cave, the
        // Taoist master's band on the house floor.
        {34, {{1, 10}}, {{18, 12}, {19, 28}}, {}},
        {35, {{19, 10}}, {{19, 40}}, {}},
        {36, {{18, 10}}, {{1, 23}, {8, 5}, {9, 5}, {18, 6}}, {}},
        {37, {{10, 10}}, {{10, 40}}, {}},
        {38, {{1, 10}}, {{1, 37}, {14, 2}}, {{1, 6}}},
        {39, {{1, 10}}, {{1, 38}}, {{1, 4}}},
        // 29 up the mountain path, one in each cave, nine in the compound.
        {40, {{40, 10}}, {{1, 9}, {19, 2}, {40, 29}}, {}},
    };
    for (const Starts& s : starts) {
        SCOPED_TRACE("stage " + std::to_string(s.stage));
        const StageRecord& stage = game.stages[s.stage];
        const auto kinds = stagemap::kindGrid(stageMapOf(s.stage));
        auto kindAt = [&](std::int32_t x, std::int32_t y) { return kindOf(kinds, x, y); };
        Counts slots, enemies, allies;
        for (std::int32_t j = 1; j <= stage.slotX.length(); ++j)
            ++slots[kindAt(stage.slotX[j], stage.slotY[j])];
        for (std::int32_t i = 1; i <= stage.enemyCharacters.length(); ++i)
            if (stage.enemyCharacters[i] > 0) ++enemies[kindAt(stage.enemyX[i], stage.enemyY[i])];
        for (std::int32_t i = 1; i <= stage.allyCharacters.length(); ++i)
            if (stage.allyCharacters[i] > 0) ++allies[kindAt(stage.allyX[i], stage.allyY[i])];
        EXPECT_EQ(slots, s.slots);
        EXPECT_EQ(enemies, s.enemies);
        EXPECT_EQ(allies, s.allies);
    }
}

// What the maps hand out, summed over each map, and that every find lies on one of the
// stage's locations.
TEST_F(MapsThirtyThreeToFortyTest, FindsLieOnLocationsAndAddUp) {
    struct Finds {
        std::int32_t stage, silver, potential, experience;
        Counts items;
    };
    const Finds finds[] = {
        {33, 1000, 0, 2500, {{25, 1}}},
        {34, 700, 300, 2500, {{25, 1}, {26, 1}}},
        {35, 1000, 0, 3000, {}},
        {36, 1000, 400, 3000, {{25, 1}, {30, 1}}},
        {37, 1000, 0, 3000, {{27, 1}, {28, 1}}},
        {38, 1500, 300, 3000, {{28, 1}}},
        // Three relics (81), as many as the stage asks for.
        {39, 1000, 0, 3000, {{27, 1}, {31, 1}, {81, 3}}},
        {40, 1500, 0, 3000, {{32, 1}, {82, 3}}},
    };
    for (const Finds& f : finds) {
        SCOPED_TRACE("stage " + std::to_string(f.stage));
        buildStageMap(f.stage);
        const StageRecord& stage = game.stages[f.stage];
        std::set<CellAt> locations;
        for (std::int32_t i = 1; i <= stage.locationX.length(); ++i)
            locations.insert({stage.locationX[i], stage.locationY[i]});
        std::int32_t silver = 0, potential = 0, experience = 0;
        Counts items;
        for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
            for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
                const MapCell& cell = game.battlefield[x][y];
                const bool finds = cell.foundSilver || cell.foundPotential ||
                                   cell.foundExperience || cell.foundItem;
                if (finds) {
                    EXPECT_TRUE(locations.count({x, y})) << x << "," << y;
                }
                silver += cell.foundSilver;
                potential += cell.foundPotential;
                experience += cell.foundExperience;
                if (cell.foundItem) ++items[cell.foundItem];
            }
        EXPECT_EQ(silver, f.silver);
        EXPECT_EQ(potential, f.potential);
        EXPECT_EQ(experience, f.experience);
        EXPECT_EQ(items, f.items);
    }
    EXPECT_EQ(game.stages[39].questItems[1], 81);
    EXPECT_EQ(game.stages[39].questItemCounts[1], 3);
    EXPECT_EQ(game.stages[40].questItems[1], 82);
    EXPECT_EQ(game.stages[40].questItemCounts[1], 3);
}

// With every location operated, how many open cells a unit on foot still never reaches
// from the first deployment slot: walled-in pockets the maps describe.
TEST_F(MapsThirtyThreeToFortyTest, OnFootEveryOpenCellIsReachableButTheWalledInPockets) {
    struct Walk {
        std::int32_t stage;
        std::int32_t unreached;
    };
    const Walk walks[] = {
        {33, 0},   {34, 1}, // the cave floor (13, 1), shut in by two walls and a pillar
        {35, 234},          // three strips between the hall columns: 64 + 90 + 80 cells
        {36, 24},           // the plain west of the hall, x 1..4, y 26..31
        {37, 0},   {38, 0}, {39, 0},
        {40, 165}, // plain east of the mountain (118), west of it (40), by the relic room (7)
    };
    for (const Walk& w : walks) {
        SCOPED_TRACE("stage " + std::to_string(w.stage));
        buildStageMap(w.stage);
        const StageRecord& stage = game.stages[w.stage];
        const auto reached = reachable(w.stage, {stage.slotX[1], stage.slotY[1]},
                                       {.operated = everyLocationOf(stage)});
        std::int32_t open = 0;
        for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
            for (std::int32_t y = 1; y <= stage.mapHeight; ++y)
                if (game.battlefield[x][y].blocking == MapCellBlocking::open) ++open;
        EXPECT_EQ(open - static_cast<std::int32_t>(reached.size()), w.unreached);
    }
}

// Cells the maps single out, with the fields that make them what they are.
TEST_F(MapsThirtyThreeToFortyTest, SpecialCellsCarryTheirFields) {
    expectCells({
        // stage, x, y, name, blocking, zone, gate, trap, passage
        // Stage 33: stools keep zone 0 inside their rooms; the mouth opens every fifth
        // round; room 4's door is always open, the next ones wait for the stools.
        {33, 9, 15, "石凳", 0, 0, 0, 0, 0},
        {33, 17, 17, "水帘洞口", 0, 1, 0, 0, 5},
        {33, 18, 17, "水帘洞口", 0, 1, 0, 0, 5},
        {33, 17, 18, "水帘洞口", 0, 1, 0, 0, 5},
        {33, 12, 15, "洞门", 0, 3, 0, 0, 0},
        {33, 6, 15, "洞门", 0, 5, 4, 0, 0},
        {33, 3, 12, "洞门", 0, 7, 4, 0, 0},
        {33, 6, 3, "洞门", 0, 17, 8, 0, 0},
        {33, 1, 1, "石桌", 1, 0, 0, 0, 0},
        {33, 1, 28, "树木", 1, 0, 0, 0, 0},
        {33, 28, 28, "平地", 0, 0, 0, 0, 0},
        // Stage 34: the monk's web and its four web cells; a cave web centre; the swamp
        // under the plain and a river cell inside its rectangle; the house floor and door.
        {34, 25, 6, "蛛网中央", 0, 0, 0, 30, 0},
        {34, 24, 6, "蛛网", 0, 0, 4, 0, 0},
        {34, 25, 5, "蛛网", 0, 0, 4, 0, 0},
        {34, 25, 7, "蛛网", 0, 0, 4, 0, 0},
        {34, 26, 6, "蛛网", 0, 0, 4, 0, 0},
        {34, 6, 12, "蛛网中央", 0, 2, 0, 30, 0},
        {34, 19, 9, "洞门", 0, 1, 1, 0, 0},
        {34, 30, 10, "平地", 0, 0, 0, 9, 0},
        {34, 27, 8, "河流", 0, 0, 0, 0, 0},
        {34, 28, 20, "室内", 0, -2, 0, 0, 0},
        {34, 30, 15, "门口", 0, 1, 0, 0, 0},
        {34, 13, 1, "洞中", 0, 2, 0, 0, 0},
        // Stage 35: doors are wall cells made passable; 鬼门关 and the goal stay cave floor;
        // the platform is a box; the trap halls; a closed strip.
        {35, 6, 2, "一道门", 0, 1, 1, 0, 0},
        {35, 3, 10, "三道门", 0, 5, 2, 0, 0},
        {35, 30, 22, "十八道门", 0, 35, 7, 0, 0},
        {35, 7, 3, "机关", 0, 0, 0, 0, 0},
        {35, 1, 1, "机关", 0, 2, 0, 0, 0},
        {35, 9, 5, "鬼门关", 0, 2, 10, 0, 0},
        {35, 9, 6, "阳间通道", 0, 2, 0, 0, 0},
        {35, 35, 21, "拘魂台", 1, 0, 0, 0, 0},
        {35, 35, 18, "箱子", 1, 0, 0, 0, 0},
        {35, 8, 22, "火坑狱", 0, 12, 0, 31, 0},
        {35, 20, 3, "寒冰狱", 0, 24, 0, 32, 0},
        {35, 33, 20, "酆都狱", 0, 36, 0, 33, 0},
        {35, 9, 12, "洞中", 0, 2, 0, 0, 0},
        // Stage 36: the doorway, furniture, the added grove and the goal.
        {36, 15, 26, "门口", 0, 1, 0, 0, 0},
        {36, 11, 27, "家具", 1, 0, 0, 0, 0},
        {36, 7, 11, "树木", 1, 0, 0, 0, 0},
        {36, 8, 13, "树木", 1, 0, 0, 0, 0},
        {36, 1, 1, "平地", 0, 0, 0, 0, 0},
        // Stage 37: the five whirlpools are open river cells.
        {37, 13, 13, "通天暗涡", 0, 0, 0, 34, 0},
        {37, 7, 7, "通天暗涡", 0, 0, 0, 34, 0},
        {37, 7, 19, "通天暗涡", 0, 0, 0, 34, 0},
        {37, 19, 7, "通天暗涡", 0, 0, 0, 34, 0},
        {37, 19, 19, "通天暗涡", 0, 0, 0, 34, 0},
        // Stage 38: gates between the zones, furniture with enemies on it.
        {38, 8, 6, "宫门", 0, 1, 0, 0, 0},
        {38, 22, 6, "宫门", 0, 1, 0, 0, 0},
        {38, 15, 9, "宫门", 0, 1, 0, 0, 0},
        {38, 15, 23, "内宫门", 0, 3, 0, 0, 0},
        {38, 15, 22, "平地", 0, 2, 0, 0, 0},
        {38, 15, 24, "平地", 0, 4, 0, 0, 0},
        {38, 11, 12, "家具", 1, 0, 0, 0, 0},
        {38, 19, 12, "家具", 1, 0, 0, 0, 0},
        // Stage 39: the timed pavilion gates, the rear gate, the temple gates and lamps.
        {39, 15, 15, "阁门", 0, 1, 0, 0, 3},
        {39, 10, 16, "阁门", 0, 1, 0, 0, 3},
        {39, 20, 16, "阁门", 0, 1, 0, 0, 3},
        {39, 15, 27, "后阁门", 0, 3, 1, 0, 0},
        {39, 3, 22, "双塔寺寺门", 0, 5, 0, 0, 0},
        {39, 27, 22, "龙光寺寺门", 0, 5, 0, 0, 0},
        {39, 3, 26, "火蛇灯", 0, 6, 0, 35, 0},
        {39, 27, 26, "火蛇灯", 0, 6, 0, 35, 0},
        // Stage 40: the road's doors and zones, the yard gaps, ladders and trap squares.
        {40, 5, 28, "洞门", 0, 1, 7, 0, 0},
        {40, 14, 28, "灵鹫洞门", 0, 1, 8, 0, 0},
        {40, 15, 28, "灵鹫洞中", 0, 2, 0, 0, 0},
        {40, 16, 29, "机关", 0, 2, 0, 0, 0},
        {40, 17, 28, "蒙界通道入口", 0, 3, 9, 0, 0},
        {40, 18, 28, "平地", 0, 4, 0, 0, 0},
        {40, 32, 29, "机关", 0, 4, 0, 0, 0},
        {40, 29, 28, "蒙界大门", 0, 5, 10, 0, 0},
        {40, 29, 22, "平地", 0, 6, 10, 0, 0},
        {40, 29, 4, "平地", 0, 6, 10, 0, 0},
        {40, 7, 20, "天梯", 0, 0, 0, 36, 0},
        {40, 29, 24, "平地", 0, 6, 0, 37, 0},
        {40, 26, 26, "平地", 0, 6, 0, 38, 0},
    });
}

TEST_F(MapsThirtyThreeToFortyTest, TheStoolsOfTheWaterCurtainCaveLiftOneDoubleEach) {
    buildStageMap(33);
    const struct {
        std::int32_t x, y, double_;
    } stools[] = {{9, 15, 162}, {3, 9, 163}, {9, 9, 161}, {15, 9, 160}, {9, 3, 159}};
    for (const auto& s : stools) {
        const MapCell& stool = game.battlefield[s.x][s.y];
        SCOPED_TRACE(std::to_string(s.x) + "," + std::to_string(s.y));
        EXPECT_EQ(stool.shieldedEnemies, List<std::int32_t>{s.double_});
        EXPECT_EQ(stool.operateSound, "light2");
        EXPECT_EQ(stool.soundKey, "jg");
    }
    // The double of 铃儿 is spelt 玲儿 in its stool's message, and so it stays.
    EXPECT_EQ(game.battlefield[3][9].message,
              "扳住石凳向右转了一圈，只觉水帘洞中闪过一道霹雳，假玲儿的无敌状态随即破除！同时又"
              "有一扇石门被打开了！");

    // Before any stool is turned, the cave a unit reaches from outside is the mouth, the
    // entrance hall, the open door (12, 15) and room 4.
    const StageRecord& stage = game.stages[33];
    const auto reached = reachable(33, {stage.slotX[1], stage.slotY[1]});
    const auto kinds = stagemap::kindGrid(stageMap33());
    std::int32_t caveCells = 0;
    for (const auto& [x, y] : reached) {
        const std::int32_t kind = kindOf(kinds, x, y);
        if (kind == 19 || kind == 20 || kind == 22) ++caveCells;
    }
    EXPECT_EQ(caveCells, 3 + 26 + 1 + 25);
    EXPECT_TRUE(reached.count({9, 15}));
    EXPECT_FALSE(reached.count({6, 15}));
}

TEST_F(MapsThirtyThreeToFortyTest, TheSpiderCavesRescueMechanismFreesTheMonk) {
    buildStageMap(34);
    const MapCell& rescue = game.battlefield[23][5];
    EXPECT_EQ(rescue.name, "机关");
    EXPECT_EQ(rescue.freedCharacters, List<std::int32_t>{1});
    EXPECT_EQ(rescue.operateSound, "light3");
    EXPECT_EQ(rescue.operateMusic, "battle7");
    EXPECT_EQ(rescue.message,
              "扳动机关，破除了蜘蛛精们以蛛网做成的结界，救出了唐僧！\r\n"
              "此法一破，离此不远处的黄花观主心知不详，恐怕几个师妹遇难，这才要出观与圣僧决一死"
              "战！");
    // The three plain mechanisms speak with their kind's own words.
    for (const CellAt& c : {CellAt{4, 1}, CellAt{2, 8}, CellAt{4, 24}})
        EXPECT_EQ(game.battlefield[c.x][c.y].message, game.terrainKinds[22].message);
    // The swamp under the plain is still plain ground to look at and to step on.
    EXPECT_EQ(game.battlefield[30][10].soundKey, "pd");

    // Until the mechanism is operated the monk's web has no way out, and the box (23, 7)
    // is reached only past the web.
    const StageRecord& stage = game.stages[34];
    EXPECT_EQ(reachable(34, {25, 6}).size(), 1u);
    EXPECT_FALSE(reachable(34, {1, 5}, {.operated = {1, 2, 3}}).count({24, 7}));
    EXPECT_TRUE(reachable(34, {1, 5}, {.operated = {1, 2, 3, 4}}).count({24, 7}));
    // No enemy starts on a web, a gate or the swamp.
    for (std::int32_t i = 1; i <= stage.enemyCharacters.length(); ++i) {
        const MapCell& cell = game.battlefield[stage.enemyX[i]][stage.enemyY[i]];
        EXPECT_EQ(cell.trap, 0) << i;
        EXPECT_EQ(cell.gateLocation, 0) << i;
    }
}

TEST_F(MapsThirtyThreeToFortyTest, TheHellsOpenOneLeverAtATime) {
    buildStageMap(35);
    const StageRecord& stage = game.stages[35];
    // The court is shut in until its lever opens the first door.
    const auto court = reachable(35, {8, 2});
    EXPECT_EQ(court.size(), 12u);
    for (const auto& [x, y] : court) {
        EXPECT_TRUE(x >= 7 && x <= 9 && y >= 1 && y <= 4) << x << "," << y;
    }
    // Without the platform the goal stays out of reach; with it, it is a step from the court.
    const std::set<std::int32_t> levers = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_FALSE(reachable(35, {8, 2}, {.operated = levers}).count({9, 6}));
    EXPECT_TRUE(reachable(35, {8, 2}, {.operated = everyLocationOf(stage)}).count({9, 6}));
    // The doors step like the cave floor; the levers keep the mechanism's words and sound.
    EXPECT_EQ(game.battlefield[6][2].soundKey, "dz");
    EXPECT_EQ(game.battlefield[30][22].soundKey, "dz");
    EXPECT_EQ(game.battlefield[25][24].message, game.terrainKinds[22].message);
    EXPECT_EQ(game.battlefield[25][24].operateSound, "machinery");
    const MapCell& platform = game.battlefield[35][21];
    EXPECT_EQ(platform.operateSound, "wonder1");
    EXPECT_EQ(platform.message, "从拘魂台上轻轻捧起一个小盒，里面装的正是寇员外的魂魄！\r\n"
                                "现在终于可以带着寇员外的灵魂回阳间交差啦！");
    EXPECT_EQ(platform.foundSilver + platform.foundPotential + platform.foundItem +
                  platform.foundExperience,
              0);
}

TEST_F(MapsThirtyThreeToFortyTest, BoxesThatNameTheirFindsInTheirOwnWords) {
    buildStageMap(37);
    // Item 27 is 九花玉鹿丸; its box calls it 九花玉露丸.
    EXPECT_EQ(game.battlefield[1][25].foundItem, 27);
    EXPECT_EQ(game.battlefield[1][25].message, "从箱中取出一颗九花玉露丸！");
    EXPECT_EQ(game.battlefield[13][13].element, 5);

    buildStageMap(39);
    const MapCell& relic = game.battlefield[15][23];
    EXPECT_EQ(relic.foundItem, 81);
    EXPECT_EQ(relic.operateSound, "findopen");
    EXPECT_EQ(relic.message, "从箱中取出一颗舍利子，同时藏经阁的后阁门也自动打开了。");
    // The back courtyard and the temples lie behind the rear gate the relic box opens.
    auto reachesZone = [&](const std::set<std::int32_t>& operated, std::int32_t zone) {
        for (const auto& [x, y] : reachable(39, {2, 1}, {.operated = operated}))
            if (game.battlefield[x][y].zone == zone) return true;
        return false;
    };
    EXPECT_FALSE(reachesZone({}, 4));
    EXPECT_TRUE(reachesZone({1}, 4));
    EXPECT_TRUE(reachesZone({1}, 6));

    buildStageMap(40);
    for (const std::int32_t x : {28, 29, 30}) {
        EXPECT_EQ(game.battlefield[x][2].foundItem, 82);
        EXPECT_EQ(game.battlefield[x][2].message, "在箱中找到一颗舍利子。");
    }
    // Every one of the ten location slots is a place of the map.
    EXPECT_EQ(everyLocationOf(game.stages[40]).size(), 10u);
}

} // namespace
