// The stage table: which rows are filled, each row's counts and sums, what the rows
// name in other tables, the invariants the battle code relies on, where the maps want
// the enemies, the per-game rows 48 and 81, and the closing pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/basics/random.h"
#include "core/state/game_state.h"
#include "data/campaign/campaign_tables.h"
#include "data/characters/character_table.h"
#include "data/data_tables.h"
#include "support/game_fixture.h"
#include "support/scripted_platform.h"

namespace {

using Cell = std::pair<std::int32_t, std::int32_t>;

// Story rows 1 to 49, three practice tiers of five and finals 81 and 82: 66 rows, the same number
// of entries as kRowFingerprints.
bool filledRow(std::int32_t n) {
    return (n >= 1 && n <= 49) || (n >= 51 && n <= 55) || (n >= 61 && n <= 65) ||
           (n >= 71 && n <= 75) || n == 81 || n == 82;
}

// The 66 filled row numbers in ascending order, walked by most tests below.
std::vector<std::int32_t> filledRows() {
    std::vector<std::int32_t> rows;
    for (std::int32_t n = 1; n <= 100; ++n)
        if (filledRow(n)) rows.push_back(n);
    return rows;
}

// Counts entries of 1 or more, so zeros, and an untouched list of zeros, give 0.
std::int32_t countAtLeastOne(const List<std::int32_t>& list) {
    std::int32_t n = 0;
    for (std::int32_t v : list)
        n += v >= 1 ? 1 : 0;
    return n;
}

// Sums in 64 bits, matching the int64 sum fields of RowFingerprint.
std::int64_t sumOf(const List<std::int32_t>& list) {
    std::int64_t sum = 0;
    for (std::int32_t v : list)
        sum += v;
    return sum;
}

bool allZero(const List<std::int32_t>& list) {
    for (std::int32_t v : list)
        if (v != 0) return false;
    return true;
}

// A list the row did not write keeps its allocated length, all zeros.
bool untouched(const List<std::int32_t>& list, int allocated) {
    return list.length() == allocated && allZero(list);
}

// Bounds are inclusive and ordered min x, max x, min y, max y, so {1, 1, 7, 14} is column 1 from
// row 7 to row 14.
struct Rect {
    std::int32_t minX, maxX, minY, maxY;
};

// Entries below 1 are skipped; the break counts an enemy once even when it lies in two overlapping
// rectangles of the area.
std::int32_t enemiesIn(const StageRecord& s, const std::vector<Rect>& area) {
    std::int32_t n = 0;
    for (int i = 1; i <= s.enemyCharacters.length(); ++i) {
        if (s.enemyCharacters[i] < 1) continue;
        for (const Rect& r : area) {
            if (s.enemyX[i] >= r.minX && s.enemyX[i] <= r.maxX && s.enemyY[i] >= r.minY &&
                s.enemyY[i] <= r.maxY) {
                ++n;
                break;
            }
        }
    }
    return n;
}

// The catalogue row of the enemy standing on (x, y), 0 when none does.
std::int32_t enemyOn(const StageRecord& s, std::int32_t x, std::int32_t y) {
    // Returns the first matching entry; the test that no two units share a cell keeps this
    // unambiguous.
    for (int i = 1; i <= s.enemyCharacters.length(); ++i)
        if (s.enemyCharacters[i] >= 1 && s.enemyX[i] == x && s.enemyY[i] == y)
            return s.enemyCharacters[i];
    return 0;
}

class StageTableTest : public GameTest {
  protected:
    // The variants are written before buildStageTable because rows 48 and 81 are built from them;
    // tests that build twice call allocateGameState first so nothing carries over.
    void build(std::int32_t variant1 = 1, std::int32_t variant3 = 1) {
        game.gameVariants[1] = variant1;
        game.gameVariants[3] = variant3;
        buildStageTable();
    }
    static const StageRecord& stage(std::int32_t n) { return game.stages[n]; }
};

TEST_F(StageTableTest, FillsTheStoryFinalAndPracticeRowsAndLeavesTheOthersBlank) {
    build();
    for (std::int32_t n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        if (filledRow(n)) {
            EXPECT_FALSE(stage(n).title.empty());
            EXPECT_FALSE(stage(n).place.empty());
            EXPECT_FALSE(stage(n).victoryText.empty());
            EXPECT_FALSE(stage(n).music.empty());
            EXPECT_GE(stage(n).mapWidth, 7);
            EXPECT_LE(stage(n).mapWidth, 35);
            EXPECT_GE(stage(n).mapHeight, 6);
            EXPECT_LE(stage(n).mapHeight, 33);
        } else {
            // The closing pass numbers every row and sets its practice flag, so a blank row equals
            // a default record only with those two fields filled in.
            StageRecord blank;
            blank.number = n;
            blank.practice = n > 50 && n <= 80 ? 1 : 0;
            EXPECT_EQ(stage(n), blank);
        }
    }
}

TEST_F(StageTableTest, ClosingPassNumbersEveryRowAndMarksTheMartialHallRange) {
    build();
    for (std::int32_t n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(stage(n).number, n);
        // The practice range runs 51 to 80 inclusive, so blank rows 56 to 60 and 66 to 80 are
        // marked too, while finals 81 and 82 are not.
        EXPECT_EQ(stage(n).practice, n >= 51 && n <= 80 ? 1 : 0);
    }
}

// Per row: deployment places, enemies with the sum of their catalogue rows, allies
// with theirs, operable locations and events.
struct RowFingerprint {
    // slots is the length of slotX; enemies is both the length of the enemy list and its count of
    // entries of 1 or more, so the list holds no zero entries.
    std::int32_t stage, slots, enemies;
    std::int64_t enemySum;
    std::int32_t allies;
    std::int64_t allySum;
    std::int32_t locations, events;
};

// clang-format off
const RowFingerprint kRowFingerprints[] = {
    { 1,  1,  3,   156, 0,    0,  0, 1}, { 2,  2,  6,   342, 0,    0,  1, 0},
    { 3,  2,  1,     5, 0,    0,  1, 0}, { 4,  4,  9,   600, 0,    0,  1, 3},
    { 5,  3,  5,   419, 0,    0,  2, 0}, { 6,  4,  9,   844, 0,    0,  1, 0},
    { 7,  5, 12,   843, 0,    0,  2, 0}, { 8,  5, 13,   903, 0,    0,  4, 0},
    { 9,  5, 14,   894, 0,    0,  2, 1}, {10,  6, 17,  1172, 0,    0,  4, 0},
    {11,  6, 20,  1319, 0,    0,  5, 0}, {12,  7, 22,  2631, 0,    0,  5, 1},
    {13,  7, 26,  1602, 0,    0,  5, 1}, {14,  7, 27,  2928, 0,    0,  5, 0},
    {15,  7, 32,  2457, 1,   38,  8, 0}, {16,  7, 33,  2123, 3,   89,  8, 0},
    {17,  7, 34,  2658, 0,    0,  7, 1}, {18,  7, 35,  2226, 1,   16,  8, 0},
    {19,  8, 31,  1898, 0,    0,  6, 0}, {20,  8, 36,  2549, 0,    0,  6, 1},
    {21,  9, 36,  3204, 0,    0,  6, 1}, {22,  9, 35,  2561, 1,   41,  7, 0},
    {23,  9, 37,  2817, 0,    0,  6, 0}, {24,  9, 37,  2657, 0,    0,  7, 1},
    {25,  9, 37,  2756, 3,  129,  6, 0}, {26,  9, 38,  2978, 0,    0,  4, 1},
    {27,  9, 32,  2247, 0,    0,  4, 1}, {28,  9, 37,  5271, 0,    0,  6, 1},
    {29, 10, 40,  3522, 0,    0,  8, 0}, {30, 10, 40,  3625, 0,    0,  5, 0},
    {31, 10, 40,  3181, 0,    0,  7, 0}, {32, 10, 40,  3469, 1,   48,  6, 0},
    {33, 10, 40,  3560, 0,    0,  8, 0}, {34, 10, 40,  5905, 0,    0,  9, 1},
    {35, 10, 40,  7295, 0,    0, 10, 0}, {36, 10, 39,  7132, 0,    0,  5, 1},
    {37, 10, 40,  3822, 0,    0,  4, 0}, {38, 10, 39,  3540, 6, 1461,  5, 0},
    {39, 10, 38,  3705, 4,  800,  7, 1}, {40, 10, 40,  4194, 0,    0, 10, 0},
    {41, 10, 39,  4346, 0,    0, 10, 1}, {42, 10, 38,  3841, 0,    0,  5, 0},
    {43, 10, 40,  5046, 0,    0, 10, 0}, {44, 10, 40,  3504, 6,  625,  6, 0},
    {45, 10, 40,  3940, 0,    0,  5, 0}, {46, 10, 40,  5996, 6, 1251,  9, 0},
    {47, 10, 40,  4024, 0,    0, 10, 0}, {48, 10, 40,  5604, 0,    0,  6, 1},
    {49, 10, 40,  7780, 0,    0,  9, 0}, {81, 10,  3,   677, 0,    0,  0, 0},
    {82, 10,  1,   236, 0,    0,  0, 0},
    // The practice fields: rows 70, 66, 67 on the first tier's wood field, and so on.
    {51,  1,  3,   203, 0,    0,  0, 0}, {52,  1,  3,   205, 0,    0,  0, 0},
    {53,  1,  3,   207, 0,    0,  0, 0}, {54,  1,  3,   201, 0,    0,  0, 0},
    {55,  1,  3,   204, 0,    0,  0, 0}, {61,  1,  3,   233, 0,    0,  0, 0},
    {62,  1,  3,   235, 0,    0,  0, 0}, {63,  1,  3,   237, 0,    0,  0, 0},
    {64,  1,  3,   231, 0,    0,  0, 0}, {65,  1,  3,   234, 0,    0,  0, 0},
    {71,  1,  3,   263, 0,    0,  0, 0}, {72,  1,  3,   265, 0,    0,  0, 0},
    {73,  1,  3,   267, 0,    0,  0, 0}, {74,  1,  3,   261, 0,    0,  0, 0},
    {75,  1,  3,   264, 0,    0,  0, 0},
};
// clang-format on

TEST_F(StageTableTest, EachRowHasItsCountsAndSums) {
    build();
    std::set<std::int32_t> seen;
    for (const RowFingerprint& f : kRowFingerprints) {
        SCOPED_TRACE(f.stage);
        seen.insert(f.stage);
        const StageRecord& s = stage(f.stage);
        EXPECT_EQ(s.slotX.length(), f.slots);
        EXPECT_EQ(s.enemyCharacters.length(), f.enemies);
        EXPECT_EQ(countAtLeastOne(s.enemyCharacters), f.enemies);
        EXPECT_EQ(sumOf(s.enemyCharacters), f.enemySum);
        EXPECT_EQ(countAtLeastOne(s.allyCharacters), f.allies);
        EXPECT_EQ(sumOf(s.allyCharacters), f.allySum);
        EXPECT_EQ(countAtLeastOne(s.locationX), f.locations);
        EXPECT_EQ(countAtLeastOne(s.eventPages), f.events);
    }
    // Catches a filled row with no fingerprint, since the set would be smaller than the 66 filled
    // rows.
    EXPECT_EQ(seen.size(), filledRows().size());
}

TEST_F(StageTableTest, TableWideSumsOfRewardsPagesAndLimits) {
    build();
    std::int64_t silver = 0, experience = 0, potential = 0, pages = 0, targets = 0, limits = 0;
    std::int32_t targetRows = 0, limitRows = 0, locationRows = 0;
    for (std::int32_t n : filledRows()) {
        const StageRecord& s = stage(n);
        silver += s.rewardSilver;
        experience += s.rewardExperience;
        potential += s.rewardPotential;
        pages += s.victoryPage;
        targets += s.targetCount;
        limits += s.roundLimit;
        targetRows += s.targetCount >= 1 ? 1 : 0;
        limitRows += s.roundLimit >= 1 ? 1 : 0;
        // A row counts as having locations when its first location is set; the expected 48 are
        // rows 2 to 49.
        locationRows += s.locationX[1] >= 1 ? 1 : 0;
        // No filled row writes its reward items, so each keeps its ten allocated zeros.
        EXPECT_TRUE(untouched(s.rewardItems, 10)) << n;
    }
    EXPECT_EQ(silver, 289800);
    EXPECT_EQ(experience, 62550);
    EXPECT_EQ(potential, 39400);
    EXPECT_EQ(pages, 7371);
    EXPECT_EQ(targets, 55);
    EXPECT_EQ(limits, 855);
    EXPECT_EQ(targetRows, 36);
    EXPECT_EQ(limitRows, 20);
    EXPECT_EQ(locationRows, 48); // rows 2 to 49
}

TEST_F(StageTableTest, UnitsNameRowsOfTheCatalogueLayout) {
    build();
    // The catalogue fills rows 1-196, 201-237 and 241-259 of its 400.
    auto catalogueRow = [](std::int32_t r) {
        // Enemy entries are checked without skipping 0, so an enemy list with a zero row fails
        // here, while allies and protected units may hold 0.
        return (r >= 1 && r <= 196) || (r >= 201 && r <= 237) || (r >= 241 && r <= 259);
    };
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        for (std::int32_t r : stage(n).enemyCharacters)
            EXPECT_TRUE(catalogueRow(r)) << r;
        for (std::int32_t r : stage(n).allyCharacters)
            if (r != 0) {
                EXPECT_TRUE(catalogueRow(r)) << r;
            }
        for (std::int32_t r : stage(n).protectedCharacters)
            if (r != 0) {
                EXPECT_TRUE(catalogueRow(r)) << r;
            }
        for (std::int32_t r : stage(n).slotCharacters)
            EXPECT_TRUE(r >= 0 && r <= 33) << r;
    }
}

