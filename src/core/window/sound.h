// Sound effects and music, and the sound queue that the busy timer plays after a battle
// action while battle boxes are switched off.
#pragma once
#include <string>

#include "core/window/sound_cue.h"

// The six slots of game.soundQueue, played by the busy timer in this order.
enum SoundQueueSlot {
    voiceSlot = 1,
    outcomeSlot,
    levelUpSlot,
    pieceUpSlot,
    secondFallSlot,
    giantSlot
};

// Plays the effect of the key while "游戏音效(&S)" is checked; the audio layer plays the
// key's cue (cueOf) when the effect's file is missing.
void playSound(const std::string& key);
// The same for a key taken whole from a record whose role the caller knows: a trap's
// sound is a trap's cue even where a spell sounds alike.
void playSound(const std::string& key, CueKind kind);
void playMusic(const std::string& key);
