// The start of a story battle: the placed members become warriors, the stage's enemies
// and allies are made at the party's level, and round 1 begins.
#include <string>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

// True when the current stage appears in `stages`.
bool listsStage(const List<std::int32_t>& stages) {
    return stages.contains(game.currentStage);
}

// Every party member with a positive X, that is, placed in deployment, is appended to the
// warriors. Its appearance count is raised on the party record. `fieldSlot` is its 1-based place
// in the warriors.
void makeWarriors() {
    game.warriors.clear();
    for (CharacterRecord& member : game.party) {
        if (member.positionX <= 0) continue;
        member.appearances += 1;
        game.warriors.append(member);
        const std::int32_t n = game.warriors.length();
        CharacterRecord& warrior = game.warriors[n];
        warrior.fieldSlot = n;
        // These stage handicaps are set on the warrior entry only: 10 turns of paralysis or charm,
        // HP 1, or MP 0.
        if (listsStage(warrior.cannotAttackStages)) warrior.cannotAttack = 1;
        if (listsStage(warrior.paralysedStages)) warrior.paralysisTurns = 10;
        if (listsStage(warrior.charmedStages)) warrior.charmTurns = 10;
        if (listsStage(warrior.hpOneStages)) warrior.hp = 1;
        if (listsStage(warrior.mpZeroStages)) warrior.mp = 0;
        game.battlefield[warrior.positionX][warrior.positionY].trail = 4;
        // On the cell the member was deployed to.
        standOn(warrior, warrior.positionX, warrior.positionY, Side::player, n);
    }
    // Every warrior starts alive.
    game.warriorsAlive = game.warriors.length();
}

void makeEnemies(std::int32_t baseLevel) {
    const StageRecord& stage = battleStage();
    game.enemies.clear();
    for (std::int32_t k = 1; k <= stage.enemyCharacters.length(); ++k) {
        const std::int32_t c = stage.enemyCharacters[k];
        if (c <= 0) continue;
        game.enemies.append(CharacterRecord{});
        // Level = base + the catalogue's enemy offset + difficulty - 1. For example, base 10,
        // offset 2 and difficulty 1 give 12, so difficulty 1 adds nothing.
        createUnit(c, k, baseLevel + game.catalogue[c].enemyLevelOffset + game.difficulty - 1,
                   UnitKind::enemy);
        CharacterRecord& enemy = game.enemies[k];
        applyEnemyStrength(enemy);
        dressEnemy(enemy);
        enemy.fieldSlot = k;
        // Enemies on a stage listed in their invincible stages cannot be beaten there.
        if (listsStage(enemy.invincibleStages)) enemy.invincible = 1;
        standOn(enemy, stage.enemyX[k], stage.enemyY[k], Side::enemy, k);
    }
    game.enemiesAlive = game.enemies.length();
}

void makeAllies(std::int32_t baseLevel) {
    const StageRecord& stage = battleStage();
    game.allies.clear();
    for (std::int32_t k = 1; k <= stage.allyCharacters.length(); ++k) {
        const std::int32_t c = stage.allyCharacters[k];
        if (c <= 0) continue;
        game.allies.append(CharacterRecord{});
        // Allies take no difficulty term, only the base level plus their own offset.
        createUnit(c, k, baseLevel + game.catalogue[c].allyLevelOffset, UnitKind::ally);
        CharacterRecord& ally = game.allies[k];
        // On the field an ally goes by its battle name.
        ally.name = ally.battleName;
        ally.fieldSlot = k;
        standOn(ally, stage.allyX[k], stage.allyY[k], Side::ally, k);
    }
    game.alliesAlive = game.allies.length();
}

std::string openingText() {
    const StageRecord& stage = battleStage();
    // The special defeat line appears only when the stage has defeat text. The warriors are then
    // numbered from 1 in field order.
    std::string text = stage.place + "之战：\r\n胜利条件：" + stage.victoryText + "\r\n";
    if (!stage.defeatText.empty()) text += "特殊失败条件：" + stage.defeatText + "\r\n";
    text += "出场人物：\r\n";
    for (std::int32_t i = 1; i <= game.warriors.length(); ++i)
        text += std::to_string(i) + "、" + game.warriors[i].name + "；\r\n";
    return text + "\r\n战斗开始！";
}

} // namespace

void beginBattle() {
    playSound("battlebegin");
    openBattleLog("战斗开始！");
    makeWarriors();
    // The base level is computed after the warriors exist and before the enemies and allies are
    // made.
    const std::int32_t baseLevel = computeAverageLevel(1);
    makeEnemies(baseLevel);
    makeAllies(baseLevel);
    showMessage(openingText());
    // The counters, the menus and the first round follow the opening message in that order.
    startBattleCounters();
    enableBattleMenus();
    startRound();
}
