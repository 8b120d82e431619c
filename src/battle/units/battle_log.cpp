// The battle log: one running text, an entry per line.
#include <string>

#include "battle/units/units.h"
#include "core/state/game_state.h"

void appendBattleLog(const std::string& entry) {
    game.battleLogNewest = game.battleLog.size();
    game.battleLog += entry;
    game.battleLog += "\r\n";
}

void openBattleLog(const std::string& firstEntry) {
    game.battleLog.clear();
    game.battleLogHeard = 0;
    appendBattleLog(firstEntry);
}

std::string battleLogNews() {
    const std::string& log = game.battleLog;
    // A mark beyond the log's end (a log replaced but not through openBattleLog) counts
    // from its start.
    std::size_t from = game.battleLogHeard <= log.size() ? game.battleLogHeard : 0;
    if (from == log.size()) from = game.battleLogNewest < log.size() ? game.battleLogNewest : 0;
    game.battleLogHeard = log.size();
    return log.substr(from);
}
