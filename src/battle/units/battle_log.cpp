// The battle log: one running text, an entry per line.
#include "battle/units/units.h"
#include "core/state/game_state.h"

void appendBattleLog(const std::string& entry) {
    game.battleLog += entry;
    game.battleLog += "\r\n";
}
