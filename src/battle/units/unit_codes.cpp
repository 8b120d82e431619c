/*
 * Turns a UnitCode into its record by checking it against the warrior, enemy, ally and none bounds
 * in ascending order, then subtracting that range's base, so 203 gives enemies[3].
 */
#include "battle/units/units.h"
#include "core/state/battle_state.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

CharacterRecord* findUnit(std::int32_t unitCode) {
    if (unitCode < UnitCode::warrior) return &game.party[unitCode];
    if (unitCode < UnitCode::enemy) return &game.warriors[unitCode - UnitCode::warrior];
    if (unitCode < UnitCode::ally) return &game.enemies[unitCode - UnitCode::enemy];
    if (unitCode < UnitCode::none) return &game.allies[unitCode - UnitCode::ally];
    return nullptr;
}

// Codes past every list return the shared blank record, so callers can read its fields without a
// null check.
const CharacterRecord& unitOrBlank(std::int32_t unitCode) {
    const CharacterRecord* unit = findUnit(unitCode);
    return unit ? *unit : PartyBattleState::blankUnit;
}
