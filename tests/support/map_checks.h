// Shared checks of the drawn maps: a fingerprint of a built map, taken from the cells
// the builder left and the kinds its grid names, and the ties between a map and its
// stage record; the tables of single cells the map tests expect, the open cells beside a
// location and the ways a unit finds over a map as its gates open.
#pragma once
#include <compare>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/play/stages.h"

struct MapFingerprint {
    std::map<std::int32_t, std::int32_t> kinds;    // cells per terrain kind
    std::map<std::int32_t, std::int32_t> zones;    // cells per zone
    std::map<std::int32_t, std::int32_t> blocking; // cells per blocking value
    std::map<std::int32_t, std::int32_t> traps;    // cells per trap, 0 left out
    std::map<std::int32_t, std::int32_t> gates;    // cells per gate location, 0 left out
    std::int64_t sumKindX = 0;                     // sum of kind x x: catches a flipped grid
    std::int64_t sumKindY = 0;                     // sum of kind x y
    std::int32_t renamed = 0;                      // cells named otherwise than their kind

    bool operator==(const MapFingerprint&) const = default;
};
// One field a line, so that a failed comparison shows which count is off.
void PrintTo(const MapFingerprint& f, std::ostream* os);

// Builds the map into the battlefield and takes its fingerprint.
MapFingerprint fingerprintOf(const stagemap::StageMap& map);

// A map and the fingerprint counted from its drawing, for a test's table.
struct DrawnFingerprint {
    const stagemap::StageMap& (*map)();
    MapFingerprint fingerprint;
};
// Expects each map's fingerprint to be the one counted from its drawing.
void expectFingerprints(const std::vector<DrawnFingerprint>& drawn);

// A cell of a map, x and y from 1; printed "(x,y)".
struct CellAt {
    std::int32_t x, y;

    auto operator<=>(const CellAt&) const = default;
};
void PrintTo(const CellAt& c, std::ostream* os);

// What breaks the ties between the built map of `stage` and its stage record: start,
// enemy and ally cells outside the map or where a unit may not stand (but for the
// cells in `standingExceptions`), two units on one cell, locations outside the map or
// without a message, messages off the location list, gate numbers naming no location,
// a goal outside the map or closed. Empty when all holds. Builds the map first.
std::vector<std::string> stageTieFaults(std::int32_t stage,
                                        const std::vector<CellAt>& standingExceptions = {});
// Expects no tie faults for each of `stages`; `startsOnPurpose` gives a stage the cells
// its units start on where no unit may stand.
void expectStagesTied(const std::vector<std::int32_t>& stages,
                      const std::map<std::int32_t, std::vector<CellAt>>& startsOnPurpose = {});
// The stage numbers from `first` to `last`.
using play::stagesFrom;

// The drawn map of a stage: the story stages 1 to 49, 81 and 82, and the training field
// of each practice stage (51-55, 61-65, 71-75). A number without a map throws.
const stagemap::StageMap& stageMapOf(std::int32_t stage);

// "stage 5 (10,5)": names a cell in a test's trace.
std::string placeOf(std::int32_t stage, std::int32_t x, std::int32_t y);

// Runs `check(row, cell)` for each row of a table of cells (rows that start with stage,
// x and y), on the built map of the row's stage (built once for a run of rows on one
// stage) and with the row's place in the trace.
template <class Rows, class Check> void forEachCell(const Rows& rows, Check check) {
    std::int32_t built = 0;
    for (const auto& row : rows) {
        if (row.stage != built) buildStageMap(built = row.stage);
        SCOPED_TRACE(placeOf(row.stage, row.x, row.y));
        check(row, game.battlefield[row.x][row.y]);
    }
}

// A cell as a built map must leave it. The five fields every table of special cells gives
// come first; the others are checked only where a table gives them.
struct ExpectedCell {
    std::int32_t stage, x, y;
    const char* name;
    std::int32_t blocking, zone, gate, trap;
    std::optional<std::int32_t> passage = std::nullopt;
    std::optional<std::int32_t> element = std::nullopt;
    std::optional<std::string> soundKey = std::nullopt;
    std::optional<std::int32_t> kind = std::nullopt; // the kind the map's grid draws there
};
// The cell, on a cell the map's grid draws as `kind`.
ExpectedCell drawnAs(std::int32_t kind, ExpectedCell cell);
// Expects every cell's fields; a failure names the stage and the cell.
void expectCells(const std::vector<ExpectedCell>& cells);

// The cells beside `at` (the four sides, inside the map) where a unit may stop, on the
// map last built for `stage`.
std::set<CellAt> openNeighbours(std::int32_t stage, CellAt at);

// A cell and the open cells beside it: where a location that no unit stands on is worked
// from.
struct ExpectedNeighbours {
    std::int32_t stage, x, y;
    std::set<CellAt> open;
};
// Expects each cell's open neighbours.
void expectOpenNeighbours(const std::vector<ExpectedNeighbours>& cells);

// What a unit finding its way over a built map may step onto: cells it may stop on (a
// flying unit: every cell but walls) whose gates stand open.
struct WayOpen {
    std::set<std::int32_t> operated = {}; // locations worked: the gates naming them open
    bool eventFired = false;              // cells that open once the stage's event has fired
    bool keysHeld = false;                // cells that open to the party's key items
    bool everyGateOpen = false;           // every location's gate open
    bool flying = false;
    bool passagesShut = false;          // timed passages shut (else a unit waits for its round)
    std::vector<CellAt> openCells = {}; // gated cells open whatever their gates
};
// The cells reached from `from` (itself always among them), four sides at a step, on the
// map last built for `stage`.
std::set<CellAt> reachable(std::int32_t stage, CellAt from, const WayOpen& way = {});
// The sizes of the areas the enterable cells of the built map fall into.
std::multiset<std::int32_t> areaSizes(std::int32_t stage, const WayOpen& way = {});

// A cell that frees warriors or lifts enemies' invincibility when its location is worked.
struct ExpectedRelease {
    std::int32_t stage, x, y;
    List<std::int32_t> freed, shielded;
};
// Builds each of `stages` and expects every cell to free and shield no one ({0}) but the
// cells of `releases`, which free and shield whom they name.
void expectOnlyReleases(const std::vector<std::int32_t>& stages,
                        const std::vector<ExpectedRelease>& releases);
