// The handlers of the main window's own events, the quit item, the Settings menu,
// the Help menu and the About box.
#pragma once

extern const char* const gameTitleText;   // "云峰伏妖记"
extern const char* const versionTextText; // "（测试版1.84）"

void onWindowCreated();
bool onWindowCanClose();
void onWindowDestroying();
void onQuitMenu();
void onMusicMenu();
void onSoundEffectsMenu();
void onMoveInfoAllMenu();
void onMoveInfoPartialMenu();
void onMoveInfoNoneMenu();
void onBattleInfoMenu();
void onOtherInfoMenu();
void onOperationGuideMenu();
void onStrategyGuideMenu();
void onAppendixMenu();
void onAboutMenu();
