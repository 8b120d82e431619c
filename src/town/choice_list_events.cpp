// Esc on the choice list, and what a selected row shows in the text box.
#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/story_way.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"
#include "town/town.h"
#include "town/town_screens.h"

void onChoiceListEscape() {
    switch (game.gameMode) {
    case GameMode::View:
    case GameMode::Attack:
        window().menu(MenuItem::BattleMap).enabled = true;
        resumeWalking();
        return;
    case GameMode::Town:
        returnToTownMenu(currentTown());
        return;
    default:
        return;
    }
}

void onChoiceListSelect() {
    if (game.gameMode != GameMode::View && game.gameMode != GameMode::Town) return;
    describeChoice(window().choiceList.selectedValue());
}

namespace {
// A description goes into the text box, which it enables, and reaches a listening player
// while the keyboard stays on the list.
void showDescription(const std::string& text) {
    WindowModel& w = window();
    w.textEnabled = true;
    w.showText(text);
}
} // namespace

// Rows the game describes: units on the field (3000 + unit code), a unit's details
// ((100 + unit code) x 100 + part), the battle's items (8000 + item) and the shop's
// ordinary wares (51000 + 100 x kind + number). Every other row only empties the text
// box and leaves it as enabled as it was.
void describeChoice(std::int32_t v) {
    WindowModel& w = window();
    w.setText("");
    if (v > ChoiceCode::unitDetails + UnitCode::warrior &&
        v < ChoiceCode::unitDetails + UnitCode::none) {
        describeCharacter(v - ChoiceCode::unitDetails);
        return;
    }
    if (v >= 10001 && v <= 49999) {
        describeCharacterPart(v / 100 - 100, v % 100);
        return;
    }
    if (v > ChoiceCode::item && v < ChoiceCode::deity) {
        showDescription(describeItem(v - ChoiceCode::item));
        return;
    }
    if (v > ChoiceCode::shop && v < ChoiceCode::dojo) {
        namespace WareKind = town_screens::WareKind;
        const std::int32_t kind = (v - ChoiceCode::shop) / 100, n = (v - ChoiceCode::shop) % 100;
        if (n < 1) return;
        switch (kind) {
        case WareKind::item:
            return showDescription(describeItem(n));
        case WareKind::weapon:
            return showDescription(describeWeapon(0, n, 0));
        case WareKind::clothing:
            return showDescription(describeClothing(0, n, 0));
        case WareKind::ornament:
            return showDescription(describeOrnament(0, n));
        default:
            // The special sales are not described.
            return;
        }
    }
}

void describeCharacter(std::int32_t unitCode) {
    showDescription(describeUnit(unitCode, 1));
}

void describeCharacterPart(std::int32_t unitCode, std::int32_t part) {
    window().textEnabled = true;
    switch (part) {
    case DetailPart::status:
        return showDescription(describeUnit(unitCode, 0));
    case DetailPart::weapon:
        return showDescription(describeWeapon(unitCode, 0, 1));
    case DetailPart::spareWeapon:
        return showDescription(describeWeapon(unitCode, 0, 0));
    case DetailPart::clothing:
        return showDescription(describeClothing(unitCode, 0, 1));
    case DetailPart::spareClothing:
        return showDescription(describeClothing(unitCode, 0, 0));
    case DetailPart::ornament:
        return showDescription(describeOrnament(unitCode, 0));
    default:
        // Parts 6 to 10 name nothing: the text box stays empty.
        if (part > DetailPart::spell)
            showDescription(describeSpell(unitCode, part - DetailPart::spell));
        return;
    }
}
