/*
 * Defines the single game object; allocating and freeing both reset it to defaults.
 */
#include "core/state/game_state.h"

GameState game;

void allocateGameState() {
    game = GameState{};
}

void freeGameState() {
    game = GameState{};
}
