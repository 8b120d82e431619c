// Battles for tests: a party made from catalogue rows, a story battle prepared as its
// page would prepare it, a martial hall's practice, the keys of the action and choice
// lists, and enemies kept still (paralysed) so a test survives the computer's tactics.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/window/window_model.h"
#include "support/game_fixture.h"
#include "support/play/play.h"

namespace battle_fixture {

// Appends catalogue row `row` to the party at `level`, without the joining box.
using play::addMember;
// A story battle on `stage` as its page starts it: the chapter counts, the stage is set,
// and the preparation runs inside a handler (its hand-offs run too).
void prepareStoryBattle(std::int32_t stage);
// A story battle begun by keys: catalogue `rows` join the party at `level`, the battle is
// prepared, each member is placed by its deployment row on the start cells in order, and
// the battle begins.
void beginStoryBattleInOrder(std::int32_t stage, const std::vector<std::int32_t>& rows,
                             std::int32_t level);
// A martial hall's practice of party member `trainee` on `stage`, inside a handler.
void preparePractice(std::int32_t stage, std::int32_t trainee);
// Every enemy on the field paralysed for good: their turns pass.
void freezeEnemies();

// A tiny stage of the tests' own, stage 99, 6 x 3, with one cell of each closing kind:
//   y3  P G K E . .    G gate of location 1, K key item 84 (one needed), E open after two
//   y2  . . . . . .      stage events, P passage every 2nd round; location 1 is (6,3)
//   y1  W . T . . .    W wall, T tree that may be crossed on foot before round 3
// The monk (level 10) stands alone at (2,2) in his walk turn of round 1; one enemy, kept
// still, waits at (6,1).
void beginTinyBattle();

// Keys and rows, through the same doors the window uses.
void actionKey(int key);
void choiceKey(int key);
void textKey(int key);
void menu(MenuItem item);
// Selects the choice-list row with this value, as the player would, and presses Space;
// returns false, and fails the test, when no row carries it.
bool chooseValue(std::int32_t value);
// Selects a choice-list row by its index (0-based).
void selectRow(int row);

// A cell of the field, x and y from 1.
using Cell = std::pair<std::int32_t, std::int32_t>;
// A cell the acting warrior may walk onto, as the arrow keys allow (or would, were it
// floating): not closed to it, and no enemy on it unless it floats or flies.
bool mayStepOnto(std::int32_t x, std::int32_t y, bool floating = false);
// The cells the acting warrior can walk to this turn from the cursor, within its range,
// each with the cell it is entered from (the cursor's own cell with itself).
std::map<Cell, Cell> reachableThisTurn();
// The arrow keys that walk the acting warrior from the cursor to `cell` the way
// `from` (of reachableThisTurn) leads.
std::vector<int> keysTo(Cell cell, const std::map<Cell, Cell>& from);

// Walks the acting warrior by arrow keys, within its range and over cells it may enter,
// to the reachable cell nearest to (x, y) (preferring one it may stop on); returns
// whether it stands next to (x, y) afterwards.
bool walkToward(std::int32_t x, std::int32_t y);
// In the acting warrior's turn: walks to the enemy of that slot and strikes it; false
// when it could not reach the enemy this turn (the turn is then finished instead).
bool strikeEnemy(std::int32_t enemySlot);

std::vector<std::string> choiceRows();
std::vector<std::string> actionRows();

} // namespace battle_fixture

// The real tables, a new game's route and difficulty, and the fixture's helpers.
class BattleTest : public GameTest {
  protected:
    void SetUp() override;
};
