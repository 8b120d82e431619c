#include "data/campaign/campaign_tables.h"

#include "core/basics/random.h"
#include "core/state/game_state.h"
#include "data/campaign/stages_rows.h"

void applyGameVariantsToStages() {
    chooseStage48Stone();
    chooseStage81TrueBoss();
}

void buildStageTable() {
    // Play after start-up draws from a fresh sequence; the table itself draws nothing.
    reseedRandom();
    writeStoryStages1To24();
    writeStoryStages25To49();
    writeFinalStages();
    writePracticeStages();

    // Every row carries its own number, and rows 51 to 80 are the martial halls' fields,
    // the unused ones among them included.
    for (std::int32_t i = 1; i <= game.stages.capacity(); ++i) {
        game.stages[i].number = i;
        if (i > 50 && i <= 80) game.stages[i].practice = 1;
    }
}
