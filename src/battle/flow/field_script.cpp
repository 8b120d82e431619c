// The field's own script at a round start.
#include "battle/flow/battle_steps.h"

// Passages that open this round and the traps under the warriors: not yet.
void runRoundCellEvents() {}

// The stage's events and reinforcements: not yet.
void runStageEvents() {}
