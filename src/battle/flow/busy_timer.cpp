// The busy timer's tick: with battle boxes switched off, an action's sounds play one a
// tick from the queue, and the action ends once the queue is empty.
#include <string>

#include "battle/action_end.h"
#include "battle/flow/battle_flow.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"

void onBusyTimer() {
    lockInput();
    for (int slot = voiceSlot; slot <= giantSlot; ++slot) {
        std::string& queued = game.soundQueue[slot];
        if (queued.empty()) continue;
        playSound(queued);
        queued.clear();
        setBusyTimer(BusyPeriod::action);
        return;
    }
    setBusyTimer(BusyPeriod::stopped);
    endAction();
}
