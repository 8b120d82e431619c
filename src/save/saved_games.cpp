/*
 * Runs the file menu's save, save-as and continue commands. Saving disables the action list,
 * builds the lines, then writeSave either reports the build or write error or remembers the file
 * name. giveInputBack re-enables input to suit the current mode. Continue reads and checks the
 * file through the store first; only a checked record stops the music, replaces game.saveLines, is
 * applied under loadingGame and disables the new-game and continue items.
 */
#include "save/saved_games.h"

#include <optional>

#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "save/save_lines.h"
#include "save/save_record.h"
#include "save/save_store.h"

namespace {

void giveInputBack() {
    WindowModel& w = window();
    // In Town the choice list takes focus and the action list stays disabled; in any other mode
    // neither is re-enabled.
    if (game.gameMode == GameMode::Walk || game.gameMode == GameMode::View) {
        w.actionList.enabled = true;
        w.giveFocus(Control::ActionList);
    } else if (game.gameMode == GameMode::Town) {
        w.choiceList.enabled = true;
        w.giveFocus(Control::ChoiceList);
    }
}

// Writes the built lines to the file: "waitall", one atomic write, "save" only when it
// worked; the file is remembered for "保存游戏(&S)" only then.
void writeSave(const std::string& fileName, const BuiltSave& built) {
    // A build error is reported before any sound or write, so the existing file is untouched.
    if (!built.error.empty()) {
        showMessage("无法保存游戏：" + built.error + "。");
        giveInputBack();
        return;
    }
    playSound("waitall");
    const std::string error = platform().writeProtectedFile(
        resolveSaveFileName(fileName), savePassword, saveFileText(built.lines));
    if (!error.empty()) {
        showMessage(error);
        giveInputBack();
        return;
    }
    // The name is remembered only after a successful write, so the save command keeps targeting
    // the last file that worked.
    game.saveFileName = fileName;
    playSound("save");
    giveInputBack();
}

} // namespace

bool saveGameAs() {
    window().actionList.enabled = false;
    // The lines are built before the dialog opens, so game.saveLines is refreshed even when the
    // player cancels.
    const BuiltSave built = buildSaveLines();
    FileFilter dialog;
    dialog.title = "保存游戏记录";
    dialog.defaultExtension = "scfg";
    const std::optional<std::string> chosen = platform().saveFileDialog(dialog);
    if (!chosen) {
        giveInputBack();
        return false;
    }
    writeSave(*chosen, built);
    return true;
}

void onSaveAsMenu() {
    saveGameAs();
}

void onSaveMenu() {
    // With no file yet, saving goes through the dialog.
    if (game.saveFileName.empty()) {
        saveGameAs();
        return;
    }
    window().actionList.enabled = false;
    writeSave(game.saveFileName, buildSaveLines());
}

void onContinueMenu() {
    FileFilter dialog;
    dialog.title = "读取游戏记录";
    dialog.description = "配置文件(*.scfg)";
    dialog.pattern = "*.scfg";
    const std::optional<std::string> chosen = platform().openFileDialog(dialog);
    if (!chosen) return;

    // Everything is read and checked before the game, the music or the menus change.
    const Platform::ReadResult file =
        platform().readProtectedFile(resolveSaveFileName(*chosen), savePassword);
    if (!file.ok) {
        showMessage(file.error);
        return;
    }
    const CheckedSave checked = checkSaveFileText(file.text);
    // The specific problem found by checking is not shown; the player sees one fixed message.
    if (!checked.record) {
        showMessage(unreadableSaveMessage);
        return;
    }

    // game.saveLines takes the file's lines before the record is applied.
    keepSaveLines(checked.lines);
    platform().stopMusic();
    playSound("waitall");
    // loadingGame is 1 only for the duration of applySaveRecord.
    game.loadingGame = 1;
    applySaveRecord(*checked.record);
    game.loadingGame = 0;
    window().menu(MenuItem::NewGame).enabled = false;
    window().menu(MenuItem::Continue).enabled = false;
    // The name is stored unresolved; writeSave resolves it again on each save.
    game.saveFileName = *chosen;
    playSound("finish");
}
