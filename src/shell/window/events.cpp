/*
 * Turns window events into game handlers. Each event is first checked against the window's state:
 * the control must be enabled, the menu item usable, or the timer running. Its handler then goes
 * through runHandler, so steps handed off during it run afterwards. Window destruction calls its
 * handler directly, and action-list selection only moves the selected row.
 */
#include "shell/window/events.h"

#include "shell/base/sound.h"
#include "shell/base/step_queue.h"
#include "shell/window/entry_points.h"
#include "shell/window/window_events.h"

namespace events {

void windowCreated() {
    runHandler(onWindowCreated);
}

// The lambda writes into close, so the answer survives runHandler. It stays false if the handler
// is queued behind one already running rather than run at once.
bool windowCanClose() {
    bool close = false;
    runHandler([&] { close = onWindowCanClose(); });
    return close;
}

// Called directly rather than through runHandler, so it runs even while another handler is in
// progress.
void windowDestroying() {
    onWindowDestroying();
}

void menu(MenuItem item) {
    // Items that are not usable, or that open a submenu, do nothing. So does any item the switch
    // below does not list.
    if (!window().usable(item) || menuInfo(item).isMenu) return;
    using M = MenuItem;
    void (*handler)() = nullptr;
    switch (item) {
    case M::NewGame:
        handler = onNewGameMenu;
        break;
    case M::Continue:
        handler = onContinueMenu;
        break;
    case M::Save:
        handler = onSaveMenu;
        break;
    case M::SaveAs:
        handler = onSaveAsMenu;
        break;
    case M::Quit:
        handler = onQuitMenu;
        break;
    case M::ChapterInfo:
        handler = onChapterInfoMenu;
        break;
    case M::BattleMap:
        handler = onBattleMapMenu;
        break;
    case M::CharactersOnStage:
        handler = onCharactersOnStageMenu;
        break;
    case M::BattleLog:
        handler = onBattleLogMenu;
        break;
    case M::StartAction:
        handler = onStartActionMenu;
        break;
    case M::PhysicalAttack:
        handler = onPhysicalAttackMenu;
        break;
    case M::CastSpell:
        handler = onCastSpellMenu;
        break;
    case M::TransformOrSummon:
        handler = onTransformOrSummonMenu;
        break;
    case M::UseItem:
        handler = onUseItemMenu;
        break;
    case M::OperateLocation:
        handler = onOperateLocationMenu;
        break;
    case M::ChangeWeapon:
        handler = onChangeWeaponMenu;
        break;
    case M::ChangeClothes:
        handler = onChangeClothesMenu;
        break;
    case M::FinishAction:
        handler = onFinishActionMenu;
        break;
    case M::Music:
        handler = onMusicMenu;
        break;
    case M::SoundEffects:
        handler = onSoundEffectsMenu;
        break;
    case M::MoveInfoAll:
        handler = onMoveInfoAllMenu;
        break;
    case M::MoveInfoPartial:
        handler = onMoveInfoPartialMenu;
        break;
    case M::MoveInfoNone:
        handler = onMoveInfoNoneMenu;
        break;
    case M::BattleInfo:
        handler = onBattleInfoMenu;
        break;
    case M::OtherInfo:
        handler = onOtherInfoMenu;
        break;
    case M::OperationGuide:
        handler = onOperationGuideMenu;
        break;
    case M::StrategyGuide:
        handler = onStrategyGuideMenu;
        break;
    case M::Appendix:
        handler = onAppendixMenu;
        break;
    case M::About:
        handler = onAboutMenu;
        break;
    default:
        return;
    }
    runHandler(handler);
}

// Key events reach their handlers only while the control is enabled; the key and modifiers are
// captured by value for the queued call.
void textBoxKey(int key, int modifiers) {
    if (!window().textEnabled) return;
    runHandler([=] { onTextBoxKey(key, modifiers); });
}

void choiceListKey(int key, int modifiers) {
    if (!window().choiceList.enabled) return;
    runHandler([=] { onChoiceListKey(key, modifiers); });
}

void actionListKey(int key, int modifiers) {
    if (!window().actionList.enabled) return;
    runHandler([=] { onActionListKey(key, modifiers); });
}

void choiceListSelect(int row) {
    ListBoxModel& list = window().choiceList;
    // A disabled list or a row outside 0..count−1 is ignored. The row is stored before
    // onChoiceListSelect runs, so the handler reads the new selection.
    if (!list.enabled || row < 0 || row >= list.count()) return;
    list.selected = row;
    runHandler(onChoiceListSelect);
}

// This only records the row; no handler runs for action-list selection.
void actionListSelect(int row) {
    ListBoxModel& list = window().actionList;
    if (!list.enabled || row < 0 || row >= list.count()) return;
    list.selected = row;
}

void busyTimer() {
    // A period of 0 means the timer is stopped, so a stray tick does nothing.
    if (window().busyTimerPeriod == 0) return;
    runHandler(onBusyTimer);
}

} // namespace events