TEST_F(StageTableTest, UnitsAreCatalogueCharactersAndTheTargetsAreOnTheField) {
    // The catalogue must be built before the stage rows are checked against it, since names and
    // targetStages are read from it.
    buildRuleTables();
    buildCharacterTable();
    build();
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        const StageRecord& s = stage(n);
        std::int32_t targets = 0;
        for (std::int32_t r : s.enemyCharacters) {
            EXPECT_FALSE(game.catalogue[r].name.empty()) << r;
            // Counts the enemies whose catalogue row lists this stage among its target stages, one
            // per entry, so a character fielded twice counts twice.
            targets += game.catalogue[r].targetStages.contains(n) ? 1 : 0;
        }
        for (std::int32_t r : s.allyCharacters) {
            if (r >= 1) {
                EXPECT_FALSE(game.catalogue[r].name.empty()) << r;
            }
        }
        // A target count the enemies on the field can meet; the events bring no targets.
        EXPECT_GE(targets, s.targetCount);
    }
}

TEST_F(StageTableTest, PagesNamedByStagesArePlotPages) {
    build();
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        const StageRecord& s = stage(n);
        // Practice rows 51 to 75 name no victory page; story rows and finals name one from 1 to
        // 500.
        if (n >= 51 && n <= 75) {
            EXPECT_EQ(s.victoryPage, 0);
        } else {
            EXPECT_GE(s.victoryPage, 1);
            EXPECT_LE(s.victoryPage, 500);
        }
        // Event pages are checked only when the first is set, and a trigger-cell page must be one
        // of them, as 277 is for row 48.
        if (s.eventPages[1] >= 1) {
            for (std::int32_t page : s.eventPages)
                EXPECT_TRUE(page >= 1 && page <= 500);
        }
        if (s.triggerCellPage >= 1) {
            EXPECT_TRUE(s.eventPages.contains(s.triggerCellPage));
        }
    }
}

