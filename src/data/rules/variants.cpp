#include "core/basics/random.h"
#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"

namespace {
// The words for the exchange kinds 1 to 5 in the weapon and clothing information.
const char* const attributeTexts[] = {"先天体格", "先天灵性", "先天悟性", "先天身法", "经验值"};

// Each run draws the details of three stages anew: which cells around stage 48's centre
// fire its trigger, which location of stage 43 opens its doors, and which of stage 81's
// first three enemies is replaced.
struct VariantRange {
    std::int32_t variant;
    std::int32_t last;
};
// clang-format off
const VariantRange variantRanges[] = {
    {1, 4},
    {2, 8},
    {3, 3},
};
// clang-format on
} // namespace

void rollGameVariants() {
    reseedRandom();
    for (std::int32_t i = 1; i <= game.attributeNames.capacity(); ++i)
        game.attributeNames[i] = attributeTexts[i - 1];
    for (const VariantRange& v : variantRanges)
        if (game.gameVariants[v.variant] == 0) game.gameVariants[v.variant] = random(1, v.last);
}
