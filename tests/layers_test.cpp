// The folders of src/ stand in layers, the ground first: a file includes only what stands
// in its own folder or in a lower layer, so the code reads bottom-up and nothing below
// the story and the window's routing names them. Folders that share a layer (the towns
// and the saved games, the kinds of built-in data, the platform's services) stay apart.
// The README's map of the code gives the same order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every folder of src/ that holds code, and its layer.
const std::map<std::string, int> layerOf = {
    // The ground: the language of the game, its records, its state, what the player sees
    // and hears, and how one step hands on to the next.
    {"core/basics", 0},
    {"core/records", 1},
    {"core/state", 2},
    {"core/window", 3},
    {"core/steps", 4},
    // The built-in data, each kind apart, and the binding of all the tables.
    {"data/rules", 5},
    {"data/characters", 5},
    {"data/campaign", 5},
    {"data/maps", 5},
    {"data", 6},
    // The battle: the field and how its events reach the player, then units, blows and
    // spells, the computer's turns and, on top, the turn cycle and the commands.
    {"battle", 7},
    {"battle/units", 8},
    {"battle/combat", 9},
    {"battle/tactics", 10},
    {"battle/flow", 11},
    // The towns and the saved games, side by side.
    {"town", 12},
    {"save", 12},
    // The top: the story engine, then the window's events and their routing.
    {"game/story", 13},
    {"game/events", 14},
    // The platform's services over their libraries, the window over them, the program.
    {"platform/audio", 15},
    {"platform/cpu", 15},
    {"platform/keyfile", 15},
    {"platform/qt", 16},
    {"app", 17},
};

struct Include {
    std::string file;   // from src/, as "battle/flow/rounds.cpp"
    std::string target; // as written: "core/state/game_state.h", or "<QWidget>"
};

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    const fs::path root(GAME_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h")
            files.push_back(fs::relative(entry.path(), root).string());
    }
    return files;
}

std::vector<Include> includes() {
    const std::regex line(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
    std::vector<Include> found;
    for (const std::string& file : sourceFiles()) {
        std::ifstream in(fs::path(GAME_SOURCE_DIR) / file);
        std::smatch m;
        for (std::string text; std::getline(in, text);)
            if (std::regex_search(text, m, line))
                found.push_back({file, m[1] == "<" ? "<" + m[2].str() + ">" : m[2].str()});
    }
    return found;
}

TEST(LayersTest, EveryFolderOfCodeHasItsLayer) {
    const std::vector<std::string> files = sourceFiles();
    ASSERT_GT(files.size(), 200u);
    for (const std::string& file : files)
        EXPECT_TRUE(layerOf.count(folderOf(file))) << file << ": its folder has no layer";
}

TEST(LayersTest, NoFileIncludesAFolderAboveItsOwnOrBesideIt) {
    for (const Include& inc : includes()) {
        if (inc.target.front() == '<') continue;
        const std::string from = folderOf(inc.file), to = folderOf(inc.target);
        if (from == to || !layerOf.count(from) || !layerOf.count(to)) continue;
        EXPECT_LT(layerOf.at(to), layerOf.at(from))
            << inc.file << " includes " << inc.target << ": " << to << " stands "
            << (layerOf.at(to) == layerOf.at(from) ? "beside " : "above ") << from;
    }
}

TEST(LayersTest, OnlyThePlatformIncludesTheWindowSoundAndCryptoLibraries) {
    const std::regex library(R"(^<(Q[A-Za-z]*|SDL.*|sodium.*)>$)");
    for (const Include& inc : includes()) {
        if (inc.file.rfind("platform/", 0) == 0 || inc.file.rfind("app/", 0) == 0) continue;
        EXPECT_FALSE(std::regex_match(inc.target, library))
            << inc.file << " includes " << inc.target;
    }
}

} // namespace
