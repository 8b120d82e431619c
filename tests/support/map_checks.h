// Shared checks of the drawn maps: a fingerprint of a built map, taken from the cells
// the builder left and the kinds its grid names, and the ties between a map and its
// stage record.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/maps/stage_map.h"

struct MapFingerprint {
    std::map<std::int32_t, std::int32_t> kinds;    // cells per terrain kind
    std::map<std::int32_t, std::int32_t> zones;    // cells per zone
    std::map<std::int32_t, std::int32_t> blocking; // cells per blocking value
    std::map<std::int32_t, std::int32_t> traps;    // cells per trap, 0 left out
    std::map<std::int32_t, std::int32_t> gates;    // cells per gate location, 0 left out
    std::int64_t sumKindX = 0;                     // sum of kind x x: catches a flipped grid
    std::int64_t sumKindY = 0;                     // sum of kind x y
    std::int32_t renamed = 0;                      // cells named otherwise than their kind
};

// Builds the map into the battlefield and takes its fingerprint.
MapFingerprint fingerprintOf(const stagemap::StageMap& map);

// What breaks the ties between the built map of `stage` and its stage record: start,
// enemy and ally cells outside the map or where a unit may not stand (but for the
// cells in `standingExceptions`), two units on one cell, locations outside the map or
// without a message, messages off the location list, gate numbers naming no location,
// a goal outside the map or closed. Empty when all holds. Builds the map first.
struct CellAt {
    std::int32_t x, y;
};
std::vector<std::string> stageTieFaults(std::int32_t stage,
                                        const std::vector<CellAt>& standingExceptions = {});