TEST_F(StageTableTest, EveryCellLiesInsideItsMap) {
    // Each gameVariants[1] value from 1 to 4 moves cells of row 48, so every one is built and
    // checked afresh.
    for (std::int32_t variant : {1, 2, 3, 4}) {
        allocateGameState();
        build(variant, 1);
        for (std::int32_t n : filledRows()) {
            SCOPED_TRACE(n);
            const StageRecord& s = stage(n);
            auto inside = [&](std::int32_t x, std::int32_t y) {
                return x >= 1 && x <= s.mapWidth && y >= 1 && y <= s.mapHeight;
            };
            for (int i = 1; i <= s.slotX.length(); ++i)
                EXPECT_TRUE(inside(s.slotX[i], s.slotY[i]));
            for (int i = 1; i <= s.enemyCharacters.length(); ++i)
                EXPECT_TRUE(inside(s.enemyX[i], s.enemyY[i])) << "enemy " << i;
            for (int i = 1; i <= s.allyCharacters.length(); ++i)
                if (s.allyCharacters[i] >= 1) {
                    EXPECT_TRUE(inside(s.allyX[i], s.allyY[i]));
                }
            for (int i = 1; i <= s.locationX.length(); ++i)
                if (s.locationX[i] >= 1) {
                    EXPECT_TRUE(inside(s.locationX[i], s.locationY[i]));
                }
            // A goal at (0, 0) means the stage has none; any other goal must be on the map.
            if (s.goalX != 0 || s.goalY != 0) {
                EXPECT_TRUE(inside(s.goalX, s.goalY));
            }
            if (s.triggerCellPage >= 1) {
                for (int i = 1; i <= s.triggerCellsX.length(); ++i)
                    EXPECT_TRUE(inside(s.triggerCellsX[i], s.triggerCellsY[i]));
            }
        }
    }
}

