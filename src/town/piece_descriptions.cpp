// The information texts of weapons, garments and ornaments: a ware of the shop (the
// table's row as a new piece of level 1) or a piece a unit carries, with its own level
// and values. Each line ends "\r\n" but the last, the piece's own description.
#include <cstdint>
#include <string>

#include "battle/units/units.h"
#include "core/state/game_state.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

std::string line(const std::string& text) {
    return text + "\r\n";
}

} // namespace

std::string describeWeapon(std::int32_t unitCode, std::int32_t tableRow, std::int32_t worn) {
    WeaponRecord w;
    if (tableRow >= 1) {
        w = weaponAsOffered(game.weapons[tableRow]);
    } else {
        const CharacterRecord& u = unitOrBlank(unitCode);
        w = worn != 0 ? u.weapon : u.spareWeapon;
    }
    if (w.name.empty()) return "";
    const WeaponClassRecord& kind = w.weaponClass;
    std::string elements;
    for (const std::int32_t e : kind.elements)
        elements += game.elements[e].name + "，";
    std::string t = line(w.name + "：");
    t += line("等级：" + num(w.level) + "，经验值：" + num(w.experience) + "/" +
              num(w.experienceNeeded) + "；");
    t += line("类型：" + kind.name + "，适合属性：" + elements);
    t += line("兑换内容：" + game.attributeNames[kind.exchangeKind]);
    t += line("物理攻击力：" + num(w.attack) + "；");
    t += line("攻击距离：" + num(w.minRange) + "-" + num(w.maxRange) + "；");
    t += line("命中率：" + num(w.accuracy) + "；");
    // The effects as the piece holds them (a ware: its table row's own values).
    if (w.paralysisTurns > 0) t += line("定身效果；");
    if (w.sealTurns > 0) t += line("封印效果；");
    if (w.charmTurns > 0) t += line("魅惑效果；");
    if (w.poisonStrength > 0) t += line("毒攻击效果；");
    t += line(w.price > 0 ? "价格：" + num(w.price) + "两银子。" : std::string("非卖品。"));
    return t + w.description;
}

std::string describeClothing(std::int32_t unitCode, std::int32_t tableRow, std::int32_t worn) {
    ClothingRecord g;
    if (tableRow >= 1) {
        const ClothingRecord& row = game.clothing[tableRow];
        g = clothingAtLevel(row, 1, row.experience);
    } else {
        const CharacterRecord& u = unitOrBlank(unitCode);
        g = worn != 0 ? u.clothing : u.spareClothing;
    }
    if (g.name.empty()) return "";
    std::string t = line(g.name + "：");
    t += line("等级：" + num(g.level) + "，经验值：" + num(g.experience) + "/" +
              num(g.experienceNeeded) + "；");
    t += line("类型：" + g.clothingClass.name + "；");
    t += line("兑换内容：" + game.attributeNames[g.clothingClass.exchangeKind] + "；");
    t += line("物理防御力：" + num(g.defence) + "；");
    t += line("魔法防御力：" + num(g.magicDefence) + "；");
    // Only the protections the piece's level already gives.
    if (clothingProtects(g, Affliction::poison)) t += line("自动解毒；");
    if (clothingProtects(g, Affliction::paralysis)) t += line("自动解除定身；");
    if (clothingProtects(g, Affliction::seal)) t += line("自动解除封印；");
    if (clothingProtects(g, Affliction::charm)) t += line("自动解除魅惑；");
    t += line(g.price > 0 ? "价格：" + num(g.price) + "两银子。" : std::string("非卖品。"));
    return t + g.description;
}

// An ornament has no level; an empty one still has its text, and a price of 0 is shown
// as it is.
std::string describeOrnament(std::int32_t unitCode, std::int32_t tableRow) {
    const OrnamentRecord& o =
        tableRow >= 1 ? game.ornaments[tableRow] : unitOrBlank(unitCode).ornament;
    return line(o.name + "：") + line("价格：" + num(o.price) + "两 银子；") + o.description;
}
