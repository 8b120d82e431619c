#include "battle/flow/battle_flow.h"
#include "battle/tactics/tactics.h"

// Until the computer plays its own units, each of them lets its turn pass: its action
// still ends, with its ground, poison and state counters, and the battle goes on.
void runComputerTurn(std::int32_t, std::int32_t) { endAction(); }