TEST_F(StageTableTest, NoTwoUnitsOrDeploymentPlacesShareACell) {
    build();
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        const StageRecord& s = stage(n);
        std::set<Cell> taken;
        // One set holds deployment places, enemies and allies together, so an enemy on a
        // deployment place fails as two enemies on one cell do.
        auto take = [&](std::int32_t x, std::int32_t y, const char* what) {
            EXPECT_TRUE(taken.insert({x, y}).second) << what << " (" << x << "," << y << ")";
        };
        for (int i = 1; i <= s.slotX.length(); ++i)
            take(s.slotX[i], s.slotY[i], "slot");
        for (int i = 1; i <= s.enemyCharacters.length(); ++i)
            take(s.enemyX[i], s.enemyY[i], "enemy");
        for (int i = 1; i <= s.allyCharacters.length(); ++i)
            if (s.allyCharacters[i] >= 1) take(s.allyX[i], s.allyY[i], "ally");
    }
}

TEST_F(StageTableTest, ListsReadTogetherKeepEqualLengths) {
    build();
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        const StageRecord& s = stage(n);
        EXPECT_EQ(s.enemyX.length(), s.enemyCharacters.length());
        EXPECT_EQ(s.enemyY.length(), s.enemyCharacters.length());
        EXPECT_EQ(s.allyX.length(), s.allyCharacters.length());
        EXPECT_EQ(s.allyY.length(), s.allyCharacters.length());
        EXPECT_EQ(s.slotY.length(), s.slotX.length());
        EXPECT_LE(s.slotX.length(), 10);
        EXPECT_LE(s.slotCharacters.length(), s.slotX.length());
        // slotFixed, locationOdds and the event lists are compared only when the row wrote them;
        // untouched ones keep length 10 whatever their partners' lengths.
        if (!untouched(s.slotFixed, 10)) {
            EXPECT_EQ(s.slotFixed.length(), s.slotCharacters.length());
        }
        EXPECT_LE(s.locationX.length(), 10);
        EXPECT_EQ(s.locationY.length(), s.locationX.length());
        EXPECT_EQ(s.locationOnSpot.length(), s.locationX.length());
        EXPECT_TRUE(untouched(s.locationDone, 10));
        if (!untouched(s.locationOdds, 10)) {
            EXPECT_EQ(s.locationOdds.length(), s.locationX.length());
        }
        EXPECT_EQ(s.questItemCounts.length(), s.questItems.length());
        EXPECT_EQ(s.triggerCellsY.length(), s.triggerCellsX.length());
        if (s.eventPages[1] >= 1) {
            for (const List<std::int32_t>* list :
                 {&s.eventCharacters, &s.eventX, &s.eventY, &s.eventMaxX, &s.eventMinX,
                  &s.eventMaxY, &s.eventMinY, &s.eventRounds})
                if (!untouched(*list, 10)) {
                    EXPECT_EQ(list->length(), s.eventPages.length());
                }
            // Rounds may repeat but not fall, for the events are read in list order.
            for (int i = 2; i <= s.eventRounds.length(); ++i)
                EXPECT_LE(s.eventRounds[i - 1], s.eventRounds[i]) << "events fire in order";
        } else {
            // A row with no first event page must have written no event pages at all.
            EXPECT_TRUE(untouched(s.eventPages, 10));
        }
    }
}

