/*
 * Gives the catalogue writers direct access to game.catalogue and copies whole rule-table rows
 * into a character's slots. The weapon, clothing and ornament copies and setLevel skip 0 and leave
 * the slot as it was, while copyElement always copies.
 */
#include "data/characters/catalogue_rows.h"

#include "core/state/game_state.h"

namespace catalogue_rows {

CharacterRecord& catalogueRow(std::int32_t number) {
    return game.catalogue[number];
}

void copyElement(ElementRecord& slot, std::int32_t element) {
    slot = game.elements[element];
}

void copyWeapon(WeaponRecord& slot, std::int32_t weapon) {
    if (weapon != 0) slot = game.weapons[weapon];
}

void copyClothing(ClothingRecord& slot, std::int32_t clothing) {
    if (clothing != 0) slot = game.clothing[clothing];
}

void copyOrnament(OrnamentRecord& slot, std::int32_t ornament) {
    if (ornament != 0) slot = game.ornaments[ornament];
}

void setLevel(std::int32_t& pieceLevel, std::int32_t level) {
    if (level != 0) pieceLevel = level;
}

} // namespace catalogue_rows
