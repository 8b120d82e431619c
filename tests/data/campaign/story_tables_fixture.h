// Fixtures for the plot, town and question tables: a fresh state with the campaign
// tables built (stages, pages, towns, questions), or with every built-in table built
// as the window builds them.
#pragma once
#include "data/data_tables.h"
#include <cstdint>
#include <vector>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "data/campaign/campaign_tables.h"
#include "data/rules/rule_tables.h"
#include "support/game_fixture.h"

class StoryTablesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        rollGameVariants(); // the stage table draws on them
        buildStageTable();
        buildPlotTable();
        buildTownTable();
        buildQuestionTable();
    }
};

// Every built-in table, in the window's order, for references between tables.
using AllTablesTest = TablesTest;

namespace story_tables {

inline const PlotNode& page(std::int32_t p) {
    return game.plotNodes[p];
}
inline bool blank(const PlotNode& n) {
    return n.text.empty() && n.altText.empty();
}
inline bool filled(std::int32_t p) {
    return !blank(page(p));
}

inline std::vector<std::int32_t> filledPages() {
    std::vector<std::int32_t> pages;
    for (std::int32_t p = 1; p <= game.plotNodes.capacity(); ++p)
        if (filled(p)) pages.push_back(p);
    return pages;
}

inline std::int32_t sum(const List<std::int32_t>& list) {
    std::int32_t s = 0;
    for (std::int32_t v : list)
        s += v;
    return s;
}

inline bool allZero(const List<std::int32_t>& list) {
    for (std::int32_t v : list)
        if (v != 0) return false;
    return true;
}

// The stage table's story rows are filled once any stage names a page after its victory.
inline bool storyStagesBuilt() {
    for (const StageRecord& s : game.stages)
        if (s.victoryPage != 0) return true;
    return false;
}

inline bool practiceStagesBuilt() {
    for (const StageRecord& s : game.stages)
        if (s.practice != 0) return true;
    return false;
}

} // namespace story_tables
