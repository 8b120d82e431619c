// The martial halls' five training fields, one for each element. Each serves the three
// practice stages of its element (beginner, middle and high), whose records share the
// 8 x 8 size: the map is bounded by the beginner stage's record. No cell of a field has a
// field of its own: every cell is its kind exactly.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;

namespace {
// The kinds the five fields draw with.
const std::vector<std::int32_t> fieldKinds = {1, 2, 3, 6, 7, 8, 9, 10, 24};
} // namespace

// An oasis block x 3..6, y 3..6 with two trees inside it, (4,5) and (5,4).
const StageMap& trainingMapWood() {
    static const StageMap map{.stage = 51,
                              .form = GridForm::KindNumbers,
                              .terrain = {R"(
| 8 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 2 |
| 7 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 2 |
| 6 | 2 | 2 | 6 | 6 | 6 | 6 | 1 | 1 |
| 5 | 2 | 2 | 6 | 2 | 6 | 6 | 1 | 1 |
| 4 | 2 | 2 | 6 | 6 | 2 | 6 | 1 | 1 |
| 3 | 2 | 2 | 6 | 6 | 6 | 6 | 1 | 1 |
| 2 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 |
| 1 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 |
)"},
                              .kinds = fieldKinds};
    return map;
}

// Fire ground in the middle between two slanting bands of rock.
const StageMap& trainingMapFire() {
    static const StageMap map{.stage = 52,
                              .form = GridForm::KindNumbers,
                              .terrain = {R"(
| 8 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 7 | 1 | 1 | 3 | 1 | 1 | 1 | 1 | 1 |
| 6 | 1 | 3 | 3 | 7 | 7 | 7 | 1 | 1 |
| 5 | 3 | 3 | 7 | 7 | 7 | 7 | 1 | 1 |
| 4 | 3 | 7 | 7 | 7 | 7 | 7 | 3 | 3 |
| 3 | 1 | 1 | 7 | 7 | 7 | 3 | 3 | 1 |
| 2 | 1 | 1 | 1 | 7 | 3 | 3 | 1 | 1 |
| 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
)"},
                              .kinds = fieldKinds};
    return map;
}

// A swamp block x 2..7, y 2..7 strewn with rocks.
const StageMap& trainingMapEarth() {
    static const StageMap map{.stage = 53,
                              .form = GridForm::KindNumbers,
                              .terrain = {R"(
| 8 | 1 | 3 | 3 | 3 | 3 | 1 | 1 | 1 |
| 7 | 1 | 8 | 8 | 3 | 8 | 8 | 8 | 3 |
| 6 | 1 | 8 | 3 | 8 | 8 | 8 | 8 | 3 |
| 5 | 1 | 8 | 8 | 8 | 3 | 8 | 8 | 3 |
| 4 | 1 | 3 | 8 | 3 | 8 | 3 | 8 | 1 |
| 3 | 1 | 3 | 8 | 8 | 8 | 3 | 8 | 1 |
| 2 | 1 | 8 | 8 | 8 | 8 | 8 | 8 | 1 |
| 1 | 1 | 1 | 3 | 3 | 3 | 1 | 1 | 1 |
)"},
                              .kinds = fieldKinds};
    return map;
}

// Ore ground on both flanks and across the middle, framed by rocks.
const StageMap& trainingMapMetal() {
    static const StageMap map{.stage = 54,
                              .form = GridForm::KindNumbers,
                              .terrain = {R"(
| 8 | 1 | 1 | 1 | 1 | 2 | 2 | 2 | 1 |
| 7 | 9 | 9 | 3 | 1 | 1 | 3 | 9 | 9 |
| 6 | 9 | 9 | 3 | 3 | 3 | 3 | 9 | 9 |
| 5 | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |
| 4 | 9 | 9 | 9 | 9 | 9 | 9 | 9 | 9 |
| 3 | 9 | 9 | 3 | 3 | 3 | 3 | 9 | 9 |
| 2 | 9 | 9 | 3 | 1 | 1 | 3 | 9 | 9 |
| 1 | 1 | 2 | 2 | 2 | 1 | 1 | 1 | 1 |
)"},
                              .kinds = fieldKinds};
    return map;
}

// A river two cells wide, x 4..5, runs the whole height of the field.
const StageMap& trainingMapWater() {
    static const StageMap map{.stage = 55,
                              .form = GridForm::KindNumbers,
                              .terrain = {R"(
| 8 | 1 | 1 | 1 | 10 | 10 | 2 | 2 | 1 |
| 7 | 1 | 1 | 24 | 10 | 10 | 2 | 1 | 1 |
| 6 | 1 | 1 | 1 | 10 | 10 | 1 | 2 | 1 |
| 5 | 2 | 2 | 2 | 10 | 10 | 1 | 2 | 1 |
| 4 | 1 | 2 | 2 | 10 | 10 | 1 | 1 | 1 |
| 3 | 1 | 1 | 2 | 10 | 10 | 1 | 1 | 1 |
| 2 | 1 | 1 | 1 | 10 | 10 | 24 | 1 | 1 |
| 1 | 1 | 1 | 1 | 10 | 10 | 1 | 1 | 1 |
)"},
                              .kinds = fieldKinds};
    return map;
}

void buildTrainingMapWood() {
    buildMap(trainingMapWood());
}
void buildTrainingMapFire() {
    buildMap(trainingMapFire());
}
void buildTrainingMapEarth() {
    buildMap(trainingMapEarth());
}
void buildTrainingMapMetal() {
    buildMap(trainingMapMetal());
}
void buildTrainingMapWater() {
    buildMap(trainingMapWater());
}
