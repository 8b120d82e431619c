// The battle as the story, the towns, the saved games and the window's routing reach it:
// preparing a battle, the deployment and command rows of the choice list, walking back
// from a view or a list, the description of a unit on the field, the turn cycle's end of
// an action, the busy timer's tick, the action list's keys and the "查看" and "控制" menus.
#pragma once
#include <cstdint>

// Starts a battle on `stage` (currentStage already set): a story battle's deployment,
// or, when the stage is a martial hall's practice, `trainee`'s practice at once.
void prepareBattle(std::int32_t stage, std::int32_t trainee);

// Settles the acting warrior on the cursor cell before an attack or spell; false when
// it may not stop there (the refusal has been told already).
bool commitMove();
void chooseCharacterToPlace(std::int32_t partyIndex);
void autoDeploy();
void confirmBattleStart();
void listCharactersOnStage(std::int32_t row);
void listSpells(std::int32_t row);
void chooseSpellTargets(std::int32_t slot);
void useItem(std::int32_t item);
void summonDeity(std::int32_t deity);
// Back to the acting warrior's walk (from a view or an abandoned command).
void resumeWalking();
// Esc in a view or a list of targets: "战场地图" usable again, and back to the walk.
void leaveBattleView();
// A row of the units on the field selected: the unit's short status sheet in the text box.
void describeUnitOnField(std::int32_t unitCode);
// Enter on a row of the attack targets (a row value `v`): the weapon class's special
// attack, when the warrior's level allows it. Other rows take no Enter.
void chooseSpecialAttack(std::int32_t v);

// The turn cycle's end of an action, installed as every action's end (endAction): the
// acting unit's after-effects and defeat check, a warrior's loot, the outcome, and the
// hand-off to the next turn, the next round, the victory, the town or the game over.
void settleAction();
// A tick of the busy timer: the next queued sound, or the end of the action.
void onBusyTimer();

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
