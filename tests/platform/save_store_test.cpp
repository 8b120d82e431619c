// Saved games through the real password-protected store: a save and a continue, a file
// with one byte flipped, files that are no saves (a pipe, a device, a huge file), saves
// through a link, and saves that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/keyfile/key_file.h"
#include "save/save_fixture.h"
#include "save/saved_games.h"

using namespace save_fixture;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RealStorePlatform : public ScriptedPlatform {
  public:
    ReadResult readProtectedFile(const std::string& p, const std::string& pw) override {
        return keyfile::readProtectedFile(p, pw);
    }
    std::string writeProtectedFile(const std::string& p, const std::string& pw,
                                   const std::string& t) override {
        return keyfile::writeProtectedFile(p, pw, t);
    }
};

class SaveStoreTest : public SaveTest {
  protected:
    void SetUp() override {
        SaveTest::SetUp();
        setPlatform(&store);
        dir = fs::temp_directory_path() / ("yunfeng-save-store-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        setUpTownGame();
    }
    void TearDown() override {
        keyfile::setTestHooks({});
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
        SaveTest::TearDown();
    }
    void saveAs(const std::string& file) {
        store.fileChoices.push_back(file);
        onSaveAsMenu();
    }
    std::size_t filesIn(const fs::path& folder) {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), {}));
    }

    RealStorePlatform store;
    fs::path dir;
};

TEST_F(SaveStoreTest, ASaveContinuesThroughTheStoreAndAFlippedByteIsRefused) {
    const std::string file = (dir / "game.scfg").string();
    const GameState before = game;
    saveAs(file);
    ASSERT_EQ(store.effects, (std::vector<std::string>{"waitall", "save"}));

    std::string sealed = slurp(file);
    std::string flipped = sealed;
    flipped[flipped.size() / 2] ^= 0x01;
    std::ofstream(dir / "flipped.scfg", std::ios::binary) << flipped;
    restartProgram();
    store.effects.clear();
    const GameState fresh = game;
    store.fileChoices.push_back((dir / "flipped.scfg").string());
    onContinueMenu();
    EXPECT_EQ(store.boxTexts(), std::vector<std::string>{keyfile::unreadableMessage});
    EXPECT_TRUE(game == fresh);
    EXPECT_TRUE(store.effects.empty());

    store.fileChoices.push_back(file);
    onContinueMenu();
    EXPECT_EQ(store.effects, (std::vector<std::string>{"waitall", "finish"}));
    EXPECT_EQ(game.party, before.party);
    EXPECT_EQ(game.saveFileName, file);
}

// Root may write anywhere but into /proc: a save there fails for everyone.
TEST_F(SaveStoreTest, ASaveThatCannotBeWrittenSaysSoAndKeepsTheEarlierFile) {
    const std::string file = (dir / "game.scfg").string();
    saveAs(file);
    const std::string earlier = slurp(file);
    store.effects.clear();
    game.silver = 1;
    saveAs("/proc/yunfeng-save.scfg");
    ASSERT_EQ(store.boxes.size(), 1u);
    EXPECT_EQ(store.boxes[0].text, "无法写入存档文件：/proc/yunfeng-save.scfg");
    EXPECT_EQ(store.effects, std::vector<std::string>{"waitall"});
    EXPECT_EQ(game.saveFileName, file);
    EXPECT_TRUE(win().choiceList.enabled);
    EXPECT_EQ(slurp(file), earlier);
    EXPECT_EQ(filesIn(dir), 1u);
}

TEST_F(SaveStoreTest, ASaveIntoAReadOnlyFolderLeavesTheOldFileWholeAndNoTempFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
    const std::string file = (dir / "game.scfg").string();
    saveAs(file);
    const std::string earlier = slurp(file);
    store.effects.clear();
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    game.silver = 1;
    onSaveMenu();
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(store.boxes.size(), 1u);
    EXPECT_EQ(store.effects, std::vector<std::string>{"waitall"});
    EXPECT_EQ(slurp(file), earlier);
    EXPECT_EQ(filesIn(dir), 1u);
}

