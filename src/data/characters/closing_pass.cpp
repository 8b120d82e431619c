#include "data/characters/character_table.h"

#include <cstdint>

#include "core/state/game_state.h"

void completeCatalogue() {
    for (std::int32_t i = 1; i <= CharacterCatalogue::capacity(); ++i) {
        CharacterRecord& c = game.catalogue[i];
        if (c.name.empty()) continue;
        c.number = i;
        if (c.weapon.level == 0) c.weapon.level = 1;
        // A row without clothing gets level 1 on its blank garment too; making a unit
        // equips nothing for garment number 0.
        if (c.clothing.level == 0) c.clothing.level = 1;
        if (c.alias.empty()) c.alias = c.name;
        if (c.nickname.empty()) c.nickname = c.name;
        if (c.battleName.empty()) c.battleName = c.name;
        c.aggression = c.constitution + c.element.aggressionBonus;
        // Everyone who may join the party but the monk and the monkey (rows 3 to 33)
        // takes demon-god form when beaten as an enemy, whatever the row says.
        if (i >= 3 && i <= 33) c.canTransform = 1;
        // The least damage an attack does to an enemy that raises its hit points shrinks
        // the further above the party's level the enemy is placed.
        if (i >= 34 && c.hpPercent > 0) c.toughness = 2 * c.enemyLevelOffset;
    }
}
