// Saving the game to a file and continuing from one.
#pragma once

void onContinueMenu();
void onSaveMenu();
void onSaveAsMenu();
