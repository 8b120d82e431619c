// The information text of a unit's spell, with the values its level in the spell gives.
#include <cstdint>
#include <string>

#include "battle/units/units.h"
#include "core/basics/fatal.h"
#include "core/state/game_state.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

// The spell is found by slot in the unit's list; each line ends with "\r\n", and the spell's own
// description follows last with no break, as in the piece texts.
std::string describeSpell(std::int32_t unitCode, std::int32_t slot) {
    const SpellRecord& s = unitOrBlank(unitCode).spells[slot];
    // A target outside self to allies stops the program before any text is built, so
    // spellTargetText only ever receives a target in that range.
    if (s.target < SpellTarget::self || s.target > SpellTarget::allies)
        fatalError("内部错误：技能" + s.name + "的施用对象" + num(s.target) + "不在1到3之间");
    std::string t;
    const auto line = [&t](const std::string& text) { t += text + "\r\n"; };
    line(s.name + "：");
    line("等级：" + num(s.level) + "，经验值：" + num(s.experience) + "/" +
         num(s.experienceNeeded) + "；");
    line("施用对象：" + std::string(spellTargetText(s.target)) + "；");
    // A skill paid in talismans shows that cost in place of the magic points.
    if (s.talismanCost != 0)
        line("神力消耗：" + num(s.talismanCost) + "；，体力下限：" + num(s.hpFloor) + "；");
    else
        line("法力消耗：" + num(s.mpCost) + "，体力下限：" + num(s.hpFloor) + "；");
    // From here an effect gets a line only when its value is above 0 (the cures: not 0), so a
    // plain attack spell shows just power and accuracy; the range line at the end is always shown.
    if (s.power > 0) line("魔法攻击力：" + num(s.power) + "；");
    if (s.accuracy > 0) line("命中率：" + num(s.accuracy));
    // Poison shows strength and turns together, but only when the strength is above 0; turns alone
    // show nothing.
    if (s.poisonStrength > 0)
        line("毒性:" + num(s.poisonStrength) + ",维持回合:" + num(s.poisonTurns) + ";");
    if (s.paralysisTurns > 0) line("麻弊回合:" + num(s.paralysisTurns) + ";");
    if (s.charmTurns > 0) line("魅惑回合:" + num(s.charmTurns) + ";");
    if (s.sealTurns > 0) line("封印回合:" + num(s.sealTurns) + ";");
    if (s.heal > 0) line("恢复体力：" + num(s.heal) + "；");
    if (s.martialRaise > 0) line("提高武功:" + num(s.martialRaise) + ";");
    if (s.magicRaise > 0) line("提高魔法:" + num(s.magicRaise) + ";");
    if (s.agilityRaise > 0) line("提高轻功:" + num(s.agilityRaise) + ";");
    if (s.speedRaise > 0) line("提高速度:" + num(s.speedRaise) + ";");
    if (s.floatTurns > 0) line("浮空维持回合:" + num(s.floatTurns) + ";");
    if (s.curesPoison != 0) line("可解毒;");
    if (s.curesParalysis != 0) line("可解除麻弊;");
    if (s.curesCharm != 0) line("可解除魅惑;");
    if (s.curesSeal != 0) line("可解除封印;");
    if (s.hpDrain > 0) line("吸体力:" + num(s.hpDrain) + ";");
    if (s.mpDrain > 0) line("吸法力:" + num(s.mpDrain) + ";");
    line("作用范围：" + num(s.range) + "，影响范围：" + num(s.area) + "；");
    return t + s.description;
}
