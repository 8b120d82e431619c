// The spell command: the spells and skills the acting warrior may use now, the costs it
// must meet, and then a cast on itself, a confirmed attack around it, or the list of the
// units in reach with a way back to the spells. Distances are counted from the cursor,
// the cell where the warrior will stand when it casts.
#include <string>

#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/combat/combat.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {

// The acting warrior's unit code: the caster's.
std::int32_t casterCode() {
    return UnitCode::warrior + game.actingWarrior;
}

std::int32_t distanceFromCursor(const CharacterRecord& unit) {
    return cellDistance(game.cursorX, game.cursorY, unit.positionX, unit.positionY);
}

// Heads the target rows, ends them with the way back, and hands the list to the player
// on the first target.
void presentTargets(const char* header) {
    WindowModel& w = window();
    ListBoxModel& list = w.choiceList;
    list.rows.insert(list.rows.begin(), ListRow{header, 0});
    list.addRow("返回", ChoiceCode::backToSpells);
    selectChoiceRow(1);
    w.giveFocus(Control::ChoiceList);
}

void castOnSelf(std::int32_t slot, std::int32_t area) {
    if (!commitMove()) return;
    const CharacterRecord& warrior = actingWarrior();
    if (area <= 0) return castSupportSpell(casterCode(), casterCode(), slot);
    castAreaSupportSpell(casterCode(), 1, warrior.positionX, warrior.positionY, slot);
}

// A spell of range 0 with an area strikes round the caster: the player confirms the
// enemies it would reach.
void confirmAroundCaster(std::int32_t slot, std::int32_t area) {
    const std::string names = listUnitsInRange(game.cursorX, game.cursorY, area, 1);
    if (names.empty()) return refuse("ban1", "周围没有敌人，无法使用此魔法。");
    const Answer answer = platform().messageBox(names + "\r\n确定要对这些敌人施用此魔法吗？",
                                                "确定魔法", Buttons::OkCancel);
    if (answer != Answer::Ok || !commitMove()) return;
    castAreaAttackSpell(casterCode(), 1, game.cursorX, game.cursorY, slot);
}

void listEnemyTargets(std::int32_t slot, std::int32_t range, std::int32_t area) {
    ListBoxModel& list = window().choiceList;
    list.clear();
    for (std::int32_t i = 1; i <= game.enemies.length(); ++i) {
        const CharacterRecord& enemy = game.enemies[i];
        if (enemy.hp < 1 || distanceFromCursor(enemy) > range) continue;
        const std::int32_t code = UnitCode::enemy + i;
        if (area != 0)
            list.addRow(targetRow(enemy) + "；可同时攻击：" +
                            listUnitsInRange(enemy.positionX, enemy.positionY, area, 1),
                        ChoiceCode::areaAttackSpell.value(slot, code));
        else
            list.addRow(targetRow(enemy), ChoiceCode::attackSpell.value(slot, code));
    }
    if (list.count() == 0) {
        resumeWalking();
        return refuse("empty1", "目前没有敌人在施法范围内！");
    }
    presentTargets("请选择要用法术攻击的对象：");
}

// The warriors in reach, the caster always among them, then the allies in reach.
void listFriendlyTargets(std::int32_t slot, std::int32_t range, std::int32_t area) {
    ListBoxModel& list = window().choiceList;
    list.clear();
    auto add = [&](const CharacterRecord& unit, std::int32_t code) {
        if (area != 0)
            list.addRow(targetRow(unit) + "；可同时施法于" +
                            listUnitsInRange(unit.positionX, unit.positionY, area, 0),
                        ChoiceCode::areaSupportSpell.value(slot, code));
        else
            list.addRow(targetRow(unit), ChoiceCode::supportSpell.value(slot, code));
    };
    for (std::int32_t i = 1; i <= game.warriors.length(); ++i) {
        const CharacterRecord& warrior = game.warriors[i];
        if (warrior.hp < 1) continue;
        // The caster's own row shows where its turn began: it settles only when it casts.
        if (distanceFromCursor(warrior) <= range || i == game.actingWarrior)
            add(warrior, UnitCode::warrior + i);
    }
    for (std::int32_t j = 1; j <= game.allies.length(); ++j) {
        const CharacterRecord& ally = game.allies[j];
        if (ally.hp >= 1 && distanceFromCursor(ally) <= range) add(ally, UnitCode::ally + j);
    }
    presentTargets("请选择要施法术的对象：");
}

} // namespace

void onCastSpellMenu() {
    if (game.gameMode != GameMode::Walk) return;
    const CharacterRecord& warrior = actingWarrior();
    if (warrior.paralysisTurns > 0)
        return refuse("ban3", warrior.name + "处于麻弊状态，无法使用法术了。");
    // A demon-god's skills are not held by a seal.
    if (warrior.sealTurns > 0 && warrior.formStage == 0)
        return refuse("ban3", warrior.name + "已被封住法力，不能施用魔法了。");
    listSpells(0);
}

void listSpells(std::int32_t row) {
    game.gameMode = GameMode::Attack;
    WindowModel& w = window();
    ListBoxModel& list = w.choiceList;
    list.clear();
    lockInput();
    list.enabled = true;
    playSound("button1");
    list.addRow("请选择要使用的技能：", 0);
    const CharacterRecord& warrior = actingWarrior();
    std::int32_t listed = 0;
    for (std::int32_t s = 1; s <= warrior.spells.length(); ++s) {
        const SpellRecord& spell = warrior.spells[s];
        if (!spellOfferedToWarrior(warrior, spell)) continue;
        list.addRow(std::to_string(++listed) + "、" + spell.name + "，LV" +
                        std::to_string(spell.level),
                    ChoiceCode::spell.value(s));
    }
    selectChoiceRow(row);
    w.giveFocus(Control::ChoiceList);
}

void chooseSpellTargets(std::int32_t slot) {
    const CharacterRecord& warrior = actingWarrior();
    const SpellRecord& spell = warrior.spells[slot];
    if (warrior.hp < spell.hpFloor)
        return refuse("ban2", warrior.name + "体力不足，难以使出" + spell.name + "！");
    if (warrior.mp < spell.mpCost)
        return refuse("ban2", warrior.name + "法力不足，难以使出" + spell.name + "！");
    // Only a demon-god's skills are paid in talismans.
    if (spell.talismanCost > game.battleTalismans && warrior.formStage >= 1)
        return refuse("ban3", "神符不足，难以使用此魔法！");

    const std::int32_t range = spellRangeFor(warrior, spell);
    const std::int32_t area = spellAreaFor(warrior, spell);
    switch (spell.target) {
    case SpellTarget::self:
        return castOnSelf(slot, area);
    case SpellTarget::enemies:
        // Round the caster by the spell's own range: an ornament's reach does not make it
        // a targeted spell.
        if (spell.range == 0 && area > 0) return confirmAroundCaster(slot, area);
        return listEnemyTargets(slot, range, area);
    case SpellTarget::allies:
        return listFriendlyTargets(slot, range, area);
    default:
        return;
    }
}

std::string listUnitsInRange(std::int32_t x, std::int32_t y, std::int32_t reach,
                             std::int32_t enemiesFlag) {
    std::string names;
    auto addList = [&](const List<CharacterRecord>& units) {
        for (const CharacterRecord& unit : units)
            if (unit.hp >= 1 && cellDistance(x, y, unit.positionX, unit.positionY) <= reach)
                names += unit.name + "；";
    };
    if (enemiesFlag != 0) {
        addList(game.enemies);
    } else {
        addList(game.warriors);
        addList(game.allies);
    }
    return names;
}
