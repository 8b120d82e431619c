// Sound effects, music, the input lock and the busy timer's period. The timer paces
// the end of a battle action while battle boxes are switched off; its tick is the
// battle's (onBusyTimer).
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

// Busy timer periods in milliseconds.
namespace BusyPeriod {
constexpr int stopped = 0, moveOnly = 300, action = 800, areaSpell = 1200, summon = 1500,
              transform = 2000;
}

// Plays the effect of the key while "游戏音效(&S)" is checked; the audio layer plays the
// key's cue (cueOf) when the effect's file is missing.
void playSound(const std::string& key);
// The same for a key taken whole from a record whose role the caller knows: a trap's
// sound is a trap's cue even where a spell sounds alike.
void playSound(const std::string& key, CueKind kind);
void playMusic(const std::string& key);
void lockInput();
void setBusyTimer(int periodMs);
