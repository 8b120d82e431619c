// A stage's script of battle events: at a round start, the first event from the event
// cursor on whose trigger holds brings its enemies and allies onto free cells and shows
// its page.
#include <string>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "battle/units/party.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

bool heldByRound(const StageRecord& stage, std::int32_t i) {
    // A list that stops short of the event has nothing to say about it.
    const std::int32_t round = stage.eventRounds.valueOr(i, 0);
    return round >= 1 && game.roundNumber >= round;
}

// The first warrior who is that character, on its exact cell or inside the zone.
bool heldByPosition(const StageRecord& stage, std::int32_t i) {
    const std::int32_t character = stage.eventCharacters.valueOr(i, 0);
    if (character < 1) return false;
    for (const CharacterRecord& warrior : game.warriors) {
        if (warrior.number != character) continue;
        const std::int32_t ex = stage.eventX.valueOr(i, 0), ey = stage.eventY.valueOr(i, 0);
        if (ex >= 1 && ey >= 1 && warrior.positionX == ex && warrior.positionY == ey) return true;
        return hasEventZone(stage, i) &&
               insideEventZone(stage, i, warrior.positionX, warrior.positionY);
    }
    return false;
}

// Every trigger cell holds a warrior. A cell off the stage's map (the blank list's
// (0, 0) among them) is never held, so such a list never fires.
bool heldByTriggerCells(const StageRecord& stage, std::int32_t page) {
    if (stage.triggerCellPage < 1 || stage.triggerCellPage != page) return false;
    if (stage.triggerCellsX.empty()) return false;
    for (std::int32_t k = 1; k <= stage.triggerCellsX.length(); ++k) {
        const std::int32_t x = stage.triggerCellsX[k], y = stage.triggerCellsY.valueOr(k, 0);
        if (!onMap(x, y) || game.battlefield[x][y].occupantSlots[1] <= 0) return false;
    }
    return true;
}

std::int32_t firedEvent(const StageRecord& stage) {
    for (std::int32_t i = game.eventCursor; i <= stage.eventPages.length(); ++i) {
        const std::int32_t page = stage.eventPages[i];
        if (page < 1) continue;
        if (heldByRound(stage, i) || heldByPosition(stage, i) || heldByTriggerCells(stage, page))
            return i;
    }
    return 0;
}

// A free cell of the stage for a newcomer; the page data keep them on the map.
bool freeCell(std::int32_t x, std::int32_t y) {
    return onMap(x, y) && game.battlefield[x][y].occupant == 0;
}

// Places the page's enemies on their free cells; returns how many came.
std::int32_t placeEnemies(const PlotNode& node, std::int32_t baseLevel) {
    std::int32_t placed = 0;
    for (std::int32_t k = 1; k <= node.enemyReinforcements.length(); ++k) {
        const std::int32_t c = node.enemyReinforcements[k];
        const std::int32_t x = node.enemyReinforcementX.valueOr(k, 0);
        const std::int32_t y = node.enemyReinforcementY.valueOr(k, 0);
        if (c < 1 || !freeCell(x, y)) continue;
        game.enemies.append(CharacterRecord{});
        const std::int32_t s = game.enemies.length();
        createUnit(c, s, baseLevel + game.catalogue[c].enemyLevelOffset + game.difficulty - 1,
                   UnitKind::enemy);
        CharacterRecord& enemy = game.enemies[s];
        // Newcomers only grow stronger than their level; they know no upper bound.
        if (enemy.hpPercent > 100) {
            enemy.hpMax = enemy.hpMax * enemy.hpPercent / 100;
            enemy.hp = enemy.hpMax;
        }
        if (enemy.mpPercent > 100) {
            enemy.mpMax = enemy.mpMax * enemy.mpPercent / 100;
            enemy.mp = enemy.mpMax;
        }
        if (enemy.invincibleStages.contains(game.currentStage)) enemy.invincible = 1;
        standOn(enemy, x, y, Side::enemy, s);
        game.enemiesAlive += 1;
        ++placed;
    }
    return placed;
}

std::int32_t placeAllies(const PlotNode& node, std::int32_t baseLevel) {
    std::int32_t placed = 0;
    for (std::int32_t k = 1; k <= node.allyReinforcements.length(); ++k) {
        const std::int32_t c = node.allyReinforcements[k];
        const std::int32_t x = node.allyReinforcementX.valueOr(k, 0);
        const std::int32_t y = node.allyReinforcementY.valueOr(k, 0);
        if (c < 1 || !freeCell(x, y)) continue;
        game.allies.append(CharacterRecord{});
        const std::int32_t s = game.allies.length();
        createUnit(c, s, baseLevel + game.catalogue[c].allyLevelOffset, UnitKind::ally);
        standOn(game.allies[s], x, y, Side::ally, s);
        game.alliesAlive += 1;
        ++placed;
    }
    return placed;
}

// On the second route a page's own second text, sound or music, where it has one.
const std::string& forRoute(const std::string& plain, const std::string& alternative) {
    return game.route == Route::demonMonk && !alternative.empty() ? alternative : plain;
}

} // namespace

void runStageEvents() {
    const StageRecord& stage = battleStage();
    if (stage.eventPages.empty() || stage.eventPages[1] < 1) return;
    if (game.eventCursor > stage.eventPages.length()) return;
    // Traps may have felled every warrior at this round start: the battle is lost at the
    // next end of an action, and no one is left to set a newcomer's level by.
    if (game.warriorsAlive <= 0) return;

    const std::int32_t i = firedEvent(stage);
    if (i == 0) return;
    const std::int32_t page = stage.eventPages[i];
    const PlotNode& node = game.plotNodes[page];
    const std::int32_t baseLevel = computeAverageLevel(1);
    std::int32_t placed = placeEnemies(node, baseLevel);
    placed += placeAllies(node, baseLevel);
    // An event that brought nobody waits for its cells, unless it only marks the holding
    // of the trigger cells.
    if (placed == 0 && page != stage.triggerCellPage) return;

    playSound(forRoute(node.sound, node.altSound), CueKind::Story);
    playMusic(forRoute(node.music, node.altMusic));
    showMessage(forRoute(node.text, node.altText));
    game.eventCursor += 1;
}
