// The computer's turns: enemies, allies and charmed warriors.
#pragma once
#include <cstdint>

// Plays the unit's turn for its side (1: against the player's side, 0: for it) and ends
// its action.
void runComputerTurn(std::int32_t unitCode, std::int32_t side);
