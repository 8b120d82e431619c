#include "game/events/routing.h"

#include "battle/combat/combat.h"
#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "game/story/story.h"
#include "town/town.h"

void onTextBoxKey(int key, int modifiers) {
    if (modifiers != Modifier::none) return;
    if (key == Key::Space) {
        if (game.gameMode == GameMode::Story) advanceStory();
    } else if (key == Key::Escape) {
        onTextBoxEscape();
    }
}

void onTextBoxEscape() {
    if (game.gameMode == GameMode::Story) {
        skipStoryPages();
    } else if (game.gameMode == GameMode::View) {
        window().menu(MenuItem::BattleMap).enabled = true;
        resumeWalking();
    }
}

void onChoiceListKey(int key, int modifiers) {
    if (modifiers != Modifier::none) return;
    if (key == Key::Space)
        dispatchChoice();
    else if (key == Key::Escape)
        onChoiceListEscape();
    else if (key == Key::Enter)
        onChoiceListEnter();
}

void onChoiceListEnter() {
    const std::int32_t v = window().choiceList.selectedValue();
    if (v >= ChoiceCode::inventory + 1 && v <= ChoiceCode::inventory + 999)
        return swapEquipment(v - ChoiceCode::inventory);
    chooseSpecialAttack(v);
}

namespace {
// The acting warrior's unit code and the element of the cell under the cursor.
std::int32_t actingWarriorCode() {
    return UnitCode::warrior + game.actingWarrior;
}
std::int32_t cursorElement() {
    return game.battlefield[game.cursorX][game.cursorY].element;
}
} // namespace

DecodedChoice decodeChoice(std::int32_t v) {
    namespace C = ChoiceCode;
    using T = ChoiceTarget;
    if (v > 4200 && v < 4300) return {T::AttackTarget, v - C::attackTarget};
    if (v > 1000 && v < 1050) return {T::DeployMember, v - C::deployMember};
    if (v > 2000 && v < 3000) return {T::Answer, (v - C::answer) / 10, (v - C::answer) % 10};
    if (v == C::autoDeploy) return {T::AutoDeploy};
    if (v == C::startBattle) return {T::StartBattle};
    if (v > 3100 && v < 3400) return {T::UnitDetails, v - C::unitDetails};
    if (v > 5000 && v < 5100) return {T::Spell, v - C::spell};
    if (v == C::backToCharacters) return {T::BackToCharacters};
    if (v == C::backToSpells) return {T::BackToSpells};
    if (v > 100000 && v < 190000) return {T::AttackSpell, v % 1000, v / 1000 - 100};
    if (v > 200000 && v < 290000) return {T::SupportSpell, v % 1000, v / 1000 - 200};
    // The town services: low end included, high end excluded.
    constexpr struct {
        std::int32_t low;
        ChoiceTarget target;
    } services[] = {{C::shop, T::Shop},
                    {C::dojo, T::Dojo},
                    {C::martialHall, T::MartialHall},
                    {C::temple, T::Temple},
                    {C::leaveTown, T::LeaveTown},
                    {C::viewMembers, T::ViewMembers},
                    {C::inventory, T::Inventory},
                    {C::buyEquipment, T::BuyEquipment},
                    {C::learnSpell, T::LearnSpell}};
    for (const auto& service : services)
        if (v >= service.low && v < service.low + 1000) return {service.target, v - service.low};
    if (v > 8000 && v < 9000) return {T::Item, v - C::item};
    if (v > 9000 && v < 9100) return {T::Deity, v - C::deity};
    if (v > 1100000 && v < 1200000) return {T::AreaAttackSpell, v % 1000 - 200, v / 1000 - 1100};
    if (v > 1200000 && v < 1300000) return {T::AreaSupportSpell, v % 1000, v / 1000 - 1200};
    return {};
}

void dispatchChoice() {
    const ListBoxModel& list = window().choiceList;
    // A list the game opened with no row selected takes no choice.
    if (!list.hasSelection()) return;
    const DecodedChoice c = decodeChoice(list.selectedValue());
    const std::int32_t a = c.first, b = c.second;
    using T = ChoiceTarget;
    switch (c.target) {
    case T::AttackTarget:
        if (commitMove()) performPhysicalAttack(actingWarriorCode(), a, cursorElement(), 0);
        break;
    case T::DeployMember:
        chooseCharacterToPlace(a);
        break;
    case T::Answer:
        answerQuestion(a, b);
        break;
    case T::AutoDeploy:
        autoDeploy();
        break;
    case T::StartBattle:
        confirmBattleStart();
        break;
    case T::UnitDetails:
        game.savedChoice = list.selected;
        showCharacterDetails(a);
        break;
    case T::Spell:
        game.savedChoice = list.selected;
        chooseSpellTargets(a);
        break;
    case T::BackToCharacters:
        listCharactersOnStage(game.savedChoice);
        break;
    case T::BackToSpells:
        listSpells(game.savedChoice);
        break;
    case T::AttackSpell:
        if (commitMove()) castAttackSpell(actingWarriorCode(), a, b, cursorElement());
        break;
    case T::SupportSpell:
        if (commitMove()) castSupportSpell(actingWarriorCode(), a, b);
        break;
    case T::Shop:
        openShop(a);
        break;
    case T::Dojo:
        openDojo(a);
        break;
    case T::MartialHall:
        openMartialHall(a);
        break;
    case T::Temple:
        openTemple(a);
        break;
    case T::LeaveTown:
        chooseDestination(a);
        break;
    case T::ViewMembers:
        listPartyMembers(a);
        break;
    case T::Inventory:
        manageInventory(a);
        break;
    case T::BuyEquipment:
        buyEquipment(a);
        break;
    case T::LearnSpell:
        learnSpell(a);
        break;
    case T::Item:
        useItem(a);
        break;
    case T::Deity:
        summonDeity(a);
        break;
    case T::AreaAttackSpell:
        if (commitMove()) {
            const CharacterRecord& e = game.enemies[a];
            castAreaAttackSpell(actingWarriorCode(), 1, e.positionX, e.positionY, b);
        }
        break;
    case T::AreaSupportSpell:
        if (commitMove()) {
            // The centre is a warrior (1xx) or an ally (3xx).
            const CharacterRecord& u = *findUnit(a);
            castAreaSupportSpell(actingWarriorCode(), 1, u.positionX, u.positionY, b);
        }
        break;
    case T::None:
        break;
    }
}
