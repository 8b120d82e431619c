// References from the plot, town and question tables into the other built-in tables,
// with every table built as the window builds them: each number names a filled row of
// its table. A table that is still empty is not checked.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "story_tables_fixture.h"

namespace {

using namespace story_tables;

// Returns true as soon as any row has a non-empty name, so a table with only empty rows gives
// false and the callers treat it as not filled yet.
template <class Record, int N> bool anyNamed(const Table<Record, N>& table) {
    for (const Record& r : table)
        if (!r.name.empty()) return true;
    return false;
}

template <class Record, int N>
void expectNamedRow(const Table<Record, N>& table, std::int32_t row, const std::string& where) {
    // Rows are numbered from 1 to N. A failed ASSERT here only leaves this helper, so the caller's
    // loop goes on and reports the remaining rows.
    ASSERT_TRUE(row >= 1 && row <= N) << where << " names row " << row;
    EXPECT_FALSE(table[row].name.empty()) << where << " names the empty row " << row;
}

// The stage whose events show each event page.
std::map<std::int32_t, std::int32_t> eventPageStages() {
    // Maps each event page to one stage. If two stages list the same page, the later stage's
    // assignment overwrites the earlier one, so the highest-numbered stage is kept.
    std::map<std::int32_t, std::int32_t> stages;
    for (std::int32_t s = 1; s <= game.stages.capacity(); ++s) {
        const StageRecord& stage = game.stages[s];
        for (std::int32_t e : stage.eventPages)
            if (e > 0) stages[e] = s;
        if (stage.triggerCellPage > 0) stages[stage.triggerCellPage] = s;
    }
    return stages;
}

TEST_F(AllTablesTest, PagesNameFilledCatalogueRows) {
    // Skipped as a whole while no catalogue row has a name, because every reference would
    // otherwise fail against empty rows.
    if (!anyNamed(game.catalogue)) GTEST_SKIP() << "the catalogue is not filled yet";
    for (std::int32_t p : filledPages()) {
        const PlotNode& n = page(p);
        const std::string where = "page " + std::to_string(p);
        // Zero entries in either joiner list are skipped; only non-zero numbers must name a filled
        // catalogue row.
        if (n.kind == PlotNodeKind::partyJoin)
            for (const List<std::int32_t>* list : {&n.joiners, &n.altJoiners})
                for (std::int32_t c : *list)
                    if (c != 0) expectNamedRow(game.catalogue, c, where);
        // A reinforcement list of length 40 is not checked at all. Any other length has every
        // entry checked, zeros included.
        if (n.enemyReinforcements.length() != 40)
            for (std::int32_t c : n.enemyReinforcements)
                expectNamedRow(game.catalogue, c, where);
        if (n.allyReinforcements.length() != 20)
            for (std::int32_t c : n.allyReinforcements)
                expectNamedRow(game.catalogue, c, where);
        if (n.kind == PlotNodeKind::deityJoin) {
            // The deity number indexes the deity name list kept on catalogue row 1, counted from 1
            // up to that list's length.
            ASSERT_TRUE(n.deity >= 1 && n.deity <= game.catalogue[1].deityNames.length());
            EXPECT_FALSE(game.catalogue[1].deityNames[n.deity].empty()) << where;
        }
    }
}

TEST_F(AllTablesTest, BattlePagesNameFilledStoryStages) {
    if (!storyStagesBuilt()) GTEST_SKIP() << "the stage table is not filled yet";
    for (std::int32_t p : filledPages()) {
        const PlotNode& n = page(p);
        if (n.kind != PlotNodeKind::battle) continue;
        // Inside the test body this ASSERT ends the whole test at the first page whose stage
        // number is out of range.
        ASSERT_TRUE(n.stage >= 1 && n.stage <= game.stages.capacity()) << "page " << p;
        const StageRecord& stage = game.stages[n.stage];
        EXPECT_FALSE(stage.title.empty()) << "page " << p << " stage " << n.stage;
        // A battle page must lead to a non-practice stage, and that stage must name a victory page
        // of 1 or more.
        EXPECT_EQ(stage.practice, 0) << "page " << p << " fights a practice stage";
        EXPECT_GE(stage.victoryPage, 1) << "stage " << n.stage;
    }
}

// An event page is a narration page that only its stage shows; its units arrive on
// cells of that stage's battlefield.
TEST_F(AllTablesTest, EventPagesBelongToTheirStages) {
    if (!storyStagesBuilt()) GTEST_SKIP() << "the stage table is not filled yet";
    const std::map<std::int32_t, std::int32_t> events = eventPageStages();
    for (const auto& [p, s] : events) {
        SCOPED_TRACE("event page " + std::to_string(p) + " of stage " + std::to_string(s));
        EXPECT_TRUE(filled(p));
        EXPECT_EQ(page(p).kind, PlotNodeKind::narration);
        const StageRecord& stage = game.stages[s];
        // A stage with a width of zero has no battlefield to compare against, so its coordinate
        // checks are skipped.
        if (stage.mapWidth == 0) continue;
        const PlotNode& n = page(p);
        if (n.enemyReinforcements.length() != 40)
            for (std::int32_t i = 1; i <= n.enemyReinforcements.length(); ++i) {
                // The X and Y lists run in step with the unit list, indexed from 1. Only the upper
                // bounds are checked: X against the width and Y against the height.
                EXPECT_LE(n.enemyReinforcementX[i], stage.mapWidth);
                EXPECT_LE(n.enemyReinforcementY[i], stage.mapHeight);
            }
        if (n.allyReinforcements.length() != 20)
            for (std::int32_t i = 1; i <= n.allyReinforcements.length(); ++i) {
                EXPECT_LE(n.allyReinforcementX[i], stage.mapWidth);
                EXPECT_LE(n.allyReinforcementY[i], stage.mapHeight);
            }
    }
    // Every page that brings units is one of them.
    for (std::int32_t p : filledPages()) {
        const PlotNode& n = page(p);
        // This is the reverse direction. A page whose enemy list is not of length 40, or whose
        // ally list is not of length 20, must appear in the event map built above.
        if (n.enemyReinforcements.length() != 40 || n.allyReinforcements.length() != 20) {
            EXPECT_TRUE(events.contains(p))
                << "page " << p << " brings units but no battle shows it";
        }
    }
}

TEST_F(AllTablesTest, TownsNameFilledRowsOfTheRuleTables) {
    for (std::int32_t t = 1; t <= game.towns.capacity(); ++t) {
        const TownRecord& r = game.towns[t];
        const std::string where = "town " + std::to_string(t);
        // Each rule table is checked only once it has a named row. Zero entries in a shop list or
        // a sale slot mean an empty slot.
        if (anyNamed(game.items))
            for (std::int32_t v : r.shopItems)
                if (v != 0) expectNamedRow(game.items, v, where + " items");
        if (anyNamed(game.weapons)) {
            for (std::int32_t v : r.shopWeapons)
                if (v != 0) expectNamedRow(game.weapons, v, where + " weapons");
            if (r.saleWeapon != 0) expectNamedRow(game.weapons, r.saleWeapon, where + " sale");
        }
        if (anyNamed(game.clothing)) {
            for (std::int32_t v : r.shopClothing)
                if (v != 0) expectNamedRow(game.clothing, v, where + " clothing");
            if (r.saleClothing != 0) expectNamedRow(game.clothing, r.saleClothing, where + " sale");
        }
        if (anyNamed(game.ornaments)) {
            for (std::int32_t v : r.shopOrnaments)
                if (v != 0) expectNamedRow(game.ornaments, v, where + " ornaments");
            if (r.saleOrnament != 0)
                expectNamedRow(game.ornaments, r.saleOrnament, where + " sale");
        }
        if (anyNamed(game.deities))
            for (std::int32_t v : r.deities)
                if (v != 0) expectNamedRow(game.deities, v, where + " skill school");
    }
}

TEST_F(AllTablesTest, MartialHallsOpenPracticeStages) {
    if (!practiceStagesBuilt()) GTEST_SKIP() << "the practice stages are not filled yet";
    // Every town record is walked, unnamed ones too. Their zero hall entries are skipped.
    for (const TownRecord& r : game.towns)
        for (std::int32_t s : r.hallStages) {
            if (s == 0) continue;
            // A stage number out of range ends the test here, before the practice flag is read.
            ASSERT_TRUE(s >= 1 && s <= game.stages.capacity());
            EXPECT_EQ(game.stages[s].practice, 1) << r.name << " hall stage " << s;
        }
}

TEST_F(AllTablesTest, QuestionsRewardFilledItems) {
    if (!anyNamed(game.items)) GTEST_SKIP() << "the item table is not filled yet";
    for (std::int32_t q = 1; q <= game.questions.capacity(); ++q)
        for (std::int32_t code : game.questions[q].rewardCodes)
            if (code % 1000000 / 100000 == QuestionRewardKind::item)
                expectNamedRow(game.items, code % 100000, "question " + std::to_string(q));
}

} // namespace
