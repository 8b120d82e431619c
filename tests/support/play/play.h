// The player's side of a battle, shared by the tests' fixtures, soaks and journeys and by
// the benchmarks: a program started anew on the built tables, a party made from catalogue
// rows, choice-list rows found and chosen by their values, the deployment played by its
// rows, and whether a battle is over.
#pragma once
#include <cstdint>

#include "core/records/character.h"
#include "core/state/codes.h"

namespace play {

// The built tables and a new game's route (the holy monk's), `difficulty` and empty party,
// over the state as it stands.
void newGame(std::int32_t difficulty = Difficulty::beginner);
// The program started anew (blank state, a new window model, no hand-offs) and a new game
// begun on it, as newGame does.
void freshProgram(std::int32_t difficulty = Difficulty::beginner);

// Appends catalogue row `row` to the party at `level`, without the joining box (as while
// loading a game); returns the new member.
CharacterRecord& addMember(std::int32_t row, std::int32_t level);
// The party a soak fights with: the five pilgrims and the stage's must-deploy members (the
// characters of its start cells) at `level`, each joining once.
void joinSoakParty(std::int32_t stage, std::int32_t level);
// Every member ten times as hardy (ten times the HP, no heavier least blow), so that a
// battle runs many rounds before it is decided.
void toughenParty();
// Nobody learns a spell: every unit made from here on fights with its weapon only.
void withoutSpells();

// The index (from 0) of the first choice-list row carrying this value; -1 when none does.
int rowOf(std::int32_t value);
// Selects the choice-list row with this value, as the player would, and presses Space;
// false (and nothing pressed) when no row carries it.
bool tryChooseValue(std::int32_t value);

// The deployment of the current stage played by its rows: each member the stage must
// have, not placed yet, on the first free start cell; then the rest placed automatically,
// or, with every start cell taken, the battle begun. Each row is chosen by `choose` (a
// test passes one that fails on a missing row).
void deployByRows(bool (*choose)(std::int32_t value) = tryChooseValue);

// The battle is over: the game ended, or the story or a town has the window again.
bool battleOver();

} // namespace play
