// Operating a stage's locations: boxes, springs, gates and mechanisms. A warrior on its
// turn operates the open location it stands on or next to; each works once, and doing
// it is the warrior's action.
#include <string>

#include "battle/action_end.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

// Location l with an entry in each of the stage's location lists and its cell on the
// map; anything less is an empty slot.
bool locationExists(const StageRecord& stage, std::int32_t l) {
    if (l > stage.locationY.length() || l > stage.locationOnSpot.length() ||
        l > stage.locationDone.length() || l > stage.locationOdds.length())
        return false;
    return stage.locationX[l] >= 1 && onMap(stage.locationX[l], stage.locationY[l]);
}

const MapCell& locationCell(const StageRecord& stage, std::int32_t l) {
    return game.battlefield[stage.locationX[l]][stage.locationY[l]];
}

// The first open location that can be operated from (x, y); 0 for none.
std::int32_t locationInReach(std::int32_t x, std::int32_t y) {
    const StageRecord& stage = battleStage();
    for (std::int32_t l = 1; l <= stage.locationX.length(); ++l) {
        if (!locationExists(stage, l) || stage.locationDone[l] != 0) continue;
        if (locationReachable(stage, l, x, y)) return l;
    }
    return 0;
}

bool firstAtLeastOne(const List<std::int32_t>& list) {
    return !list.empty() && list[1] >= 1;
}

// Operated locations whose shield list names `number` at position j; a list too short
// to reach j does not name it there.
std::int32_t operatedLocksOf(std::int32_t number, std::int32_t j) {
    const StageRecord& stage = battleStage();
    std::int32_t count = 0;
    for (std::int32_t k = 1; k <= stage.locationX.length(); ++k) {
        if (!locationExists(stage, k) || stage.locationDone[k] == 0) continue;
        const List<std::int32_t>& shielded = locationCell(stage, k).shieldedEnemies;
        if (firstAtLeastOne(shielded) && j <= shielded.length() && shielded[j] == number)
            count += 1;
    }
    return count;
}

// Position of `number` in the list, from 1; 0 when it is not there.
std::int32_t positionIn(const List<std::int32_t>& list, std::int32_t number) {
    for (std::int32_t j = 1; j <= list.length(); ++j)
        if (list[j] == number) return j;
    return 0;
}

void unshieldEnemies(const List<std::int32_t>& shielded) {
    for (CharacterRecord& enemy : game.enemies) {
        if (enemy.number < 1) continue;
        const std::int32_t j = positionIn(shielded, enemy.number);
        if (j == 0) continue;
        if (enemy.invincibilityLocks == 0 ||
            operatedLocksOf(enemy.number, j) >= enemy.invincibilityLocks)
            enemy.invincible = 0;
    }
}

} // namespace

void onOperateLocationMenu() {
    const std::int32_t l = locationInReach(game.cursorX, game.cursorY);
    if (l == 0) {
        playSound("ban1");
        showMessage("这里无法对任何地点进行操作。");
        return;
    }
    // Settling locks every control: the boxes that follow are the action's own.
    if (!commitMove()) return;
    const std::int32_t odds = battleStage().locationOdds[l];
    if (odds == 0) return operateLocation(l);
    reseedRandom();
    if (random(1, odds) == 1) return operateLocation(l);
    reportNothingHappens();
}

void operateLocation(std::int32_t l) {
    // The one part of a stage that a battle changes.
    game.stages[game.currentStage].locationDone[l] = 1;
    const MapCell& cell = locationCell(battleStage(), l);
    CharacterRecord& warrior = actingWarrior();

    if (cell.foundSilver > 0) game.silver += cell.foundSilver;
    if (cell.foundPotential > 0) game.potential += cell.foundPotential;
    if (cell.foundItem > 0) addOneItem(cell.foundItem);
    if (cell.restoreHp != 0) warrior.hp = warrior.hpMax;
    if (cell.restoreMp != 0) warrior.mp = warrior.mpMax;
    if (firstAtLeastOne(cell.freedCharacters))
        for (CharacterRecord& w : game.warriors)
            if (w.number >= 1 && cell.freedCharacters.contains(w.number)) w.cannotAttack = 0;
    if (firstAtLeastOne(cell.shieldedEnemies)) unshieldEnemies(cell.shieldedEnemies);

    playSound(cell.operateSound.empty() ? "discover" : cell.operateSound, CueKind::Find);
    playMusic(cell.operateMusic);
    appendBattleLog(warrior.name + "对" + cell.name + "进行了操作。");
    showMessage(warrior.name + cell.message);
    if (cell.foundExperience > 0) gainExperience(0, game.actingWarrior, cell.foundExperience);
    // The action ends at once, whatever the battle boxes: no sound waits for the timer.
    if (cell.extraAction == 0) return endAction();
    doLocationExtras(cell.extraAction);
}

void reportNothingHappens() {
    playSound("ban4");
    showMessage("什么事都没有发生！");
    endAction();
}

// No stage gives a location anything more to do; whatever a cell asks for, operating
// it stays the warrior's whole action.
void doLocationExtras(std::int32_t) {
    endAction();
}
