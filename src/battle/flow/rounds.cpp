// Rounds and turns: the round start with the field's own script and the acting order,
// and the start of each unit's turn.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/action_end.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/tactics/tactics.h"
#include "battle/units/units.h"
#include "core/basics/fatal.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {
std::int32_t speedKey(const CharacterRecord& unit) {
    return unit.speed + unit.speedBonus;
}
} // namespace

List<std::int32_t> buildTurnOrder() {
    // Stable insertion: a unit goes before the first entry strictly slower than it; a
    // unit whose key is 0 or less (a fallen slot among them) sits the round out.
    std::vector<std::pair<std::int32_t, std::int32_t>> entries; // code, key
    auto add = [&](const List<CharacterRecord>& units, std::int32_t base) {
        for (std::int32_t i = 1; i <= units.length(); ++i) {
            const std::int32_t key = speedKey(units[i]);
            if (key <= 0) continue;
            const auto slower = std::find_if(entries.begin(), entries.end(),
                                             [&](const auto& e) { return e.second < key; });
            entries.insert(slower, {base + i, key});
        }
    };
    add(game.warriors, UnitCode::warrior);
    add(game.enemies, UnitCode::enemy);
    add(game.allies, UnitCode::ally);
    List<std::int32_t> order;
    for (const auto& [code, key] : entries)
        order.append(code);
    return order;
}

void startRound() {
    game.roundNumber += 1;
    appendBattleLog("第" + std::to_string(game.roundNumber) + "回合开始！");
    runRoundCellEvents();
    runStageEvents();
    game.warriorCycle = 1;
    game.turnOrder = buildTurnOrder();
    game.turnIndex = 1;
    const StageRecord& stage = battleStage();
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y)
            if (game.battlefield[x][y].trail > 0) game.battlefield[x][y].trail -= 1;
    beginTurn(game.turnOrder[1]);
}

TurnPlan planTurn(std::int32_t code) {
    if (UnitCode::isWarrior(code)) {
        const CharacterRecord& warrior = game.warriors[code - UnitCode::warrior];
        if (warrior.hp <= 0) return {TurnPlan::lost};
        // Paralysis holds a charmed warrior too: whoever would move it, it loses the turn.
        if (warrior.charmTurns != 0 && warrior.paralysisTurns > 0) return {TurnPlan::lost};
        if (warrior.charmTurns != 0) return {TurnPlan::computer, 1};
        return {TurnPlan::player};
    }
    if (UnitCode::isEnemy(code)) {
        const CharacterRecord& enemy = game.enemies[code - UnitCode::enemy];
        const bool acts = enemy.hp > 0 && enemy.paralysisTurns <= 0 &&
                          (enemy.charmTurns <= 0 || game.enemiesAlive > 1);
        if (!acts) return {TurnPlan::lost};
        return {TurnPlan::computer, enemy.charmTurns == 0 ? 1 : 0};
    }
    if (UnitCode::isAlly(code)) {
        const CharacterRecord& ally = game.allies[code - UnitCode::ally];
        if (ally.hp <= 0 || ally.paralysisTurns > 0) return {TurnPlan::lost};
        return {TurnPlan::computer, ally.charmTurns == 0 ? 0 : 1};
    }
    // The turn order holds only units on the field.
    fatalError("内部错误：行动顺序中没有编号为" + std::to_string(code) + "的单位");
}

void beginTurn(std::int32_t code) {
    lockInput();
    // Sounds queued with battle boxes off on paths that never start the busy timer
    // (a fall to poison, a level-up at victory) would play in a later, unrelated action.
    for (std::string& slot : game.soundQueue)
        slot.clear();
    if (UnitCode::isWarrior(code)) game.actingWarrior = code - UnitCode::warrior;
    if (UnitCode::isEnemy(code)) game.actingEnemy = code - UnitCode::enemy;
    if (UnitCode::isAlly(code)) game.actingAlly = code - UnitCode::ally;
    const TurnPlan plan = planTurn(code);
    if (plan.kind == TurnPlan::lost) return endAction();
    if (plan.kind == TurnPlan::computer) return runComputerTurn(code, plan.side);

    CharacterRecord& warrior = game.warriors[game.actingWarrior];
    game.gameMode = GameMode::Walk;
    game.cursorX = warrior.positionX;
    game.cursorY = warrior.positionY;
    warrior.turnStartX = warrior.occupiedX = warrior.positionX;
    warrior.turnStartY = warrior.occupiedY = warrior.positionY;
    WindowModel& w = window();
    w.actionList.enabled = true;
    for (MenuItem m : {MenuItem::File, MenuItem::View, MenuItem::Control})
        w.menu(m).enabled = true;
    moveWarriorTo(warrior.positionX, warrior.positionY);
    playSound(game.warriors[game.actingWarrior].voice + "hey");
    w.giveFocus(Control::ActionList);
}
