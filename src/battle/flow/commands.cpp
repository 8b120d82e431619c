// The physical-attack command: the enemies in reach of the acting warrior's weapon, the
// ordinary blow on Space and the weapon class's special attack on Enter.
#include <string>

#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/combat/combat.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

void onPhysicalAttackMenu() {
    // The menu works only in walk mode. Any nonzero paralysis refuses the attack.
    if (game.gameMode != GameMode::Walk) return;
    const CharacterRecord& warrior = actingWarrior();
    if (warrior.paralysisTurns != 0)
        return refuse("ban3", warrior.name + "处于麻弊状态，无法攻击敌人！");
    listAttackTargets();
}

std::string targetRow(const CharacterRecord& unit) {
    return unit.name + "：X" + std::to_string(unit.positionX) + "，Y" +
           std::to_string(unit.positionY) + "，HP：" + std::to_string(unit.hp) + "/" +
           std::to_string(unit.hpMax);
}

void listAttackTargets() {
    const CharacterRecord& warrior = actingWarrior();
    // A warrior in a demon-god form stage above 0 cannot make a physical attack.
    if (warrior.formStage > 0) return refuse("ban3", "魔神无法物理攻击！");
    WindowModel& w = window();
    ListBoxModel& list = w.choiceList;
    list.clear();
    // Reach is measured from the cursor cell, where the warrior would stand, not from where it
    // stood; the move is settled only when an attack is chosen.
    const MapCell& from = game.battlefield[game.cursorX][game.cursorY];
    for (std::int32_t i = 1; i <= game.enemies.length(); ++i) {
        const CharacterRecord& enemy = game.enemies[i];
        if (enemy.hp <= 0) continue;
        const std::int32_t distance =
            cellDistance(game.cursorX, game.cursorY, enemy.positionX, enemy.positionY);
        if (!weaponReaches(warrior, distance)) continue;
        if (!zonesMeet(from, game.battlefield[enemy.positionX][enemy.positionY])) continue;
        // Each row's value carries the enemy's unit code, so a chosen row names its target without
        // a search.
        list.addRow(targetRow(enemy), ChoiceCode::attackTarget.value(UnitCode::enemy + i));
    }
    // With no target in reach the mode stays as it was and nothing is listed.
    if (list.count() == 0) return refuse("empty1", "目前没有敌人在攻击范围内！");
    playSound("button1");
    game.gameMode = GameMode::Attack;
    lockInput();
    list.enabled = true;
    // The title row is inserted only after the count check, so it never counts as a target. That
    // makes row 1 the first enemy.
    list.rows.insert(list.rows.begin(), ListRow{"请选择攻击对象：", 0});
    selectChoiceRow(1);
    w.giveFocus(Control::ChoiceList);
}

void chooseSpecialAttack(std::int32_t v) {
    if (!ChoiceCode::attackTarget.holds(v)) return;
    const CharacterRecord& warrior = actingWarrior();
    // The level is checked before the move is settled, so a refusal leaves the warrior where it
    // stood.
    if (warrior.level < warrior.weapon.weaponClass.specialLevel)
        return refuse("ban3", "等级不够，难以使用武器特殊攻击。");
    if (!commitMove()) return;
    // The attack takes the element of the cursor cell and passes the weapon class's number as its
    // kind.
    performPhysicalAttack(
        UnitCode::warrior + game.actingWarrior, ChoiceCode::attackTarget.number(v),
        game.battlefield[game.cursorX][game.cursorY].element, warrior.weapon.weaponClass.number);
}
