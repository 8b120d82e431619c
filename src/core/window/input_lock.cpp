/*
 * Disables the menus, the text box and both lists, and stores the busy timer period in the window
 * model.
 */
#include "core/window/input_lock.h"

#include "core/window/window_model.h"

void lockInput() {
    WindowModel& w = window();
    for (MenuItem m : {MenuItem::File, MenuItem::View, MenuItem::Control})
        w.menu(m).enabled = false;
    w.textEnabled = false;
    w.choiceList.enabled = false;
    w.actionList.enabled = false;
}

void setBusyTimer(int periodMs) {
    window().busyTimerPeriod = periodMs;
}
