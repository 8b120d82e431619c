// The computer's pace, with the seed left free (a fixed seed turns reseeding off and
// would hide what it costs):
//   - the largest turn there is: an open 33 x 29 field with 10 warriors, 40 enemies and 6
//     allies, the actor with moveRange 7 and an ornament's 1 more, 19 spells, difficulty 3:
//     196 walks rating 56 units each. Target: under 5 milliseconds;
//   - one round of stage 44 at difficulty 3, its 46 enemies and allies all played by the
//     computer. Target: under 100 milliseconds;
//   - and a long soak: battles of stages 1-4 with every warrior charmed, so the computer
//     plays both sides, the field checked after every action.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "battle/action_end.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/tactics/tactics.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/input_lock.h"
#include "core/window/window_model.h"
#include "game/events/events.h"
#include "silent_platform.h"
#include "support/field_checks/field_checks.h"
#include "support/play/play.h"

namespace {

using namespace play;

void mark(CharacterRecord& unit, std::int32_t x, std::int32_t y) {
    unit.positionX = unit.occupiedX = x;
    unit.positionY = unit.occupiedY = y;
    MapCell& cell = game.battlefield[x][y];
    cell.occupant = unit.number;
    cell.occupantSlots[unit.side] = unit.fieldSlot;
}

void unmark(const CharacterRecord& unit) {
    MapCell& cell = game.battlefield[unit.positionX][unit.positionY];
    cell.occupant = 0;
    cell.occupantSlots[unit.side] = 0;
}

void addFieldUnit(List<CharacterRecord>& list, std::int32_t kind, std::int32_t row,
                  std::int32_t level, std::int32_t x, std::int32_t y) {
    list.append(CharacterRecord{});
    createUnit(row, list.length(), level, kind);
    CharacterRecord& unit = list[list.length()];
    unit.name = unit.battleName;
    mark(unit, x, y);
}

// The largest turn: the actor (Guanyin at level 99, 19 spells) in the middle of an open
// field crowded with every list at its largest. Blows and spells cannot change the
// field: the warriors and allies cannot be hit, and the spells are not cast yet.
void buildWidestField() {
    freshProgram(Difficulty::advanced);
    StageRecord& stage = game.stages[98];
    stage = StageRecord{};
    stage.number = 98;
    stage.mapWidth = 33;
    stage.mapHeight = 29;
    stage.locationDone = {0};
    game.currentStage = 98;
    for (std::int32_t x = 1; x <= 33; ++x)
        for (std::int32_t y = 1; y <= 29; ++y)
            game.battlefield[x][y] = game.terrainKinds[1];
    game.warriors.clear();
    game.enemies.clear();
    game.allies.clear();
    addFieldUnit(game.enemies, UnitKind::enemy, 229, 99, 17, 15);
    CharacterRecord& actor = game.enemies[1];
    actor.moveRange = 7;
    actor.ornament.moveRangeBonus = 1;
    for (std::int32_t i = 1; i <= 10; ++i) {
        addMember(i, 50);
        game.warriors.append(game.party[i]);
        CharacterRecord& w = game.warriors[i];
        w.fieldSlot = i;
        w.invincible = 1;
        mark(w, 10 + i, 11);
    }
    for (std::int32_t i = 2; i <= 40; ++i)
        addFieldUnit(game.enemies, UnitKind::enemy, 49 + i, 50, 6 + i / 2, 18 + i % 2);
    for (std::int32_t i = 1; i <= 6; ++i) {
        addFieldUnit(game.allies, UnitKind::ally, 10 + i, 50, 12 + i, 9);
        game.allies[i].invincible = 1;
    }
    game.warriorsAlive = 10;
    game.enemiesAlive = 40;
    game.alliesAlive = 6;
    game.roundNumber = 1;
    game.eventCursor = 1;
    game.turnOrder = {UnitCode::enemy + 1};
    game.turnIndex = 1;
    window().menu(MenuItem::BattleInfo).checked = false;
}

void BM_WidestComputerTurn(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    buildWidestField();
    const std::int32_t actor = UnitCode::enemy + 1;
    for (auto _ : state) {
        runComputerTurn(actor, 1);
        state.PauseTiming();
        // The actor goes back to its cell; what the action left is cleared.
        CharacterRecord& unit = game.enemies[1];
        unmark(unit);
        mark(unit, 17, 15);
        unit.mp = unit.mpMax;
        game.battleLog.clear();
        for (std::string& slot : game.soundQueue)
            slot.clear();
        setBusyTimer(BusyPeriod::stopped);
        clearHandOffs();
        state.ResumeTiming();
    }
    state.counters["ratings per turn"] = 196 * 56;
    setPlatform(nullptr);
}
BENCHMARK(BM_WidestComputerTurn)->Unit(benchmark::kMillisecond);

// A story battle begun by the deployment's own rows: the members the stage asks for
// each on the next start cell, the rest placed automatically.
void beginStoryBattle(std::int32_t stage) {
    game.chapter = stage;
    game.currentStage = stage;
    runHandler(stepOf<prepareBattle>(stage, 0));
    std::int32_t slot = 0;
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        if (game.party[i].mustDeploy == 0 || game.party[i].positionX != 0) continue;
        tryChooseValue(ChoiceCode::deployMember.value(i));
        for (std::int32_t k = 0; k < slot; ++k)
            events::actionListKey(Key::PageDown, 0);
        events::actionListKey(Key::Space, 0);
        ++slot;
    }
    if (game.deployedCount < game.party.length())
        tryChooseValue(ChoiceCode::autoDeploy);
    else
        tryChooseValue(ChoiceCode::startBattle);
}

