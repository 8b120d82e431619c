/*
 * Checks the drawn stage maps against the battlefield they build in the shared `game` state.
 * `fingerprintOf`, `stageTieFaults` and `expectOnlyReleases` build a stage's map first and then
 * read `game.battlefield`. `openNeighbours`, `reachable` and `areaSizes` build nothing and read
 * whichever map was built last, so a caller must build the stage first. `reachable` and
 * `areaSizes` share one flood fill whose cell test is set by a `WayOpen`. The `expect…` functions
 * turn these results into googletest expectations, and the `PrintTo` overloads let googletest
 * print fingerprints and cells when they differ.
 */
#include "support/map_checks.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

// Builds the map, then tallies every cell from 1 to width by 1 to height. The weighted sums catch
// cells that moved even when the counts stay equal: kind 3 at (2,5) adds 6 to sumKindX and 15 to
// sumKindY, so swapping it with a kind 1 cell elsewhere changes the sums. `renamed` counts cells
// whose name differs from their kind's name.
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
            // Traps and gates are tallied only when nonzero, so a map without them leaves these
            // counts empty.
            if (cell.trap != 0) f.traps[cell.trap] += 1;
            if (cell.gateLocation != 0) f.gates[cell.gateLocation] += 1;
            f.sumKindX += kind * x;
            f.sumKindY += kind * y;
            if (cell.name != game.terrainKinds[kind].name) f.renamed += 1;
        }
    return f;
}

namespace {
// Prints as `{{key, count}, ...}` in ascending key order, since `std::map` iterates sorted. The
// separator is empty before the first pair.
void printCounts(std::ostream* os, const char* what,
                 const std::map<std::int32_t, std::int32_t>& m) {
    *os << "\n  " << what << " {";
    const char* comma = "";
    for (const auto& [key, count] : m) {
        *os << comma << "{" << key << ", " << count << "}";
        comma = ", ";
    }
    *os << "}";
}
} // namespace

// googletest finds this overload and uses it to show both fingerprints when `EXPECT_EQ` fails.
void PrintTo(const MapFingerprint& f, std::ostream* os) {
    printCounts(os, "kinds", f.kinds);
    printCounts(os, "zones", f.zones);
    printCounts(os, "blocking", f.blocking);
    printCounts(os, "traps", f.traps);
    printCounts(os, "gates", f.gates);
    *os << "\n  sumKindX " << f.sumKindX << "\n  sumKindY " << f.sumKindY << "\n  renamed "
        << f.renamed;
}

void expectFingerprints(const std::vector<DrawnFingerprint>& drawn) {
    for (const auto& [map, expected] : drawn) {
        // `map` is a function returning the drawn map, called once for the trace label and once
        // for the fingerprint.
        SCOPED_TRACE("stage " + std::to_string(map().stage));
        EXPECT_EQ(fingerprintOf(map()), expected);
    }
}

namespace {
std::string at(std::int32_t x, std::int32_t y) {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}
} // namespace

void PrintTo(const CellAt& c, std::ostream* os) {
    *os << at(c.x, c.y);
}

// Builds the stage and returns a message for each misplaced piece; an empty result means the stage
// is consistent. The exceptions waive only the check that a piece stands on an open cell; being
// off the map or sharing a cell is still reported.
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
    // Shared by deployment slots, enemies and allies, so an enemy placed on a deployment slot is
    // reported as a duplicate.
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
    // The stage's lists are 1-based and run to `length()` inclusive.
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
        // A location with x below 1 is unused and skipped. `locations` ends as the highest used
        // index, so with locations 1 and 3 used it is 3 and a gate naming 2 still passes.
        if (x < 1) continue;
        locations = i;
        if (!inside(x, y)) {
            faults.push_back("地点" + std::to_string(i) + at(x, y) + "在地图外");
            continue;
        }
        locationCells.insert({x, y});
        // Every location inside the map must carry a message on its cell.
        if (game.battlefield[x][y].message.empty())
            faults.push_back("地点" + std::to_string(i) + at(x, y) + "没有信息");
    }
    for (std::int32_t x = 1; x <= stage.mapWidth; ++x)
        for (std::int32_t y = 1; y <= stage.mapHeight; ++y) {
            const MapCell& cell = game.battlefield[x][y];
            // Mechanisms (22) and bolts (27) carry their kind's own message everywhere.
            const bool kindMessage = cell.message == game.terrainKinds[22].message ||
                                     cell.message == game.terrainKinds[27].message;
            // Any other message must sit on a location's cell.
            if (!cell.message.empty() && !kindMessage && !locationCells.count({x, y}))
                faults.push_back(at(x, y) + "有信息却不是地点");
            // A nonzero gate must name a location from 1 to `locations`, so negative values are
            // reported too.
            if (cell.gateLocation != 0 && (cell.gateLocation < 1 || cell.gateLocation > locations))
                faults.push_back(at(x, y) + "的门指向不存在的地点" +
                                 std::to_string(cell.gateLocation));
        }
    // A goalX of 0 means the stage has no goal cell.
    if (stage.goalX != 0) {
        if (!inside(stage.goalX, stage.goalY))
            faults.push_back("目标" + at(stage.goalX, stage.goalY) + "在地图外");
        else if (game.battlefield[stage.goalX][stage.goalY].blocking != MapCellBlocking::open)
            faults.push_back("目标" + at(stage.goalX, stage.goalY) + "不可站立");
    }
    return faults;
}

