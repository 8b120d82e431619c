/*
 * Fills game.elements from five fixed rows, one per element, then numbers every slot from 1 to the
 * table's capacity by its index. elementFromRow copies the scalar fields and turns the fixed-size
 * arrays and the spell vector into the record's lists through listOf.
 */
#include <array>
#include <vector>

#include "core/state/game_state.h"
#include "data/rules/row_lists.h"
#include "data/rules/rule_tables.h"

namespace {

struct ElementRow {
    std::int32_t number;
    const char* name;
    std::array<const char*, 4> titles;          // levels 1-14, 15-29, 30-44, 45-59
    std::array<std::int32_t, 3> moveRangeBonus; // from levels 15, 30, 45
    // The number of the element this one overcomes. Each of the five rows names a different row,
    // so the links form a single cycle: 1 to 3, 3 to 5, 5 to 2, 2 to 4 and 4 back to 1.
    std::int32_t overcomes;
    // The four norms of every row add up to 14; wood, for example, has 3 + 5 + 4 + 2.
    std::int32_t constitutionNorm;
    std::int32_t spiritNorm;
    std::int32_t insightNorm;
    std::int32_t deftnessNorm;
    std::int32_t aggressionBonus;
    // Attack and defence percentages move in opposite directions across the rows: fire has 108 and
    // 67, while earth has 92 and 83.
    std::int32_t attackPercent;
    std::int32_t defencePercent;
    std::vector<std::int32_t> spells;
};

// The overcome links run 木 → 土 → 水 → 火 → 金 → 木. Spell 28 belongs to wood.
// clang-format off
const ElementRow rows[] = {
//   row name  titles                                          move bonus overcomes norms       aggr. att.% def.% spells
    {1,  "木", {"木灵童", "木星司", "护林神", "东华木公帝君"}, {1, 1, 1}, 3,        3, 5, 4, 2, 0,    100,  75,   {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 28}},
    {2,  "火", {"火精灵", "火星司", "火焱神", "太玄火灵尊神"}, {1, 1, 1}, 4,        4, 3, 4, 3, 40,   108,  67,   {11, 12, 13, 14, 15, 16, 17, 18, 19}},
    {3,  "土", {"土精灵", "土星司", "土地神", "大地战神"},     {1, 1, 1}, 5,        5, 2, 3, 4, 50,   92,   83,   {21, 22, 23, 24, 25, 26, 27}},
    {4,  "金", {"金灵童", "金星司", "金刚神", "金天愿圣大帝"}, {1, 2, 2}, 1,        4, 3, 2, 5, 30,   95,   80,   {31, 32, 33, 34, 35, 36, 37, 38}},
    {5,  "水", {"水精灵", "水星司", "水淼神", "太玄水精尊神"}, {1, 1, 2}, 2,        2, 4, 5, 3, 10,   105,  70,   {41, 42, 43, 44, 45, 46, 47, 48, 49, 50}},
};
// clang-format on

ElementRecord elementFromRow(const ElementRow& row) {
    ElementRecord element;
    element.name = row.name;
    element.titles = listOf<std::string>(row.titles);
    element.moveRangeBonus = listOf<std::int32_t>(row.moveRangeBonus);
    element.overcomes = row.overcomes;
    element.constitutionNorm = row.constitutionNorm;
    element.spiritNorm = row.spiritNorm;
    element.insightNorm = row.insightNorm;
    element.deftnessNorm = row.deftnessNorm;
    element.spells = listOf<std::int32_t>(row.spells);
    element.aggressionBonus = row.aggressionBonus;
    element.attackPercent = row.attackPercent;
    element.defencePercent = row.defencePercent;
    return element;
}

} // namespace

void buildElementTable() {
    for (const ElementRow& row : rows)
        game.elements[row.number] = elementFromRow(row);
    // Slots are numbered by index whether or not a row filled them. Rows 1-5 already sit at their
    // own numbers, so those slots get the same number as their row.
    for (std::int32_t i = 1; i <= game.elements.capacity(); ++i)
        game.elements[i].number = i;
}
