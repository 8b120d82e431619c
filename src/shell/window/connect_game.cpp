/*
 * Installs the game's callbacks into the window layer: the choice-row selection handler, the three
 * story steps and the action-end settlement.
 */
#include "shell/window/connect_game.h"

#include "battle/action_end.h"
#include "battle/flow/battle_flow.h"
#include "shell/base/story_way.h"
#include "shell/base/window_model.h"
#include "shell/story/story.h"
#include "town/town.h"

void connectGame() {
    installChoiceRowSelected(&onChoiceListSelect);
    installStoryWay({&showPlotNode, &enterTown, &showTownMenu});
    installActionEnd(&settleAction);
}