TEST_F(StageTableTest, ListsARowWritesHaveTheRowsOwnLength) {
    build();
    EXPECT_EQ(stage(81).slotFixed.length(), 10);
    // Practice row 51 writes one deployment place with character 0.
    EXPECT_EQ(stage(51).slotCharacters, List<std::int32_t>({0}));
    EXPECT_EQ(stage(51).slotX, List<std::int32_t>({1}));
    EXPECT_EQ(stage(1).eventPages, List<std::int32_t>({7}));
    EXPECT_EQ(stage(1).eventCharacters, List<std::int32_t>({1}));
    EXPECT_EQ(stage(1).eventMaxX, List<std::int32_t>({4}));
    EXPECT_EQ(stage(1).eventMaxY, List<std::int32_t>({1}));
    EXPECT_EQ(stage(1).eventRounds, List<std::int32_t>({0}));
    EXPECT_TRUE(untouched(stage(1).eventX, 10));
    EXPECT_TRUE(untouched(stage(1).slotFixed, 10));
    EXPECT_TRUE(untouched(stage(48).eventRounds, 10)) << "the trigger-cell event has no round";
    // Blank row 50 keeps its 40 allocated enemy entries, all zero.
    EXPECT_TRUE(untouched(stage(50).enemyCharacters, 40));
    EXPECT_TRUE(untouched(stage(2).allyCharacters, 10));
}

TEST_F(StageTableTest, DeploymentRowsForceAndFixTheirMembers) {
    build();
    // Exactly these rows write slotFixed; every other filled row leaves it untouched.
    const std::set<std::int32_t> fixedRows = {7,  8,  11, 12, 14, 18, 23, 24, 25,
                                              26, 29, 32, 33, 34, 38, 81, 82};
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        const StageRecord& s = stage(n);
        EXPECT_EQ(!untouched(s.slotFixed, 10), fixedRows.contains(n));
        // Practice rows are exempt from the member rules below.
        if (n >= 51 && n <= 75) continue;
        // The monk takes part in every story battle and final.
        EXPECT_TRUE(s.slotCharacters.contains(1));
        std::set<std::int32_t> forced;
        for (std::int32_t c : s.slotCharacters)
            if (c != 0) {
                EXPECT_TRUE(forced.insert(c).second) << "member forced twice: " << c;
            }
        // slotFixed and slotCharacters are indexed together, so a fixed place j must name a member
        // in slotCharacters[j].
        for (int j = 1; j <= s.slotFixed.length(); ++j)
            if (s.slotFixed[j] == 1) {
                EXPECT_GE(s.slotCharacters[j], 1);
            }
    }
}

TEST_F(StageTableTest, RoundLimitsAreTheRoundsTheVictoryTextsName) {
    build();
    const std::string within = "回合内";
    for (std::int32_t n : filledRows()) {
        SCOPED_TRACE(n);
        const std::string& text = stage(n).victoryText;
        const auto at = text.find(within);
        if (at == std::string::npos) {
            EXPECT_EQ(stage(n).roundLimit, 0);
            continue;
        }
        std::size_t start = at;
        // Walks back over ASCII digits only, so "15" before the marker gives start two bytes
        // earlier and stoi reads 15; with no digits there the empty substring makes stoi throw.
        while (start > 0 && text[start - 1] >= '0' && text[start - 1] <= '9')
            --start;
        EXPECT_EQ(stage(n).roundLimit, std::stoi(text.substr(start, at - start)));
    }
}

TEST_F(StageTableTest, GoalsDefeatsAndBansBelongToTheirStages) {
    build();
    const std::set<std::int32_t> goalRows = {1, 6, 17, 18, 21, 24, 35, 36, 42, 48};
    const std::set<std::int32_t> disciplesGoal = {18, 21, 35};
    const std::set<std::int32_t> protectedRows = {32, 35, 38, 39, 44};
    // All 100 rows are scanned, so blank rows must carry none of these goals, defeat texts or
    // bans.
    for (std::int32_t n = 1; n <= 100; ++n) {
        SCOPED_TRACE(n);
        const StageRecord& s = stage(n);
        EXPECT_EQ(s.goalX >= 1 && s.goalY >= 1, goalRows.contains(n));
        // Goal kind 2 for rows 18, 21 and 35, 1 for the other goal rows and 0 elsewhere.
        EXPECT_EQ(s.goalKind, goalRows.contains(n) ? (disciplesGoal.contains(n) ? 2 : 1) : 0);
        EXPECT_FALSE(hasGoalZone(s));
        EXPECT_EQ(!s.defeatText.empty(), protectedRows.contains(n));
        EXPECT_EQ(s.protectedCharacters[1] >= 1, protectedRows.contains(n));
        EXPECT_EQ(s.surviveRounds, n == 26 ? 40 : 0);
        EXPECT_EQ(s.altEnemyVoices, n == 17 || n == 44 ? 1 : 0);
        EXPECT_EQ(!untouched(s.locationOdds, 10), n == 43);
        EXPECT_EQ(s.triggerCellPage, n == 48 ? 277 : 0);
    }
    EXPECT_EQ(stage(47).bannedDeities, List<std::int32_t>({1}));
    EXPECT_EQ(stage(48).bannedDeities, List<std::int32_t>({1}));
    EXPECT_EQ(stage(49).bannedDeities, List<std::int32_t>({1, 2, 5}));
    EXPECT_EQ(stage(82).bannedDeities, List<std::int32_t>({1, 2, 5}));
    EXPECT_EQ(stage(39).questItems, List<std::int32_t>({81}));
    EXPECT_EQ(stage(40).questItems, List<std::int32_t>({82}));
    EXPECT_EQ(stage(40).questItemCounts, List<std::int32_t>({3}));
    // 孙悟空 is both the goal walker and the protected one in stage 35.
    EXPECT_TRUE(stage(35).protectedCharacters.contains(stage(35).goalKind));
    // Stage 38's protected gods are exactly its allies.
    EXPECT_EQ(stage(38).protectedCharacters, stage(38).allyCharacters);
}

