/*
 * Routes keys from the text box and the choice list, and turns a chosen choice-list row's value
 * into a call on the story, battle or town handler it encodes. Any key pressed with a modifier is
 * ignored. dispatchChoice tests value ranges as one else-if chain in a fixed order, and the first
 * range that matches wins.
 */
#include "shell/routing.h"

#include "battle/combat/combat.h"
#include "battle/flow/battle_flow.h"
#include "shell/codes.h"
#include "shell/events.h"
#include "shell/game_state.h"
#include "shell/story.h"
#include "shell/window_model.h"
#include "town/town.h"

void onTextBoxKey(int key, int modifiers) {
    if (modifiers != Modifier::none) return;
    if (key == Key::Space) {
        if (game.gameMode == GameMode::Story) advanceStory();
    } else if (key == Key::Escape) {
        onTextBoxEscape();
    }
}

// In story mode Esc skips pages. In view mode it re-enables the Battle Map menu item and resumes
// walking. In any other mode it does nothing.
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
    if (key == Key::Space) dispatchChoice();
    else if (key == Key::Escape) onChoiceListEscape();
    else if (key == Key::Enter) onChoiceListEnter();
}

namespace {
// The acting warrior's unit code and the element of the cell under the cursor.
std::int32_t actingWarriorCode() { return UnitCode::warrior + game.actingWarrior; }
std::int32_t cursorElement() { return game.battlefield[game.cursorX][game.cursorY].element; }
} // namespace

void dispatchChoice() {
    const ListBoxModel& list = window().choiceList;
    // A list the game opened with no row selected takes no choice.
    if (!list.hasSelection()) return;
    const std::int32_t row = list.selected;
    const std::int32_t v = list.selectedValue();
    namespace C = ChoiceCode;

    // The attack and spell branches act only when commitMove returns true; otherwise the row does
    // nothing.
    if (v > 4200 && v < 4300) {
        if (commitMove()) performPhysicalAttack(actingWarriorCode(), v - C::attackTarget, cursorElement(), 0);
    } else if (v > 1000 && v < 1050) {
        chooseCharacterToPlace(v - C::deployMember);
    } else if (v > 2000 && v < 3000) {
        // The offset from the answer code holds the question in its tens and the answer in its
        // units: an offset of 47 asks question 4 with answer 7.
        answerQuestion((v - C::answer) / 10, (v - C::answer) % 10);
    } else if (v == C::autoDeploy) {
        autoDeploy();
    } else if (v == C::startBattle) {
        confirmBattleStart();
    } else if (v > 3100 && v < 3400) {
        // The row index, not the value, is kept in savedChoice. The back-to-characters and
        // back-to-spells rows pass it to the list they reopen.
        game.savedChoice = row;
        showCharacterDetails(v - C::unitDetails);
    } else if (v > 5000 && v < 5100) {
        game.savedChoice = row;
        chooseSpellTargets(v - C::spell);
    } else if (v == C::backToCharacters) {
        listCharactersOnStage(game.savedChoice);
    } else if (v == C::backToSpells) {
        listSpells(game.savedChoice);
    } else if (v > 100000 && v < 190000) {
        // The low three digits and the thousands part less 100 are passed on: 103215 gives 215 and
        // 3. The support branch below subtracts 200 instead.
        if (commitMove()) castAttackSpell(actingWarriorCode(), v % 1000, v / 1000 - 100, cursorElement());
    } else if (v > 200000 && v < 290000) {
        if (commitMove()) castSupportSpell(actingWarriorCode(), v % 1000, v / 1000 - 200);
    } else if (v >= C::shop && v < C::dojo) {
        openShop(v - C::shop);
    } else if (v >= C::dojo && v < C::martialHall) {
        openDojo(v - C::dojo);
    } else if (v >= C::martialHall && v < C::temple) {
        openMartialHall(v - C::martialHall);
    } else if (v >= C::temple && v < C::leaveTown) {
        openTemple(v - C::temple);
    } else if (v >= C::leaveTown && v < C::viewMembers) {
        chooseDestination(v - C::leaveTown);
    } else if (v >= C::viewMembers && v < C::inventory) {
        listPartyMembers(v - C::viewMembers);
    } else if (v >= C::inventory && v < C::buyEquipment) {
        manageInventory(v - C::inventory);
    } else if (v >= C::buyEquipment && v < C::learnSpell) {
        buyEquipment(v - C::buyEquipment);
    } else if (v >= C::learnSpell && v < 60000) {
        learnSpell(v - C::learnSpell);
    } else if (v > 8000 && v < 9000) {
        useItem(v - C::item);
    } else if (v > 9000 && v < 9100) {
        summonDeity(v - C::deity);
    } else if (v > 1100000 && v < 1200000) {
        // The centre is enemy v % 1000 − 200, and the thousands part less 1100 is the last
        // argument: 1105203 centres on enemy 3 and passes 5.
        if (!commitMove()) return;
        const auto& e = game.enemies[v % 1000 - 200];
        castAreaAttackSpell(actingWarriorCode(), 1, e.positionX, e.positionY, v / 1000 - 1100);
    } else if (v > 1200000 && v < 1300000) {
        if (!commitMove()) return;
        // The hundreds digit picks the table: 1xx indexes warriors at target − 100, and anything
        // else indexes allies at target − 300. For example, 1203105 centres on warrior 5 and
        // 1203302 on ally 2, both passing 3.
        const std::int32_t target = v % 1000;
        const auto& u = target / 100 == 1 ? game.warriors[target - 100] : game.allies[target - 300];
        castAreaSupportSpell(actingWarriorCode(), 1, u.positionX, u.positionY, v / 1000 - 1200);
    }
}
