/*
 * Builds lists of stage numbers from inclusive ranges. The mapped list runs 1 to 49, then 81 and
 * 82, then 51–55, 61–65 and 71–75, in that order.
 */
#include "support/play/stages.h"

namespace play {

std::vector<std::int32_t> stagesFrom(std::int32_t first, std::int32_t last) {
    std::vector<std::int32_t> stages;
    // When first is greater than last, the list is empty.
    for (std::int32_t stage = first; stage <= last; ++stage)
        stages.push_back(stage);
    return stages;
}

std::vector<std::int32_t> mappedStages() {
    std::vector<std::int32_t> stages = stagesFrom(1, 49);
    stages.push_back(81);
    stages.push_back(82);
    for (const std::int32_t first : {51, 61, 71})
        for (const std::int32_t stage : stagesFrom(first, first + 4))
            stages.push_back(stage);
    return stages;
}

} // namespace play
