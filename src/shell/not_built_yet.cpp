// Entry points of the parts of the game that are still being written. Each one is
// removed from here when its own subsystem defines it. A menu item that reaches one
// tells the player plainly that it does not work yet.
#include "shell/entry_points.h"
#include "shell/platform.h"

namespace {
void notYet() { platform().messageBox("此功能尚未完成。", "云峰伏妖记", Buttons::Ok); }
} // namespace

void onTextBoxKey(int, int) {}
void onChoiceListKey(int, int) {}
void onNewGameMenu() { notYet(); }

void onContinueMenu() { notYet(); }
void onSaveMenu() { notYet(); }
void onSaveAsMenu() { notYet(); }

void endAction() {}
void onActionListKey(int, int) {}
void onChapterInfoMenu() { notYet(); }
void onBattleMapMenu() { notYet(); }
void onCharactersOnStageMenu() { notYet(); }
void onBattleLogMenu() { notYet(); }
void onStartActionMenu() { notYet(); }
void onPhysicalAttackMenu() { notYet(); }
void onCastSpellMenu() { notYet(); }
void onTransformOrSummonMenu() { notYet(); }
void onUseItemMenu() { notYet(); }
void onOperateLocationMenu() { notYet(); }
void onChangeWeaponMenu() { notYet(); }
void onChangeClothesMenu() { notYet(); }
void onFinishActionMenu() { notYet(); }

void onChoiceListSelect() {}
