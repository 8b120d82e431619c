/*
 * Forwards the window's events to the game's handlers. Most entries first check that the target
 * control is enabled, or that the menu item is usable and not a submenu. They then pass runHandler
 * a step built with stepOf from the handler and its arguments. Menu items find their handler by a
 * linear search of a constant table, and runMenuHandler is the step that calls the entry at the
 * place found. windowCanClose and windowDestroying call their handlers directly rather than
 * through runHandler.
 */
#include "game/events/events.h"

#include "core/steps/step_queue.h"
#include "core/window/sound.h"
#include "game/events/entry_points.h"
#include "game/events/window_events.h"

namespace events {

void windowCreated() {
    runHandler(stepOf<onWindowCreated>());
}

// The quit question hands nothing on; the window needs its answer at once.
bool windowCanClose() {
    return onWindowCanClose();
}

void windowDestroying() {
    onWindowDestroying();
}

namespace {
using M = MenuItem;
// One table entry: the item and a handler that takes no arguments.
struct MenuHandler {
    MenuItem item;
    void (*handler)();
};
// clang-format off
constexpr MenuHandler menuHandlers[] = {
    {M::NewGame, onNewGameMenu},           {M::Continue, onContinueMenu},
    {M::Save, onSaveMenu},                 {M::SaveAs, onSaveAsMenu},
    {M::Quit, onQuitMenu},                 {M::ChapterInfo, onChapterInfoMenu},
    {M::BattleMap, onBattleMapMenu},       {M::CharactersOnStage, onCharactersOnStageMenu},
    {M::BattleLog, onBattleLogMenu},       {M::StartAction, onStartActionMenu},
    {M::PhysicalAttack, onPhysicalAttackMenu}, {M::CastSpell, onCastSpellMenu},
    {M::TransformOrSummon, onTransformOrSummonMenu}, {M::UseItem, onUseItemMenu},
    {M::OperateLocation, onOperateLocationMenu}, {M::ChangeWeapon, onChangeWeaponMenu},
    {M::ChangeClothes, onChangeClothesMenu}, {M::FinishAction, onFinishActionMenu},
    {M::Music, onMusicMenu},               {M::SoundEffects, onSoundEffectsMenu},
    {M::MoveInfoAll, onMoveInfoAllMenu},   {M::MoveInfoPartial, onMoveInfoPartialMenu},
    {M::MoveInfoNone, onMoveInfoNoneMenu}, {M::BattleInfo, onBattleInfoMenu},
    {M::OtherInfo, onOtherInfoMenu},       {M::OperationGuide, onOperationGuideMenu},
    {M::StrategyGuide, onStrategyGuideMenu}, {M::Appendix, onAppendixMenu},
    {M::About, onAboutMenu},
};
// clang-format on

// The place of an item's handler in the table above; -1 for an item without one.
std::int32_t handlerPlace(MenuItem item) {
    // A linear search over the table; the first entry with a matching item wins, so a duplicated
    // item would reach only its first handler.
    for (std::size_t i = 0; i < std::size(menuHandlers); ++i)
        if (menuHandlers[i].item == item) return static_cast<std::int32_t>(i);
    return -1;
}

// Runs a menu item's handler by its place in the table above.
void runMenuHandler(std::int32_t index, std::int32_t) {
    // index must be a place returned by handlerPlace; menu() checks that it is not -1 before
    // building this step. The second argument is ignored.
    menuHandlers[index].handler();
}
} // namespace

void menu(MenuItem item) {
    // Unusable items and items that only open a submenu stop here, before any lookup.
    if (!window().usable(item) || menuInfo(item).isMenu) return;
    const std::int32_t place = handlerPlace(item);
    // An item missing from the table does nothing.
    if (place >= 0) runHandler({runMenuHandler, place});
}

bool handlesMenuItem(MenuItem item) {
    return handlerPlace(item) >= 0;
}

void textBoxKey(int key, int modifiers) {
    if (!window().textEnabled) return;
    runHandler(stepOf<onTextBoxKey>(key, modifiers));
}

void choiceListKey(int key, int modifiers) {
    if (!window().choiceList.enabled) return;
    runHandler(stepOf<onChoiceListKey>(key, modifiers));
}

void actionListKey(int key, int modifiers) {
    if (!window().actionList.enabled) return;
    runHandler(stepOf<onActionListKey>(key, modifiers));
}

void choiceListSelect(int row) {
    ListBoxModel& list = window().choiceList;
    // A disabled list or a row outside 0 to count-1 is ignored, and the selection is left
    // unchanged.
    if (!list.enabled || row < 0 || row >= list.count()) return;
    list.selected = row;
    // The selection is recorded before the handler runs, so the handler reads the new row.
    runHandler(stepOf<onChoiceListSelect>());
}

void actionListSelect(int row) {
    ListBoxModel& list = window().actionList;
    if (!list.enabled || row < 0 || row >= list.count()) return;
    // Only the selection is recorded; no handler runs for the action list.
    list.selected = row;
}

void busyTimer() {
    // A period of 0 means the timer is off, so any tick that still arrives is dropped.
    if (window().busyTimerPeriod == 0) return;
    runHandler(stepOf<onBusyTimer>());
}

} // namespace events
