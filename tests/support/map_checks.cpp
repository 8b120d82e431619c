#include "support/map_checks.h"

#include <set>
#include <utility>

#include "data/maps/stage_maps.h"
#include "shell/base/game_state.h"

MapFingerprint fingerprintOf(const stagemap::StageMap& map) {
    stagemap::buildMap(map);
    const auto kinds = stagemap::kindGrid(map);
    const StageRecord& stage = game.stages[map.stage];
    MapFingerprint f;
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
            const MapCell& cell = game.battlefield[x][y];
            const std::int32_t kind =
                kinds[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            f.kinds[kind] += 1;
            f.zones[cell.zone] += 1;
            f.blocking[cell.blocking] += 1;
            if (cell.trap != 0) f.traps[cell.trap] += 1;
            if (cell.gateLocation != 0) f.gates[cell.gateLocation] += 1;
            f.sumKindX += kind * x;
            f.sumKindY += kind * y;
            if (cell.name != game.terrainKinds[kind].name) f.renamed += 1;
        }
    return f;
}

namespace {
std::string at(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}
} // namespace

std::vector<std::string> stageTieFaults(std::int32_t stageNumber,
                                        const std::vector<CellAt>& standingExceptions) {
    buildStageMap(stageNumber);
    const StageRecord& stage = game.stages[stageNumber];
    std::vector<std::string> faults;
    auto inside = [&](std::int32_t x, std::int32_t y) {
        return x >= 1 && y >= 1 && x <= stage.mapWidth && y <= stage.mapHeight;
    };
    auto excepted = [&](std::int32_t x, std::int32_t y) {
        for (const CellAt& c : standingExceptions)
            if (c.x == x && c.y == y) return true;
        return false;
    };
    std::set<std::pair<std::int32_t, std::int32_t>> taken;
    auto checkStand = [&](const char* who, std::int32_t x, std::int32_t y) {
        if (!inside(x, y)) {
            faults.push_back(std::string(who) + at(x, y) + "在地图外");
            return;
        }
        if (game.battlefield[x][y].blocking != MapCellBlocking::open && !excepted(x, y))
            faults.push_back(std::string(who) + at(x, y) + "不可站立");
        if (!taken.insert({x, y}).second) faults.push_back(std::string(who) + at(x, y) + "重复");
    };
    for (std::int32_t j = 1; j <= stage.slotX.length(); ++j)
        checkStand("出场格", stage.slotX[j], stage.slotY[j]);
    for (std::int32_t i = 1; i <= stage.enemyCharacters.length(); ++i)
        if (stage.enemyCharacters[i] > 0) checkStand("敌人", stage.enemyX[i], stage.enemyY[i]);
    for (std::int32_t i = 1; i <= stage.allyCharacters.length(); ++i)
        if (stage.allyCharacters[i] > 0) checkStand("友军", stage.allyX[i], stage.allyY[i]);

    std::int32_t locations = 0;
    std::set<std::pair<std::int32_t, std::int32_t>> locationCells;
    for (std::int32_t i = 1; i <= stage.locationX.length(); ++i) {
        const std::int32_t x = stage.locationX[i], y = stage.locationY[i];
        if (x < 1) continue;
        locations = i;
        if (!inside(x, y)) {
            faults.push_back("地点" + std::to_string(i) + at(x, y) + "在地图外");
            continue;
        }
        locationCells.insert({x, y});
        if (game.battlefield[x][y].message.empty())
            faults.push_back("地点" + std::to_string(i) + at(x, y) + "没有信息");
    }
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
            const MapCell& cell = game.battlefield[x][y];
            // Mechanisms (22) and bolts (27) carry their kind's own message everywhere.
            const bool kindMessage = cell.message == game.terrainKinds[22].message ||
                                     cell.message == game.terrainKinds[27].message;
            if (!cell.message.empty() && !kindMessage && !locationCells.count({x, y}))
                faults.push_back(at(x, y) + "有信息却不是地点");
            if (cell.gateLocation != 0 && (cell.gateLocation < 1 || cell.gateLocation > locations))
                faults.push_back(at(x, y) + "的门指向不存在的地点" +
                                 std::to_string(cell.gateLocation));
        }
    if (stage.goalX != 0) {
        if (!inside(stage.goalX, stage.goalY))
            faults.push_back("目标" + at(stage.goalX, stage.goalY) + "在地图外");
        else if (game.battlefield[stage.goalX][stage.goalY].blocking != MapCellBlocking::open)
            faults.push_back("目标" + at(stage.goalX, stage.goalY) + "不可站立");
    }
    return faults;
}
