// A saved game's text checked and, when accepted, loaded into a freshly started game and
// resumed; the loaded game must hold what the record said, and saving it must give lines
// that load back to the same lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "fuzz_platform.h"
#include "save/save_lines.h"

namespace {

const GameState* fresh = nullptr;
const WindowModel* freshWindow = nullptr;

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "broken after a load: %s\n", what);
    std::abort();
}

void load(const SaveRecord& record) {
    game = *fresh;
    window() = *freshWindow;
    game.loadingGame = 1;
    applySaveRecord(record);
    game.loadingGame = 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzedProgram();
    static const GameState freshGame = game;
    static const WindowModel freshModel = window();
    fresh = &freshGame;
    freshWindow = &freshModel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CheckedSave checked = checkSaveFileText(text);
    if (!checked.record) return 0;
    const SaveRecord& r = *checked.record;
    load(r);

    require(game.party.length() == static_cast<int>(r.party.size()), "party length");
    if (!r.townSave()) {
        require(game.warriors.length() == r.warriorCount, "warriors length");
        require(game.enemies.length() == r.enemyCount, "enemies length");
        require(game.allies.length() == r.allyCount, "allies length");
        const StageRecord& stage = game.stages[game.currentStage];
        for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
            for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
                const MapCell& c = game.battlefield[x][y];
                require(c.occupantSlots[1] <= game.warriors.length() &&
                            c.occupantSlots[2] <= game.enemies.length() &&
                            c.occupantSlots[3] <= game.allies.length(),
                        "cell slots");
            }
        require(game.warriors[game.actingWarrior].number > 0, "acting warrior");
    } else {
        require(game.gameMode == GameMode::Town, "town mode");
    }

    // A loaded game saves, and what it saves loads back to the very same lines.
    const BuiltSave first = buildSaveLineArray();
    require(first.error.empty(), "a loaded game cannot be saved");
    const CheckedSave again = checkSaveFileText(saveFileText(first.lines));
    require(again.record.has_value(), "its own save is refused");
    load(*again.record);
    const BuiltSave second = buildSaveLineArray();
    require(second.lines == first.lines, "saving after a second load differs");
    return 0;
}
