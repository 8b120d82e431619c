#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"
#include "data/rules/spell_rows.h"

void buildSpellTable() {
    spell_rows::writeElementAndDeitySpells(game.spells);
    spell_rows::writeCharacterSkills(game.spells);
    // Every row carries its number, the empty ones too.
    for (std::int32_t i = 1; i <= game.spells.capacity(); ++i)
        game.spells[i].number = i;
}
