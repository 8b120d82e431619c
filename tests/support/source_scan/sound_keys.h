// The sound keys the game's code names itself, found where they are played, queued or
// passed on, for the test that gives every key its cue.
//
// A sound is played by playSound (its first argument) and queued in a slot of
// game.soundQueue. From there the scan follows the key back through the code, each way
// it travels, to the literals it is made of:
// - a function that passes one of its parameters on to a sound (tellBattleEvent, refuse, a
//   cursor moved with its sound, a lambda or a macro) makes that argument a key at each
//   of its calls, a default argument included, composed as the function composes it;
// - a local or file-wide variable or constant, a macro, a default argument: what it is
//   set to, wherever in its function or file;
// - a call: what the function returns, with the call's arguments in place of its
//   parameters (a key picked by the route);
// - a member of a record played whole (spell.sound, outcome.hitSound): every assignment
//   to a member of that name, anywhere, and its default in the record's type;
// - a table of rows or of keys walked or indexed: the row's column of that name, by
//   position or designated, or every key of the table;
// - a choice (a ? "x" : "y") gives both, and a key joined with "+" is made of its pieces.
// A literal that is a key whole is told apart from a piece of a composed key: the ending
// of a record's key (voice + "die") or its head.
#pragma once
#include <string>
#include <vector>

#include "support/source_scan/files.h"

namespace source_scan {

enum class KeyPiece {
    Whole,  // "ban1": the key itself
    Ending, // "die" in voice + "die", "0" in a weapon's sound + "0"
    Head,   // "ban" in "ban" + level: the rest is not in the code
    Middle, // between two pieces not in the code
};

struct SoundKeyUse {
    std::string file;
    int line;
    std::string key;
    KeyPiece piece;

    auto operator<=>(const SoundKeyUse&) const = default;
};

// Every literal that is a sound key, or a piece of one, in the files, once for each place
// it is written, in order of file and line.
std::vector<SoundKeyUse> soundKeysNamed(const std::vector<SourceFile>& files);

const char* pieceName(KeyPiece piece);

} // namespace source_scan
