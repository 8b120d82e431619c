// The lists of stages the tests and the benchmarks go through.
#pragma once
#include <cstdint>
#include <vector>

namespace play {

// The numbers from `first` to `last`.
std::vector<std::int32_t> stagesFrom(std::int32_t first, std::int32_t last);
// Every stage with a map of its own, in this order: the story stages 1-49, the two final
// stages 81 and 82, and the fifteen practices of the martial halls (51-55, 61-65, 71-75).
std::vector<std::int32_t> mappedStages();

} // namespace play
