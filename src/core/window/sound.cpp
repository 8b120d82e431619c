/*
 * Turns sound and music keys into file paths under the program folder and hands them to the
 * platform, gated by the Settings menu's check marks.
 */
#include "core/window/sound.h"

#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"

namespace {
void playEffect(const std::string& key, const SoundCue& cue) {
    platform().playEffect(platform().programFolder() + "/sounds/" + key + ".wav", cue);
}
} // namespace

void playSound(const std::string& key) {
    if (key.empty() || !window().checked(MenuItem::SoundEffects)) return;
    playEffect(key, cueOf(key));
}

void playSound(const std::string& key, CueKind kind) {
    if (key.empty() || !window().checked(MenuItem::SoundEffects)) return;
    playEffect(key, {kind});
}

void playMusic(const std::string& key) {
    if (key.empty()) return;
    // Recorded before the Music check, so the current tune is known even while music is off.
    game.currentMusic = key;
    if (!window().checked(MenuItem::Music)) return;
    platform().stopMusic();
    platform().playMusicLoop(platform().programFolder() + "/music/" + key + ".mp3");
}
