#include "battle/battle_info.h"

#include "shell/base/game_state.h"
#include "shell/base/platform.h"
#include "shell/base/window_model.h"

bool battleInfoOn() {
    return window().checked(MenuItem::BattleInfo);
}

bool otherInfoOn() {
    return window().checked(MenuItem::OtherInfo);
}

void announce(const std::string& soundKey, SoundQueueSlot slot, const std::string& message) {
    if (battleInfoOn()) {
        playSound(soundKey);
        showMessage(message);
    } else {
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
