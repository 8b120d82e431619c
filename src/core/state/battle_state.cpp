/*
 * Clears the battle state that must not carry into the next battle.
 */
#include "core/state/battle_state.h"

#include "core/state/game_state.h"

void resetBattleState() {
    game.monkFallen = 0;
    game.protectedFallen = 0;
    game.lootPending = 0;
    game.pendingLoot.clear();
    game.battleLogHeard = 0;
}
