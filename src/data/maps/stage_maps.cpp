/*
 * Looks up the map builder for a stage number and runs it. Stages 1-50 index a table of story
 * builders, and stages 81 and 82 each have a builder of their own. Stages 51-55, 61-65 and 71-75
 * each reach one of the five training builders by their offset within their block of five.
 */
#include "data/maps/stage_maps.h"

#include <initializer_list>

namespace {
using Builder = void (*)();

// clang-format off
constexpr Builder storyMaps[] = {
    buildStageMap1,  buildStageMap2,  buildStageMap3,  buildStageMap4,  buildStageMap5,
    buildStageMap6,  buildStageMap7,  buildStageMap8,  buildStageMap9,  buildStageMap10,
    buildStageMap11, buildStageMap12, buildStageMap13, buildStageMap14, buildStageMap15,
    buildStageMap16, buildStageMap17, buildStageMap18, buildStageMap19, buildStageMap20,
    buildStageMap21, buildStageMap22, buildStageMap23, buildStageMap24, buildStageMap25,
    buildStageMap26, buildStageMap27, buildStageMap28, buildStageMap29, buildStageMap30,
    buildStageMap31, buildStageMap32, buildStageMap33, buildStageMap34, buildStageMap35,
    buildStageMap36, buildStageMap37, buildStageMap38, buildStageMap39, buildStageMap40,
    buildStageMap41, buildStageMap42, buildStageMap43, buildStageMap44, buildStageMap45,
    buildStageMap46, buildStageMap47, buildStageMap48, buildStageMap49, buildStageMap50,
};
// The training fields by element, wood to water, for stages 51-55, 61-65 and 71-75.
constexpr Builder trainingMaps[] = {
    buildTrainingMapWood, buildTrainingMapFire, buildTrainingMapEarth, buildTrainingMapMetal,
    buildTrainingMapWater,
};
// clang-format on

Builder builderOf(std::int32_t stage) {
    // Stage 7 takes storyMaps[6]. The table has exactly 50 entries, so the range test keeps the
    // index inside it.
    if (stage >= 1 && stage <= 50) return storyMaps[stage - 1];
    if (stage == 81) return buildStageMap81;
    if (stage == 82) return buildStageMap82;
    // Stage 63 misses the 51 block, because 63 is not below 56, and then matches the 61 block at
    // trainingMaps[2], the earth field. Stages 56-60 and 66-70 fall into no block.
    for (const std::int32_t first : {51, 61, 71})
        if (stage >= first && stage < first + 5) return trainingMaps[stage - first];
    return nullptr;
}
} // namespace

void buildStageMap(std::int32_t stage) {
    // A null builder, as for stage 0 or 60, skips the call, so that number leaves the battlefield
    // as it was.
    if (const Builder build = builderOf(stage)) build();
}

// Stage 50 is the story's last page and is never fought: its record is empty.
void buildStageMap50() {}
