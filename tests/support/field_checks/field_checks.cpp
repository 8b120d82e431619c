/*
 * Checks the battle state in two passes, one over the units of the three sides and one over every
 * cell of the battle stage. Each fault is appended to one stream with a "; " after it, so a single
 * call reports every fault it finds instead of stopping at the first.
 */
#include "support/field_checks/field_checks.h"

#include <sstream>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

std::string brokenInvariant() {
    std::ostringstream broken;
    if (game.battleTalismans < 0) broken << "talismans " << game.battleTalismans << "; ";
    // Each side's unit list is paired with its index into a cell's occupantSlots and with the
    // count the game keeps of its standing units, so both passes treat the three sides alike.
    const struct {
        const List<CharacterRecord>& units;
        std::int32_t side, alive;
    } lists[] = {{game.warriors, Side::player, game.warriorsAlive},
                 {game.enemies, Side::enemy, game.enemiesAlive},
                 {game.allies, Side::ally, game.alliesAlive}};
    for (const auto& list : lists) {
        std::int32_t standing = 0;
        for (std::int32_t i = 1; i <= list.units.length(); ++i) {
            const CharacterRecord& u = list.units[i];
            // A unit with hp below 1 has fallen: it is neither counted nor checked, so a fallen
            // unit's leftover position is never reported.
            if (u.hp < 1) continue;
            ++standing;
            if (u.hp > u.hpMax) broken << u.name << " hp " << u.hp << "/" << u.hpMax << "; ";
            if (u.mp < 0) broken << u.name << " mp " << u.mp << "; ";
            // An off-map unit skips the cell check, because looking up its cell would index
            // outside the battlefield.
            if (!onMap(u.positionX, u.positionY)) {
                broken << u.name << " off the map; ";
                continue;
            }
            const MapCell& cell = game.battlefield[u.positionX][u.positionY];
            // The cell must name the unit twice: by its number in occupant, and by its list slot
            // in its side's slot. For example, warrior slot 3 standing on (4,5) needs
            // occupantSlots[side] == 3 there.
            if (cell.occupant != u.number || cell.occupantSlots[list.side] != i)
                broken << u.name << " not marked on its cell; ";
        }
        if (standing != list.alive)
            broken << "side " << list.side << ": " << standing << " standing, counted "
                   << list.alive << "; ";
    }
    // Every mark names a unit standing on that very cell.
    const StageRecord& stage = battleStage();
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y)
            for (const auto& list : lists) {
                const std::int32_t slot = game.battlefield[x][y].occupantSlots[list.side];
                if (slot == 0) continue;
                // The bound is tested first, so a slot past the list's end is never used to index
                // it.
                if (slot > list.units.length() || list.units[slot].hp < 1 ||
                    list.units[slot].positionX != x || list.units[slot].positionY != y)
                    broken << "a stale mark at " << x << "," << y << "; ";
            }
    return broken.str();
}
