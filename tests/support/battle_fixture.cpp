/*
 * Drives battles for tests through the same entry points the window uses. Story and practice
 * battles are prepared by running prepareBattle as a handler step, members are deployed and
 * enemies struck by pressing action- and choice-list keys, and a hand-built six-by-three stage
 * provides cells of each closing kind. The movement helpers run a breadth-first search from the
 * cursor over cells the acting warrior may enter within its move range, then turn the search's
 * parent map into arrow keys. Every helper reads and changes the global game state and window
 * model, so a battle must be in progress with game.actingWarrior set.
 */
#include "support/battle_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <map>

#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "data/maps/stage_map.h"
#include "game/events/events.h"

namespace battle_fixture {

void prepareStoryBattle(std::int32_t stage) {
    // The chapter counter rises by one before the preparation step runs.
    game.chapter += 1;
    game.currentStage = stage;
    runHandler(stepOf<prepareBattle>(stage, 0));
}

void beginStoryBattleInOrder(std::int32_t stage, const std::vector<std::int32_t>& rows,
                             std::int32_t level) {
    // All rows join the party before the preparation runs.
    for (std::int32_t row : rows)
        addMember(row, level);
    prepareStoryBattle(stage);
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(rows.size()); ++i) {
        // Member i is chosen, then PageDown is pressed i-1 times to reach the i-th start cell
        // before Space places the member. For example, the third member gets two PageDowns.
        chooseValue(ChoiceCode::deployMember.value(i));
        for (std::int32_t j = 1; j < i; ++j)
            actionKey(Key::PageDown);
        actionKey(Key::Space);
    }
    chooseValue(ChoiceCode::startBattle);
}

void preparePractice(std::int32_t stage, std::int32_t trainee) {
    game.currentStage = stage;
    runHandler(stepOf<prepareBattle>(stage, trainee));
}

void beginTinyBattle() {
    using namespace stagemap;
    using namespace stagemap::fields;
    StageRecord& stage = game.stages[99];
    // Resets stage 99 to a blank record, so no field from an earlier use remains.
    stage = StageRecord{};
    stage.number = 99;
    stage.place = "小试场";
    stage.title = "小试";
    stage.victoryText = "打败所有敌人。";
    stage.mapWidth = 6;
    stage.mapHeight = 3;
    // Each list holds one entry: a start slot at (2,2) for character 1, enemy 51 at (6,1), and
    // location 1 at (6,3), not yet done.
    stage.slotX = {2};
    stage.slotY = {2};
    stage.slotCharacters = {1};
    stage.enemyCharacters = {51};
    stage.enemyX = {6};
    stage.enemyY = {1};
    stage.locationX = {6};
    stage.locationY = {3};
    stage.locationOnSpot = {0};
    stage.locationDone = {0};
    // Static, so it is built only once. The terrain rows run from y3 down to y1, and each legend
    // entry maps a symbol to a number and its rules.
    static const StageMap tiny{
        .stage = 99,
        .form = GridForm::Symbols,
        .terrain = {"3 PGKE..\n2 ......\n1 W.T...", 2},
        .legend = {{'.', 1},
                   {'G', 1, {gateLocation(1)}},
                   {'K', 1, {keyItem(84), keyItemCount(1)}},
                   {'E', 1, {openAfterEvents(2)}},
                   {'P', 1, {passagePeriod(2)}},
                   {'W', 12},
                   {'T', 2, {enterableBeforeRound(3)}}},
    };
    buildMap(tiny);
    // Only the monk at level 10 is in the party, with his position written to the party record
    // before beginBattle runs.
    game.party.clear();
    addMember(1, 10);
    game.currentStage = 99;
    game.party[1].positionX = 2;
    game.party[1].positionY = 2;
    runHandler(stepOf<beginBattle>());
    // Called after the battle begins, once game.enemies has been filled.
    freezeEnemies();
}

void freezeEnemies() {
    // Only living enemies (hp above zero) get 99 paralysed turns. Blank slots are left as they
    // are.
    for (CharacterRecord& enemy : game.enemies)
        if (enemy.hp > 0) enemy.paralysisTurns = 99;
}

void actionKey(int key) {
    events::actionListKey(key, Modifier::none);
}
void choiceKey(int key) {
    events::choiceListKey(key, Modifier::none);
}
void textKey(int key) {
    events::textBoxKey(key, Modifier::none);
}
void menu(MenuItem item) {
    events::menu(item);
}

void selectRow(int row) {
    events::choiceListSelect(row);
}

bool chooseValue(std::int32_t value) {
    if (play::tryChooseValue(value)) return true;
    // ADD_FAILURE lets the test go on, and the caller sees false.
    ADD_FAILURE() << "no row of value " << value;
    return false;
}

