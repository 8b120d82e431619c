// Tests of the character catalogue start from a fresh program state with the rule
// tables that the catalogue copies built, then the catalogue itself.
#pragma once
#include <cstdint>
#include <vector>

#include "core/state/game_state.h"
#include "data/characters/character_table.h"
#include "data/rules/rule_tables.h"
#include "support/game_fixture.h"

class CatalogueTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        buildElementTable();
        buildSpellTable();
        buildItemTable();
        buildWeaponTables();
        buildClothingTables();
        buildOrnamentTable();
        buildCharacterTable();
    }

    static const CharacterRecord& row(std::int32_t number) { return game.catalogue[number]; }

    // The built-in characters fill rows 1 to 259 but for these gaps.
    static bool isBuiltInRow(std::int32_t number) {
        if (number < 1 || number > 259) return false;
        const bool gap = number == 34 || number == 35 || number == 50 ||
                         (number >= 197 && number <= 200) || (number >= 238 && number <= 240) ||
                         (number >= 247 && number <= 250);
        return !gap;
    }
    static std::vector<std::int32_t> builtInRows() {
        std::vector<std::int32_t> rows;
        for (std::int32_t i = 1; i <= 400; ++i)
            if (isBuiltInRow(i)) rows.push_back(i);
        return rows;
    }

    // Whether a rule table holds its rows yet; the tests that read one skip while not.
    static bool elementsBuilt() { return !game.elements[1].name.empty(); }
    static bool weaponsBuilt() { return !game.weapons[1].name.empty(); }
    static bool clothingBuilt() { return !game.clothing[1].name.empty(); }
    static bool ornamentsBuilt() { return !game.ornaments[1].name.empty(); }
    static bool itemsBuilt() { return !game.items[1].name.empty(); }
    static bool spellsBuilt() { return !game.spells[1].name.empty(); }
};

// A list a row has written: any entry not blank.
template <class T> bool written(const List<T>& list) {
    for (const T& entry : list)
        if (entry != T{}) return true;
    return false;
}
