/*
 * Routes keys and choices from the text box and the choice list to the story, town and battle
 * code, choosing by game.gameMode. Each chosen row carries an integer code. decodeChoice sorts it
 * into a DecodedChoice by testing the ChoiceCode ranges in a fixed order, and dispatchChoice
 * switches on the target to call the matching subsystem. Battle targets act only after
 * commitMove() succeeds. The details and spell lists save their row in game.savedChoice, so that
 * the back choices can reopen the list at it.
 */
#include "game/events/routing.h"

#include <utility>

#include "battle/combat/combat.h"
#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"
#include "game/story/story.h"
#include "town/town.h"

void onTextBoxKey(int key, int modifiers) {
    // A key pressed together with any modifier is ignored.
    if (modifiers != Modifier::none) return;
    if (key == Key::Space) {
        // Space in the text box turns the page only in Story mode; in other modes it does nothing.
        if (game.gameMode == GameMode::Story) advanceStory();
    } else if (key == Key::Escape) {
        onTextBoxEscape();
    }
}

void onTextBoxEscape() {
    // In modes other than Story and View, Escape does nothing.
    if (game.gameMode == GameMode::Story) {
        skipStoryPages();
    } else if (game.gameMode == GameMode::View) {
        leaveBattleView();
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

void onChoiceListEscape() {
    // View and Attack both leave the battle view; Town goes back to the current town's menu.
    switch (game.gameMode) {
    case GameMode::View:
    case GameMode::Attack:
        return leaveBattleView();
    case GameMode::Town:
        return showTownMenu(currentTown());
    default:
        return;
    }
}

void onChoiceListEnter() {
    const std::int32_t v = window().choiceList.selectedValue();
    // An inventory code whose number is 1 or more swaps equipment. Every other value, including
    // inventory number 0, goes to chooseSpecialAttack.
    if (ChoiceCode::inventory.holds(v) && ChoiceCode::inventory.number(v) >= 1)
        return swapEquipment(ChoiceCode::inventory.number(v));
    chooseSpecialAttack(v);
}

void onChoiceListSelect() {
    // Selecting a row describes it only while viewing a battle or in town.
    if (game.gameMode != GameMode::View && game.gameMode != GameMode::Town) return;
    describeChoice(window().choiceList.selectedValue());
}

// The text box is emptied first; a row that names nothing leaves it so, as enabled as it
// was. The shop describes its ordinary wares, not its special sales.
void describeChoice(std::int32_t v) {
    namespace C = ChoiceCode;
    window().setText("");
    // Each test returns once it matches, so at most one description is written.
    if (C::unitDetails.holds(v)) return describeUnitOnField(C::unitDetails.number(v));
    if (C::characterPart.holds(v)) {
        // characterPart packs two numbers into one code, and split recovers the unit code and the
        // part.
        const auto [unitCode, part] = C::characterPart.split(v);
        return describeCharacterPart(unitCode, part);
    }
    if (C::item.holds(v)) return showDescription(describeItem(C::item.number(v)));
    // Only ordinary wares are described here: describeWare takes the shop number from the code.
    if (C::shop.holds(v)) describeWare(C::shop.number(v));
}

namespace {
// The acting warrior's unit code and the element of the cell under the cursor.
std::int32_t actingWarriorCode() {
    // Unit codes for warriors start at UnitCode::warrior, offset by the acting warrior's index.
    return UnitCode::warrior + game.actingWarrior;
}
std::int32_t cursorElement() {
    return game.battlefield[game.cursorX][game.cursorY].element;
}
} // namespace

DecodedChoice decodeChoice(std::int32_t v) {
    namespace C = ChoiceCode;
    using T = ChoiceTarget;
    // The tests run in a fixed order and the first range that holds decides the target; single
    // values such as autoDeploy are compared exactly.
    if (C::attackTarget.holds(v))
        return {.target = T::AttackTarget, .unitCode = C::attackTarget.number(v)};
    if (C::deployMember.holds(v))
        return {.target = T::DeployMember, .partyIndex = C::deployMember.number(v)};
    if (C::answer.holds(v)) {
        const auto [question, answer] = C::answer.split(v);
        return {.target = T::Answer, .question = question, .answer = answer};
    }
    if (v == C::autoDeploy) return {.target = T::AutoDeploy};
    if (v == C::startBattle) return {.target = T::StartBattle};
    if (C::unitDetails.holds(v))
        return {.target = T::UnitDetails, .unitCode = C::unitDetails.number(v)};
    if (C::spell.holds(v)) return {.target = T::Spell, .spellSlot = C::spell.number(v)};
    if (v == C::backToCharacters) return {.target = T::BackToCharacters};
    if (v == C::backToSpells) return {.target = T::BackToSpells};
    // A single target's spell: the slot, then the target's unit code.
    for (const auto& [kind, target] :
         {std::pair{C::attackSpell, T::AttackSpell}, std::pair{C::supportSpell, T::SupportSpell}})
        if (kind.holds(v)) {
            // split gives the slot first and the target's unit code second.
            const auto [slot, unitCode] = kind.split(v);
            return {.target = target, .unitCode = unitCode, .spellSlot = slot};
        }
    // The town services: the number after the service's base.
    constexpr std::pair<ChoiceCode::Offset, ChoiceTarget> services[] = {
        {C::shop, T::Shop},
        {C::dojo, T::Dojo},
        {C::martialHall, T::MartialHall},
        {C::temple, T::Temple},
        {C::leaveTown, T::LeaveTown},
        {C::viewMembers, T::ViewMembers},
        {C::inventory, T::Inventory},
        {C::buyEquipment, T::BuyEquipment},
        {C::learnSpell, T::LearnSpell}};
    // The first service range that holds decides, and its number goes into serviceNumber.
    for (const auto& [service, target] : services)
        if (service.holds(v)) return {.target = target, .serviceNumber = service.number(v)};
    if (C::item.holds(v)) return {.target = T::Item, .item = C::item.number(v)};
    if (C::deity.holds(v)) return {.target = T::Deity, .deity = C::deity.number(v)};
    // An area spell: the slot, then the centre's unit code; an attack's centre is an enemy,
    // named by its place in the enemies' list.
    if (C::areaAttackSpell.holds(v)) {
        const auto [slot, unitCode] = C::areaAttackSpell.split(v);
        // The enemy's index is the unit code minus UnitCode::enemy; dispatchChoice looks it up in
        // game.enemies to find the centre cell.
        return {.target = T::AreaAttackSpell,
                .enemyIndex = unitCode - UnitCode::enemy,
                .spellSlot = slot};
    }
    if (C::areaSupportSpell.holds(v)) {
        const auto [slot, unitCode] = C::areaSupportSpell.split(v);
        return {.target = T::AreaSupportSpell, .unitCode = unitCode, .spellSlot = slot};
    }
    // No range matched: returns DecodedChoice{} with every field at its default.
    return {};
}

void dispatchChoice() {
    const ListBoxModel& list = window().choiceList;
    // A list the game opened with no row selected takes no choice.
    if (!list.hasSelection()) return;
    // The value is decoded fresh on every dispatch; nothing is cached between calls.
    const DecodedChoice c = decodeChoice(list.selectedValue());
    using T = ChoiceTarget;
    switch (c.target) {
    case T::AttackTarget:
        // The attack happens only if commitMove() reports success; otherwise the choice has no
        // effect.
        if (commitMove())
            performPhysicalAttack(actingWarriorCode(), c.unitCode, cursorElement(), 0);
        break;
    case T::DeployMember:
        chooseCharacterToPlace(c.partyIndex);
        break;
    case T::Answer:
        answerQuestion(c.question, c.answer);
        break;
    case T::AutoDeploy:
        autoDeploy();
        break;
    case T::StartBattle:
        confirmBattleStart();
        break;
    case T::UnitDetails:
        // Saves the row so that BackToCharacters can pass it to listCharactersOnStage and reopen
        // the list at the same place.
        game.savedChoice = list.selected;
        showCharacterDetails(c.unitCode);
        break;
    case T::Spell:
        // Saved for BackToSpells, which passes it to listSpells.
        game.savedChoice = list.selected;
        chooseSpellTargets(c.spellSlot);
        break;
    case T::BackToCharacters:
        listCharactersOnStage(game.savedChoice);
        break;
    case T::BackToSpells:
        listSpells(game.savedChoice);
        break;
    case T::AttackSpell:
        if (commitMove())
            castAttackSpell(actingWarriorCode(), c.unitCode, c.spellSlot, cursorElement());
        break;
    case T::SupportSpell:
        if (commitMove()) castSupportSpell(actingWarriorCode(), c.unitCode, c.spellSlot);
        break;
    case T::Shop:
        openShop(c.serviceNumber);
        break;
    case T::Dojo:
        openDojo(c.serviceNumber);
        break;
    case T::MartialHall:
        openMartialHall(c.serviceNumber);
        break;
    case T::Temple:
        openTemple(c.serviceNumber);
        break;
    case T::LeaveTown:
        chooseDestination(c.serviceNumber);
        break;
    case T::ViewMembers:
        listPartyMembers(c.serviceNumber);
        break;
    case T::Inventory:
        manageInventory(c.serviceNumber);
        break;
    case T::BuyEquipment:
        buyEquipment(c.serviceNumber);
        break;
    case T::LearnSpell:
        learnSpell(c.serviceNumber);
        break;
    case T::Item:
        useItem(c.item);
        break;
    case T::Deity:
        summonDeity(c.deity);
        break;
    case T::AreaAttackSpell:
        if (commitMove()) {
            const CharacterRecord& e = game.enemies[c.enemyIndex];
            // The area's centre is the chosen enemy's current position, read when the spell is
            // cast.
            castAreaAttackSpell(actingWarriorCode(), 1, e.positionX, e.positionY, c.spellSlot);
        }
        break;
    case T::AreaSupportSpell:
        if (commitMove()) {
            // The centre is a warrior (1xx) or an ally (3xx).
            const CharacterRecord& u = *findUnit(c.unitCode);
            // The centre is the unit's current position; the 1 passed here is the same as in the
            // area-attack case.
            castAreaSupportSpell(actingWarriorCode(), 1, u.positionX, u.positionY, c.spellSlot);
        }
        break;
    case T::None:
        break;
    }
}
