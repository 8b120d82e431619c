// Entry points of the parts of the game that are still being written. Each one is
// removed from here when its own subsystem defines it. A menu item that reaches one
// tells the player plainly that it does not work yet.
#include "battle/combat/combat.h"
#include "battle/units/units.h"
#include "shell/base/game_state.h"
#include "shell/base/platform.h"
#include "shell/base/sound.h"
#include "shell/window/entry_points.h"

namespace {
void notYet() {
    showMessage("此功能尚未完成。");
}
} // namespace

// Battle flow.
// Until battles can be fought, the battle page stays as it was (not fought, no chapter
// counted), so the player may press Space on it again without the story breaking.
void prepareBattle(std::int32_t, std::int32_t) {
    game.plotNodes[game.currentPlotIndex].done = 0;
    game.chapter -= 1;
    notYet();
}
bool commitMove() {
    return false;
}
void chooseCharacterToPlace(std::int32_t) {}
void autoDeploy() {}
void confirmBattleStart() {}
void listCharactersOnStage(std::int32_t) {}
void listSpells(std::int32_t) {}
void chooseSpellTargets(std::int32_t) {}
void useItem(std::int32_t) {}
void summonDeity(std::int32_t) {}
void resumeWalking() {}
void onChoiceListEnter() {}
void endAction() {}
void onActionListKey(int, int) {}
void onChapterInfoMenu() {
    notYet();
}
void onBattleMapMenu() {
    notYet();
}
void onCharactersOnStageMenu() {
    notYet();
}
void onBattleLogMenu() {
    notYet();
}
void onStartActionMenu() {
    notYet();
}
void onPhysicalAttackMenu() {
    notYet();
}
void onCastSpellMenu() {
    notYet();
}
void onTransformOrSummonMenu() {
    notYet();
}
void onUseItemMenu() {
    notYet();
}
void onOperateLocationMenu() {
    notYet();
}
void onChangeWeaponMenu() {
    notYet();
}
void onChangeClothesMenu() {
    notYet();
}
void onFinishActionMenu() {
    notYet();
}

// Combat.
void performPhysicalAttack(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void castAttackSpell(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void castSupportSpell(std::int32_t, std::int32_t, std::int32_t) {}
void castAreaAttackSpell(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void castAreaSupportSpell(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

// Towns.
void openShop(std::int32_t) {
    notYet();
}
void openDojo(std::int32_t) {
    notYet();
}
void openMartialHall(std::int32_t) {
    notYet();
}
void openTemple(std::int32_t) {
    notYet();
}
void chooseDestination(std::int32_t) {
    notYet();
}
void listPartyMembers(std::int32_t) {
    notYet();
}
void manageInventory(std::int32_t) {
    notYet();
}
void buyEquipment(std::int32_t) {}
void learnSpell(std::int32_t) {}
void showCharacterDetails(std::int32_t) {}
void onChoiceListEscape() {}
void onChoiceListSelect() {}
