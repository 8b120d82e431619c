// "更换武器" and "更换服装": the acting warrior spends its action putting on the spare
// piece it carries. Each piece keeps its own level, experience and values.
#include <string>
#include <utility>

#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

void finishSwap(const std::string& soundKey, const std::string& told) {
    playSound(soundKey);
    appendBattleLog(told);
    endActionTelling(told, BusyPeriod::action);
}

} // namespace

void onChangeWeaponMenu() {
    CharacterRecord& w = actingWarrior();
    // A bare hand may take up the spare.
    if (w.spareWeapon.name.empty()) return refuseAloud(w.name + "没有备用武器可以更换。");
    if (!commitMove()) return;
    std::swap(w.weapon, w.spareWeapon);
    finishSwap("changeweapon", w.name + "更换了武器！");
}

void onChangeClothesMenu() {
    CharacterRecord& w = actingWarrior();
    if (w.spareClothing.name.empty() || w.clothing.name.empty())
        return refuseAloud(w.name + "没有服装可以更换。");
    if (!commitMove()) return;
    std::swap(w.clothing, w.spareClothing);
    finishSwap("changearmor", w.name + "更换了服装！");
}