bool mayStepOnto(std::int32_t x, std::int32_t y, bool floating) {
    const CharacterRecord& w = game.warriors[game.actingWarrior];
    const MapCell& cell = game.battlefield[x][y];
    // floating asks as if the warrior floated, on top of its own floating or flying.
    const bool airborne = floating || floatsOrFlies(w);
    if (cellClosed(cell, airborne)) return false;
    // A cell holding an enemy is open only to an airborne warrior, or when no enemy slot is
    // recorded on it (slot below 1).
    return airborne || !holdsEnemy(cell) || cell.occupantSlots[2] < 1;
}

std::map<Cell, Cell> reachableThisTurn() {
    const CharacterRecord& w = game.warriors[game.actingWarrior];
    const std::int32_t code = UnitCode::warrior + game.actingWarrior;
    // Neighbours in the order up, down, left, right. y grows upwards, which matches the keys
    // chosen in keysTo.
    constexpr std::int32_t dx[] = {0, 0, -1, 1}, dy[] = {1, -1, 0, 0};
    // Breadth first over the cells the warrior may step onto this turn.
    std::map<Cell, Cell> from;
    const Cell start{game.cursorX, game.cursorY};
    // The start cell maps to itself, and keysTo stops there.
    from[start] = start;
    std::deque<Cell> open{start};
    while (!open.empty()) {
        const Cell c = open.front();
        open.pop_front();
        for (int d = 0; d < 4; ++d) {
            const Cell n{c.first + dx[d], c.second + dy[d]};
            // A cell already seen is never queued again, so each cell keeps the first parent
            // found, which lies on a shortest path in steps.
            if (!onMap(n.first, n.second) || from.count(n) || !mayStepOnto(n.first, n.second))
                continue;
            // The range is checked against the warrior's turn-start cell, not the cursor.
            if (!isWithinMoveRange(n.first, n.second, w.turnStartX, w.turnStartY, code)) continue;
            from[n] = c;
            open.push_back(n);
        }
    }
    return from;
}

std::vector<int> keysTo(Cell cell, const std::map<Cell, Cell>& from) {
    std::vector<int> keys;
    // Follows parent links back to the start, then reverses them. For example, from (2,2) to (3,3)
    // through (2,3) gives Up, then Right. from.at throws for a cell missing from the map.
    for (Cell c = cell; c != from.at(c); c = from.at(c)) {
        const Cell p = from.at(c);
        keys.push_back(c.second > p.second   ? Key::Up
                       : c.second < p.second ? Key::Down
                       : c.first < p.first   ? Key::Left
                                             : Key::Right);
    }
    std::reverse(keys.begin(), keys.end());
    return keys;
}

bool walkToward(std::int32_t tx, std::int32_t ty) {
    const std::map<Cell, Cell> from = reachableThisTurn();
    auto distance = [&](const Cell& c) { return std::abs(c.first - tx) + std::abs(c.second - ty); };
    auto canStop = [&](const Cell& c) {
        const MapCell& cell = game.battlefield[c.first][c.second];
        return cell.blocking == MapCellBlocking::open &&
               (cell.occupantSlots[1] == 0 || cell.occupantSlots[1] == game.actingWarrior) &&
               cell.occupantSlots[2] == 0 && cell.occupantSlots[3] == 0;
    };
    // Starts at the cursor. Any cell it may stop on beats a best it may not stop on; otherwise
    // only a strictly nearer cell wins, so ties keep the first cell in (x, y) map order.
    Cell best{game.cursorX, game.cursorY};
    for (const auto& [cell, previous] : from) {
        if (!canStop(cell)) continue;
        if (!canStop(best) || distance(cell) < distance(best)) best = cell;
    }
    for (const int key : keysTo(best, from))
        actionKey(key);
    // Success means ending on the target or beside it, by Manhattan distance.
    return distance({game.cursorX, game.cursorY}) <= 1;
}

bool strikeEnemy(std::int32_t slot) {
    const CharacterRecord& enemy = game.enemies[slot];
    walkToward(enemy.positionX, enemy.positionY);
    actionKey(Key::Space);
    // The target row is looked up only if Space put the game into Attack mode, and it is found by
    // the enemy's unit code.
    if (game.gameMode == GameMode::Attack) {
        if (const int row = play::rowOf(ChoiceCode::attackTarget.value(UnitCode::enemy + slot));
            row >= 0) {
            selectRow(row);
            choiceKey(Key::Space);
            return true;
        }
        // With no row for that target, the attack is cancelled with Escape and the turn is
        // finished.
        choiceKey(Key::Escape);
    }
    menu(MenuItem::FinishAction);
    return false;
}

std::vector<std::string> choiceRows() {
    std::vector<std::string> out;
    for (const ListRow& row : window().choiceList.rows)
        out.push_back(row.text);
    return out;
}

std::vector<std::string> actionRows() {
    std::vector<std::string> out;
    for (const ListRow& row : window().actionList.rows)
        out.push_back(row.text);
    return out;
}

} // namespace battle_fixture

void BattleTest::SetUp() {
    GameTest::SetUp();
    // Every battle test starts from a new beginner game.
    play::newGame(Difficulty::beginner);
}
