// The two halves of the saved-game format on game.saveLines, the 250 lines of a save (as
// UTF-8; the file holds them as GBK), and a file's text taken apart and checked before
// anything of the game changes.
#pragma once
#include <optional>
#include <string>

#include "save/save_record.h"

// game.saveLines := the current game's 250 lines; also given back as the file holds them
// (or with the reason they cannot be saved).
BuiltSave buildSaveLines();
// Restores the game from game.saveLines and resumes it, by the format's lenient rules
// and without checks: a loader of trusted lines (the continue command checks a file
// before it gets here).
void applySaveLines();
// The file's lines (GBK, line k = key k) kept in game.saveLines, as UTF-8.
void keepSaveLines(const SaveLineArray& lines);

// A file's plain text (GBK) taken apart and checked: the record to apply, or nothing.
struct CheckedSave {
    std::optional<SaveRecord> record;
    SaveLineArray lines; // GBK, as the file held them
    std::string problem; // why it was refused
};
CheckedSave checkSaveFileText(const std::string& gbkText);
