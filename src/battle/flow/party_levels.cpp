// The party's average level and its shared item stock.
#include "battle/flow/battle_flow.h"
#include "shell/base/game_state.h"

// Mode 0 averages the whole party. Any other mode averages the first warriorsAlive entries of the
// warrior list. Integer division truncates, so levels 5 and 6 give 5.
std::int32_t computeAverageLevel(std::int32_t mode) {
    std::int32_t sum = 0;
    if (mode == 0) {
        for (const CharacterRecord& member : game.party)
            sum += member.level;
        return sum / game.party.length();
    }
    for (std::int32_t i = 1; i <= game.warriorsAlive; ++i)
        sum += game.warriors[i].level;
    return sum / game.warriorsAlive;
}

void addOneItem(std::int32_t item) {
    game.items[item].count += 1;
}
