// The mechanism every stage map is built by: each map fills exactly its rectangle,
// cells are independent copies, and a fault in a map's rows is caught.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"
#include "support/play/stages.h"

namespace {

using namespace stagemap;
using namespace stagemap::fields;

// The helpers are static and write straight into the shared game state. Each test therefore sets
// only the cells or stage record it needs, on top of what TablesTest provides.
class StageMapTest : public TablesTest {
  protected:
    // Every cell of the whole battlefield a recognisable leftover of an earlier battle.
    static MapCell sentinel() {
        // Occupant, trail and zone are nonzero, and the name is one no stage map is expected to
        // produce. Comparing a cell with a fresh sentinel therefore shows whether a build touched
        // it.
        MapCell c;
        c.name = "旧战场";
        c.occupant = 7;
        c.trail = 3;
        c.zone = 9;
        return c;
    }
    // This covers indices 1 to 50 on both axes, the same range every check below scans.
    static void fillWithSentinels() {
        for (std::int32_t x = 1; x <= 50; ++x)
            for (std::int32_t y = 1; y <= 50; ++y)
                game.battlefield[x][y] = sentinel();
    }
    // A small stage of our own for the decoder, 3 wide and 2 high.
    static void makeSmallStage() {
        // Stage 99 is a scratch record for the hand-written maps below. Its width 3 and height 2
        // are the bounds their pictures are checked against, so a fourth column or a third row is
        // a fault.
        game.stages[99].mapWidth = 3;
        game.stages[99].mapHeight = 2;
    }
};

// For each mapped stage, cells inside width by height must be written afresh: the name changed,
// occupant and trail zero, and three default occupant slots. Every cell outside must still equal
// the sentinel.
TEST_F(StageMapTest, EveryMapFillsExactlyItsStagesRectangle) {
    for (const std::int32_t stage : play::mappedStages()) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // Refilling per stage keeps the outside check honest. Otherwise cells left by the previous
        // stage's build would be compared instead of sentinels.
        fillWithSentinels();
        buildStageMap(stage);
        const StageRecord& record = game.stages[stage];
        // A zero width would leave the inside branch empty, and the stage would pass without
        // checking anything.
        ASSERT_GT(record.mapWidth, 0);
        for (std::int32_t x = 1; x <= 50; ++x)
            for (std::int32_t y = 1; y <= 50; ++y) {
                const MapCell& cell = game.battlefield[x][y];
                if (x <= record.mapWidth && y <= record.mapHeight) {
                    ASSERT_NE(cell.name, "旧战场") << x << "," << y;
                    ASSERT_EQ(cell.occupant, 0);
                    ASSERT_EQ(cell.trail, 0);
                    ASSERT_EQ(cell.occupantSlots, List<std::int32_t>(3));
                } else {
                    // For example, stage 4 is 10 by 7, so any cell with x of 11 or more, or y of 8
                    // or more, must be untouched.
                    ASSERT_EQ(cell, sentinel()) << x << "," << y;
                }
            }
    }
}

// These numbers, including 0 and a negative one, have no map. Building them must not change a
// single cell.
TEST_F(StageMapTest, NumbersWithoutAMapLeaveTheBattlefieldAlone) {
    for (const std::int32_t stage : {0, 50, 56, 60, 76, 80, 83, -1}) {
        fillWithSentinels();
        buildStageMap(stage);
        for (std::int32_t x = 1; x <= 50; ++x)
            for (std::int32_t y = 1; y <= 50; ++y)
                ASSERT_EQ(game.battlefield[x][y], sentinel()) << stage;
    }
}

TEST_F(StageMapTest, CellsAreIndependentCopiesAndARebuildStartsAfresh) {
    buildStageMap(4);
    // This is a by-value snapshot of the whole grid, compared after the edits and after the
    // rebuild.
    const Battlefield built = game.battlefield;
    // Cells are filled from terrain kind entries. Editing cell (1,1) below must not reach back
    // into this entry, and must not reach a neighbouring cell either.
    const MapCell kindBefore = game.terrainKinds[19];
    game.battlefield[1][1].occupant = 5;
    game.battlefield[1][1].occupantSlots[2] = 3;
    game.battlefield[1][1].trail = 4;
    game.battlefield[1][1].name = "被改";
    EXPECT_EQ(game.terrainKinds[19], kindBefore);
    EXPECT_EQ(game.battlefield[2][3], built[2][3]);
    // The rebuild must restore (1,1) exactly, so a build rewrites every field it covers rather
    // than only some of them.
    buildStageMap(4);
    EXPECT_EQ(game.battlefield, built);
}