// A unit the map of its stage puts on a particular cell (row 0: any enemy).
struct Placement {
    // Row 0 accepts any enemy on the cell; another row must be the exact catalogue row there.
    std::int32_t stage, row, x, y;
};

// clang-format off
const Placement kMapPlacements[] = {
    { 8, 109, 15,  5},                                   // on the on-spot mechanism
    {10, 114,  6, 13},                                   // beside the door mechanism
    {19,  12,  4, 11},                                   // beside the silver box
    {20,  13,  4,  6}, {20, 129,  4,  7}, {20, 128,  6,  6}, {20, 12, 10, 22},
    {21, 134, 13, 26}, {21, 135, 14, 26}, {21, 136, 15, 26},
    {25,  32,  7,  4}, {25, 139, 21, 23}, {25, 0, 5, 12}, {25, 0, 8, 21}, {25, 0, 7, 20},
    {29, 148,  8,  8}, {29, 150, 14,  8}, {29, 149, 20,  8}, {29, 196, 14,  1},
    {30, 151,  7, 19}, {30, 152, 23, 19}, {30, 153,  8, 10}, {30, 154, 22, 10}, {30, 155, 15, 3},
    {31, 156,  1, 13},
    {33, 159, 22, 22}, {33, 160,  6, 22}, {33, 161, 22, 13}, {33, 162, 15, 23}, {33, 163, 20, 5},
    {36, 194,  5,  4},
    {37,   0,  1, 24}, {37, 0, 2, 1}, {37, 0, 24, 25}, {37, 0, 24, 1},
    {40,   0,  3, 28}, {40, 0, 16, 28}, {40, 0, 29, 5}, {40, 0, 28, 8}, {40, 0, 30, 8},
    {40,   0, 28, 14}, {40, 0, 30, 14}, {40, 0, 28, 19}, {40, 0, 30, 19}, {40, 0, 28, 24},
    {40,   0, 30, 24},
    {41, 218, 16, 15}, {42, 219, 27, 27}, {43, 220, 17, 26}, {47, 229, 15, 11},
    {49, 235, 15, 21}, {49, 233, 11, 30}, {49, 234, 15, 30}, {49, 232, 19, 30},
    {49,   0,  1, 26}, {49, 0, 29, 26}, {49, 0, 3, 24}, {49, 0, 5, 24}, {49, 0, 7, 24},
    {49,   0, 23, 24}, {49, 0, 25, 24}, {49, 0, 27, 24},
    {82, 236,  8,  8},
};

// How many enemies the map of a stage wants inside an area.
struct AreaCount {
    std::int32_t stage;
    std::vector<Rect> area;
    std::int32_t enemies;
    const char* what;
};

