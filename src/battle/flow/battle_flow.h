// The battle's flow: turns, actions and their ends, the battle views and commands.
#pragma once

// Ends the acting unit's action and hands the turn on.
void endAction();

void onActionListKey(int key, int modifiers);

void onChapterInfoMenu();
void onBattleMapMenu();
void onCharactersOnStageMenu();
void onBattleLogMenu();
void onStartActionMenu();
void onPhysicalAttackMenu();
void onCastSpellMenu();
void onTransformOrSummonMenu();
void onUseItemMenu();
void onOperateLocationMenu();
void onChangeWeaponMenu();
void onChangeClothesMenu();
void onFinishActionMenu();
