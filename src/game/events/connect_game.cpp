/*
 * Registers three callbacks by address: the choice row's selection handler, the story way's three
 * steps, and the action-end settler.
 */
#include "game/events/connect_game.h"

#include "battle/action_end.h"
#include "battle/flow/battle_flow.h"
#include "core/steps/story_way.h"
#include "core/window/window_model.h"
#include "game/events/routing.h"
#include "game/story/story.h"

void connectGame() {
    installChoiceRowSelected(&onChoiceListSelect);
    installStoryWay({&showPlotNode, &enterTown, &showTownMenu});
    installActionEnd(&settleAction);
}
