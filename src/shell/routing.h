// Keys of the text box and the choice list, and new game.
#pragma once

void onTextBoxKey(int key, int modifiers);
void onChoiceListKey(int key, int modifiers);
void onNewGameMenu();
