// The status sheet of a unit: the short one shown on the battlefield and the full one
// of a character's details and of a new party member.
#include <string>

#include "battle/units/units.h"
#include "core/state/game_state.h"

namespace {

std::string num(std::int32_t value) {
    return std::to_string(value);
}

// Appends one label per active condition in a fixed order, and reads 正常 only when no condition
// applies.
std::string stateLine(const CharacterRecord& u) {
    std::string words;
    if (u.paralysisTurns > 0) words += "麻敝；";
    if (u.sealTurns > 0) words += "封印；";
    if (u.poisonTurns > 0) words += "中毒；";
    if (u.charmTurns > 0) words += "魅惑；";
    // Floating shows for a timed float, for a demon-god form that flies, or for an ornament that
    // grants it, so it can show with floatTurns at 0.
    if (u.floatTurns > 0 || (u.formStage > 0 && u.formFlies != 0) || u.ornament.grantsFloat != 0)
        words += "浮空；";
    if (u.reviveTurns > 0) words += "起死回生状态；";
    if (u.invincible != 0) words += "无敌状态。";
    if (u.cannotAttack != 0) words += "无力攻击状态。";
    // Labels join with only their own punctuation: paralysis plus poison gives 状态：麻敝；中毒；.
    return "状态：" + (words.empty() ? std::string("正常；") : words) + "\r\n";
}

// Both sheets share this block: element, the title from characterTitle, the level, and experience
// as current over needed, such as 经验值：40/120.
std::string elementAndLevel(const CharacterRecord& u) {
    return "五行属性：" + u.element.name + "，头衔：" + characterTitle(u) + "；\r\n等级：" +
           num(u.level) + "；经验值：" + num(u.experience) + "/" + num(u.experienceNeeded) +
           "；\r\n";
}

std::string equipment(const CharacterRecord& u) {
    return "武器：" + u.weapon.name + "；备用武器：" + u.spareWeapon.name + "；\r\n服装：" +
           u.clothing.name + "，备用服装：" + u.spareClothing.name + "；\r\n饰品：" +
           u.ornament.name + "；\r\n";
}

// An aptitude with its rating against the element's norm: the mark and the grade it
// grows by, shown as stars.
std::string aptitude(const char* label, std::int32_t value, std::int32_t norm) {
    // The mark and the star grade both come from comparing the value with the element's norm.
    return std::string(label) + num(value) + "，" + growthMark(value, norm) +
           num(growthGrade(value, norm)) + "星；\r\n";
}

// Lists HP and MP as current over maximum, each battle stat with its bonus as +n, the movement
// range and the coordinates, then the shared element and equipment blocks.
std::string shortSheet(const CharacterRecord& u) {
    return u.name + "\r\n体力：" + num(u.hp) + "/" + num(u.hpMax) + "，法力：" + num(u.mp) + "/" +
           num(u.mpMax) + "；\r\n" + stateLine(u) + "武功：" + num(u.martial) + "，+" +
           num(u.martialBonus) + "；\r\n魔法：" + num(u.magic) + "，+" + num(u.magicBonus) +
           "；\r\n轻功：" + num(u.agility) + "，+" + num(u.agilityBonus) + "；\r\n速度：" +
           num(u.speed) + "，+" + num(u.speedBonus) + "；\r\n行动范围：" + num(u.moveRange) +
           "；\r\n\r\n坐标：X" + num(u.positionX) + "，Y" + num(u.positionY) + "；\r\n" +
           elementAndLevel(u) + equipment(u);
}

// Leads with element and level and leaves out bonuses, states and coordinates. It adds the four
// aptitudes rated against the element's norms, the lifetime battle record and the unit's
// description.
std::string fullSheet(const CharacterRecord& u) {
    const ElementRecord& e = u.element;
    return u.name + "\r\n" + elementAndLevel(u) + "体力：" + num(u.hp) + "/" + num(u.hpMax) +
           "，法力：" + num(u.mp) + "/" + num(u.mpMax) + "；\r\n武功：" + num(u.martial) +
           "，魔法：" + num(u.magic) + "；\r\n轻功：" + num(u.agility) + "，速度：" + num(u.speed) +
           "；\r\n行动范围：" + num(u.moveRange) + "；\r\n" + equipment(u) +
           aptitude("先天体格：", u.constitution, e.constitutionNorm) +
           aptitude("先天灵性：", u.spirit, e.spiritNorm) +
           aptitude("先天悟性：", u.insight, e.insightNorm) +
           aptitude("先天身法：", u.deftness, e.deftnessNorm) + "战况记录：\r\n歼敌总数：" +
           num(u.kills) + "人；\r\n攻击总数：" + num(u.damageDealt) + "点；\r\n防御总数：" +
           num(u.damageTaken) + "点；\r\n出场总数：" + num(u.appearances) + "次；\r\n败退总数：" +
           num(u.retreats) + "次；\r\n变身总数：" + num(u.transformations) + "次；\r\n" +
           u.description;
}

} // namespace

// Any nonzero shortForm picks the short sheet. A code with no unit reads the blank record.
std::string describeUnit(std::int32_t unitCode, std::int32_t shortForm) {
    const CharacterRecord& unit = unitOrBlank(unitCode);
    return shortForm != 0 ? shortSheet(unit) : fullSheet(unit);
}
