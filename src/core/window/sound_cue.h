// What a sound effect means to the player, for the short cue the audio layer plays when
// the effect's file is missing: every key the game plays falls into one kind, and the
// kinds sound apart. A file in sounds/ always wins over its cue.
#pragma once
#include <cstdint>
#include <string>

enum class CueKind {
    None,         // a key the game does not know: the audio layer plays nothing for it
    Click,        // a command list, a view or the cursor's jump: "button1", "check1"
    Confirm,      // a choice taken: "ok1", "ok2", "answer", the route chosen
    Cancel,       // a command list left
    Question,     // the story asks the player
    Refusal,      // not allowed, not enough, nothing there: "ban1" to "ban4", "empty" to "empty2"
    Wall,         // a cell no one may enter, a closed gate, the map's edge
    WarriorStep,  // a warrior's step: terrain + "step", voice + "step", "airstep", "flystep"
    ComputerStep, // a computer-controlled unit's move: terrain + "run", its form's step
    Ground,       // the view cursor on an empty cell: the terrain key alone
    UnitHere,     // a unit greets or stands in the way: voice + "hey"
    Shout,        // the attacker's cry after its action: voice + "shout"
    Hit,          // a weapon's blow lands: weapon sound + level, + "0" for a special attack
    Hurt,         // the wounded cry out: voice + "yell"
    Miss,         // a blow or spell dodged
    Fall,         // a unit falls: voice + "die"
    Spell,        // a spell, a deity called, a transformation, a rebirth
    Item,         // an item used, a weapon or garment changed
    Trade,        // bought, sold, exchanged
    Reward,       // a prize, a gift, a new member, a skill learnt, any level-up
    BattleStart,  // a battle or a practice begins
    BattleWon,    // a battle won
    BattleLost,   // a battle lost, a practice lost, the game over
    Wait,         // a saved game is being written or read
    Saved,        // the game saved
    Loaded,       // a saved game read
    Trap,         // a trap strikes, pulls or blows a warrior away
    Passage,      // a passage opens for its round
    Find,         // a location worked, something found
    Story,        // a story page's or a town's own sound
    Farewell,     // the program closes; stays last (a new kind goes before it)
};

// The number of kinds, None included: counted up to the last kind, Farewell.
inline constexpr int cueKindCount = static_cast<int>(CueKind::Farewell) + 1;

// A cue: its kind, and for a step or a ground the element of the terrain (0 to 5, 0 for
// plain ground), so that grounds differ in pitch.
struct SoundCue {
    CueKind kind = CueKind::None;
    std::int32_t ground = 0;

    bool operator==(const SoundCue&) const = default;
};

// The cue of a key, told by the key alone, first match wins: a fixed key by its meaning;
// a weapon's sound and a level; a voice's or a terrain's key and its ending ("hey", "step",
// "run", "shout", "yell", "die"); a key taken whole from a spell, an item, a trap, a
// terrain or a cell of the battlefield; a story page's or a town's sound. So "sword3" is a
// sword's blow before it is a spell's sound. Reads the built tables and the battlefield.
// A caller that knows the role of a key taken whole from a record says it instead
// (playSound with a kind).
SoundCue cueOf(const std::string& key);

// The kind's name, for test output.
const char* cueKindName(CueKind kind);
