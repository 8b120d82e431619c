/*
 * Moves a save's 250 lines between the file's GBK form and the UTF-8 copy kept in game.saveLines,
 * and vets a file's text before anything in the game changes. buildSaveLines builds the lines and
 * mirrors them into game.saveLines, while applySaveLines re-encodes that copy to GBK, parses it
 * and applies it without checks. checkSaveFileText runs its checks in a fixed order (size,
 * encoding, section, required keys, record, battle lines) and stops at the first problem.
 */
#include "save/save_lines.h"

#include "core/basics/text.h"
#include "core/state/game_state.h"
#include "save/key_file_text.h"
#include "save/save_store.h"

namespace {

// Keys every saved game holds whatever was saved (13 and 38 may be missing).
bool requiredKey(std::int32_t k) {
    // Keys 31 and 32 are checked only for battle saves, in battleKeysPresent. Keys above 40
    // outside 201–210 may be absent; for example, key 36 is required and key 41 is not.
    return (k >= 1 && k <= 12) || (k >= 14 && k <= 30) || (k >= 33 && k <= 37) || k == 39 ||
           k == 40 || (k >= 201 && k <= 210);
}

// The lines a battle save must hold, by its own counts.
bool battleKeysPresent(const SaveRecord& r, const SaveLineArray& lines) {
    const auto present = [&](std::int32_t k) {
        // Key k sits at index k-1, and an empty line counts as absent.
        return !lines[static_cast<std::size_t>(k - 1)].empty();
    };
    if (!present(31) || !present(32)) return false;
    const auto range = [&](std::int32_t first, std::int32_t count) {
        for (std::int32_t k = first; k < first + count; ++k)
            if (!present(k)) return false;
        return true;
    };
    // A unit range is required only while its alive count is positive, and a count of zero or less
    // passes. With warriorsAlive 3 and warriorCount 4, keys 81–84 must all be present. The map
    // columns 151 onward are needed for every battle save.
    return (r.warriorsAlive <= 0 || range(81, r.warriorCount)) &&
           (r.enemiesAlive <= 0 || range(101, r.enemyCount)) &&
           (r.alliesAlive <= 0 || range(141, r.allyCount)) && range(151, r.mapWidth);
}

std::string toUtf8(const std::string& gbk) {
    // A line that does not decode becomes empty rather than stopping the copy.
    return gbkToUtf8(gbk).value_or("");
}

} // namespace

// The file's lines, as UTF-8, into game.saveLines (line k = key k).
void keepSaveLines(const SaveLineArray& lines) {
    // lines[k] holds key k+1, and game.saveLines is indexed by key.
    for (std::size_t k = 0; k < lines.size(); ++k)
        game.saveLines[static_cast<std::int64_t>(k) + 1] = toUtf8(lines[k]);
}

BuiltSave buildSaveLines() {
    BuiltSave built = buildSaveLineArray();
    keepSaveLines(built.lines);
    return built;
}

void applySaveLines() {
    SaveLineArray lines;
    for (std::size_t k = 0; k < lines.size(); ++k)
        lines[k] = utf8ToGbk(game.saveLines[static_cast<std::int64_t>(k) + 1]).value_or("");
    applySaveRecord(parseSaveLines(lines));
}

CheckedSave checkSaveFileText(const std::string& text) {
    CheckedSave out;
    // The size is tested before decoding, so oversized text is refused without further work.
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
    // Optional keys that are absent stay empty. The lowest missing required key is the one
    // reported.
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
    // The battle-line check runs only after the record check passes, and town saves skip it.
    if (out.problem.empty() && !record.townSave() && !battleKeysPresent(record, out.lines))
        out.problem = "缺少战斗的行";
    // The record stays empty whenever a problem is set, so callers test the record alone.
    if (out.problem.empty()) out.record = std::move(record);
    return out;
}
