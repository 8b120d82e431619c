/*
 * Routes event sounds and boxes by the window's two menu checkmarks, which are read through
 * window() on every call and never cached.
 */
#include "battle/battle_info.h"

#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"

bool battleInfoOn() {
    return window().checked(MenuItem::BattleInfo);
}

bool otherInfoOn() {
    return window().checked(MenuItem::OtherInfo);
}

void tellBattleEvent(const std::string& soundKey, SoundQueueSlot slot, const std::string& message) {
    if (battleInfoOn()) {
        playSound(soundKey);
        showMessage(message);
    } else {
        // Only the sound is kept here, and the message is not stored; a later event queued to the
        // same slot replaces this sound.
        game.soundQueue[slot] = soundKey;
    }
}

void refuse(const std::string& soundKey, const std::string& message) {
    playSound(soundKey);
    if (!message.empty() && otherInfoOn()) showMessage(message);
}

void refuseAloud(const std::string& message) {
    playSound("ban3");
    showMessage(message);
}
