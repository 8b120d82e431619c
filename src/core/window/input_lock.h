// The input lock and the busy timer's period. A step that waits for something (a box, the
// busy timer pacing a battle action, a handler that has not yet shown its next choice)
// locks what the player could act on; the step that needs a control enables it again.
// The timer's tick is the battle's (onBusyTimer).
#pragma once

// Busy timer periods in milliseconds.
namespace BusyPeriod {
constexpr int stopped = 0, moveOnly = 300, action = 800, areaSpell = 1200, summon = 1500,
              transform = 2000;
}

// Disables "文件(&F)", "查看(&V)" and "控制(&C)", the text box and both lists.
void lockInput();
// Sets the busy timer's period; 0 stops it.
void setBusyTimer(int periodMs);