void expectStagesTied(const std::vector<std::int32_t>& stages,
                      const std::map<std::int32_t, std::vector<CellAt>>& startsOnPurpose) {
    for (const std::int32_t stage : stages) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        const auto onPurpose = startsOnPurpose.find(stage);
        // Stages missing from the map get no exceptions. Comparing against an empty vector makes a
        // failure print every fault at once.
        EXPECT_EQ(stageTieFaults(stage, onPurpose == startsOnPurpose.end() ? std::vector<CellAt>{}
                                                                           : onPurpose->second),
                  std::vector<std::string>{});
    }
}

// Maps stage numbers to drawn maps: 1–49 index the story table at stage−1, and 81 and 82 have
// their own maps. The three training blocks each hold five stages sharing one table; 63 lies in
// the block from 61 at index 2, giving `trainingMapEarth`. Any other number, such as 50, 56 or 83,
// throws.
const stagemap::StageMap& stageMapOf(std::int32_t stage) {
    using MapOf = const stagemap::StageMap& (*)();
    // clang-format off
    static constexpr MapOf storyMaps[] = {
        stageMap1,  stageMap2,  stageMap3,  stageMap4,  stageMap5,  stageMap6,  stageMap7,
        stageMap8,  stageMap9,  stageMap10, stageMap11, stageMap12, stageMap13, stageMap14,
        stageMap15, stageMap16, stageMap17, stageMap18, stageMap19, stageMap20, stageMap21,
        stageMap22, stageMap23, stageMap24, stageMap25, stageMap26, stageMap27, stageMap28,
        stageMap29, stageMap30, stageMap31, stageMap32, stageMap33, stageMap34, stageMap35,
        stageMap36, stageMap37, stageMap38, stageMap39, stageMap40, stageMap41, stageMap42,
        stageMap43, stageMap44, stageMap45, stageMap46, stageMap47, stageMap48, stageMap49,
    };
    static constexpr MapOf trainingMaps[] = {
        trainingMapWood, trainingMapFire, trainingMapEarth, trainingMapMetal, trainingMapWater,
    };
    // clang-format on
    if (stage >= 1 && stage <= 49) return storyMaps[stage - 1]();
    if (stage == 81) return stageMap81();
    if (stage == 82) return stageMap82();
    for (const std::int32_t first : {51, 61, 71})
        if (stage >= first && stage < first + 5) return trainingMaps[stage - first]();
    throw std::out_of_range("no drawn map for stage " + std::to_string(stage));
}

std::string placeOf(std::int32_t stage, std::int32_t x, std::int32_t y) {
    return "stage " + std::to_string(stage) + " " + at(x, y);
}

// Returns a copy of `cell` with the expected drawn kind set.
ExpectedCell drawnAs(std::int32_t kind, ExpectedCell cell) {
    cell.kind = kind;
    return cell;
}

void expectCells(const std::vector<ExpectedCell>& cells) {
    // Name, blocking, zone, gate and trap are always compared; passage, element, sound and kind
    // only when the expectation sets them.
    forEachCell(cells, [](const ExpectedCell& c, const MapCell& cell) {
        EXPECT_EQ(cell.name, c.name);
        EXPECT_EQ(cell.blocking, c.blocking);
        EXPECT_EQ(cell.zone, c.zone);
        EXPECT_EQ(cell.gateLocation, c.gate);
        EXPECT_EQ(cell.trap, c.trap);
        if (c.passage) {
            EXPECT_EQ(cell.passagePeriod, *c.passage);
        }
        if (c.element) {
            EXPECT_EQ(cell.element, *c.element);
        }
        if (c.soundKey) {
            EXPECT_EQ(cell.soundKey, *c.soundKey);
        }
        if (c.kind) {
            // The kind grid is recomputed from the drawn map for each cell that sets a kind.
            const auto kinds = stagemap::kindGrid(stageMapOf(c.stage));
            EXPECT_EQ(kinds[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)], *c.kind);
        }
    });
}

namespace {
// Map coordinates are 1-based and the bounds inclusive.
bool inside(const StageRecord& stage, CellAt c) {
    return c.x >= 1 && c.y >= 1 && c.x <= stage.mapWidth && c.y <= stage.mapHeight;
}

// Gives the four orthogonal neighbours with no diagonals, unchecked against the map; callers
// filter them.
std::vector<CellAt> sidesOf(CellAt c) {
    return {{c.x + 1, c.y}, {c.x - 1, c.y}, {c.x, c.y + 1}, {c.x, c.y - 1}};
}
} // namespace

