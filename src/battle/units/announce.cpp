/*
 * Decides at each event, from the battle-info menu check, whether its sound plays now with a box
 * or waits in the queue.
 */
#include "battle/units/announce.h"

#include "shell/base/game_state.h"
#include "shell/base/platform.h"
#include "shell/base/window_model.h"

namespace units_detail {

bool battleInfoOn() {
    return window().checked(MenuItem::BattleInfo);
}

void showBox(const std::string& message) {
    showMessage(message);
}

void announce(const std::string& soundKey, SoundQueueSlot slot, const std::string& message) {
    if (battleInfoOn()) {
        playSound(soundKey);
        showBox(message);
    } else {
        // Assigning here replaces any sound already waiting in this slot.
        game.soundQueue[slot] = soundKey;
    }
}

} // namespace units_detail
