// Sound effects, music, the input lock and the busy timer's period. The timer paces
// the end of a battle action while battle boxes are switched off; its tick is the
// battle's (onBusyTimer).
#pragma once
#include <string>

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

void playSound(const std::string& key);
void playMusic(const std::string& key);
void lockInput();
void setBusyTimer(int periodMs);
