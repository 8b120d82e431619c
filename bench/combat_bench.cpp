// One weapon blow with battle info off, as most of a long battle is played: the monk
// of the built tables at level 30 strikes a snake of his level, the sounds go to the
// queue, the log grows by a line, the weapon and the monk are paid, the busy timer is
// set. The generator reseeds from the system at every blow, as in play.
// Target: under 15 microseconds per blow.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "battle/combat/combat.h"
#include "battle/units/units.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"
#include "data/data_tables.h"
#include "game/events/connect_game.h"
#include "silent_platform.h"

namespace {

constexpr std::int32_t monkRow = 1, snakeRow = 51, level = 30;

void setUpField() {
    allocateGameState();
    connectGame();
    resetWindowModel();
    window().menu(MenuItem::BattleInfo).checked = false;
    buildDataTables();
    game.currentStage = 1;
    game.difficulty = 1;
    game.party.clear();
    game.loadingGame = 1;
    createUnit(monkRow, 1, level, UnitKind::partyMember);
    game.loadingGame = 0;
    game.warriors[1] = game.party[1];
    game.warriors[1].fieldSlot = 1;
    createUnit(snakeRow, 1, level, UnitKind::enemy);
    game.warriorsAlive = game.enemiesAlive = 1;
    for (const std::int32_t code : {101, 201}) {
        CharacterRecord& unit = *findUnit(code);
        unit.positionX = 7;
        unit.positionY = code == 101 ? 2 : 1;
        MapCell& cell = game.battlefield[unit.positionX][unit.positionY];
        cell.occupant = unit.number;
        cell.occupantSlots[unit.side] = unit.fieldSlot;
    }
}

void BM_PhysicalAttackBattleInfoOff(benchmark::State& state) {
    SilentPlatform silent;
    setPlatform(&silent);
    setUpField();
    CharacterRecord& snake = game.enemies[1];
    CharacterRecord& monk = game.warriors[1];
    std::int64_t hits = 0;
    for (auto _ : state) {
        // Keep the two where they were: the snake standing, the monk at his level.
        snake.hp = snake.hpMax;
        monk.experience = 0;
        game.battleLog.clear();
        performPhysicalAttack(101, 201, Element::none, 0);
        hits += snake.hp < snake.hpMax;
    }
    state.counters["hit_share"] =
        benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
    freeGameState();
    setPlatform(nullptr);
}
BENCHMARK(BM_PhysicalAttackBattleInfoOff)->Unit(benchmark::kMicrosecond);

} // namespace
