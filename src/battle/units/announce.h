// How the units' events reach the player. With "战斗信息(&F)" checked, the event's sound
// plays at once and its message waits in a box; unchecked, the sound takes its slot of
// the sound queue, played by the busy timer after the action, and no box is shown.
#pragma once
#include <string>

#include "shell/base/sound.h"

namespace units_detail {

// Read afresh at every event: the player may turn it over between two events.
bool battleInfoOn();

// Plays the sound and shows the message, or queues the sound, as battle info says.
void announce(const std::string& soundKey, SoundQueueSlot slot, const std::string& message);

// A box of the units' own: one OK button, waiting for the player.
void showBox(const std::string& message);

} // namespace units_detail
