// A file that is not a good saved game of ours is refused with one message, before
// anything changes: the game, the window, the music and the remembered file stay as
// they were, and the player may still start or continue a game.
#include <gtest/gtest.h>

#include <functional>

#include "save/key_file_text.h"
#include "save/save_fixture.h"
#include "save/save_lines.h"
#include "save/save_store.h"
#include "save/saved_games.h"

using namespace save_fixture;

namespace {

const std::string kTrue = "\xD5\xE6"; // 真, as the file holds it

// Key k's line of a saved file's text, changed.
std::string withKey(std::string text, int k, const std::string& value) {
    // The search includes the leading CRLF and the trailing "=", so key 1 never matches the line
    // of key 11 or 12. Every key line follows at least the "[GAME]" header line, so a key's line
    // can always be found this way.
    const std::string key = std::to_string(k);
    const std::size_t at = text.find("\r\n" + key + "=");
    if (value.empty()) { // the key removed
        // The erase starts at the key's first byte and removes (next CRLF − at) bytes: the line
        // plus its own CRLF. For a 3-byte line "7=9" at at+2, the next CRLF sits at at+5, so 5
        // bytes go. With no CRLF after it, npos makes the erase run to the end of the text. An
        // absent key leaves the text unchanged.
        if (at != std::string::npos) text.erase(at + 2, text.find("\r\n", at + 2) - at);
        return text;
    }
    // A nonempty value is written through the INI text writer under section GAME, keyed by the
    // decimal number.
    writeIniValueInText(text, "GAME", key, value);
    return text;
}
// Bytes of key k's line from column `col`, replaced.
std::string withColumns(const std::string& text, int k, std::size_t col, const std::string& bytes) {
    std::string line = readIniValueInText(text, "GAME", std::to_string(k), "");
    // col is 1-based and exactly bytes.size() bytes are overwritten, so the line keeps its length
    // and later columns stay put. For example, (35, 1, "9") replaces only the first byte of key
    // 35's line.
    line.replace(col - 1, bytes.size(), bytes);
    return withKey(text, k, line);
}

// Compares the parts of the window a load could touch: every menu's three flags, caption, text,
// both lists row by row, busy timer, focus and close request.
bool sameWindow(const WindowModel& a, const WindowModel& b) {
    const auto sameList = [](const ListBoxModel& x, const ListBoxModel& y) {
        // Counts are compared first, so the row loop below never indexes past the shorter list.
        if (x.selected != y.selected || x.enabled != y.enabled || x.count() != y.count())
            return false;
        for (int i = 0; i < x.count(); ++i)
            if (x.rows[i].text != y.rows[i].text || x.rows[i].value != y.rows[i].value)
                return false;
        return true;
    };
    for (int m = 0; m < menuItemCount; ++m) {
        const MenuState& x = a.menus[static_cast<std::size_t>(m)];
        const MenuState& y = b.menus[static_cast<std::size_t>(m)];
        if (x.enabled != y.enabled || x.checked != y.checked || x.visible != y.visible)
            return false;
    }
    return a.caption == b.caption && a.text == b.text && a.textEnabled == b.textEnabled &&
           sameList(a.choiceList, b.choiceList) && sameList(a.actionList, b.actionList) &&
           a.busyTimerPeriod == b.busyTimerPeriod && a.focus == b.focus &&
           a.closeRequested == b.closeRequested;
}

struct RefusedCase {
    const char* name;
    // The file as it is put in the store, from a good battle save's text.
    std::function<std::string(const std::string&)> damage;
    // With nullptr, the box must show unreadableSaveMessage and the checker's problem must equal
    // `problem`. A non-null message is used for the cases refused before the text is checked.
    const char* message;      // nullptr: the refusal of a damaged file
    // Compared exactly with checkSaveFileText(...).problem, and only when message is nullptr.
    const char* problem = ""; // which check refuses it
};
// A case shows as its name in the test's listing.
void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedFileTest : public SaveTest, public ::testing::WithParamInterface<RefusedCase> {
  protected:
    // Three members at level 30, a battle from startBattle(9, 3, 12), fell(2), then a save to
    // battleFile. Returns the stored text, which each damage function starts from.
    std::string goodBattleSave() {
        for (std::int32_t row : {1, 2, 3})
            addMember(row, 30);
        startBattle(9, 3, 12);
        fell(2);
        saveAs(battleFile);
        return fileText(battleFile);
    }
};

TEST_P(RefusedFileTest, ChangesNothingAndSaysSo) {
    const RefusedCase& c = GetParam();
    const std::string good = goodBattleSave();
    // Asserting the undamaged text passes first means any refusal comes from the damage alone. The
    // streamed problem names the failing check if it does not pass.
    ASSERT_TRUE(checkSaveFileText(good).record) << checkSaveFileText(good).problem;
    const std::string bad = c.damage(good);
    // Cases with a message keep the text intact, so they have no checker problem to compare.
    if (!c.message) {
        EXPECT_EQ(checkSaveFileText(bad).problem, c.problem);
    }

    // The store and the state are set up after the restart, so the snapshots below describe a
    // fresh program holding an earlier remembered file.
    restartProgram();
    game.saveFileName = "/saves/earlier.scfg";
    fake.files["/saves/bad.scfg"] = {savePassword, bad};
    // Only the stored password changes, so this good text must be refused on the password alone.
    if (std::string(c.name) == "WrongPassword") fake.files["/saves/bad.scfg"].first = "other";
    // Snapshots are taken after all setup, so any difference afterwards comes from onContinueMenu.
    const GameState before = game;
    const WindowModel windowBefore = win();

    // MissingFile picks a path never placed in fake.files. Every other case opens the stored bad
    // file.
    fake.fileChoices.push_back(std::string(c.name) == "MissingFile" ? "/saves/none.scfg"
                                                                    : "/saves/bad.scfg");
    onContinueMenu();

    // Exactly one box: a refusal may not add a second message or an earlier one.
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text, c.message ? c.message : unreadableSaveMessage);
    // No effect, no music stop and the start screen's "begin" music still playing show that the
    // refusal happened before any load step.
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(fake.musicStops, 0);
    EXPECT_EQ(fake.playingMusic, "begin");
    EXPECT_TRUE(game == before);
    EXPECT_TRUE(sameWindow(win(), windowBefore));
    // Both entry menus stay usable, so the player can still start or continue after the refusal.
    EXPECT_TRUE(win().menu(MenuItem::NewGame).enabled);
    EXPECT_TRUE(win().menu(MenuItem::Continue).enabled);
    EXPECT_EQ(game.saveFileName, "/saves/earlier.scfg");
}

