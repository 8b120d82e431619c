// The battle's own pace: building the first stages' maps, a thousand rounds of stage 4
// with its three warriors finishing their actions and its nine enemies passing, and an
// all-computer chain of ten thousand rounds. Targets: a map under 20 microseconds, the
// thousand rounds under 150 milliseconds; the chain runs in a constant stack (a test
// proves that) and its time per round is reported.
#include <benchmark/benchmark.h>

#include "battle/flow/battle_flow.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "data/maps/stage_maps.h"
#include "game/events/events.h"
#include "silent_platform.h"
#include "support/play/play.h"

namespace {

using namespace play;

// A story battle begun by the deployment's own rows: members placed in order on the
// start cells, the rest placed automatically.
void beginStoryBattle(std::int32_t stage, std::initializer_list<std::int32_t> rows) {
    freshProgram();
    for (std::int32_t row : rows)
        addMember(row, 10);
    game.chapter = 1;
    game.currentStage = stage;
    runHandler(stepOf<prepareBattle>(stage, 0));
    // The members the stage asks for first, each on the next start cell.
    std::int32_t slot = 0;
    for (std::int32_t i = 1; i <= game.party.length(); ++i) {
        if (game.party[i].mustDeploy == 0 || game.party[i].positionX != 0) continue;
        tryChooseValue(ChoiceCode::deployMember.value(i));
        for (std::int32_t k = 0; k < slot; ++k)
            events::actionListKey(Key::PageDown, 0);
        events::actionListKey(Key::Space, 0);
        ++slot;
    }
    // The rest placed automatically, or, with every start cell taken, the battle begun.
    tryChooseValue(game.deployedCount < game.stages[stage].slotX.length()
                       ? ChoiceCode::autoDeploy
                       : ChoiceCode::startBattle);
    for (CharacterRecord& enemy : game.enemies)
        enemy.paralysisTurns = 1 << 30;
}

void BM_BuildStageMap(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    freshProgram();
    const auto stage = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        buildStageMap(stage);
        benchmark::DoNotOptimize(game.battlefield[1][1].name.data());
    }
}
BENCHMARK(BM_BuildStageMap)
    ->DenseRange(1, 4)
    ->Arg(21)
    ->Arg(35)
    ->Arg(47)
    ->Unit(benchmark::kMicrosecond);

void BM_ThousandRoundsOfStageFour(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    window().menu(MenuItem::BattleInfo).checked = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        beginStoryBattle(4, {1, 2, 5});
        window().menu(MenuItem::BattleInfo).checked = state.range(0) != 0;
        state.ResumeTiming();
        for (int round = 0; round < 1000; ++round) {
            // The reinforcements of rounds 11, 12 and 16 pass their turns too, and
            // nobody falls to the ground's harm: the battle lasts all its rounds.
            for (CharacterRecord& enemy : game.enemies) {
                enemy.paralysisTurns = 1 << 30;
                if (enemy.hp > 0) enemy.hp = enemy.hpMax;
            }
            for (int warrior = 0; warrior < 3; ++warrior) {
                // The burning ground would fell them in a few rounds; they stand on it.
                game.warriors[game.actingWarrior].hp = game.warriors[game.actingWarrior].hpMax;
                events::menu(MenuItem::FinishAction);
                // With battle info off the action ends on the busy timer's ticks.
                while (window().busyTimerPeriod > 0)
                    events::busyTimer();
            }
        }
        if (game.roundNumber < 1000) state.SkipWithError("the battle ended early");
        benchmark::DoNotOptimize(game.roundNumber);
    }
}
BENCHMARK(BM_ThousandRoundsOfStageFour)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void BM_TenThousandComputerRounds(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    for (auto _ : state) {
        state.PauseTiming();
        beginStoryBattle(1, {1});
        game.warriors[1].charmTurns = 10000;
        // Charmed, he has nobody to strike and no spell to cast: each of his turns
        // samples its walks and ends where he stands.
        game.warriors[1].spells.clear();
        state.ResumeTiming();
        events::menu(MenuItem::FinishAction);
        benchmark::DoNotOptimize(game.roundNumber);
    }
    state.counters["per round (µs)"] = benchmark::Counter(
        10000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TenThousandComputerRounds)->Unit(benchmark::kMillisecond);

} // namespace
