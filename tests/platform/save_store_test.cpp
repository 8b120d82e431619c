// Saved games through the real password-protected store: a save and a continue, a file
// with one byte flipped, and saves that cannot be written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "platform/keyfile/key_file.h"
#include "save/save_fixture.h"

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

} // namespace
