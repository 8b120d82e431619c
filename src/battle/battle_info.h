// How battle events and refusals reach the player.
//
// With "战斗信息(&F)" checked, an event's sound plays at once and its message waits in a
// box; unchecked, the sound takes its slot of the sound queue, played by the busy timer
// after the action, and no box is shown. A refused command always plays its sound; its
// explaining box follows only while "其它信息(&E)" is checked. Both settings are read
// afresh at every event: the player may turn them over between two events.
#pragma once
#include <string>

#include "core/window/sound.h"

bool battleInfoOn();
bool otherInfoOn();

// Plays the sound and shows the message, or queues the sound, as battle info says.
void tellBattleEvent(const std::string& soundKey, SoundQueueSlot slot, const std::string& message);

// A refusal: the sound, then the message in a box only while "其它信息(&E)" is checked
// (an empty message shows nothing).
void refuse(const std::string& soundKey, const std::string& message = {});

// A refusal always explained, whatever "其它信息(&E)" says: "ban3", then the box.
void refuseAloud(const std::string& message);