// Continuing from a named pipe, a device without end or a huge file: the game neither
// waits nor reads them whole; the player is told the file is unreadable and nothing
// changes.
TEST_F(SaveStoreTest, AContinueFromAPipeADeviceOrAHugeFileIsRefusedAndChangesNothing) {
    const fs::path pipe = dir / "pipe.scfg";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path huge = dir / "huge.scfg";
    std::ofstream(huge, std::ios::binary) << std::string("YFKF\x01", 5) << std::string(40, 'x');
    fs::resize_file(huge, 400ull * 1024 * 1024);
    restartProgram();
    const GameState fresh = game;
    for (const std::string& chosen : {pipe.string(), std::string("/dev/zero"), huge.string()}) {
        store.boxes.clear();
        store.effects.clear();
        store.fileChoices.push_back(chosen);
        onContinueMenu();
        EXPECT_EQ(store.boxTexts(), std::vector<std::string>{keyfile::unreadableMessage}) << chosen;
        EXPECT_TRUE(game == fresh) << chosen;
        EXPECT_TRUE(store.effects.empty()) << chosen;
        EXPECT_TRUE(window().menu(MenuItem::Continue).enabled) << chosen;
    }
}

TEST_F(SaveStoreTest, ASaveThroughALinkWritesTheLinkedFileAndTheGameContinuesFromIt) {
    fs::create_directory(dir / "games");
    const fs::path link = dir / "game.scfg";
    fs::create_symlink("games/real.scfg", link); // nothing there yet
    const GameState before = game;
    saveAs(link.string());
    ASSERT_EQ(store.effects, (std::vector<std::string>{"waitall", "save"}));
    game.silver = 1;
    onSaveMenu(); // into the same link, over the file it made
    EXPECT_TRUE(store.boxes.empty());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link), "games/real.scfg");
    EXPECT_EQ(filesIn(dir / "games"), 1u);
    EXPECT_EQ(filesIn(dir), 2u);

    restartProgram();
    store.effects.clear();
    store.fileChoices.push_back(link.string());
    onContinueMenu();
    EXPECT_EQ(store.effects, (std::vector<std::string>{"waitall", "finish"}));
    EXPECT_EQ(game.party, before.party);
    EXPECT_EQ(game.silver, 1);
    EXPECT_EQ(game.saveFileName, link.string());
}

// The player made the save read-only: it is kept as it is, also when the game runs as
// root, and the player is told the save was not written.
TEST_F(SaveStoreTest, AWriteProtectedSaveIsKeptAndThePlayerIsTold) {
    const std::string file = (dir / "game.scfg").string();
    saveAs(file);
    const std::string earlier = slurp(file);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
    store.effects.clear();
    game.silver = 1;
    onSaveMenu();
    ASSERT_EQ(store.boxTexts(), std::vector<std::string>{"无法写入存档文件：" + file});
    EXPECT_EQ(store.effects, std::vector<std::string>{"waitall"});
    EXPECT_TRUE(win().choiceList.enabled);
    EXPECT_EQ(slurp(file), earlier);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(filesIn(dir), 1u);
}

// The key derivation cannot have the memory it needs: a save says so and keeps the
// earlier file, and a continue says so, not that the good save is damaged, and changes
// nothing; once memory is there again the same file continues.
TEST_F(SaveStoreTest, WithoutMemoryForTheKeyThePlayerIsToldSoAndNothingChanges) {
    const std::string file = (dir / "game.scfg").string();
    saveAs(file);
    const std::string earlier = slurp(file);
    const GameState saved = game;
    keyfile::TestHooks hooks;
    hooks.keyDerivation = [] { return false; };
    keyfile::setTestHooks(hooks);
    store.effects.clear();
    game.silver = 1;
    onSaveMenu();
    EXPECT_EQ(store.boxTexts(), std::vector<std::string>{"内存不足，无法保存游戏。"});
    EXPECT_EQ(store.effects, std::vector<std::string>{"waitall"});
    EXPECT_EQ(slurp(file), earlier);

    restartProgram();
    store.boxes.clear();
    store.effects.clear();
    const GameState fresh = game;
    store.fileChoices.push_back(file);
    onContinueMenu();
    EXPECT_EQ(store.boxTexts(), std::vector<std::string>{"内存不足，无法读取存档文件。"});
    EXPECT_TRUE(game == fresh);
    EXPECT_TRUE(store.effects.empty());

    keyfile::setTestHooks({});
    store.fileChoices.push_back(file);
    onContinueMenu();
    EXPECT_EQ(store.boxes.size(), 1u);
    EXPECT_EQ(store.effects, (std::vector<std::string>{"waitall", "finish"}));
    EXPECT_EQ(game.party, saved.party);
    EXPECT_EQ(game.silver, saved.silver);
}

} // namespace
