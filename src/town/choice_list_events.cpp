// Esc on the choice list, and what a selected row shows in the text box.
#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "shell/base/codes.h"
#include "shell/base/game_state.h"
#include "shell/base/window_model.h"
#include "shell/story/story.h"
#include "town/town.h"

void onChoiceListEscape() {
    switch (game.gameMode) {
    case GameMode::View:
    case GameMode::Attack:
        window().menu(MenuItem::BattleMap).enabled = true;
        resumeWalking();
        return;
    case GameMode::Town: showTownMenu(currentTown()); return;
    default: return;
    }
}

void onChoiceListSelect() {
    if (game.gameMode != GameMode::View && game.gameMode != GameMode::Town) return;
    describeChoice(window().choiceList.selectedValue());
}

void describeChoice(std::int32_t v) {
    WindowModel& w = window();
    w.setText("");
    if (v > ChoiceCode::unitDetails + UnitCode::warrior && v < ChoiceCode::unitDetails + UnitCode::none) {
        w.textEnabled = true;
        w.showText(describeUnit(v - ChoiceCode::unitDetails, 1));
    }
}
