// The whole game's costs, the seed left free (every battle differs):
//   - building every built-in table, as the window's created event does;
//   - building every stage map of the game: the 49 story stages, the two final ones and
//     the fifteen practice fields;
//   - a full story battle from its deployment to its end, the computer playing both sides:
//     the warriors by its tactics for the player's side at each of their turns, the
//     enemies and allies as ever, the battle boxes on (answered at once);
//   - and the long soak: several battles of every stage and practice the same way, with the
//     battle boxes off (every action ends on the busy timer's ticks) and the field checked
//     between any two events; the time per battle leaves the checks out.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "battle/tactics/tactics.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "data/data_tables.h"
#include "data/maps/stage_maps.h"
#include "game/events/connect_game.h"
#include "game/events/events.h"
#include "silent_platform.h"
#include "support/field_checks/field_checks.h"
#include "support/play/play.h"
#include "support/play/stages.h"

namespace {

using namespace play;

void BM_BuildEveryTable(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    allocateGameState();
    connectGame();
    for (auto _ : state) {
        buildDataTables();
        benchmark::DoNotOptimize(game.catalogue[1].name.data());
    }
    setPlatform(nullptr);
}
BENCHMARK(BM_BuildEveryTable)->Unit(benchmark::kMillisecond);

void BM_BuildEveryStageMap(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    freshProgram();
    const std::vector<std::int32_t> stages = mappedStages();
    for (auto _ : state)
        for (const std::int32_t stage : stages) {
            buildStageMap(stage);
            benchmark::DoNotOptimize(game.battlefield[1][1].name.data());
        }
    state.counters["maps"] = static_cast<double>(stages.size());
    state.counters["per map"] = benchmark::Counter(static_cast<double>(stages.size()),
                                                   benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert,
                                                   benchmark::Counter::kIs1000);
    setPlatform(nullptr);
}
BENCHMARK(BM_BuildEveryStageMap)->Unit(benchmark::kMillisecond);

// The party a soak fights with: the five pilgrims and the stage's must-deploy members at
// `level`, ten times as hardy as their level makes them (so a battle runs many rounds).
void makeParty(std::int32_t stage, std::int32_t level) {
    joinSoakParty(stage, level);
    toughenParty();
}

// A story battle begun by the deployment's rows (the must-deploy members each on the
// next free start cell, the rest placed automatically), or a practice of the monk.
void beginBattle(std::int32_t stage) {
    game.currentStage = stage;
    if (game.stages[stage].practice != 0) {
        game.currentPlotIndex = 11; // the first town's hall
        runHandler(stepOf<prepareBattle>(stage, 1));
        return;
    }
    game.chapter = 1;
    runHandler(stepOf<prepareBattle>(stage, 0));
    deployByRows();
}

bool warriorsTurn() {
    return game.gameMode == GameMode::Walk && window().actionList.enabled;
}

// The next event of a battle the computer plays on both sides: a tick of the busy timer,
// or a warrior's turn played by its tactics for the player's side. False when the battle
// stands still.
bool playOn() {
    // An action still sounding comes first: its ticks end it.
    if (window().busyTimerPeriod > 0) {
        events::busyTimer();
        return true;
    }
    if (warriorsTurn()) {
        runHandler(stepOf<runComputerTurn>(UnitCode::warrior + game.actingWarrior, 0));
        return true;
    }
    return false;
}

// Several battles of one stage, each timed alone; the rounds, the actions and how the
// battles ended are counted.
void BM_SoakEveryStage(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    const auto stage = static_cast<std::int32_t>(state.range(0));
    const bool practice = stage > 50 && stage < 80;
    double rounds = 0, ticks = 0, won = 0, lost = 0, undecided = 0;
    for (auto _ : state) {
        freshProgram();
        makeParty(stage, practice ? 20 : 10 + stage);
        window().menu(MenuItem::BattleInfo).checked = false;
        using Clock = std::chrono::steady_clock;
        Clock::duration played{};
        auto start = Clock::now();
        beginBattle(stage);
        played += Clock::now() - start;
        while (!battleOver() && game.roundNumber <= 300) {
            if (const std::string broken = brokenInvariant(); !broken.empty()) {
                state.SkipWithError(broken.c_str());
                break;
            }
            start = Clock::now();
            const bool going = playOn();
            played += Clock::now() - start;
            if (!going) {
                state.SkipWithError("the battle stands still");
                break;
            }
            ++ticks;
        }
        state.SetIterationTime(std::chrono::duration<double>(played).count());
        rounds += game.roundNumber;
        if (!battleOver())
            ++undecided;
        else if (window().closeRequested)
            ++lost;
        else
            ++won;
    }
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["ticks"] = benchmark::Counter(ticks, benchmark::Counter::kAvgIterations);
    state.counters["won"] = won;
    state.counters["lost"] = lost;
    state.counters["undecided"] = undecided;
    setPlatform(nullptr);
}
BENCHMARK(BM_SoakEveryStage)
    ->Apply([](benchmark::internal::Benchmark* b) {
        for (const std::int32_t stage : mappedStages())
            b->Arg(stage);
    })
    ->UseManualTime()
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond);

// One whole story battle, boxes on, to its end whichever side wins: a small one (stage 4),
// one that runs to its round limit (stage 21) and the largest field with the most units
// (stage 43). The party is the five pilgrims (and the stage's must-deploy members), fewer
// than most stages take: the later battles end in the party's defeat.
void BM_FullBattle(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    const auto stage = static_cast<std::int32_t>(state.range(0));
    double rounds = 0, won = 0, lost = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshProgram();
        makeParty(stage, 10 + stage);
        state.ResumeTiming();
        beginBattle(stage);
        while (!battleOver() && game.roundNumber <= 300)
            if (!playOn()) {
                state.SkipWithError("the battle stands still");
                break;
            }
        rounds += game.roundNumber;
        (window().closeRequested ? lost : won) += battleOver() ? 1 : 0;
    }
    state.counters["rounds"] = benchmark::Counter(rounds, benchmark::Counter::kAvgIterations);
    state.counters["won"] = won;
    state.counters["lost"] = lost;
    setPlatform(nullptr);
}
BENCHMARK(BM_FullBattle)->Arg(4)->Arg(21)->Arg(43)->Unit(benchmark::kMillisecond);

} // namespace
