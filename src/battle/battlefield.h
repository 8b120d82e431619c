// The field of the battle being fought, as every part of the battle reads it: its stage,
// the acting warrior, whether a cell lies on the map and whether a step into it is
// closed.
#pragma once
#include <cstdint>

#include "core/records/character.h"
#include "core/records/map_cell.h"
#include "core/records/stage.h"

// The stage being fought.
const StageRecord& battleStage();
// The warrior whose turn it is.
CharacterRecord& actingWarrior();
// Whether (x, y) lies on the stage's map.
bool onMap(std::int32_t x, std::int32_t y);

// A cell is closed to a unit this round by its blocking, its gate, passage, key item or
// event condition, or (for one that neither floats nor flies) because it may not be
// stopped on and the round of passing on foot is over.
bool cellClosed(const MapCell& cell, bool floatsOrFlies);
bool floatsOrFlies(const CharacterRecord& unit);
// A step of a computer-run unit's imagined walk: closed as for walking, and a cell that
// holds a unit of another list stops it as a cannot-stop cell would (passable while the
// round is below the cell's enterableBeforeRound). Floating or flying carries the unit
// over both, but not on the walk's last step.
bool walkStepClosed(const MapCell& cell, const CharacterRecord& unit, bool lastStep);