// Stage 4 is 10 by 7 and stage 1 is 8 by 6. Columns 9 and 10 and row 7 must keep stage 4's values
// afterwards, so a build never clears beyond its own rectangle.
TEST_F(StageMapTest, ASmallerMapLeavesTheLargerMapsOtherCells) {
    buildStageMap(4); // 10 x 7
    // Cell (10,7) lies outside stage 1's rectangle, so this hand-set trail must survive the second
    // build as well.
    game.battlefield[10][7].trail = 2;
    const Battlefield afterFour = game.battlefield;
    buildStageMap(1); // 8 x 6
    for (std::int32_t x = 1; x <= 10; ++x)
        for (std::int32_t y = 1; y <= 7; ++y)
            if (x > 8 || y > 6) {
                EXPECT_EQ(game.battlefield[x][y], afterFour[x][y]) << x << "," << y;
            }
}

// Picture rows are labelled top down, so row 2 comes first. Symbol t gives kind 2 plus its own
// name and zone 5, and a marks a trap of 7 over a default of dot. The override covers (3,1) and
// the area x 2 to 3, y 2.
TEST_F(StageMapTest, PicturesLayerInOrderKindLegendZonesLayersOverrides) {
    makeSmallStage();
    static const StageMap map{
        .stage = 99,
        .form = GridForm::Symbols,
        .terrain = {R"(
 2 .T~
 1 .t.
)",
                    3},
        .legend = {{'.', 1}, {'T', 2}, {'t', 2, {name("古树"), zone(5)}}, {'~', 10}},
        .zones = {{{R"(
y2 .12
y1 A..
)",
                    3},
                   &zoneAlphabets::dotDigitsNegativeLetters()}},
        .layers = {{Field::Trap,
                    '.',
                    {{'p', 7}},
                    {R"(
2 p..
1 ..p
)",
                     2}}},
        .overrides = {{{at(3, 1), area(2, 3, 2, 2)}, {blocking(2), message("墙")}}},
    };
    // buildMap takes the StageMap itself, and reads the size from stage 99's record.
    buildMap(map);
    const Battlefield& f = game.battlefield;
    // Cell (1,2) is a dot, so it takes kind 1's name; (2,2) is T, kind 2.
    EXPECT_EQ(f[1][2].name, "平地");
    EXPECT_EQ(f[2][2].name, "树木");
    // Cell (3,2) is a tilde, so its element comes from kind 10.
    EXPECT_EQ(f[3][2].element, 5);
    EXPECT_EQ(f[2][1].name, "古树");
    // The zone picture comes after the symbol's own zone.
    EXPECT_EQ(f[2][1].zone, 0);
    // With this alphabet A reads as -1 and dot as 0. The next check shows a digit reading as
    // itself.
    EXPECT_EQ(f[1][1].zone, -1);
    EXPECT_EQ(f[3][2].zone, 2);
    // Trap row 2 puts p at x 1 and row 1 puts p at x 3. Every other cell takes the default dot,
    // which gives 0.
    EXPECT_EQ(f[1][2].trap, 7);
    EXPECT_EQ(f[3][1].trap, 7);
    EXPECT_EQ(f[2][1].trap, 0);
    // These three cells are exactly the union of at(3,1) and area(2,3,2,2).
    for (auto [x, y] : {std::pair{3, 1}, {2, 2}, {3, 2}}) {
        EXPECT_EQ(f[x][y].blocking, 2);
        EXPECT_EQ(f[x][y].message, "墙");
    }
    // Cell (1,1) lies in neither override, so it keeps a blocking of 0.
    EXPECT_EQ(f[1][1].blocking, 0);
    // kindGrid reads kind numbers straight from the picture: (2,1) is t, giving 2, and (3,2) is a
    // tilde, giving 10.
    const auto kinds = kindGrid(map);
    EXPECT_EQ(kinds[2][1], 2);
    EXPECT_EQ(kinds[3][2], 10);
}