// Rectangles use the Rect order, so {2, 4, 14, 14} is columns 2 to 4 on row 14; a count of 0
// requires the area to hold no enemy.
const AreaCount kMapAreas[] = {
    {10, {{1, 1, 7, 14}, {2, 2, 7, 7}, {2, 4, 14, 14}},   4, "west side passage"},
    {10, {{11, 11, 7, 14}, {10, 10, 7, 7}, {8, 10, 14, 14}}, 4, "east side passage"},
    {19, {{1, 5, 1, 20}},                                17, "the cave"},
    {19, {{7, 17, 4, 14}},                               14, "the plain before it"},
    {20, {{5, 13, 19, 24}},                               8, "the side cave"},
    {20, {{1, 13, 1, 13}, {1, 1, 14, 24}},               28, "main cave and west corridor"},
    {20, {{8, 13, 1, 2}, {8, 13, 11, 12}},                0, "the cave-wall rows"},
    {21, {{7, 12, 11, 15}, {16, 21, 11, 15}},             8, "the two pens"},
    {21, {{1, 3, 13, 13}},                                2, "the pagoda's top storey"},
    {22, {{2, 12, 6, 14}},                                5, "west hall"},
    {22, {{14, 24, 6, 14}},                               5, "east hall"},
    {22, {{2, 24, 16, 25}},                              25, "upper hall"},
    {23, {{1, 17, 20, 24}},                               9, "garden"},
    {23, {{1, 17, 15, 18}},                               8, "river courtyard"},
    {23, {{5, 13, 10, 13}},                               5, "fire ground"},
    {23, {{1, 17, 1, 5}},                                 3, "forest pockets"},
    {23, {{18, 20, 1, 5}},                                2, "east of the forest"},
    {23, {{21, 27, 14, 24}},                             10, "palace"},
    {25, {{16, 26, 14, 25}},                             13, "north-east hollow"},
    {25, {{1, 14, 12, 25}},                              10, "the cave"},
    {25, {{16, 26, 1, 12}},                               3, "south-east"},
    {26, {{10, 16, 8, 14}},                               5, "the cave with the monk"},
    {30, {{3, 9, 16, 22}},                                8, "north-west grove"},
    {30, {{21, 27, 16, 22}},                              8, "north-east grove"},
    {30, {{3, 11, 7, 12}},                                8, "south-west grove"},
    {30, {{19, 27, 7, 12}},                               8, "south-east grove"},
    {30, {{12, 18, 3, 6}},                                8, "south grove"},
    {31, {{1, 4, 6, 20}},                                 6, "inner cave"},
    {31, {{1, 2, 1, 5}},                                  2, "south cave"},
    {31, {{1, 2, 21, 25}},                                2, "north cave"},
    {32, {{3, 9, 23, 24}, {15, 21, 23, 24}},              6, "sealed galleries"},
    {33, {{1, 18, 1, 18}},                               25, "the cave"},
    {34, {{25, 32, 15, 24}},                             12, "the house"},
    {34, {{2, 24, 1, 24}},                               28, "the spider cave"},
    {35, {{7, 9, 1, 4}},                                  0, "the entrance court"},
    {40, {{24, 32, 1, 27}},                               9, "the compound"},
    {47, {{10, 20, 25, 33}},                              3, "the lotus pond"},
    {47, {{13, 17, 8, 13}},                               3, "the inner chamber"},
    {49, {{4, 26, 30, 30}},                               5, "the front hall"},
};
// clang-format on

TEST_F(StageTableTest, EnemiesStandWhereTheMapsWantThem) {
    build();
    for (const Placement& p : kMapPlacements) {
        SCOPED_TRACE(testing::Message() << "stage " << p.stage << " (" << p.x << "," << p.y << ")");
        const std::int32_t row = enemyOn(stage(p.stage), p.x, p.y);
        // A row of 0 only asks that some enemy stands on the cell.
        if (p.row == 0) {
            EXPECT_GE(row, 1);
        } else
            EXPECT_EQ(row, p.row);
    }
    for (const AreaCount& a : kMapAreas) {
        SCOPED_TRACE(testing::Message() << "stage " << a.stage << ": " << a.what);
        EXPECT_EQ(enemiesIn(stage(a.stage), a.area), a.enemies);
    }
}

TEST_F(StageTableTest, ListOrderKeepsTheEntriesTheMapsCount) {
    build();
    // The cave group of stage 19 is entries 2 to 17, the plain group 18 to 31.
    const StageRecord& s19 = stage(19);
    // Entry order matters: for entries 2 to 31, x of 5 or less must coincide with the entry being
    // 17 or less.
    for (int i = 2; i <= 31; ++i)
        EXPECT_EQ(s19.enemyX[i] <= 5, i <= 17) << i;
    // Stages 41, 42 and 49 start with their bosses; 29 ends with the king; 49 ends with
    // the two enemies on the mechanisms.
    EXPECT_EQ(stage(41).enemyCharacters[1], 218);
    EXPECT_EQ(stage(42).enemyCharacters[1], 219);
    EXPECT_EQ(stage(49).enemyCharacters[1], 235);
    EXPECT_EQ(stage(29).enemyCharacters[40], 196);
    EXPECT_EQ(stage(49).enemyX[39], 1);
    EXPECT_EQ(stage(49).enemyX[40], 29);
    // Stage 34: each of the seven spider women and their bugs on a web centre's side.
    const std::set<Cell> webs = {{9, 21}, {17, 21}, {6, 12}, {13, 12}, {20, 12}, {9, 4}, {17, 4}};
    const StageRecord& s34 = stage(34);
    for (int i = 1; i <= s34.enemyCharacters.length(); ++i) {
        const std::int32_t r = s34.enemyCharacters[i];
        // Row 171 falls outside both ranges and is not checked.
        if (!((r >= 164 && r <= 170) || (r >= 172 && r <= 175))) continue;
        int besideWeb = 0;
        for (const Cell& w : webs)
            besideWeb +=
                std::abs(s34.enemyX[i] - w.first) + std::abs(s34.enemyY[i] - w.second) == 1;
        EXPECT_EQ(besideWeb, 1) << "entry " << i;
    }
}

// The stone of stage 48 for each value of gameVariants[1].
struct StoneCase {
    std::int32_t variant;
    Cell stone;
};

