// Items in battle: the party's stock listed for the acting warrior, and one piece used
// on itself as its whole action.
#include <string>

#include "battle/action_end.h"
#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/records/item.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {

void raiseAptitude(std::int32_t flag, std::int32_t& aptitude) {
    if (flag != 0 && aptitude < 100) aptitude += 1;
}

// Every effect but the experience, in the order the item's fields give them. Boosts and
// the float and revive turns replace what the warrior has; HP and MP end at their
// maximum even when the item restores none.
void applyItem(const ItemRecord& item, CharacterRecord& w) {
    w.hp += item.hpRestore;
    if (w.hp > w.hpMax) w.hp = w.hpMax;
    w.mp += item.mpRestore;
    if (w.mp > w.mpMax) w.mp = w.mpMax;
    if (item.martialBoost > 0) w.martialBonus = item.martialBoost;
    if (item.magicBoost > 0) w.magicBonus = item.magicBoost;
    if (item.agilityBoost > 0) w.agilityBonus = item.agilityBoost;
    if (item.speedBoost > 0) w.speedBonus = item.speedBoost;
    if (item.curePoison != 0) w.poisonStrength = w.poisonTurns = 0;
    if (item.cureParalysis != 0) w.paralysisTurns = 0;
    if (item.cureSeal != 0) w.sealTurns = 0;
    if (item.cureCharm != 0) w.charmTurns = 0;
    if (item.floatTurns > 0) w.floatTurns = item.floatTurns;
    if (item.reviveTurns > 0) w.reviveTurns = item.reviveTurns;
    raiseAptitude(item.constitutionGain, w.constitution);
    raiseAptitude(item.spiritGain, w.spirit);
    raiseAptitude(item.insightGain, w.insight);
    raiseAptitude(item.deftnessGain, w.deftness);
}

// The fruits' experience, last of all: half a level, then a whole one at the need read
// after it. Both boxes settings give the same.
void giveItemExperience(const ItemRecord& item) {
    if (item.halfLevel != 0)
        gainExperience(0, game.actingWarrior,
                       halfLevelExperience(actingWarrior().experienceNeeded));
    if (item.fullLevel != 0)
        gainExperience(0, game.actingWarrior, actingWarrior().experienceNeeded);
}

} // namespace

void onUseItemMenu() {
    lockInput();
    game.gameMode = GameMode::View;
    WindowModel& w = window();
    ListBoxModel& list = w.choiceList;
    list.clear();
    list.enabled = true;
    const CharacterRecord& warrior = actingWarrior();
    list.addRow(warrior.name + "目前体力" + std::to_string(warrior.hp) + "/" +
                std::to_string(warrior.hpMax) + "，法力" + std::to_string(warrior.mp) + "/" +
                std::to_string(warrior.mpMax) + "，请选择要使用的物品：");
    std::int32_t listed = 0;
    for (std::int32_t i = 1; i <= game.items.capacity(); ++i) {
        const ItemRecord& item = game.items[i];
        if (item.count < 1 || item.hiddenFromUseList != 0) continue;
        listed += 1;
        list.addRow(std::to_string(listed) + "、" + item.name + "：数量" +
                        std::to_string(item.count),
                    ChoiceCode::item.value(i));
    }
    selectChoiceRow(0);
    w.giveFocus(Control::ChoiceList);
}

void useItem(std::int32_t itemNumber) {
    ItemRecord& item = game.items[itemNumber];
    // A list left over from before the last piece went takes nothing.
    if (item.count < 1) return;
    if (!commitMove()) return;
    if (item.keyItem != 0) {
        refuseAloud("此物是通关道具，不可使用！");
        // The warrior stays settled and the list stays open for another choice.
        window().choiceList.enabled = true;
        window().giveFocus(Control::ChoiceList);
        return;
    }
    playSound(item.sound, CueKind::Item);
    item.count -= 1;
    CharacterRecord& warrior = actingWarrior();
    applyItem(item, warrior);
    const std::string used = warrior.name + "服用了一份" + item.name + "。";
    appendBattleLog(used);
    if (battleInfoOn()) {
        showMessage(used + item.effectMessage);
        giveItemExperience(item);
        endAction();
    } else {
        // A level-up's sound waits in the queue for the timer's ticks.
        giveItemExperience(item);
        lockInput();
        setBusyTimer(BusyPeriod::action);
    }
}
