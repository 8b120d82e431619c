#include "save/saved_games.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/basics/text.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "save/key_file_text.h"

namespace {

namespace fs = std::filesystem;

// Keys every saved game holds whatever was saved (13 and 38 may be missing).
bool requiredKey(std::int32_t k) {
    return (k >= 1 && k <= 12) || (k >= 14 && k <= 30) || (k >= 33 && k <= 37) || k == 39 ||
           k == 40 || (k >= 201 && k <= 210);
}

// The lines a battle save must hold, by its own counts.
bool battleKeysPresent(const SaveRecord& r, const SaveLineArray& lines) {
    const auto present = [&](std::int32_t k) {
        return !lines[static_cast<std::size_t>(k - 1)].empty();
    };
    if (!present(31) || !present(32)) return false;
    const auto range = [&](std::int32_t first, std::int32_t count) {
        for (std::int32_t k = first; k < first + count; ++k)
            if (!present(k)) return false;
        return true;
    };
    return (r.warriorsAlive <= 0 || range(81, r.warriorCount)) &&
           (r.enemiesAlive <= 0 || range(101, r.enemyCount)) &&
           (r.alliesAlive <= 0 || range(141, r.allyCount)) && range(151, r.mapWidth);
}

void giveInputBack() {
    WindowModel& w = window();
    if (game.gameMode == GameMode::Walk || game.gameMode == GameMode::View) {
        w.actionList.enabled = true;
        w.focus = Control::ActionList;
    } else if (game.gameMode == GameMode::Town) {
        w.choiceList.enabled = true;
        w.focus = Control::ChoiceList;
    }
}

std::string toUtf8(const std::string& gbk) {
    return gbkToUtf8(gbk).value_or("");
}

// The file's lines, as UTF-8, into game.saveLines (line k = key k).
void keepSaveLines(const SaveLineArray& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k)
        game.saveLines[static_cast<std::int64_t>(k) + 1] = toUtf8(lines[k]);
}

// Builds the lines into game.saveLines and gives them back as the file holds them.
BuiltSave buildLines() {
    BuiltSave built = buildSaveLineArray();
    keepSaveLines(built.lines);
    return built;
}

// Writes the built lines to the file: "waitall", one atomic write, "save" only when it
// worked; the file is remembered for "保存游戏(&S)" only then.
void writeSave(const std::string& fileName, const BuiltSave& built) {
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
    game.saveFileName = fileName;
    playSound("save");
    giveInputBack();
}

} // namespace

bool saveGameAs() {
    window().actionList.enabled = false;
    const BuiltSave built = buildLines();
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
    if (game.saveFileName.empty()) {
        saveGameAs();
        return;
    }
    window().actionList.enabled = false;
    writeSave(game.saveFileName, buildLines());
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
    if (!checked.record) {
        showMessage(unreadableSaveMessage);
        return;
    }

    keepSaveLines(checked.lines);
    platform().stopMusic();
    playSound("waitall");
    game.loadingGame = 1;
    applySaveRecord(*checked.record);
    game.loadingGame = 0;
    window().menu(MenuItem::NewGame).enabled = false;
    window().menu(MenuItem::Continue).enabled = false;
    game.saveFileName = *chosen;
    playSound("finish");
}

void buildSaveLines() {
    buildLines();
}

void applySaveLines() {
    SaveLineArray lines;
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k] = utf8ToGbk(game.saveLines[static_cast<std::int64_t>(k) + 1]).value_or("");
    applySaveRecord(parseSaveLines(lines));
}

CheckedSave checkSaveFileText(const std::string& text) {
    CheckedSave out;
    if (text.size() > largestSaveText) {
        out.problem = "文件过大";
        return out;
    }
    if (!gbkToUtf8(text)) {
        out.problem = "文字编码";
        return out;
    }
    const IniSection section = readIniSectionInText(text, saveSection);
    if (!section.found) {
        out.problem = "没有存档";
        return out;
    }
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(out.lines.size()); ++k) {
        const auto it = section.values.find(std::to_string(k));
        if (it != section.values.end()) {
            out.lines[static_cast<std::size_t>(k - 1)] = it->second;
        } else if (requiredKey(k)) {
            out.problem = "缺少第" + std::to_string(k) + "行";
            return out;
        }
    }
    SaveRecord record = parseSaveLines(out.lines);
    out.problem = checkSaveRecord(record);
    if (out.problem.empty() && !record.townSave() && !battleKeysPresent(record, out.lines))
        out.problem = "缺少战斗的行";
    if (out.problem.empty()) out.record = std::move(record);
    return out;
}

std::string resolveSaveFileName(const std::string& fileName) {
    const fs::path path(fileName);
    if (path.has_parent_path()) return fileName;
    fs::path folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        folder = fs::path(home ? home : ".") / ".local" / "share";
    }
    folder /= "yunfeng";
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return (folder / path).string();
}

bool writeIniValue(const std::string& fileName, const std::string& password,
                   const std::string& section, const std::string& key, const std::string& value) {
    if (trimIni(fileName).empty() || trimIni(section).empty() || trimIni(key).empty() ||
        trimIni(value).empty())
        return false;
    const std::string path = resolveSaveFileName(fileName);
    std::string text;
    const Platform::ReadResult old = platform().readProtectedFile(path, password);
    if (old.ok) {
        text = old.text;
    } else {
        // A missing file is made; one that is there but cannot be opened is left alone.
        std::error_code ec;
        if (fs::exists(path, ec)) return false;
    }
    writeIniValueInText(text, section, key, value);
    return platform().writeProtectedFile(path, password, text).empty();
}

std::string readIniValue(const std::string& fileName, const std::string& password,
                         const std::string& section, const std::string& key,
                         const std::string& defaultValue) {
    const Platform::ReadResult file =
        platform().readProtectedFile(resolveSaveFileName(fileName), password);
    if (!file.ok) return {};
    return readIniValueInText(file.text, section, key, defaultValue);
}

bool changeFilePassword(const std::string& fileName, const std::string& oldPassword,
                        const std::string& newPassword) {
    if (oldPassword == newPassword) return true;
    const std::string path = resolveSaveFileName(fileName);
    const Platform::ReadResult file = platform().readProtectedFile(path, oldPassword);
    if (!file.ok) return false;
    // The store replaces the file atomically: a failed write leaves it as it was.
    return platform().writeProtectedFile(path, newPassword, file.text).empty();
}