bool playersTurn() {
    const std::int32_t code = game.turnOrder[game.turnIndex];
    return UnitCode::isWarrior(code) && planTurn(code).kind == TurnPlan::player;
}

// Goes on from where the battle waits: a warrior's turn is finished at once; an action
// that ended nothing (a spell, while the casts are still to come) is ended here.
void goOn() {
    if (playersTurn())
        events::menu(MenuItem::FinishAction);
    else
        runHandler(stepOf<endAction>());
}

// Stage 44 with ten warriors at level 50, at difficulty 3, the battle boxes on: each
// warrior's turn is finished at once and all 46 enemies and allies play theirs. Timed from
// the first warrior's turn of round 2 to that of round 5, a third of it a round.
void BM_RoundOfStageFortyFour(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    std::int64_t rounds = 0;
    for (auto _ : state) {
        freshProgram(Difficulty::advanced);
        for (std::int32_t row = 1; row <= 10; ++row)
            addMember(row, 50);
        beginStoryBattle(44);
        while (!battleOver() && !(game.roundNumber == 2 && playersTurn()))
            goOn();
        if (battleOver()) {
            state.SetIterationTime(0);
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        while (!battleOver() && !(game.roundNumber == 5 && playersTurn()))
            goOn();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count() / 3);
        rounds += 3;
    }
    state.counters["rounds timed"] = static_cast<double>(rounds);
    setPlatform(nullptr);
}
BENCHMARK(BM_RoundOfStageFortyFour)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Battles of stages 1-4 fought with weapons only, each warrior charmed for good, the
// battle boxes off: every action ends on the busy timer.
void BM_SoakStagesOneToFour(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    const std::int32_t stage = static_cast<std::int32_t>(state.range(0));
    std::int64_t actions = 0;
    for (auto _ : state) {
        freshProgram(Difficulty::beginner);
        withoutSpells();
        const std::int32_t members = stage == 1 ? 1 : stage == 4 ? 3 : 2;
        for (std::int32_t row : {1, 2, 5}) {
            if (game.party.length() == members) break;
            addMember(row, 10);
        }
        beginStoryBattle(stage);
        for (CharacterRecord& w : game.warriors)
            w.charmTurns = 1 << 30;
        window().menu(MenuItem::BattleInfo).checked = false;
        if (!battleOver()) events::menu(MenuItem::FinishAction);
        while (!battleOver()) {
            if (const std::string broken = brokenInvariant(); !broken.empty()) {
                state.SkipWithError(broken.c_str());
                break;
            }
            if (window().busyTimerPeriod == 0) {
                state.SkipWithError("the battle stands still");
                break;
            }
            events::busyTimer();
            ++actions;
        }
    }
    state.counters["ticks"] = static_cast<double>(actions);
    setPlatform(nullptr);
}
BENCHMARK(BM_SoakStagesOneToFour)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace
