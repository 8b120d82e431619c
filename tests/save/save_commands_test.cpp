// The save commands: which file they write, what the player hears, and that a save
// that did not happen never claims it did.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "save/save_fixture.h"
#include "save/save_lines.h"
#include "save/save_store.h"
#include "save/saved_games.h"

using namespace save_fixture;

namespace {

// Every test below starts from the fixture's town game at page 204.
class SaveCommandsTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        setUpTownGame();
        // Cleared after the town menu is shown, so each test's expected effect list holds only the
        // sounds of its own commands.
        fake.effects.clear();
    }
};

// The first save opens one dialog titled for saving and remembers the chosen file. The second save
// goes straight to that file with no new dialog. Each save records "waitall" then "save".
TEST_F(SaveCommandsTest, SaveWithoutAChosenFileAsksForOneThenWritesThereSilently) {
    fake.fileChoices.push_back(townFile);
    onSaveMenu();
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_EQ(fake.dialogs[0].filter.title, "保存游戏记录");
    EXPECT_EQ(game.saveFileName, townFile);
    game.silver = 5;
    onSaveMenu();
    EXPECT_EQ(fake.dialogs.size(), 1u);
    // Silver is stored under key 3 with CRLF line ends, so setting it to 5 before the second save
    // shows that the second write reached the remembered file.
    EXPECT_NE(fileText(townFile).find("\r\n3=5\r\n"), std::string::npos);
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"waitall", "save", "waitall", "save"}));
}

// Every save writes a whole fresh file: nothing of what the file held before survives.
TEST_F(SaveCommandsTest, ASaveReplacesTheWholeFileWithItsOwnKeys) {
    // The stored pair is (password, text). The old text holds a stale line, an old music key and a
    // foreign section, and none of them may survive the save.
    fake.files[townFile] = {savePassword, "[GAME]\r\n151=stale battle line\r\n13=oldmusic\r\n"
                                          "[OTHER]\r\nx=1\r\n"};
    // With no current music, key 13 is not written at all, so any 13= line found afterwards could
    // only come from the old text.
    game.currentMusic.clear();
    saveAs(townFile);
    const std::string text = fileText(townFile);
    EXPECT_EQ(text.find("stale"), std::string::npos);
    EXPECT_EQ(text.find("oldmusic"), std::string::npos);
    EXPECT_EQ(text.find("OTHER"), std::string::npos);
    EXPECT_EQ(text.find("\r\n13="), std::string::npos);
}

// Input comes back as the mode asks, whether the player saved or cancelled.
TEST_F(SaveCommandsTest, InputComesBackByModeAfterASaveOrACancel) {
    // Each case gives the mode, whether the dialog returns a file or is cancelled, and the focus
    // and list enablement expected afterwards. Town hands back the choice list, Walk and View hand
    // back the action list, and Attack hands back neither.
    const struct {
        GameMode mode;
        bool chooseFile;
        Control focus;
        bool actionList, choiceList;
    } cases[] = {
        {GameMode::Town, true, Control::ChoiceList, false, true},
        {GameMode::Town, false, Control::ChoiceList, false, true},
        {GameMode::Walk, false, Control::ActionList, true, false},
        {GameMode::View, true, Control::ActionList, true, false},
        {GameMode::Attack, true, Control::None, false, false},
    };
    for (const auto& c : cases) {
        game.gameMode = c.mode;
        WindowModel& w = win();
        // The start state is the action list on, the choice list off and no focus. For Town the
        // command must swap the lists, and for Attack it must turn the action list off.
        w.actionList.enabled = true, w.choiceList.enabled = false, w.focus = Control::None;
        const std::size_t filesBefore = fake.files.size();
        // A nullopt answer is a cancelled dialog.
        fake.fileChoices.push_back(c.chooseFile ? std::optional<std::string>("/saves/m.scfg")
                                                : std::nullopt);
        // None of these writes fails, so the result is true exactly when a file was chosen.
        EXPECT_EQ(saveGameAs(), c.chooseFile);
        EXPECT_EQ(w.focus, c.focus);
        EXPECT_EQ(w.actionList.enabled, c.actionList);
        EXPECT_EQ(w.choiceList.enabled, c.choiceList);
        if (!c.chooseFile) {
            // A cancel creates no file.
            EXPECT_EQ(fake.files.size(), filesBefore);
        }
    }
}

TEST_F(SaveCommandsTest, AFailedWriteShowsTheStoresMessageKeepsTheOldFileAndTheRememberedOne) {
    // This good save gives the town file known content and makes it the remembered file.
    saveAs(townFile);
    const std::string before = fileText(townFile);
    game.silver = 1;
    fake.effects.clear();
    // failingWrites maps a file to the message the store reports, and both targets fail from here
    // on.
    fake.failingWrites["/saves/full.scfg"] = "无法写入存档文件：/saves/full.scfg";
    fake.failingWrites[townFile] = "无法写入存档文件：" + std::string(townFile);

    saveAs("/saves/full.scfg");
    // A Save As that failed leaves the remembered file name unchanged.
    EXPECT_EQ(game.saveFileName, townFile);
    onSaveMenu(); // to the remembered file, which now fails too
    EXPECT_EQ(fake.boxTexts(),
              (std::vector<std::string>{"无法写入存档文件：/saves/full.scfg",
                                        "无法写入存档文件：" + std::string(townFile)}));
    // Each failed attempt still records "waitall" but never "save".
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"waitall", "waitall"}));
    // The old file keeps its earlier text, and the new file is never created.
    EXPECT_EQ(fileText(townFile), before);
    EXPECT_EQ(fake.files.count("/saves/full.scfg"), 0u);
    // Input returns to the town's choice list even after the failures.
    EXPECT_TRUE(win().choiceList.enabled);
    EXPECT_EQ(win().focus, Control::ChoiceList);
}

TEST_F(SaveCommandsTest, ContinueAsksWithItsTitleAndFilterAndACancelChangesNothing) {
    // A copy of the whole state, compared with operator== after the cancel.
    const GameState before = game;
    fake.fileChoices.push_back(std::nullopt);
    onContinueMenu();
    ASSERT_EQ(fake.dialogs.size(), 1u);
    // save is false for the load dialog.
    EXPECT_FALSE(fake.dialogs[0].save);
    EXPECT_EQ(fake.dialogs[0].filter.title, "读取游戏记录");
    EXPECT_EQ(fake.dialogs[0].filter.description, "配置文件(*.scfg)");
    EXPECT_EQ(fake.dialogs[0].filter.pattern, "*.scfg");
    EXPECT_TRUE(game == before);
    EXPECT_TRUE(fake.effects.empty());
    // A cancelled load stops no music.
    EXPECT_EQ(fake.musicStops, 0);
}

TEST_F(SaveCommandsTest, BuildSaveLinesFillsTheGamesLinesAsUtf8AndApplyTakesThemBack) {
    // game.saveLines is indexed by key and holds UTF-8 text, including an empty value at key 211.
    buildSaveLines();
    EXPECT_EQ(game.saveLines[1], "假");
    EXPECT_EQ(game.saveLines[11], "城镇");
    EXPECT_EQ(game.saveLines[210], "0");
    EXPECT_EQ(game.saveLines[211], "");
    const GameState before = game;
    // The restart blanks the state and draws other variants, so the party, towns and mode can only
    // match if applySaveLines restores them.
    restartProgram();
    game.saveLines = before.saveLines;
    // loadingGame is held at 1 only for the apply call.
    game.loadingGame = 1;
    applySaveLines();
    game.loadingGame = 0;
    EXPECT_EQ(game.party, before.party);
    EXPECT_EQ(game.towns, before.towns);
    EXPECT_EQ(game.gameMode, GameMode::Town);
}

