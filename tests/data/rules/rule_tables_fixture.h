// A freshly started program with the rule tables built, in their binding order, and
// nothing else: the catalogue and the campaign are not needed to read the rules.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <set>
#include <utility>

#include "data/data_tables.h"
#include "data/rules/rule_tables.h"
#include "support/game_fixture.h"

class RuleTablesTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        rollGameVariants();
        buildRuleTables();
    }
};

// Row numbers given as inclusive ranges, the way the tables' filled rows are counted.
inline std::set<std::int32_t>
rowsIn(std::initializer_list<std::pair<std::int32_t, std::int32_t>> ranges) {
    std::set<std::int32_t> rows;
    for (auto [first, last] : ranges)
        for (std::int32_t i = first; i <= last; ++i)
            rows.insert(i);
    return rows;
}

// The rows of a table whose name is not empty.
template <class Table> std::set<std::int32_t> namedRows(const Table& table) {
    std::set<std::int32_t> rows;
    for (std::int32_t i = 1; i <= Table::capacity(); ++i)
        if (!table[i].name.empty()) rows.insert(i);
    return rows;
}
