// The record types of the campaign and the rule tables: blank records, value copies
// and the small rules the records carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/basics/random.h"
#include "core/records/campaign.h"
#include "core/records/item.h"
#include "core/records/map_cell.h"
#include "core/records/stage.h"
#include "support/game_fixture.h"

namespace {

// A list of a blank record: its starting length, every entry zero.
struct BlankList {
    const char* name;
    // Returns a reference into a record declared in the test body; the lambda captures by
    // reference, so the vector must not outlive those records.
    std::function<const List<std::int32_t>&()> list;
    // The length a freshly constructed record gives this list.
    int length;
};

// Walks every entry, so an empty list also counts as all zero.
bool allZero(const List<std::int32_t>& list) {
    for (std::int32_t v : list)
        if (v != 0) return false;
    return true;
}

// Walks every text, so an empty list also counts as all empty.
bool allEmpty(const List<std::string>& list) {
    for (const std::string& v : list)
        if (!v.empty()) return false;
    return true;
}

// Each entry pairs a list of a default-constructed record with its expected length; one table
// keeps the many parallel lists, such as X and Y coordinates, checked side by side.
TEST(BlankRecords, IntegerListsStartAtTheirLengthsFilledWithZeros) {
    // The records are const locals; each lambda below reads its list through a reference to one of
    // them.
    const PlotNode plot;
    const TownRecord town;
    const QuestionRecord question;
    const MapCell cell;
    const StageRecord stage;
    const TrapRecord trap;
    const DeityRecord deity;
    // clang-format off
    const std::vector<BlankList> lists = {
        {"PlotNode.joiners",             [&]() -> auto& { return plot.joiners; },             3},
        {"PlotNode.altJoiners",          [&]() -> auto& { return plot.altJoiners; },          3},
        {"PlotNode.enemyReinforcements", [&]() -> auto& { return plot.enemyReinforcements; }, 40},
        {"PlotNode.enemyReinforcementX", [&]() -> auto& { return plot.enemyReinforcementX; }, 40},
        {"PlotNode.enemyReinforcementY", [&]() -> auto& { return plot.enemyReinforcementY; }, 40},
        {"PlotNode.allyReinforcements",  [&]() -> auto& { return plot.allyReinforcements; },  20},
        {"PlotNode.allyReinforcementX",  [&]() -> auto& { return plot.allyReinforcementX; },  20},
        {"PlotNode.allyReinforcementY",  [&]() -> auto& { return plot.allyReinforcementY; },  20},
        {"TownRecord.destinations",      [&]() -> auto& { return town.destinations; },        4},
        {"TownRecord.deities",           [&]() -> auto& { return town.deities; },             5},
        {"TownRecord.shopItems",         [&]() -> auto& { return town.shopItems; },           20},
        {"TownRecord.shopWeapons",       [&]() -> auto& { return town.shopWeapons; },         10},
        {"TownRecord.shopClothing",      [&]() -> auto& { return town.shopClothing; },        10},
        {"TownRecord.shopOrnaments",     [&]() -> auto& { return town.shopOrnaments; },       5},
        {"TownRecord.hallStages",        [&]() -> auto& { return town.hallStages; },          6},
        {"TownRecord.hallFees",          [&]() -> auto& { return town.hallFees; },            6},
        {"QuestionRecord.rewardCodes",   [&]() -> auto& { return question.rewardCodes; },     9},
        {"MapCell.freedCharacters",      [&]() -> auto& { return cell.freedCharacters; },     1},
        {"MapCell.shieldedEnemies",      [&]() -> auto& { return cell.shieldedEnemies; },     1},
        {"MapCell.occupantSlots",        [&]() -> auto& { return cell.occupantSlots; },       3},
        {"StageRecord.protectedCharacters", [&]() -> auto& { return stage.protectedCharacters; }, 1},
        {"StageRecord.questItems",       [&]() -> auto& { return stage.questItems; },         1},
        {"StageRecord.questItemCounts",  [&]() -> auto& { return stage.questItemCounts; },    1},
        {"StageRecord.bannedDeities",    [&]() -> auto& { return stage.bannedDeities; },      1},
        {"StageRecord.locationX",        [&]() -> auto& { return stage.locationX; },          10},
        {"StageRecord.locationY",        [&]() -> auto& { return stage.locationY; },          10},
        {"StageRecord.locationOnSpot",   [&]() -> auto& { return stage.locationOnSpot; },     10},
        {"StageRecord.locationDone",     [&]() -> auto& { return stage.locationDone; },       10},
        {"StageRecord.locationOdds",     [&]() -> auto& { return stage.locationOdds; },       10},
        {"StageRecord.triggerCellsX",    [&]() -> auto& { return stage.triggerCellsX; },      1},
        {"StageRecord.triggerCellsY",    [&]() -> auto& { return stage.triggerCellsY; },      1},
        {"StageRecord.slotCharacters",   [&]() -> auto& { return stage.slotCharacters; },     10},
        {"StageRecord.slotFixed",        [&]() -> auto& { return stage.slotFixed; },          10},
        {"StageRecord.slotX",            [&]() -> auto& { return stage.slotX; },              10},
        {"StageRecord.slotY",            [&]() -> auto& { return stage.slotY; },              10},
        {"StageRecord.enemyCharacters",  [&]() -> auto& { return stage.enemyCharacters; },    40},
        {"StageRecord.enemyX",           [&]() -> auto& { return stage.enemyX; },             40},
        {"StageRecord.enemyY",           [&]() -> auto& { return stage.enemyY; },             40},
        {"StageRecord.allyCharacters",   [&]() -> auto& { return stage.allyCharacters; },     10},
        {"StageRecord.allyX",            [&]() -> auto& { return stage.allyX; },              10},
        {"StageRecord.allyY",            [&]() -> auto& { return stage.allyY; },              10},
        {"StageRecord.eventPages",       [&]() -> auto& { return stage.eventPages; },         10},
        {"StageRecord.eventCharacters",  [&]() -> auto& { return stage.eventCharacters; },    10},
        {"StageRecord.eventX",           [&]() -> auto& { return stage.eventX; },             10},
        {"StageRecord.eventY",           [&]() -> auto& { return stage.eventY; },             10},
        {"StageRecord.eventMaxX",        [&]() -> auto& { return stage.eventMaxX; },          10},
        {"StageRecord.eventMinX",        [&]() -> auto& { return stage.eventMinX; },          10},
        {"StageRecord.eventMaxY",        [&]() -> auto& { return stage.eventMaxY; },          10},
        {"StageRecord.eventMinY",        [&]() -> auto& { return stage.eventMinY; },          10},
        {"StageRecord.eventRounds",      [&]() -> auto& { return stage.eventRounds; },        10},
        {"StageRecord.rewardItems",      [&]() -> auto& { return stage.rewardItems; },        10},
        {"TrapRecord.randomEffects",     [&]() -> auto& { return trap.randomEffects; },       1},
        {"DeityRecord.spells",           [&]() -> auto& { return deity.spells; },             10},
        {"DeityRecord.spellLevels",      [&]() -> auto& { return deity.spellLevels; },        10},
        {"DeityRecord.spellCosts",       [&]() -> auto& { return deity.spellCosts; },         10},
    };
// clang-format on
for (const BlankList& entry : lists) {
    // Tags any failure with the field name, since one loop checks every list.
    SCOPED_TRACE(entry.name);
    // A blank list has its full length at once, not zero entries; a list of length 1 still holds
    // one readable slot.
    EXPECT_EQ(entry.list().length(), entry.length);
    EXPECT_TRUE(allZero(entry.list()));
}
}

// Same check for text lists: each starts at its length with every text empty.
TEST(BlankRecords, TextListsStartAtTheirLengthsFilledWithEmptyTexts) {
    const TownRecord town;
    const QuestionRecord question;
    const DeityRecord deity;
    // clang-format off
    const std::vector<std::pair<const List<std::string>*, int>> lists = {
        {&town.destinationNames, 4}, {&town.hallNames, 6},
        {&question.answers, 9},      {&question.rewardTexts, 9},
        {&deity.spellElements, 10},
    };
    // clang-format on
    for (const auto& [list, length] : lists) {
        // The pointers refer to the const records above, which live until the loop ends.
        EXPECT_EQ(list->length(), length);
        EXPECT_TRUE(allEmpty(*list));
    }
}

// Lists are indexed from 1, so index 1 is the first entry and reading it on a blank record gives
// 0.
TEST(BlankRecords, ReadersMayTakeTheFirstEntryOfAnUnsetList) {
    // A blank node, town or stage answers "none" through the first entry of its lists.
    const PlotNode plot;
    const TownRecord town;
    const StageRecord stage;
    EXPECT_EQ(plot.joiners[1], 0);
    EXPECT_EQ(plot.altJoiners[1], 0);
    EXPECT_EQ(town.shopItems[1], 0);
    EXPECT_EQ(town.deities[1], 0);
    EXPECT_EQ(town.hallStages[1], 0);
    EXPECT_EQ(stage.eventPages[1], 0);
    EXPECT_EQ(stage.questItems[1], 0);
    // Plot texts start empty rather than holding placeholder text.
    EXPECT_TRUE(plot.text.empty() && plot.altText.empty());
}

// Records behave as values: after a copy, changing a text or a list entry of one record leaves the
// other as it was.
TEST(RecordValues, ACopyOwnsItsTextsAndLists) {
    MapCell kind;
    kind.name = "平地";
    kind.soundKey = "pd";
    // Copy construction takes the name, sound key and every list of the terrain kind.
    MapCell cell = kind;
    cell.name = "井口";
    cell.occupantSlots[1] = 4;
    // Assigning a brace list replaces the whole list, here making it length 2 on the copy only.
    cell.freedCharacters = {2, 3};
    EXPECT_EQ(kind.name, "平地");
    // The original keeps three zero slots, equal to a freshly sized List of length 3.
    EXPECT_EQ(kind.occupantSlots, List<std::int32_t>(3));
    EXPECT_EQ(kind.freedCharacters.length(), 1);
    // Equality compares the records field by field, so the changed name and lists make them
    // differ.
    EXPECT_NE(cell, kind);
    // Assigning back restores every field, lists included.
    cell = kind;
    EXPECT_EQ(cell, kind);

    StageRecord stage;
    // Shortens slotFixed from 10 entries to 2.
    stage.slotFixed = {1, 1};
    StageRecord copy = stage;
    // Index 2 is the last valid entry of the two-entry list.
    copy.slotFixed[2] = 0;
    // locationDone keeps its blank length of 10 in the copy, so index 3 is valid.
    copy.locationDone[3] = 1;
    EXPECT_EQ(stage.slotFixed, (List<std::int32_t>{1, 1}));
    EXPECT_EQ(stage.locationDone[3], 0);

    TownRecord town;
    // Text lists copy their entries too, not just their length.
    town.hallNames[1] = "中级木系武场";
    TownRecord other = town;
    other.hallNames[1] = "高级木系武场";
    // A plain integer field, checked alongside the lists.
    other.saleWeaponStock = 5;
    EXPECT_EQ(town.hallNames[1], "中级木系武场");
    EXPECT_EQ(town.saleWeaponStock, 0);
}

// A brace assignment sets the length to the number of values given, shorter or longer than the
// blank length.
TEST(RecordValues, AssigningAListGivesItExactlyTheAssignedLength) {
    PlotNode node;
    node.altJoiners = {21, 22};
    EXPECT_EQ(node.altJoiners.length(), 2);
    node.enemyReinforcements = {61};
    EXPECT_EQ(node.enemyReinforcements.length(), 1);
    // Lists are independent: the X list keeps its 40 entries while the matching unit list has 1,
    // so lengths of parallel lists need not agree.
    EXPECT_EQ(node.enemyReinforcementX.length(), 40);
}

using RecordLists = GameTest;

// Runs under the GameTest fixture, where a fatal error surfaces as a FatalErrorThrown exception
// that the test can catch.
TEST_F(RecordLists, ReadingPastAListIsFatal) {
    const StageRecord stage;
    const MapCell cell;
    // triggerCellsX has one entry, so index 2 is past the end.
    EXPECT_THROW((void)stage.triggerCellsX[2], FatalErrorThrown);
    // Index 0 is below the first entry and is as fatal as reading past the end.
    EXPECT_THROW((void)stage.enemyCharacters[0], FatalErrorThrown);
    // occupantSlots has three entries, so 4 is one past.
    EXPECT_THROW((void)cell.occupantSlots[4], FatalErrorThrown);
}

// ---- map cells ----

TEST(MapCellRules, AnyOfTheFourGatesMarksTheCell) {
    // A blank cell has all four gate fields at 0 and carries no gate.
    EXPECT_FALSE(carriesGate(MapCell{}));
    MapCell wall;
    // Blocking movement alone does not count as a gate.
    wall.blocking = MapCellBlocking::cannotCross;
    EXPECT_FALSE(carriesGate(wall));
    // Pointers to members let each of the four gate fields be set alone on a fresh cell.
    for (auto gate : {&MapCell::gateLocation, &MapCell::passagePeriod, &MapCell::keyItem,
                      &MapCell::openAfterEvents}) {
        MapCell cell;
        // Only the chosen gate field is non-zero; the other three stay 0.
        cell.*gate = 1;
        EXPECT_TRUE(carriesGate(cell));
    }
}

// With period 3, rounds 1 to 10 open only where the round is a multiple of 3.
TEST(MapCellRules, APassageOpensOnlyInRoundsItsPeriodDivides) {
    MapCell bridge;
    bridge.passagePeriod = 3;
    std::vector<std::int32_t> open;
    for (std::int32_t round = 1; round <= 10; ++round)
        if (passageOpen(bridge, round)) open.push_back(round);
    EXPECT_EQ(open, (std::vector<std::int32_t>{3, 6, 9}));
    // A period of 0 sets no limit, so every round is open.
    EXPECT_TRUE(passageOpen(MapCell{}, 7)); // no period: always open
}

// The expectation is built from one occupant and the three slots of occupantSlots.
TEST(MapCellRules, OnlyAnOccupantThatIsNeitherWarriorNorAllyIsAnEnemy) {
    MapCell cell;
    // A blank cell has occupant 0 and all slots 0.
    EXPECT_FALSE(holdsEnemy(cell));
    cell.occupant = 101;
    // An occupant with a non-zero second slot counts as an enemy.
    cell.occupantSlots[2] = 3;
    EXPECT_TRUE(holdsEnemy(cell));
    // Replacing the slots so only the first is non-zero makes the occupant no enemy.
    cell.occupantSlots = {1, 0, 0};
    EXPECT_FALSE(holdsEnemy(cell));
    // A non-zero third slot alone also makes the occupant no enemy.
    cell.occupantSlots = {0, 0, 2};
    EXPECT_FALSE(holdsEnemy(cell));
}

// ---- stages ----

TEST(StageRules, AZoneBoundOfZeroDoesNotLimit) {
    // Each of the four goal-zone bounds limits only when it is non-zero.
    StageRecord stage;
    // All four bounds are 0 on a blank stage, so there is no goal zone.
    EXPECT_FALSE(hasGoalZone(stage));
    stage.goalZoneMaxY = 5;
    EXPECT_TRUE(hasGoalZone(stage));
    // With only maxY 5 set, any x is inside, even 30, as long as y is at most 5.
    EXPECT_TRUE(insideGoalZone(stage, 30, 1));
    EXPECT_TRUE(insideGoalZone(stage, 1, 5));
    // y 6 exceeds maxY 5.
    EXPECT_FALSE(insideGoalZone(stage, 1, 6));

    stage.goalZoneMaxY = 0;
    // Only minY 5 is now set: y must be at least 5, with no upper limit, so 33 is inside.
    stage.goalZoneMinY = 5;
    EXPECT_FALSE(insideGoalZone(stage, 1, 4));
    EXPECT_TRUE(insideGoalZone(stage, 1, 5));
    EXPECT_TRUE(insideGoalZone(stage, 1, 33));

    stage.goalZoneMinX = 2;
    // x is now bounded to 2..4 inclusive, while y keeps its minimum of 5.
    stage.goalZoneMaxX = 4;
    // x 1 is below minX 2, so y 6 does not help.
    EXPECT_FALSE(insideGoalZone(stage, 1, 6));
    EXPECT_TRUE(insideGoalZone(stage, 4, 6));
    // x 5 exceeds maxX 4.
    EXPECT_FALSE(insideGoalZone(stage, 5, 6));
}

TEST(StageRules, EventZonesFollowTheGoalZoneRulePerEvent) {
    StageRecord stage;
    // Each event list is cut to one entry, so event 1 is the only index that can be read.
    stage.eventPages = {7};
    stage.eventCharacters = {1};
    stage.eventMaxX = {4};
    stage.eventMaxY = {1};
    // Event 1 has maxX 4 and maxY 1 with both minimums 0, so it has a zone bounded only from
    // above.
    EXPECT_TRUE(hasEventZone(stage, 1));
    EXPECT_TRUE(insideEventZone(stage, 1, 4, 1));
    EXPECT_FALSE(insideEventZone(stage, 1, 5, 1));
    // y 2 is past maxY 1 even though x is within range.
    EXPECT_FALSE(insideEventZone(stage, 1, 1, 2));
    // A blank stage keeps 10 entries per event list, so event 10 can be read and has no zone.
    EXPECT_FALSE(hasEventZone(StageRecord{}, 10));
}

TEST(StageRules, LocationsAreReachedOnTheSpotOrFromANeighbour) {
    StageRecord stage;
    // Location 1 is at (8,5) and must be reached on the spot; location 2 is at (5,7) and is not.
    stage.locationX = {8, 5};
    stage.locationY = {5, 7};
    stage.locationOnSpot = {1, 0};
    struct Case {
        std::int32_t location, x, y;
        bool reachable;
    };
    // clang-format off
    const Case cases[] = {
        {1, 8, 5, true}, {1, 8, 4, false}, {1, 7, 5, false},
        {2, 5, 7, true}, {2, 5, 6, true},  {2, 4, 7, true}, {2, 6, 7, true},
        {2, 4, 6, false}, {2, 5, 5, false},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Tags failures with the location and the position tried.
        SCOPED_TRACE(testing::Message() << c.location << " from " << c.x << "," << c.y);
        EXPECT_EQ(locationReachable(stage, c.location, c.x, c.y), c.reachable);
    }
}

// ---- items, traps, deities ----

TEST(ItemRules, HalfLevelGivesHalfTheNeedWhateverTheBoxesSetting) {
    // Halves the experience with integer division: 1 gives 0.
    EXPECT_EQ(halfLevelExperience(250), 125);
    EXPECT_EQ(halfLevelExperience(1210), 605);
    EXPECT_EQ(halfLevelExperience(1), 0);
}

using TrapRules = GameTest;

// With a chance of 50, a roll makes one draw random(0, 50) and hits when it is above 25; the same
// seed drives both sequences.
TEST_F(TrapRules, AHitRollDrawsOnceAndHitsAboveTwentyFive) {
    TrapRecord trap;
    trap.chance = 50;
    // The first pass computes the expected outcomes from the raw generator.
    fixRandomSeed(7);
    std::vector<bool> expected;
    for (int i = 0; i < 200; ++i)
        expected.push_back(random(0, 50) > 25);
    // Reseeding makes trapRollSucceeds see the same draws as the first pass.
    fixRandomSeed(7);
    std::vector<bool> rolled;
    for (int i = 0; i < 200; ++i)
        rolled.push_back(trapRollSucceeds(trap));
    // Equal sequences mean each roll consumed exactly one draw with those bounds.
    EXPECT_EQ(rolled, expected);
    // Both outcomes appear in 200 rolls, so the comparison is not met by a constant result.
    EXPECT_NE(std::count(rolled.begin(), rolled.end(), true), 0);
    EXPECT_NE(std::count(rolled.begin(), rolled.end(), false), 0);
}

// A chance of 100 always hits and leaves the generator untouched; a blank trap with chance 0 never
// hits.
TEST_F(TrapRules, ChanceHundredAlwaysHitsWithoutADrawAndABlankTrapNever) {
    TrapRecord sure;
    sure.chance = 100;
    fixRandomSeed(11);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(trapRollSucceeds(sure));
    // The next draw after twenty sure hits is recorded, then compared with the first draw after
    // reseeding.
    const std::int32_t next = random(1, 1000000);
    fixRandomSeed(11);
    EXPECT_EQ(random(1, 1000000), next); // the sure hits drew nothing
    for (int i = 0; i < 20; ++i)
        EXPECT_FALSE(trapRollSucceeds(TrapRecord{}));
}

TEST_F(TrapRules, PullsReachTheTrapZoneItsReachOrAnyZoneAtHundred) {
    TrapRecord trap;
    // With reach 0 a trap pulls only its own zone: 2 reaches 2 but not 3.
    EXPECT_TRUE(trapReachesZone(trap, 2, 2));
    EXPECT_FALSE(trapReachesZone(trap, 2, 3));
    trap.zoneReach = 1;
    // Reach 1 lets zone 2 pull zone 3, but neither zone 1 nor zone 4.
    EXPECT_TRUE(trapReachesZone(trap, 2, 3));
    EXPECT_FALSE(trapReachesZone(trap, 2, 1));
    EXPECT_FALSE(trapReachesZone(trap, 2, 4));
    trap.zoneReach = 100;
    // Reach 100 reaches any zone, even a negative one or one far above.
    EXPECT_TRUE(trapReachesZone(trap, 2, -2));
    EXPECT_TRUE(trapReachesZone(trap, 0, 36));
}

TEST(DeityRules, ALessonIsOpenToTheElementsWhoseDigitItLists) {
    for (std::int32_t element = 1; element <= 5; ++element)
        EXPECT_EQ(lessonOpenToElement("35", element), element == 3 || element == 5) << element;
    // An empty text opens the lesson to no element.
    EXPECT_FALSE(lessonOpenToElement("", 1));
    EXPECT_TRUE(lessonOpenToElement("12345", 4));
}

} // namespace