// Only neighbours whose blocking is exactly `open` count, whatever gates, events or keys say.
std::set<CellAt> openNeighbours(std::int32_t stage, CellAt at) {
    const StageRecord& record = game.stages[stage];
    std::set<CellAt> open;
    for (const CellAt& n : sidesOf(at))
        if (inside(record, n) && game.battlefield[n.x][n.y].blocking == MapCellBlocking::open)
            open.insert(n);
    return open;
}

void expectOpenNeighbours(const std::vector<ExpectedNeighbours>& cells) {
    forEachCell(cells, [](const ExpectedNeighbours& c, const MapCell&) {
        EXPECT_EQ(openNeighbours(c.stage, {c.x, c.y}), c.open);
    });
}

namespace {
// Walkers need an open cell, while fliers enter anything except `cannotCross`. A cell listed in
// `openCells` then skips the remaining conditions. Otherwise a gate needs `everyGateOpen` or its
// location operated, an event cell needs the event fired, a key cell needs the keys held, and a
// periodic passage is entered only while passages are not shut.
bool enterable(const StageRecord& stage, CellAt c, const WayOpen& way) {
    if (!inside(stage, c)) return false;
    const MapCell& cell = game.battlefield[c.x][c.y];
    if (way.flying ? cell.blocking == MapCellBlocking::cannotCross
                   : cell.blocking != MapCellBlocking::open)
        return false;
    if (std::find(way.openCells.begin(), way.openCells.end(), c) != way.openCells.end())
        return true;
    if (cell.gateLocation != 0 && !way.everyGateOpen && !way.operated.count(cell.gateLocation))
        return false;
    if (cell.openAfterEvents != 0 && !way.eventFired) return false;
    if (cell.keyItem != 0 && !way.keysHeld) return false;
    return cell.passagePeriod == 0 || !way.passagesShut;
}

// Adds to `seen` every cell reached from `from`, which the caller has put there.
void fill(const StageRecord& stage, CellAt from, const WayOpen& way, std::set<CellAt>& seen) {
    // Depth-first with an explicit stack. `from` itself is never tested with `enterable`, and
    // `seen.insert` keeps each cell from being pushed twice.
    std::vector<CellAt> todo{from};
    while (!todo.empty()) {
        const CellAt c = todo.back();
        todo.pop_back();
        for (const CellAt& n : sidesOf(c))
            if (enterable(stage, n, way) && seen.insert(n).second) todo.push_back(n);
    }
}
} // namespace

// The start is always in the result, even when it could not be entered.
std::set<CellAt> reachable(std::int32_t stage, CellAt from, const WayOpen& way) {
    std::set<CellAt> seen{from};
    fill(game.stages[stage], from, way, seen);
    return seen;
}

// Each enterable cell not yet seen starts a new area. Its size counts the cells `fill` adds plus
// the start, which was inserted before `before` was taken. For three joined cells the start is
// inserted, the fill adds 2, and the area is 2+1=3.
std::multiset<std::int32_t> areaSizes(std::int32_t stage, const WayOpen& way) {
    const StageRecord& record = game.stages[stage];
    std::set<CellAt> seen;
    std::multiset<std::int32_t> sizes;
    for (std::int32_t x = 1; x <= record.mapWidth; ++x)
        for (std::int32_t y = 1; y <= record.mapHeight; ++y) {
            if (!enterable(record, {x, y}, way) || !seen.insert({x, y}).second) continue;
            const std::size_t before = seen.size();
            fill(record, {x, y}, way, seen);
            sizes.insert(static_cast<std::int32_t>(seen.size() - before + 1));
        }
    return sizes;
}

// Builds each stage and checks every cell's freed and shielded lists. Cells without a listed
// release must hold `List{0}`, and when several releases name one cell the last one wins.
void expectOnlyReleases(const std::vector<std::int32_t>& stages,
                        const std::vector<ExpectedRelease>& releases) {
    for (const std::int32_t stage : stages) {
        buildStageMap(stage);
        const StageRecord& record = game.stages[stage];
        for (std::int32_t x = 1; x <= record.mapWidth; ++x)
            for (std::int32_t y = 1; y <= record.mapHeight; ++y) {
                List<std::int32_t> freed{0}, shielded{0};
                for (const ExpectedRelease& r : releases)
                    if (r.stage == stage && r.x == x && r.y == y) {
                        freed = r.freed;
                        shielded = r.shielded;
                    }
                const MapCell& cell = game.battlefield[x][y];
                // The streamed place names the stage and cell of a failing comparison.
                EXPECT_EQ(cell.freedCharacters, freed) << placeOf(stage, x, y);
                EXPECT_EQ(cell.shieldedEnemies, shielded) << placeOf(stage, x, y);
            }
    }
}