// A name without a folder goes to the game's data folder, which is made when needed.
TEST(SaveFileNameTest, ABareNameLivesInTheGamesDataFolder) {
    namespace fs = std::filesystem;
    const fs::path home = fs::temp_directory_path() / "yunfeng-save-name-test";
    // Removed first, so the test also shows that the resolver creates the yunfeng folder.
    fs::remove_all(home);
    const char* oldData = std::getenv("XDG_DATA_HOME");
    // The old value is copied before setenv, because a pointer returned by getenv may not stay
    // valid after the variable changes.
    const std::string keep = oldData ? oldData : "";
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    EXPECT_EQ(resolveSaveFileName("game.scfg"), (home / "yunfeng" / "game.scfg").string());
    EXPECT_TRUE(fs::is_directory(home / "yunfeng"));
    // An absolute path comes back unchanged, backslash and all. A relative path containing a slash
    // is also kept as given.
    EXPECT_EQ(resolveSaveFileName("/tmp/a\\b.scfg"), "/tmp/a\\b.scfg");
    EXPECT_EQ(resolveSaveFileName("sub/game.scfg"), "sub/game.scfg");
    // A backslash is no folder here: this is a bare name.
    EXPECT_EQ(resolveSaveFileName("a\\b.scfg"), (home / "yunfeng" / "a\\b.scfg").string());
    ::setenv("XDG_DATA_HOME", "relative/path", 1); // not absolute: ignored
    // With a relative XDG_DATA_HOME the resolver falls back to HOME/.local/share/yunfeng, or to
    // ./.local/share/yunfeng when HOME is unset.
    const char* h = std::getenv("HOME");
    EXPECT_EQ(resolveSaveFileName("g.scfg"),
              (fs::path(h ? h : ".") / ".local/share/yunfeng/g.scfg").string());
    // Restores the earlier value, or unsets the variable if it had none, so other tests see the
    // environment as it was.
    if (oldData) {
        ::setenv("XDG_DATA_HOME", keep.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(home);
}

// The key-file functions over the store: one read, one atomic write, the Part's results.
TEST_F(SaveCommandsTest, KeyFileFunctionsReadAndWriteThroughTheStore) {
    const std::string f = "/saves/keys.scfg";
    // Each write goes through the store.
    EXPECT_TRUE(writeIniValue(f, "pw", "GAME", "1", "a"));
    EXPECT_TRUE(writeIniValue(f, "pw", "GAME", "2", "b"));
    // A value of a single space is refused and leaves the file as it was.
    EXPECT_FALSE(writeIniValue(f, "pw", "GAME", "3", " "));
    // One [GAME] section with CRLF endings, listing the newest key first.
    EXPECT_EQ(fileText(f), "[GAME]\r\n2=b\r\n1=a\r\n");
    EXPECT_EQ(readIniValue(f, "pw", "GAME", "2", "d"), "b");
    // A missing key gives the default "d". A wrong password or a missing file gives an empty
    // string, not the default.
    EXPECT_EQ(readIniValue(f, "pw", "GAME", "9", "d"), "d");
    EXPECT_EQ(readIniValue(f, "wrong", "GAME", "2", "d"), ""); // cannot be opened
    EXPECT_EQ(readIniValue("/saves/none", "pw", "GAME", "2", "d"), "");
    // Changing to the same password succeeds. After the change to "new", the old password no
    // longer opens the file.
    EXPECT_TRUE(changeFilePassword(f, "pw", "pw"));
    EXPECT_TRUE(changeFilePassword(f, "pw", "new"));
    EXPECT_EQ(readIniValue(f, "new", "GAME", "1"), "a");
    EXPECT_FALSE(changeFilePassword(f, "pw", "other"));
    // The first member of the stored pair is the file's password.
    EXPECT_EQ(fake.files[f].first, "new");
}

} // namespace
