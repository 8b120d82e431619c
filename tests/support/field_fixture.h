// Fields for the battlefield's own script: an open plain of the test's size with the
// warriors where the test wants them, a story stage begun by automatic deployment, a
// warrior stood on a cell as if its earlier turns had brought it there, and turns
// finished up to a round.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "support/battle_fixture.h"
#include "support/scripted_platform.h"

namespace field_fixture {

// A party member of catalogue row `row` at `level`, standing on (x, y).
struct Stand {
    std::int32_t row;
    std::int32_t x;
    std::int32_t y;
    std::int32_t level = 10;
};

// Stage 98 of the tests' own: width x height of plain ground with no script, the party
// on the given cells and one enemy (row 51) at (enemyX, enemyY). The map is laid; the
// test may give cells traps, passages and locations before beginOpenField.
void layOpenField(std::int32_t width, std::int32_t height, const std::vector<Stand>& party,
                  std::int32_t enemyX, std::int32_t enemyY);
// Round 1 begins (its round start included); the enemies are kept still.
void beginOpenField();

// A story battle on `stage` with these members (catalogue row, level), deployed by
// "自动安排" and begun; the enemies are kept still.
void beginStoryBattle(std::int32_t stage,
                      const std::vector<std::pair<std::int32_t, std::int32_t>>& members);

// In its walk turn, the acting warrior stands on (x, y) as if earlier turns had brought
// it there: its marks move with it and its walk starts from there.
void standActingWarriorAt(std::int32_t x, std::int32_t y);

// Each warrior finishes its turn where it stands, enemies kept still, until round
// `round` has begun or the battle is over. Given the platform, it forgets before each
// action what was shown, so that it keeps what the last action and the round start
// showed.
void finishTurnsUntilRound(std::int32_t round, ScriptedPlatform* forget = nullptr);

} // namespace field_fixture
