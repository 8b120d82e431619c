/*
 * Handles the main window's life and its menus. On creation it locks input, leaves Save and Save
 * As disabled, sets the caption to the title followed by the version, builds the data tables and
 * starts the opening music. Closing the window and the Quit item both go through the same
 * OK/Cancel question. The Settings items either toggle their own check mark or, for the three
 * move-info items, act as a group of which one is checked. The Help items open text files from the
 * program folder, and About shows a box built from the stored title and version.
 */
#include "game/events/window_events.h"
#include "data/data_tables.h"

#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

const char* const gameTitleText = "云峰伏妖记";
const char* const versionTextText = "（测试版1.84）";

namespace {
const char* const quitQuestion = "确定要退出游戏？";

// True only for OK; Cancel, or dismissing the box, keeps the game running. onWindowCanClose and
// onQuitMenu share this question.
bool confirmQuit() {
    return showMessage(quitQuestion, Buttons::OkCancel) == Answer::Ok;
}

// Sets each of the three items to whether it is the chosen one, so exactly one of them ends up
// checked.
void checkMoveInfo(MenuItem chosen) {
    for (MenuItem m : {MenuItem::MoveInfoAll, MenuItem::MoveInfoPartial, MenuItem::MoveInfoNone})
        window().menu(m).checked = (m == chosen);
}

void toggle(MenuItem m) {
    window().menu(m).checked = !window().menu(m).checked;
}

// The help opens in the desktop's viewer and the game goes on without waiting for it.
// Where it cannot be opened (the file is gone, or the desktop has nothing to open it
// with) the player is told which file, so it can still be read some other way.
void openHelpFile(const char* name) {
    const std::string path = platform().programFolder() + "/" + name;
    if (!platform().openWithViewer(path)) showMessage("无法打开帮助文件：" + path);
}
} // namespace

void onWindowCreated() {
    lockInput();
    WindowModel& w = window();
    w.menu(MenuItem::File).enabled = true;
    // Save and Save As stay disabled here; showTownMenu is where they are turned on.
    w.menu(MenuItem::Save).enabled = false;
    w.menu(MenuItem::SaveAs).enabled = false;
    game.gameTitle = gameTitleText;
    game.versionText = versionTextText;
    // Built from the game fields just set, so the caption and the About box show the same title
    // and version.
    w.caption = game.gameTitle + game.versionText;
    buildDataTables();
    playMusic("begin");
}

bool onWindowCanClose() {
    return confirmQuit();
}

void onWindowDestroying() {
    playSound("exit");
}

void onQuitMenu() {
    if (confirmQuit()) closeMainWindow();
}

void onMusicMenu() {
    // The check mark is the music's state. Turning it off stops playback; turning it back on
    // replays whatever game.currentMusic holds, rather than the opening piece.
    if (window().checked(MenuItem::Music)) {
        window().menu(MenuItem::Music).checked = false;
        platform().stopMusic();
    } else {
        window().menu(MenuItem::Music).checked = true;
        playMusic(game.currentMusic);
    }
}

void onSoundEffectsMenu() {
    toggle(MenuItem::SoundEffects);
}
void onMoveInfoAllMenu() {
    checkMoveInfo(MenuItem::MoveInfoAll);
}
void onMoveInfoPartialMenu() {
    checkMoveInfo(MenuItem::MoveInfoPartial);
}
void onMoveInfoNoneMenu() {
    checkMoveInfo(MenuItem::MoveInfoNone);
}
void onBattleInfoMenu() {
    toggle(MenuItem::BattleInfo);
}
void onOtherInfoMenu() {
    toggle(MenuItem::OtherInfo);
}

void onOperationGuideMenu() {
    openHelpFile("readme.txt");
}
void onStrategyGuideMenu() {
    openHelpFile("guide.txt");
}
void onAppendixMenu() {
    openHelpFile("ps.txt");
}

void onAboutMenu() {
    // The game fields are read here rather than the constants, so the box shows whatever
    // onWindowCreated stored.
    const std::string text = "软件名称：" + game.gameTitle + "\r\n版本：" + game.versionText +
                             "\r\n制作者：墨筠"
                             "\r\n版权所有 © 2025-2026 墨筠，保留一切权利。"
                             "\r\n本游戏可自由复制与分享，请勿用于商业用途。"
                             "\r\n"
                             "\r\n联系方式：本测试版暂不公布联系方式。";
    showMessage(text);
}
