// The end of an action, as the blows, the spells, the computer's turns and the player's
// commands reach it. What ending an action involves (the acting unit's after-effects,
// its loot, the battle's outcome, the next turn) belongs to the battle's turn cycle,
// which stands above the blows and spells that end actions; connectGame installs the
// cycle's settleAction here when the program starts.
#pragma once
#include <string>

// Ends the acting unit's action and hands the turn on.
void endAction();
// Ends the action as battle info says: on, `box` is shown (an empty one is not) and the
// action ends at once; off, input is locked and the busy timer ticks at `periodMs` to
// play the queued sounds and end it.
void endActionTelling(const std::string& box, int periodMs);

void installActionEnd(void (*end)());
