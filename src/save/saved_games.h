// Saving the game to a file and continuing from one: the "文件(&F)" menu's three
// commands.
//
// A save builds the whole file in memory and writes it once through the store, which
// replaces the old file atomically; a file that cannot be written is reported and
// nothing claims success. A load reads, decodes, parses and checks the file into a
// staging record before anything changes; a refused file leaves the game exactly as
// it was. The format's two halves are in save/save_lines.h, the store in save/save_store.h.
#pragma once

void onContinueMenu();
void onSaveMenu();
void onSaveAsMenu();
// Asks for a file and saves into it; false when the player cancels the dialog.
bool saveGameAs();

// What the player is told about a file that is no saved game of ours.
inline constexpr const char* unreadableSaveMessage = "存档文件已损坏或密码不符，无法读取。";