TEST_F(StageMapTest, AFaultyMapIsAnInternalError) {
    makeSmallStage();
    const std::vector<LegendEntry> legend = {{'.', 1}, {'T', 2}};
    // Each case breaks one rule against the 3 by 2 record. Cases that leave form unset are written
    // as pipe tables, whose first column is the row label.
    struct Case {
        const char* what;
        StageMap map;
    } cases[] = {
        {"a row too many",
         {.stage = 99,
          .form = GridForm::Symbols,
          .terrain = {"3 ...\n2 ...\n1 ...", 2},
          .legend = legend}},
        {"a row too few",
         {.stage = 99, .form = GridForm::Symbols, .terrain = {"1 ...", 2}, .legend = legend}},
        {"a row too wide",
         {.stage = 99,
          .form = GridForm::Symbols,
          .terrain = {"2 ....\n1 ...", 2},
          .legend = legend}},
        {"a label naming another row",
         {.stage = 99,
          .form = GridForm::Symbols,
          .terrain = {"1 ...\n2 ...", 2},
          .legend = legend}},
        {"a symbol off the legend",
         {.stage = 99,
          .form = GridForm::Symbols,
          .terrain = {"2 ..X\n1 ...", 2},
          .legend = legend}},
        {"a legend kind that does not exist",
         {.stage = 99,
          .form = GridForm::Symbols,
          .terrain = {"2 ...\n1 ...", 2},
          .legend = {{'.', 61}}}},
        {"a kind number off the map's kinds",
         {.stage = 99, .terrain = {"| 2 | 1 | 1 | 3 |\n| 1 | 1 | 1 | 1 |"}, .kinds = {1}}},
        {"a table cell that is no number",
         {.stage = 99, .terrain = {"| 2 | 1 | x | 1 |\n| 1 | 1 | 1 | 1 |"}, .kinds = {1}}},
        {"a table row too short",
         {.stage = 99, .terrain = {"| 2 | 1 | 1 |\n| 1 | 1 | 1 | 1 |"}, .kinds = {1}}},
        {"an override outside the map",
         {.stage = 99,
          .terrain = {"| 2 | 1 | 1 | 1 |\n| 1 | 1 | 1 | 1 |"},
          .kinds = {1},
          .overrides = {{{at(4, 1)}, {zone(1)}}}}},
        {"a text value for a number field",
         {.stage = 99,
          .terrain = {"| 2 | 1 | 1 | 1 |\n| 1 | 1 | 1 | 1 |"},
          .kinds = {1},
          .overrides = {{{at(1, 1)}, {{Field::Zone, std::string("一")}}}}}},
        {"a zone symbol off the alphabet",
         {.stage = 99,
          .terrain = {"| 2 | 1 | 1 | 1 |\n| 1 | 1 | 1 | 1 |"},
          .kinds = {1},
          .zones = {{{"2 000\n1 00.", 2}, &zoneAlphabets::digits()}}}},
    };
    // SCOPED_TRACE names the failing case. EXPECT rather than ASSERT lets every remaining case
    // still run.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(buildMap(c.map), FatalErrorThrown);
    }
}

TEST_F(StageMapTest, ZoneAlphabetsReadAsTheirPicturesAreDrawn) {
    // This is a linear scan where the first matching letter wins. The value -99 marks a symbol
    // that is not listed.
    auto zoneOf = [](const ZoneAlphabet& a, char c) {
        for (const auto& [letter, zone] : a)
            if (letter == c) return zone;
        return -99;
    };
    // Letters follow the digits, so A is 10 and C is 12.
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsLetters(), 'C'), 12);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsNegativeLetters(), 'B'), -2);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), 'p'), 25);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), 'r'), 26);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), 'z'), 33);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), 'A'), 34);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), 'Z'), 57);
    // q is left out of this alphabet, which is why p is 25 and r is 26; z ends at 33 and A starts
    // at 34.
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), 'q'), -99);
    EXPECT_EQ(zoneOf(zoneAlphabets::dotDigitsBothCases(), '='), -2);
    EXPECT_EQ(zoneOf(zoneAlphabets::digitsLettersYZ(), 'A'), 10);
    EXPECT_EQ(zoneOf(zoneAlphabets::digitsLettersYZ(), 'y'), -1);
}

} // namespace