using T = const std::string&;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, RefusedFileTest, ::testing::Values(
    RefusedCase{"WrongPassword", [](T t) { return t; }, "密码错误"},
    RefusedCase{"MissingFile", [](T t) { return t; }, "文件不存在"},
    RefusedCase{"Foreign", [](T) { return std::string("just some text\r\n"); }, nullptr, "没有存档"},
    RefusedCase{"EmptySection", [](T) { return std::string("[GAME]\r\n"); }, nullptr, "缺少第1行"},
    RefusedCase{"Truncated", [](T t) { return t.substr(0, t.size() / 2); }, nullptr, "缺少第1行"},
    RefusedCase{"NotGbk", [](T t) { return withKey(t, 11, "\x80\xFF"); }, nullptr, "文字编码"},
    RefusedCase{"TooLarge", [](T t) { return t + std::string(70000, ' '); }, nullptr, "文件过大"},
    RefusedCase{"NoMode", [](T t) { return withKey(t, 11, ""); }, nullptr, "缺少第11行"},
    RefusedCase{"StoryMode", [](T t) { return withKey(t, 11, "\xC7\xE9\xBD\xDA"); }, nullptr, "游戏状态"},
    RefusedCase{"StageZeroInBattle", [](T t) { return withKey(t, 7, "0"); }, nullptr, "关卡"},
    RefusedCase{"StageWithoutMap", [](T t) { return withKey(t, 7, "99"); }, nullptr, "关卡"},
    RefusedCase{"PartyOf21", [](T t) { return withKey(t, 2, "21"); }, nullptr, "队伍人数"},
    RefusedCase{"FortyOneEnemies", [](T t) { return withKey(t, 29, "41"); }, nullptr, "人数"},
    RefusedCase{"DifficultyFour", [](T t) { return withKey(t, 10, "4"); }, nullptr, "难度"},
    RefusedCase{"PlotPastItsTable", [](T t) { return withKey(t, 9, "501"); }, nullptr, "情节"},
    RefusedCase{"Stage43GateNine", [](T t) { return withKey(t, 202, "9"); }, nullptr, "变数"},
    RefusedCase{"VariantTheGameNeverDraws", [](T t) { return withKey(t, 205, "2"); }, nullptr, "变数"},
    RefusedCase{"MusicOutsideItsFolder", [](T t) { return withKey(t, 13, "../../x"); }, nullptr, "音乐"},
    RefusedCase{"StockAboveTheBuiltOne", [](T t) { return withColumns(t, 35, 1, "9"); }, nullptr, "特卖数量"},
    RefusedCase{"ItemCountPast9999", [](T t) { return withColumns(t, 34, 1, "A000"); }, nullptr, "物品数量"},
    RefusedCase{"ActingWarriorPastTheList", [](T t) { return withKey(t, 19, "4"); }, nullptr, "行动人物"},
    RefusedCase{"ActingWarriorFallen", [](T t) {
        // Applied inside-out: the third warrior's slot is blanked in key 83, key 22 says two
        // stand, and key 19 makes warrior 3 the actor. The alive count then agrees with the slots,
        // leaving only the acting-warrior check to refuse the file.
        return withKey(withKey(withColumns(t, 83, 1, "  0"), 22, "2"), 19, "3"); }, nullptr, "行动人物"},
    RefusedCase{"AliveCountsDisagree", [](T t) { return withKey(t, 23, "14"); }, nullptr, "存活人数"},
    RefusedCase{"WarriorOfAMissingMember", [](T t) { return withColumns(t, 81, 133, " 5"); }, nullptr, "队伍位置"},
    RefusedCase{"PieceWithLevelZero", [](T t) { return withColumns(t, 41, 74, " 0"); }, nullptr, "装备"},
    RefusedCase{"SpellAtLevelSix", [](T t) { return withColumns(t, 61, 4, " 6"); }, nullptr, "法术"},
    RefusedCase{"CharacterWithoutRow", [](T t) { return withColumns(t, 42, 1, "399"); }, nullptr, "人物编号"},
    RefusedCase{"EnemyOnTheWrongSide", [](T t) { return withColumns(t, 101, 137, "1"); }, nullptr, "阵营"},
    RefusedCase{"UnitOutsideTheMap", [](T t) { return withColumns(t, 101, 138, "40"); }, nullptr, "位置"},
    RefusedCase{"VoiceNamingAPath", [](T t) { return withColumns(t, 101, 206, "../a/b"); }, nullptr, "人物声音"},
    RefusedCase{"CursorOutsideTheMap", [](T t) { return withKey(t, 14, "15"); }, nullptr, "光标"},
    RefusedCase{"TurnOrderNamingNoSlot", [](T t) { return withColumns(t, 31, 1, "150"); }, nullptr, "行动次序"},
    RefusedCase{"CellNamingNoEnemy", [](T t) { return withColumns(t, 151, 6, "15"); }, nullptr, "地图"},
    RefusedCase{"CellNamingNoWarrior", [](T t) { return withColumns(t, 151, 4, " 9"); }, nullptr, "地图"},
    RefusedCase{"MissingMapColumn", [](T t) { return withKey(t, 160, ""); }, nullptr, "缺少战斗的行"},
    RefusedCase{"MissingRequiredKey", [](T t) { return withKey(t, 26, ""); }, nullptr, "缺少第26行"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
