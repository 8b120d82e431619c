// Preparing a battle: the map, then either the story road (previews, fixed members,
// the chapter's announcement, deployment) or a martial hall's practice (the trainee
// alone against the hall's masters, at once).
#include <string>

#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/battle_state.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "data/maps/stage_maps.h"

// Only the new cell is written, so the caller clears the old one. The slot goes into the column
// for the given side.
void standOn(CharacterRecord& unit, std::int32_t x, std::int32_t y, std::int32_t side,
             std::int32_t slot) {
    unit.positionX = x;
    unit.positionY = y;
    MapCell& cell = game.battlefield[x][y];
    cell.occupant = unit.number;
    cell.occupantSlots[side] = slot;
}

// The voice is swapped only when the stage asks for alternate voices and the enemy has one.
void dressEnemy(CharacterRecord& enemy) {
    enemy.name = enemy.battleName;
    if (battleStage().altEnemyVoices != 0 && !enemy.altVoice.empty()) enemy.voice = enemy.altVoice;
}

namespace {

// The trainee is a party index. Its row is copied in as warrior 1 on the stage's first slot, and
// no deployment step follows.
void preparePractice(std::int32_t trainee) {
    const StageRecord& stage = battleStage();
    game.warriors.clear();
    game.warriors.append(game.party[trainee]);
    game.deployedCount = 1;
    game.warriorsAlive = 1;
    CharacterRecord& warrior = game.warriors[1];
    warrior.fieldSlot = 1;
    warrior.partyIndex = trainee;
    warrior.positionX = stage.slotX[1];
    warrior.positionY = stage.slotY[1];
    MapCell& start = game.battlefield[warrior.positionX][warrior.positionY];
    start.occupant = warrior.number;
    start.occupantSlots[1] = 1;
    // The trail mark goes only on the trainee's start cell.
    start.trail = 4;

    game.allies.clear();
    game.alliesAlive = 0;
    game.enemies.clear();
    for (std::int32_t i = 1; i <= stage.enemyCharacters.length(); ++i) {
        const std::int32_t c = stage.enemyCharacters[i];
        if (c <= 0) continue;
        game.enemies.append(game.catalogue[c]);
        // Enemy levels follow the trainee's level: a level-12 trainee and an offset of -2 give
        // level 10.
        createUnit(c, i, warrior.level + game.catalogue[c].enemyLevelOffset, UnitKind::enemy);
        CharacterRecord& enemy = game.enemies[i];
        dressEnemy(enemy);
        enemy.positionX = stage.enemyX[i];
        enemy.positionY = stage.enemyY[i];
        MapCell& cell = game.battlefield[enemy.positionX][enemy.positionY];
        cell.occupant = enemy.number;
        cell.occupantSlots[2] = i;
    }
    game.enemiesAlive = game.enemies.length();
    startBattleCounters();
    enableBattleMenus();
    playSound("exercise");
    playMusic(stage.music);
    showMessage(warrior.name + "开始了" + stage.place + "的修行！");
    // The round starts straight away, with enemies already made into units.
    startRound();
}

// Party members named in a slot must deploy. Fixed slots are placed and counted now, and the
// others wait for the deployment list.
void prepareStory() {
    const StageRecord& stage = battleStage();
    game.deployedCount = 0;
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        CharacterRecord& member = game.party[i];
        member.mustDeploy = 0;
        for (std::int32_t j = 1; j <= stage.slotCharacters.length(); ++j) {
            if (stage.slotCharacters[j] != member.number) continue;
            member.mustDeploy = 1;
            if (stage.slotFixed[j] != 0) {
                member.positionX = stage.slotX[j];
                member.positionY = stage.slotY[j];
                MapCell& cell = game.battlefield[member.positionX][member.positionY];
                cell.occupant = member.number;
                // The side-1 slot holds the member's party index here, where practice uses the
                // field slot.
                cell.occupantSlots[1] = i;
                game.deployedCount += 1;
            }
            break;
        }
    }
    game.enemiesAlive = 0;
    game.alliesAlive = 0;
    // Previews: plain catalogue rows on their cells, made into units when the battle
    // begins.
    game.enemies.clear();
    for (std::int32_t i = 1; i <= stage.enemyCharacters.length(); ++i) {
        const std::int32_t c = stage.enemyCharacters[i];
        if (c <= 0) continue;
        // Previews put the catalogue number on the cell, not a unit number.
        game.battlefield[stage.enemyX[i]][stage.enemyY[i]].occupant = c;
        CharacterRecord enemy = game.catalogue[c];
        dressEnemy(enemy);
        enemy.positionX = stage.enemyX[i];
        enemy.positionY = stage.enemyY[i];
        game.enemies.append(enemy);
    }
    game.enemiesAlive = game.enemies.length();
    game.allies.clear();
    for (std::int32_t i = 1; i <= stage.allyCharacters.length(); ++i) {
        const std::int32_t c = stage.allyCharacters[i];
        if (c <= 0) continue;
        // Allies take no battle name or voice change, unlike enemies.
        game.battlefield[stage.allyX[i]][stage.allyY[i]].occupant = c;
        CharacterRecord ally = game.catalogue[c];
        ally.positionX = stage.allyX[i];
        ally.positionY = stage.allyY[i];
        game.allies.append(ally);
    }
    game.alliesAlive = game.allies.length();
    // Deployment begins from slot 1 after the announcement box is closed.
    game.deploySlot = 1;
    playMusic(stage.music);
    std::string text = "第" + std::to_string(game.chapter) + "章：" + stage.title +
                       "\r\n胜利条件：" + stage.victoryText;
    // The special-defeat line is added only when the stage has one.
    if (!stage.defeatText.empty()) text += "特殊失败条件：" + stage.defeatText + "\r\n";
    platform().messageBox(text, "准备战斗", Buttons::Ok);
    showDeploymentList(0);
}

} // namespace

void startBattleCounters() {
    game.roundNumber = 0;
    for (std::string& slot : game.soundQueue)
        slot.clear();
    // The battle spends its own copy of the talismans, and a warrior's demon-god form reverts when
    // that copy runs out.
    game.battleTalismans = game.talismans;
    game.eventCursor = 1;
    game.targetsDefeated = 0;
    // No enemy or ally has acted yet: the last battle's would name slots this one may not
    // have, and a game saved before they act could not be loaded again.
    game.actingEnemy = 0;
    game.actingAlly = 0;
}

void enableBattleMenus() {
    WindowModel& w = window();
    for (MenuItem m :
         {MenuItem::File, MenuItem::Save, MenuItem::SaveAs, MenuItem::View, MenuItem::Control})
        w.menu(m).enabled = true;
}

// The map is built before either path because both write occupants into its cells, and the
// practice flag is read from the stage just built.
void prepareBattle(std::int32_t stage, std::int32_t trainee) {
    lockInput();
    resetBattleState();
    buildStageMap(stage);
    if (battleStage().practice != 0)
        preparePractice(trainee);
    else
        prepareStory();
}
