/*
 * Averages party or warrior levels with truncating integer division, and increments item counts in
 * the shared game state.
 */
#include "battle/units/party.h"

#include "core/state/game_state.h"

std::int32_t computeAverageLevel(std::int32_t mode) {
    std::int32_t sum = 0;
    if (mode == 0) {
        if (game.party.empty()) return 0;
        for (const CharacterRecord& member : game.party)
            sum += member.level;
        return sum / game.party.length();
    }
    if (game.warriorsAlive <= 0) return 0;
    for (const CharacterRecord& warrior : game.warriors)
        sum += warrior.level;
    // Example: warrior levels 10, 0 and 20 with two standing give 30 / 2 = 15.
    return sum / game.warriorsAlive;
}

void addOneItem(std::int32_t item) {
    game.items[item].count += 1;
}
