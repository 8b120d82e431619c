// The doors through which the window (and the tests, in its place) reach the game.
// Each one refuses what the window would refuse (a key sent to a disabled control, an
// item whose menu is disabled), runs the game's handler and then its hand-offs.
#pragma once
#include "core/window/window_model.h"

namespace events {
void windowCreated();
bool windowCanClose();
void windowDestroying();
// A menu item chosen by click or shortcut.
void menu(MenuItem item);
// Whether choosing the item reaches a handler: every item that acts does, and a menu, which
// opens, does not. An item left out of the table of handlers would do nothing at all.
bool handlesMenuItem(MenuItem item);
void textBoxKey(int key, int modifiers);
void choiceListKey(int key, int modifiers);
void actionListKey(int key, int modifiers);
// The player moved the choice list's selection to `row` (0-based).
void choiceListSelect(int row);
void actionListSelect(int row);
void busyTimer();
} // namespace events
