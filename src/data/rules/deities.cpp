/*
 * Fills game.deities from a fixed table of the spells each deity teaches. Each lesson is a spell,
 * the learner's level, a cost in potential points and the element digits allowed to take it.
 * deityFromRow spreads these into four parallel lists, so index i of each list describes the same
 * lesson.
 */
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"

namespace {

struct Lesson {
    std::int32_t spell;
    std::int32_t level;   // the learner's level; may differ from the spell's own
    std::int32_t cost;    // potential points
    const char* elements; // element digits that may take the lesson
};

struct DeityRow {
    std::int32_t number;
    const char* name;
    std::vector<Lesson> lessons;
};

// Deity 6 teaches in no built-in town.
// clang-format off
const DeityRow rows[] = {
//  No. name            spell level cost elements
    {1, "观世音菩萨", {{51,   5,    80,  "24"},
                       {52,   6,    100, "35"},
                       {53,   12,   150, "14"},
                       {54,   15,   200, "35"}}},
    {2, "灵吉菩萨",   {{56,   10,   100, "12"},
                       {57,   15,   200, "45"},
                       {58,   30,   400, "13"}}},
    {3, "四海龙王",   {{61,   10,   150, "15"},
                       {62,   15,   200, "45"},
                       {63,   20,   250, "25"},
                       {64,   25,   300, "35"}}},
    {4, "太上老君",   {{66,   10,   150, "14"},
                       {67,   15,   200, "25"},
                       {68,   30,   300, "3"},
                       {69,   45,   500, "13"}}},
    {5, "文殊普贤",   {{71,   15,   200, "13"},
                       {72,   30,   400, "5"},
                       {73,   15,   200, "24"},
                       {74,   30,   400, "4"}}},
    {6, "无天佛祖",   {{258,  15,   200, "35"},
                       {260,  30,   400, "15"}}},
};
// clang-format on

DeityRecord deityFromRow(const DeityRow& row) {
    DeityRecord deity;
    deity.name = row.name;
    // The four lists are cleared before appending, so they start empty and end with exactly as
    // many entries as row.lessons. Deity 2, for example, ends with three entries in each.
    deity.spells.clear();
    deity.spellLevels.clear();
    deity.spellCosts.clear();
    deity.spellElements.clear();
    for (const Lesson& lesson : row.lessons) {
        deity.spells.append(lesson.spell);
        deity.spellLevels.append(lesson.level);
        deity.spellCosts.append(lesson.cost);
        // The digit string is kept as written; "35" lets elements 3 and 5 take the lesson.
        deity.spellElements.append(lesson.elements);
    }
    return deity;
}

} // namespace

void buildDeityTable() {
    for (const DeityRow& row : rows)
        game.deities[row.number] = deityFromRow(row);
}
