// Loot found on a fallen enemy: equipment offered for the warrior's spare slots or its
// ornament, items and silver straight into the party's stock.
#include <string>

#include "battle/flow/battle_steps.h"
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {
bool offered(const std::string& text) {
    return platform().messageBox(text, "是否装备", Buttons::OkCancel) == Answer::Ok;
}
} // namespace

void takeLoot(std::int32_t kind, std::int32_t value, std::int32_t w) {
    CharacterRecord& warrior = game.warriors[w];
    const std::string found = warrior.name + "从" + game.lastDefeated.name + "身上搜出";
    const std::int32_t code = UnitCode::warrior + w;
    switch (kind) {
    case LootKind::weapon: {
        const WeaponRecord& weapon = game.weapons[value];
        // Only a warrior whose own element the weapon's class serves is offered it.
        if (warrior.element.number < 1 ||
            !weapon.weaponClass.elements.contains(warrior.element.number))
            return;
        if (!offered(found + "一件" + weapon.name + "，是否将之装备成备用武器？")) return;
        playSound("gift");
        equipWeapon(code, value, 1, 0, 1);
        return;
    }
    case LootKind::clothing:
        if (!offered(found + "一件" + game.clothing[value].name + "，是否将之装备用服装？")) return;
        playSound("gift");
        equipClothing(code, value, 1, 0, 1);
        return;
    case LootKind::ornament:
        if (!offered(found + "一件" + game.ornaments[value].name + "，是否将之装饰品？")) return;
        playSound("gift");
        warrior.ornament = game.ornaments[value];
        return;
    case LootKind::item:
        playSound("gift");
        showMessage(found + "一份" + game.items[value].name + "！");
        addOneItem(value);
        return;
    case LootKind::silver:
        playSound("gift");
        showMessage(found + std::to_string(value) + "两银子！");
        game.silver += value;
        return;
    default:
        return;
    }
}
