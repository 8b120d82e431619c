#include "support/battle_soak.h"

#include <algorithm>
#include <sstream>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "shell/base/codes.h"
#include "shell/base/game_state.h"
#include "shell/base/window_model.h"
#include "shell/window/events.h"
#include "support/battle_fixture.h"

namespace battle_soak {

using namespace battle_fixture;

void withoutSpells() {
    for (CharacterRecord& row : game.catalogue) {
        row.innateSpells.clear();
        row.element.spells.clear();
    }
    for (ElementRecord& element : game.elements)
        element.spells.clear();
}

bool battleOver() {
    return window().closeRequested || game.gameMode == GameMode::Story ||
           game.gameMode == GameMode::Town;
}

std::string brokenInvariant() {
    std::ostringstream broken;
    if (game.battleTalismans < 0) broken << "talismans " << game.battleTalismans << "; ";
    const struct {
        const List<CharacterRecord>& units;
        std::int32_t side, alive;
    } lists[] = {{game.warriors, Side::player, game.warriorsAlive},
                 {game.enemies, Side::enemy, game.enemiesAlive},
                 {game.allies, Side::ally, game.alliesAlive}};
    for (const auto& list : lists) {
        std::int32_t standing = 0;
        for (std::int32_t i = 1; i <= list.units.length(); ++i) {
            const CharacterRecord& u = list.units[i];
            if (u.hp < 1) continue;
            ++standing;
            if (u.hp > u.hpMax) broken << u.name << " hp " << u.hp << "/" << u.hpMax << "; ";
            if (u.mp < 0) broken << u.name << " mp " << u.mp << "; ";
            if (!onMap(u.positionX, u.positionY)) {
                broken << u.name << " off the map; ";
                continue;
            }
            const MapCell& cell = game.battlefield[u.positionX][u.positionY];
            if (cell.occupant != u.number || cell.occupantSlots[list.side] != i)
                broken << u.name << " not marked on its cell; ";
        }
        if (standing != list.alive)
            broken << "side " << list.side << ": " << standing << " standing, counted "
                   << list.alive << "; ";
    }
    // Every mark names a unit standing on that very cell.
    const StageRecord& stage = battleStage();
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y)
            for (const auto& list : lists) {
                const std::int32_t slot = game.battlefield[x][y].occupantSlots[list.side];
                if (slot == 0) continue;
                if (slot > list.units.length() || list.units[slot].hp < 1 ||
                    list.units[slot].positionX != x || list.units[slot].positionY != y)
                    broken << "a stale mark at " << x << "," << y << "; ";
            }
    return broken.str();
}

namespace {

void deployStage(std::int32_t stage) {
    const StageRecord& record = game.stages[stage];
    // The must-deploy members, each on the first free start cell after the one before.
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        const CharacterRecord& member = game.party[i];
        if (member.mustDeploy == 0 || member.positionX != 0) continue;
        chooseValue(ChoiceCode::deployMember + i);
        for (std::int32_t tries = 0; tries < record.slotX.length() &&
                                     game.battlefield[game.cursorX][game.cursorY].occupant != 0;
             ++tries)
            actionKey(Key::PageDown);
        actionKey(Key::Space);
    }
    chooseValue(game.deployedCount < record.slotX.length() ? ChoiceCode::autoDeploy
                                                           : ChoiceCode::startBattle);
}

// Before the battle: the party charmed for good (the computer plays the warriors from
// their first turn) and ten times as hardy (ten times the HP, no heavier least blow), so
// the battle runs many rounds before it is decided; battle boxes off, so every action
// returns to the test with the busy timer running.
void charmTheParty() {
    for (CharacterRecord& m : game.party) {
        m.charmTurns = 1 << 30;
        m.hpMax *= 10;
        m.hp = m.hpMax;
        m.toughness = (m.toughness + 15) * 10 - 15;
    }
    window().menu(MenuItem::BattleInfo).checked = false;
}

SoakResult play(int tickLimit, std::int32_t roundLimit) {
    SoakResult result;
    std::int32_t turn = 0;
    for (int tick = 0; tick < tickLimit && !battleOver(); ++tick) {
        if (game.roundNumber * 1000 + game.turnIndex != turn) {
            turn = game.roundNumber * 1000 + game.turnIndex;
            ++result.actions;
        }
        const std::string broken = brokenInvariant();
        if (!broken.empty()) {
            result.broken = "round " + std::to_string(game.roundNumber) + ": " + broken;
            break;
        }
        if (window().busyTimerPeriod <= 0) {
            // A friend's spell may cure a warrior's charm: the player's turn then, which
            // the player ends at once, and the warrior goes back to the computer.
            if (game.gameMode == GameMode::Walk) {
                game.warriors[game.actingWarrior].charmTurns = 1 << 30;
                menu(MenuItem::FinishAction);
                continue;
            }
            result.stalled = true;
            break;
        }
        if (game.roundNumber > roundLimit) break;
        events::busyTimer();
    }
    result.over = battleOver();
    result.rounds = game.roundNumber;
    return result;
}

} // namespace

SoakResult soakStoryBattle(std::int32_t stage, std::int32_t level, int tickLimit,
                           std::int32_t roundLimit) {
    game.party.clear();
    std::vector<std::int32_t> rows = {1, 2, 3, 4, 5};
    for (const std::int32_t c : game.stages[stage].slotCharacters)
        if (c > 0 && std::find(rows.begin(), rows.end(), c) == rows.end()) rows.push_back(c);
    for (const std::int32_t row : rows)
        addMember(row, level);
    charmTheParty();
    prepareStoryBattle(stage);
    deployStage(stage);
    return play(tickLimit, roundLimit);
}

SoakResult soakPractice(std::int32_t stage, std::int32_t level, int tickLimit,
                        std::int32_t roundLimit) {
    game.party.clear();
    addMember(2, level);
    charmTheParty();
    game.currentPlotIndex = 11; // the first town's hall
    preparePractice(stage, 1);
    return play(tickLimit, roundLimit);
}

} // namespace battle_soak
