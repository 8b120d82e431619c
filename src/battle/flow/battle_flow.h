// The battle's flow: preparation, deployment, turns, actions and their ends, the battle
// views and commands.
#pragma once
#include <cstdint>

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
void resumeWalking();
void onChoiceListEnter();

// Ends the acting unit's action and hands the turn on.
void endAction();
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
