// The skill school: the deities who teach in the town, the spells each teaches (for
// potential, from a level, to some elements), and the member who learns one.
#include <cstdint>
#include <string>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

void showDeities() {
    const TownRecord& town = townHere();
    ListBoxModel& list = startList(town.name + "中有以下几位神仙设有道场，请选择：");
    // A deity keeps its place in the town's list: a gap stays a gap.
    for (std::int32_t i = 1; i <= town.deities.length(); ++i) {
        const std::int32_t d = town.deities[i];
        if (d < 1) continue;
        list.addRow(num(i) + "、" + game.deities[d].name,
                    ChoiceCode::dojo.value(ChoiceCode::lesson.value(d, 0)));
    }
    showList();
}

void showLessons(std::int32_t d) {
    const DeityRecord& deity = game.deities[d];
    ListBoxModel& list = startList("请选择要学习的技能：");
    for (std::int32_t i = 1; i <= deity.spells.length(); ++i) {
        if (deity.spells[i] < 1) continue;
        list.addRow(num(i) + "、" + game.spells[deity.spells[i]].name + "：需要潜能" +
                        num(deity.spellCosts[i]) + "点，等级" + num(deity.spellLevels[i]),
                    ChoiceCode::dojo.value(ChoiceCode::lesson.value(d, i)));
    }
    showList();
}

void listLearners(std::int32_t d, std::int32_t s) {
    if (game.potential < game.deities[d].spellCosts[s]) {
        playSound("empty2");
        return;
    }
    ListBoxModel& list = startList("请选择要掌握这项技能的人物：");
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        const CharacterRecord& member = game.party[i];
        list.addRow(num(i) + "、" + member.name + ":LV" + num(member.level) + "，五行属性：" +
                        member.element.name,
                    ChoiceCode::learnSpell.value(ChoiceCode::lesson.value(d, s)));
    }
    list.addRow("返回", ChoiceCode::dojo.base);
    showList();
}

} // namespace

void openDojo(std::int32_t k) {
    const auto [d, s] = ChoiceCode::lesson.split(k);
    if (k == 0) return showDeities();
    if (d < 1) return;
    if (s == 0) return showLessons(d);
    listLearners(d, s);
}

// The member list stays after a lesson and after every refusal, so the same spell may
// go to another member at once.
void learnSpell(std::int32_t k) {
    const auto [d, s] = ChoiceCode::lesson.split(k);
    const std::int32_t m = selectedMember();
    CharacterRecord& member = game.party[m];
    const DeityRecord& deity = game.deities[d];
    const std::int32_t cost = deity.spellCosts[s];
    const SpellRecord& row = game.spells[deity.spells[s]];
    if (game.potential < cost) {
        playSound("empty");
        return;
    }
    if (!lessonOpenToElement(deity.spellElements[s], member.element.number)) {
        playSound("ban3");
        showMessage("属性不匹配，" + member.name + "无法掌握" + row.name + "的技能！");
        return;
    }
    if (member.level < deity.spellLevels[s]) {
        playSound("ban3");
        showMessage(member.name + "等级不够，难以掌握这项技能！");
        return;
    }
    if (knowsSpell(member, deity.spells[s])) {
        playSound("ban3");
        showMessage(member.name + "已经掌握这项技能了，何必多此一举？");
        return;
    }
    game.potential -= cost;
    SpellRecord lesson = row;
    lesson.level = 1;
    member.spells.append(lesson);
    refreshSpellSlots(m, member.spells.length());
    playSound("learnskill");
    showMessage(member.name + "以" + num(cost) + "点潜能的代价向" + deity.name +
                "学习并掌握了一套" + row.name + "的技能！");
}
