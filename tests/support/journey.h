// A scripted player who walks a route of the campaign from the title to its end through
// the window's doors: the route and difficulty boxes, every page turned with Space, every
// question answered, the errands of the towns run by their rows (a purchase, a lesson, a
// martial hall's practice, a save and a continue), the road out chosen, and every battle
// deployed and fought by keys. The party is strengthened before each battle (more HP and
// MP, tougher, stronger, quicker and farther-walking, a few float pills in stock; levels
// are left alone, since the enemies rise with them), so that a player without a human's
// cunning still wins.
//
// A warrior's turn by keys, the first of these that it can do:
//   - the warrior whom the stage's goal cell awaits walks there;
//   - a blow: it walks (by arrow keys, within its range, over cells it may cross) to a cell
//     from which its weapon reaches an enemy it can hurt, and strikes the weakest in reach;
//   - a spell: the same with its farthest-reaching damaging spell, cast through its list;
//   - on towards the nearest such cell by the way it can go (waiting at a bridge that comes
//     every few rounds);
//   - onto a free cell of the stage's trigger cells, while their event has not come;
//   - to a location not yet worked, which it then operates (a gate, a box, a mechanism);
//   - where only the air leads on, a float pill;
//   - else its action is finished where it stands (or where its turn began).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "support/scripted_platform.h"

namespace journey {

// Where the player runs the towns' errands and saves: towns by their row, the battle by
// its stage (saved and continued in its first warrior turn).
struct Errands {
    std::int32_t shopTown = 0;     // an item and a weapon bought
    std::int32_t lessonTown = 0;   // a spell learnt at a skill school (the first one open)
    std::int32_t practiceTown = 0; // a practice at the first martial hall, by 孙悟空
    std::int32_t saveTown = 0;     // saved and continued in a fresh program
    std::int32_t saveStage = 0;
};

// What the player met on the way.
struct Journey {
    std::vector<std::int32_t> pages;     // story pages shown, in order
    std::vector<std::int32_t> battles;   // stages of the story battles begun, in order
    std::vector<std::int32_t> won;       // stages won, in order (practices included)
    std::vector<std::int32_t> rounds;    // the rounds each of them took
    std::vector<std::int32_t> towns;     // towns entered, in order
    std::vector<std::int32_t> questions; // questions answered, in order
    std::vector<std::int32_t> practices; // practice stages fought
    std::vector<std::string> lessons;    // "member：spell" learnt
    std::vector<std::string> purchases;  // the shop's boxes of what was bought
    std::int32_t continuedInTown = 0;    // the town where a saved game was continued
    std::int32_t continuedInBattle = 0;  // the stage where a saved game was continued
    // What the player sees of the game (the party, the silver, potential and items, the
    // page, the mode and, in a battle, the round, the turn, the cursor and every unit on
    // the field) as it was saved and as it was continued, in the town and in the battle.
    std::string townSaved, townContinued, battleSaved, battleContinued;
    std::string lastPageText;          // the text of the last story page
    std::vector<std::string> problems; // whatever went wrong on the way
    std::int32_t warriorTurns = 0;     // turns played by keys
};

// What a test may add to the walk: a call before each of the player's moves (which may
// play on its own, the player then goes on from wherever the game stands), and a
// condition that ends the walk early.
struct Hooks {
    std::function<void()> beforeEachMove;
    std::function<bool()> stopWhen;
};

// Plays from a fresh window to the end of the route: the holy monk's (route box OK) or
// the demon monk's (Cancel), at difficulty 1. Stops early on a problem (a lost battle, a
// screen it cannot leave, a stand-in's box), and never makes more than `moveLimit` moves.
Journey playRoute(ScriptedPlatform& fake, bool holyMonk, const Errands& errands,
                  const Hooks& hooks = {}, long moveLimit = 2000000);

// Plays on from wherever the game stands (a saved game just continued, say) to the end
// of its route, as playRoute does after the title.
Journey playOn(ScriptedPlatform& fake, const Errands& errands, const Hooks& hooks = {},
               long moveLimit = 2000000);

// The program started anew (blank state, a new window model, the window's created event)
// and the saved game in `file` continued from the title through "继续游戏", as a player
// would after closing the program. The scripted platform keeps its in-memory files.
void continueInFreshProgram(ScriptedPlatform& fake, const std::string& file);

} // namespace journey
