// The computer's turns: enemies, computer-controlled allies and charmed warriors.
//
// A turn samples random walks inside the unit's movement range, rates every unit on the
// field from each walk's cell (the hostile scorer for the side it fights, the friendly
// scorer for the side it helps), keeps the single best cell, target and action
// (a TacticCode) and carries it out through the weapon blow and the spell routines the
// player's commands use. The generator is reseeded once, when the turn begins; from
// there a turn draws its numbers in a fixed order, so a fixed seed repeats it exactly.
#pragma once
#include <cstdint>

// Plays the unit's turn for its side (1: against the player's side, 0: for it) and ends
// its action.
void runComputerTurn(std::int32_t unitCode, std::int32_t side);

// What acting against the target from cell (x, y) is worth to the actor: an attack spell
// drawn from its list, else a weapon blow, else a step towards the target. Writes the
// action through `action` unless the target has fallen. 0 for a fallen target, for the
// actor itself and for an actor without aggression.
std::int32_t scoreHostileAction(std::int32_t x, std::int32_t y, std::int32_t actorCode,
                                std::int32_t targetCode, std::int32_t& action);

// How tempting a target is, 0 to 90: its wound, its defence (martial for a weapon blow,
// magic for a spell) and agility against the actor's level, and an element the actor's
// overcomes.
std::int32_t computeHostileBonus(std::int32_t hp, std::int32_t hpMax, std::int32_t martial,
                                 std::int32_t magic, std::int32_t agility, std::int32_t level,
                                 std::int32_t overcomes, std::int32_t targetElement,
                                 std::int32_t physical);

// What casting one of the actor's support spells on the target from cell (x, y) is
// worth. Writes the action once a spell slot qualifies; the score may then still be 0 or
// below (down to -10), which never wins.
std::int32_t scoreFriendlyAction(std::int32_t x, std::int32_t y, std::int32_t actorCode,
                                 std::int32_t targetCode, std::int32_t& action);

// How badly the target needs the spell: 0, or 120-200 by its wound for a heal, replaced
// by 110 (poison), 120 (seal), 140 (paralysis) or 160 (charm) for a state it cures.
std::int32_t computeFriendlyNeed(std::int32_t hp, std::int32_t hpMax, std::int32_t heal,
                                 std::int32_t curesParalysis, std::int32_t paralysisTurns,
                                 std::int32_t curesSeal, std::int32_t sealTurns,
                                 std::int32_t curesPoison, std::int32_t poisonStrength,
                                 std::int32_t curesCharm, std::int32_t charmTurns);

// Moves the actor in one jump to (x, y) and carries out the action on the target; with
// nothing to do it ends the action itself ("行动完毕。"). Every call ends the action once.
void executeComputerAction(std::int32_t actor, std::int32_t target, std::int32_t x, std::int32_t y,
                           std::int32_t action);
