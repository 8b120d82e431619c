// The end of every action: the acting unit's ground, ornament, bonuses, states and
// poison; its defeat check; loot for a warrior; the outcome; and the hand-off to the
// next turn, the next round, the victory, the town or the game over.
#include <string>

#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/steps/story_way.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "data/campaign/route_rule.h"

namespace {

CharacterRecord& storedUnit(std::int32_t code) {
    return *findUnit(code);
}

void countDown(std::int32_t& counter) {
    if (counter > 0) counter -= 1;
}

// The effects of one ended action on a unit still standing. Logs as it goes.
void applyActionEffects(CharacterRecord& u) {
    const MapCell& cell = game.battlefield[u.positionX][u.positionY];
    const std::int32_t ground = u.formStage != 0 ? u.hpMax / 40 : u.hpMax / 20;
    std::int32_t groundRegen = 0, ornamentRegen = 0;
    if (countsAsElement(u, Element::wood) && cell.element == Element::wood) groundRegen = ground;
    if (!countsAsElement(u, Element::fire) && cell.element == Element::fire) {
        u.hp -= ground;
        appendBattleLog(u.name + "损失了一些体力。");
    }
    if (u.ornament.hpRegen >= 1) ornamentRegen = u.ornament.hpRegen;
    if (u.ornament.mpRegen >= 1) {
        u.mp += u.ornament.mpRegen;
        appendBattleLog(u.name + "恢复了一些法力。");
    }
    if (groundRegen > 0 || ornamentRegen > 0) {
        u.hp += std::max(groundRegen, ornamentRegen);
        appendBattleLog(u.name + "恢复了一些体力。");
    }
    wearOffStatBonuses(u);
    countDown(u.paralysisTurns);
    countDown(u.sealTurns);
    if (u.poisonTurns > 0) {
        u.hp -= u.poisonStrength;
        appendBattleLog(u.name + "毒性发作，损失了一些体力。");
        u.poisonTurns -= 1;
        if (u.poisonTurns == 0) u.poisonStrength = 0;
    }
    countDown(u.charmTurns);
    countDown(u.floatTurns);
    countDown(u.reviveTurns);
    // A warrior's demon-god form lives on the battle's talismans.
    if (u.formStage > 0 && game.battleTalismans <= 0 && u.side == Side::player) {
        revertForm(u);
        u.hp /= 2;
        appendBattleLog("由于神符用尽，" + u.name + "恢复了原形。");
    }
    if (u.hp > u.hpMax) u.hp = u.hpMax;
    if (u.mp > u.mpMax) u.mp = u.mpMax;
}

// Every enemy fallen since the last loot, in the order they fell, to the warrior whose
// action ended, as long as it still stands; otherwise the loot waits for the next.
void handOutLoot(std::int32_t warriorIndex) {
    if (game.lootPending == 0 || game.warriors[warriorIndex].hp < 1) return;
    const List<CharacterRecord> fallen = game.pendingLoot;
    game.pendingLoot.clear();
    for (const CharacterRecord& unit : fallen) {
        game.lastDefeated = unit;
        const std::int32_t drops[] = {unit.dropWeapon, unit.dropClothing, unit.dropOrnament,
                                      unit.dropItem, unit.dropSilver};
        for (std::int32_t kind = LootKind::weapon; kind <= LootKind::silver; ++kind)
            if (drops[kind - 1] > 0) takeLoot(kind, drops[kind - 1], warriorIndex);
    }
    game.lootPending = 0;
}

void losePractice() {
    game.warriors.clear();
    game.enemies.clear();
    game.deployedCount = 0;
    game.warriorsAlive = 0;
    game.enemiesAlive = 0;
    playSound("exerciselose");
    showMessage("此次武馆练习以失败告终！");
    handOff(stepOf<arriveInTown>(currentTown()));
}

} // namespace

void settleAction() {
    const std::int32_t code = game.turnOrder[game.turnIndex];
    CharacterRecord u = UnitCode::isFieldUnit(code) ? storedUnit(code) : CharacterRecord{};
    const bool standing = u.hp >= 1;
    if (standing) {
        applyActionEffects(u);
        storedUnit(code) = u;
        checkDefeat(0, code, 0);
    }
    if (UnitCode::isWarrior(code)) handOutLoot(code - UnitCode::warrior);

    const std::int32_t outcome = checkBattleOutcome();
    if (outcome == 1) return handOff(stepOf<winBattle>());
    if (outcome == -1) {
        if (battleStage().practice != 0) return losePractice();
        return handOff(stepOf<showGameOver>());
    }
    if (standing && u.hp >= 1) {
        MapCell& cell = game.battlefield[u.positionX][u.positionY];
        cell.occupant = u.number;
        cell.occupantSlots[u.side] = u.fieldSlot;
    }
    if (game.turnIndex < game.turnOrder.length()) {
        game.turnIndex += 1;
        return handOff(stepOf<beginTurn>(game.turnOrder[game.turnIndex]));
    }
    handOff(stepOf<startRound>());
}
