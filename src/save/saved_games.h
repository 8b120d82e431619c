// Saving the game to a file and continuing from one: the "文件(&F)" menu's three
// commands, the key-file functions over the password-protected store, and the two
// halves of the format (buildSaveLines, applySaveLines) on game.saveLines.
//
// A save builds the whole file in memory and writes it once through the store, which
// replaces the old file atomically; a file that cannot be written is reported and
// nothing claims success. A load reads, decodes, parses and checks the file into a
// staging record before anything changes; a refused file leaves the game exactly as
// it was.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include "save/save_record.h"

void onContinueMenu();
void onSaveMenu();
void onSaveAsMenu();
// Asks for a file and saves into it; false when the player cancels the dialog.
bool saveGameAs();

// game.saveLines := the current game's 250 lines (UTF-8; the file holds them as GBK).
void buildSaveLines();
// Restores the game from game.saveLines and resumes it, by the format's lenient rules
// and without checks: a loader of trusted lines (the continue command checks a file
// before it gets here).
void applySaveLines();

// Every saved game is stored under this password, in this section.
inline constexpr const char* savePassword = "tarvinelopsqud";
inline constexpr const char* saveSection = "GAME";
// What the player is told about a file that is no saved game of ours.
inline constexpr const char* unreadableSaveMessage = "存档文件已损坏或密码不符，无法读取。";

// The largest text a saved game may have: real saves are under 20 KB, anything far
// larger is not one of ours. The store refuses a file that could not hold a text this
// size or smaller before reading it.
inline constexpr std::size_t largestSaveText = 64 * 1024;

// A file's plain text (GBK) taken apart and checked: the record to apply, or nothing.
struct CheckedSave {
    std::optional<SaveRecord> record;
    SaveLineArray lines; // GBK, as the file held them
    std::string problem; // why it was refused
};
CheckedSave checkSaveFileText(const std::string& gbkText);

// The key-file functions of the store, one read and at most one atomic write each.
// A file name without a folder lives in the game's data folder ($XDG_DATA_HOME/yunfeng,
// by default ~/.local/share/yunfeng), which is made when needed.
std::string resolveSaveFileName(const std::string& fileName);
bool writeIniValue(const std::string& fileName, const std::string& password,
                   const std::string& section, const std::string& key, const std::string& value);
std::string readIniValue(const std::string& fileName, const std::string& password,
                         const std::string& section, const std::string& key,
                         const std::string& defaultValue = "");
bool changeFilePassword(const std::string& fileName, const std::string& oldPassword,
                        const std::string& newPassword);
