// A full battle save (stage 43: ten warriors, forty enemies, a party of twenty): building
// its lines and text, then reading, checking and applying it in a fresh game (target
// under 5 ms together); and the password-protected store's write and read of that text,
// whose key derivation the target leaves aside.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"
#include "data/data_tables.h"
#include "data/maps/stage_maps.h"
#include "game/events/connect_game.h"
#include "platform/keyfile/key_file.h"
#include "save/save_lines.h"
#include "save/save_store.h"
#include "silent_platform.h"

namespace {

// A fresh program, and the same program in the middle of stage 43's battle.
struct Games {
    // Snapshot taken right after the built-in tables are built, before any party exists; each
    // apply iteration starts from it, so the save lands in a program that has never played.
    GameState fresh;
    // Window model captured together with the fresh state and restored with it, so no iteration
    // inherits the window left by the one before.
    WindowModel freshWindow;
    // Mid-battle snapshot copied into `game` before each build, so every save is made from the
    // same battle.
    GameState battle;
};

// Both snapshots are built once, on the first call, by the static initializer; each benchmark then
// overwrites `game` from them, so their order does not matter.
const Games& games() {
    static const Games g = [] {
        // Static so the platform handed to setPlatform outlives this lambda.
        static SilentPlatform platform;
        setPlatform(&platform);
        allocateGameState();
        connectGame();
        resetWindowModel();
        buildDataTables();
        // The fresh state and window are copied here, before the party and battle exist; `battle`
        // stays empty until the end.
        Games out{game, window(), {}};

        game.party.clear();
        game.difficulty = 3;
        game.currentPlotIndex = 150;
        game.loadingGame = 1;
        // Walks catalogue rows upward from 1, taking only rows holdsCharacter accepts, until
        // twenty members exist at level 80, each in the next party slot.
        for (std::int32_t row = 1; game.party.length() < 20; ++row)
            if (holdsCharacter(game.catalogue[row]))
                createUnit(row, game.party.length() + 1, 80, UnitKind::partyMember);
        game.loadingGame = 0;
        game.currentStage = 43;
        buildStageMap(43);
        const StageRecord& s = game.stages[43];
        game.warriors.clear();
        // The first ten members go on start cells 1 to 10, so stage 43 must list at least ten;
        // warriors take occupant slot 1, enemies slot 2, and the turn order lists every warrior
        // before any enemy.
        for (std::int32_t k = 1; k <= 10; ++k) {
            CharacterRecord w = game.party[k];
            w.fieldSlot = k, w.positionX = s.slotX[k], w.positionY = s.slotY[k];
            game.warriors.append(w);
            game.battlefield[w.positionX][w.positionY].occupantSlots[1] = k;
            game.battlefield[w.positionX][w.positionY].occupant = w.number;
            game.turnOrder.append(UnitCode::warrior + k);
        }
        game.enemies.clear();
        for (std::int32_t i = 1; i <= s.enemyCharacters.length(); ++i) {
            // Appended first so the list already has an entry at index i when createUnit is called
            // with that index.
            game.enemies.append(PartyBattleState::blankUnit);
            createUnit(s.enemyCharacters[i], i, 80, UnitKind::enemy);
            CharacterRecord& e = game.enemies[i];
            e.positionX = s.enemyX[i], e.positionY = s.enemyY[i];
            game.battlefield[e.positionX][e.positionY].occupantSlots[2] = i;
            game.battlefield[e.positionX][e.positionY].occupant = e.number;
            game.turnOrder.append(UnitCode::enemy + i);
        }
        game.allies.clear();
        // These counts match the lists just filled; the battle waits at warrior 1's turn of round
        // 1 with the cursor on him.
        game.warriorsAlive = 10, game.enemiesAlive = s.enemyCharacters.length();
        game.actingWarrior = 1, game.turnIndex = 1, game.roundNumber = 1;
        game.cursorX = game.warriors[1].positionX, game.cursorY = game.warriors[1].positionY;
        game.gameMode = GameMode::Walk;
        out.battle = game;
        return out;
    }();
    return g;
}

void BM_BuildCheckAndApplyFullBattleSave(benchmark::State& state) {
    const Games& g = games();
    for (auto _ : state) {
        state.PauseTiming();
        game = g.battle;
        state.ResumeTiming();
        // Only building, writing out and checking the text are timed here; both state restores are
        // paused.
        const BuiltSave built = buildSaveLineArray();
        const std::string text = saveFileText(built.lines);
        const CheckedSave checked = checkSaveFileText(text);
        state.PauseTiming();
        if (!checked.record) state.SkipWithError(checked.problem.c_str());
        // The fresh state and window replace the battle, as a loaded game starts from a new
        // program.
        game = g.fresh;
        window() = g.freshWindow;
        state.ResumeTiming();
        game.loadingGame = 1;
        applySaveRecord(*checked.record);
        game.loadingGame = 0;
        benchmark::DoNotOptimize(game.enemies.length());
    }
}
BENCHMARK(BM_BuildCheckAndApplyFullBattleSave)->Unit(benchmark::kMillisecond);

void BM_StoreWriteAndReadFullBattleSave(benchmark::State& state) {
    const Games& g = games();
    // The text is built once; the loop times only the store's write and read, overwriting one
    // temporary file that is removed at the end.
    game = g.battle;
    const std::string text = saveFileText(buildSaveLineArray().lines);
    const std::string path =
        (std::filesystem::temp_directory_path() / "yunfeng-bench-save.scfg").string();
    for (auto _ : state) {
        // An empty message means the write succeeded.
        if (!keyfile::writeProtectedFile(path, savePassword, text).empty())
            state.SkipWithError("write failed");
        benchmark::DoNotOptimize(keyfile::readProtectedFile(path, savePassword).ok);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_StoreWriteAndReadFullBattleSave)->Unit(benchmark::kMillisecond);

} // namespace