// Variant 1's stone (13, 7) gives x {12, 13, 13, 14} and y {7, 6, 8, 7}: the four orthogonal
// neighbours.
TEST_F(StageTableTest, Stage48SurroundsTheStoneTheFirstVariantPicks) {
    const StoneCase cases[] = {{1, {13, 7}}, {2, {12, 12}}, {3, {16, 11}}, {4, {21, 11}}};
    for (const StoneCase& c : cases) {
        SCOPED_TRACE(c.variant);
        allocateGameState();
        build(c.variant, 2);
        const StageRecord& s = stage(48);
        const auto [x, y] = c.stone;
        EXPECT_EQ(s.triggerCellsX, List<std::int32_t>({x - 1, x, x, x + 1}));
        EXPECT_EQ(s.triggerCellsY, List<std::int32_t>({y, y - 1, y + 1, y}));
        EXPECT_EQ(s.eventPages, List<std::int32_t>({277}));
    }
}

TEST_F(StageTableTest, Stage81TrueBossStandsWhereTheThirdVariantSays) {
    for (std::int32_t variant : {1, 2, 3}) {
        SCOPED_TRACE(variant);
        allocateGameState();
        build(4, variant);
        const StageRecord& s = stage(81);
        ASSERT_EQ(s.enemyCharacters.length(), 3);
        for (int i = 1; i <= 3; ++i) {
            // For variant 2 the list is {220, 237, 220}, standing at (7, 15), (8, 15) and (9, 15).
            EXPECT_EQ(s.enemyCharacters[i], i == variant ? 237 : 220);
            EXPECT_EQ(s.enemyX[i], 6 + i);
            EXPECT_EQ(s.enemyY[i], 15);
        }
    }
}

TEST_F(StageTableTest, TheVariantsDoNotReachOtherRows) {
    build(1, 1);
    // A full copy of the table from variants (1, 1), compared after rebuilding with (4, 3), the
    // far end of both ranges.
    const Table<StageRecord, 100> first = game.stages;
    allocateGameState();
    build(4, 3);
    for (std::int32_t n = 1; n <= 100; ++n)
        if (n != 48 && n != 81) {
            EXPECT_EQ(game.stages[n], first[n]) << n;
        }
}

TEST_F(StageTableTest, AVariantOutsideItsRangeIsAFatalError) {
    // Accepted ranges are 1 to 4 for gameVariants[1] and 1 to 3 for gameVariants[3]; each pair
    // breaks one end of one range.
    const std::pair<std::int32_t, std::int32_t> broken[] = {{0, 1}, {5, 1}, {1, 0}, {1, 4}};
    for (const auto& [v1, v3] : broken) {
        allocateGameState();
        game.gameVariants[1] = v1;
        game.gameVariants[3] = v3;
        EXPECT_THROW(buildStageTable(), FatalErrorThrown) << v1 << "," << v3;
    }
}

TEST_F(StageTableTest, BuildingDrawsNoRandomNumber) {
    fixRandomSeed(77);
    build();
    // Reseeding with 77 must give the same three draws, so any draw made while building would
    // shift them and fail.
    const std::int32_t after[] = {random(1, 1000000), random(1, 1000000), random(1, 1000000)};
    fixRandomSeed(77);
    const std::int32_t fresh[] = {random(1, 1000000), random(1, 1000000), random(1, 1000000)};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(after[i], fresh[i]);
}

TEST_F(StageTableTest, PracticeTiersDifferOnlyInPrefixMusicSoldiersAndRewards) {
    build();
    for (std::int32_t element = 1; element <= 5; ++element) {
        const StageRecord& low = stage(50 + element);
        for (std::int32_t tier = 1; tier <= 2; ++tier) {
            SCOPED_TRACE(testing::Message() << "element " << element << " tier " << tier);
            // Tiers 1 and 2 sit 10 and 20 rows above tier 0, as rows 61 and 71 above row 51.
            const StageRecord& high = stage(50 + 10 * tier + element);
            EXPECT_EQ(high.place, low.place);
            // Six bytes are two three-byte UTF-8 characters.
            EXPECT_EQ(high.title.substr(6), low.title.substr(6)) << "past the two-character prefix";
            EXPECT_EQ(high.enemyX, low.enemyX);
            EXPECT_EQ(high.enemyY, low.enemyY);
            for (int i = 1; i <= 3; ++i)
                EXPECT_EQ(high.enemyCharacters[i], low.enemyCharacters[i] + 10 * tier);
            EXPECT_NE(high.music, low.music);
        }
        // A hall fields its own soldier, then the next two rows of the tier, wrapping.
        const List<std::int32_t>& rows = low.enemyCharacters;
        for (int i = 2; i <= 3; ++i)
            EXPECT_EQ(rows[i] - 66, (rows[i - 1] - 66 + 1) % 5);
        EXPECT_EQ(low.mapWidth, 8);
        EXPECT_EQ(low.mapHeight, 8);
        EXPECT_EQ(low.victoryText, "打败所有敌人。");
    }
    // Each element's hall starts with a different soldier.
    std::set<std::int32_t> firstSoldiers;
    for (std::int32_t element = 1; element <= 5; ++element)
        firstSoldiers.insert(stage(50 + element).enemyCharacters[1]);
    // Five distinct first soldiers, as the five halls start at different places in the wrap.
    EXPECT_EQ(firstSoldiers.size(), 5u);
}

} // namespace
