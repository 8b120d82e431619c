// The keys of the text box and the choice list, and what a chosen row does.
#pragma once

void onTextBoxKey(int key, int modifiers);
void onTextBoxEscape();
void onChoiceListKey(int key, int modifiers);
void dispatchChoice();
