// The folders of src/ stand in layers, the ground first: a file uses only what stands in
// its own folder or in a lower layer, so the code reads bottom-up and nothing below the
// story and the window's routing names them. Folders that share a layer (the towns and
// the saved games, the kinds of built-in data, the platform's services) stay apart.
// docs/code-map.md gives the same order.
//
// Two readings keep it. The sources: every quoted include is written from src/, and none
// reaches above its folder's layer or across. The built objects (read with nm): no object
// of a folder uses a symbol that only a folder above it or beside it defines, so a bare
// declaration of a higher folder's function, which no include shows, is caught too. A
// lower folder that declares a way up (a hook the top installs at start-up) defines it
// itself, and the top's use of it points down: nothing to excuse.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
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
    // The story engine, then the window's events and their routing, which join the game.
    {"game/story", 13},
    {"game/events", 14},
    // The platform's services over their libraries, the window over them, the program.
    {"platform/audio", 15},
    {"platform/cpu", 15},
    {"platform/keyfile", 15},
    {"platform/qt", 16},
    {"app", 17},
};

// Headers a folder keeps to itself: what its files call on one another.
const std::map<std::string, std::string> privateHeaders = {
    {"battle/flow/battle_steps.h", "battle/flow"},
};

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string where(const std::string& folder, const std::string& from) {
    return layerOf.at(folder) == layerOf.at(from) ? "beside " : "above ";
}

// ---------------------------------------------------------------------------------------
// The sources.

struct Include {
    std::string file;   // from src/, as "battle/flow/rounds.cpp"
    std::string target; // as written: "core/state/game_state.h", or "<QWidget>"
};

std::vector<std::string> sourceFiles() {
    std::vector<std::string> files;
    const fs::path root(GAME_SOURCE_DIR);
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h")
            files.push_back(fs::relative(entry.path(), root).generic_string());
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

// A quoted include names a file of src/ by its path from there, with no step up or aside:
// "core/state/codes.h", never "codes.h" or "../../core/state/codes.h".
bool writtenFromSrc(const std::string& target) {
    const fs::path path(target);
    if (path.is_absolute()) return false;
    for (const auto& part : path)
        if (part == "." || part == "..") return false;
    return fs::is_regular_file(fs::path(GAME_SOURCE_DIR) / path);
}

TEST(LayersTest, EveryFolderOfCodeHasItsLayer) {
    const std::vector<std::string> files = sourceFiles();
    ASSERT_GT(files.size(), 200u);
    for (const std::string& file : files)
        EXPECT_TRUE(layerOf.count(folderOf(file))) << file << ": its folder has no layer";
}

TEST(LayersTest, EveryQuotedIncludeIsWrittenFromSrc) {
    for (const Include& inc : includes()) {
        if (inc.target.front() == '<') continue;
        EXPECT_TRUE(writtenFromSrc(inc.target))
            << inc.file << " includes \"" << inc.target
            << "\": write a quoted include as the file's path from src/";
    }
}

TEST(LayersTest, NoFileIncludesAFolderAboveItsOwnOrBesideIt) {
    for (const Include& inc : includes()) {
        if (inc.target.front() == '<') continue;
        const std::string from = folderOf(inc.file), to = folderOf(inc.target);
        if (from == to || !layerOf.count(from) || !layerOf.count(to)) continue;
        EXPECT_LT(layerOf.at(to), layerOf.at(from))
            << inc.file << " includes " << inc.target << ": " << to << " stands " << where(to, from)
            << from;
    }
}

TEST(LayersTest, AFolderKeepsItsPrivateHeadersToItself) {
    for (const Include& inc : includes()) {
        const auto kept = privateHeaders.find(inc.target);
        if (kept == privateHeaders.end()) continue;
        EXPECT_EQ(folderOf(inc.file), kept->second)
            << inc.file << " includes " << inc.target << ", which " << kept->second
            << " keeps to itself";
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

// ---------------------------------------------------------------------------------------
// The built objects.

// What one object of the game defines and what it uses from elsewhere, as nm lists its
// external symbols. An inline function or a template's instance is defined (weakly) in
// every object whose code calls it, so it counts as that object's own; an object uses a
// symbol only when it calls or reads it without holding its code.
struct ObjectSymbols {
    std::string source; // from src/: "battle/units/defeat.cpp"
    std::vector<std::string> defined, used;
};

std::string demangled(const std::string& symbol) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(symbol.c_str(), nullptr, nullptr, &status), &std::free);
    return status == 0 && name ? std::string(name.get()) : symbol;
}

// A function's own name, without its namespace, class or parameters: "standOn".
std::string bareName(const std::string& symbol) {
    std::string name = demangled(symbol);
    name = name.substr(0, name.find('('));
    const auto colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string joined(const std::set<std::string>& folders) {
    std::string text;
    for (const std::string& f : folders)
        text += (text.empty() ? "" : ", ") + f;
    return text;
}

// Every folder that defines each symbol.
std::map<std::string, std::set<std::string>> definers(const std::vector<ObjectSymbols>& objects) {
    std::map<std::string, std::set<std::string>> folders;
    for (const ObjectSymbols& o : objects)
        for (const std::string& s : o.defined)
            folders[s].insert(folderOf(o.source));
    return folders;
}

// Every use of a symbol that no folder at or below the user's defines, while a folder
// above it or beside it does. A symbol that no object of the game defines comes from the
// libraries. Folders without a layer are left to EveryFolderOfCodeHasItsLayer.
std::vector<std::string> linkFaults(const std::vector<ObjectSymbols>& objects) {
    const auto definedIn = definers(objects);
    std::vector<std::string> faults;
    for (const ObjectSymbols& o : objects) {
        const std::string from = folderOf(o.source);
        if (!layerOf.count(from)) continue;
        for (const std::string& s : o.used) {
            const auto found = definedIn.find(s);
            if (found == definedIn.end()) continue;
            bool reachable = false;
            for (const std::string& f : found->second)
                reachable = reachable || f == from ||
                            (layerOf.count(f) && layerOf.at(f) < layerOf.at(from));
            if (reachable) continue;
            const std::string to = *found->second.begin();
            faults.push_back(o.source + " uses " + demangled(s) + ", defined in " +
                             joined(found->second) + ", which stands " +
                             (layerOf.count(to) ? where(to, from) : "apart from ") + from);
        }
    }
    return faults;
}

// The names of the functions a header declares at its top level.
std::set<std::string> declaredNames(const std::string& header) {
    const std::regex declaration(R"(^[A-Za-z].*?\b([A-Za-z_]\w*)\()");
    std::set<std::string> names;
    std::ifstream in(fs::path(GAME_SOURCE_DIR) / header);
    std::smatch m;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, m, declaration)) names.insert(m[1]);
    return names;
}

// The functions only a folder's private header declares.
std::set<std::string> privateNames(const std::string& header, const std::string& folder) {
    std::set<std::string> names = declaredNames(header);
    for (const std::string& file : sourceFiles())
        if (file != header && folderOf(file) == folder && fs::path(file).extension() == ".h")
            for (const std::string& shared : declaredNames(file))
                names.erase(shared);
    return names;
}

// Every use, from outside a folder, of a function of the folder that only its private
// header declares: a bare declaration gets round the header, not round this.
std::vector<std::string> privateFaults(const std::vector<ObjectSymbols>& objects,
                                       const std::string& header, const std::string& folder,
                                       const std::set<std::string>& names) {
    const auto definedIn = definers(objects);
    std::vector<std::string> faults;
    for (const ObjectSymbols& o : objects) {
        if (folderOf(o.source) == folder) continue;
        for (const std::string& s : o.used) {
            const auto found = definedIn.find(s);
            if (found == definedIn.end() || !found->second.count(folder)) continue;
            if (names.count(bareName(s)))
                faults.push_back(o.source + " uses " + demangled(s) + ", which " + folder +
                                 " keeps to itself (" + header + ")");
        }
    }
    return faults;
}

// The source of an object as CMake names it: ".../game_core.dir/src/battle/flow/rounds.cpp.o"
// is battle/flow/rounds.cpp; code made in the build (Qt's meta-object code) has none.
std::string sourceOfObject(const std::string& object) {
    const std::string path = fs::path(object).lexically_normal().generic_string();
    const std::string mark = ".dir/src/";
    const auto at = path.rfind(mark);
    if (at == std::string::npos || path.size() < 2 || path.substr(path.size() - 2) != ".o")
        return {};
    return path.substr(at + mark.size(), path.size() - 2 - at - mark.size());
}

// The external symbols of an object file, as nm lists them: U, w and v are used,
// every other kind is defined.
ObjectSymbols readObject(const std::string& object, const std::string& source) {
    ObjectSymbols symbols{source, {}, {}};
    const std::string command = std::string(NM_PROGRAM) + " -P -g '" + object + "'";
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), &pclose);
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return symbols;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe.get())) {
        char name[4000], kind[8];
        if (std::sscanf(buffer, "%3999s %7s", name, kind) != 2) continue;
        const std::string k = kind;
        (k == "U" || k == "w" || k == "v" ? symbols.used : symbols.defined).push_back(name);
    }
    return symbols;
}

// The objects of the game's libraries and of the program, listed by the build.
std::vector<ObjectSymbols> builtObjects() {
    std::ifstream list(LAYER_OBJECTS);
    std::vector<ObjectSymbols> objects;
    for (std::string object; std::getline(list, object);) {
        if (object.empty()) continue;
        const std::string source = sourceOfObject(object);
        if (source.empty()) continue;
        if (!fs::is_regular_file(object)) {
            ADD_FAILURE() << object << " is missing: build the program before this test";
            continue;
        }
        objects.push_back(readObject(object, source));
    }
    return objects;
}

const std::vector<ObjectSymbols>& gameObjects() {
    static const std::vector<ObjectSymbols> objects = builtObjects();
    return objects;
}

TEST(LinkLayersTest, NoObjectUsesASymbolDefinedOnlyAboveOrBesideItsFolder) {
    const std::vector<ObjectSymbols>& objects = gameObjects();
    // Every file of code is built and read: the check sees the whole game.
    std::size_t sources = 0;
    for (const std::string& file : sourceFiles())
        sources += fs::path(file).extension() == ".cpp";
    ASSERT_EQ(objects.size(), sources);
    std::size_t defined = 0;
    for (const ObjectSymbols& o : objects)
        defined += o.defined.size();
    ASSERT_GT(defined, 1000u) << "nm listed no symbols";
    for (const std::string& fault : linkFaults(objects))
        ADD_FAILURE() << fault;
}

TEST(LinkLayersTest, APrivateHeadersFunctionsAreUsedOnlyInItsFolder) {
    for (const auto& [header, folder] : privateHeaders) {
        const std::set<std::string> names = privateNames(header, folder);
        ASSERT_GT(names.size(), 10u) << header;
        for (const std::string& fault : privateFaults(gameObjects(), header, folder, names))
            ADD_FAILURE() << fault;
    }
}

// The rule on a small game of its own: mangled as the compiler names them.
TEST(LinkLayersTest, TheRuleTellsAWayUpFromABareDeclaration) {
    const std::string continueStoryAt = "_Z15continueStoryAti",
                      installStoryWay = "_Z15installStoryWayRK8StoryWay",
                      showTownMenu = "_Z12showTownMenui", tableAt = "_ZN5TableIiLi9EEixEi",
                      onlyAbove = "_Z9onlyAbovev", saveGame = "_Z8saveGamev";
    const std::vector<ObjectSymbols> game = {
        // The way up: declared and defined below, installed by the top, used by the battle.
        {"core/steps/story_way.cpp", {continueStoryAt, installStoryWay}, {}},
        {"game/story/story.cpp", {showTownMenu}, {}},
        {"game/events/connect_game.cpp", {}, {installStoryWay, showTownMenu}},
        {"battle/flow/outcome.cpp", {}, {continueStoryAt}},
        // An inline function of a low header, compiled into each object that calls it.
        {"core/basics/text.cpp", {tableAt}, {}},
        {"town/shop.cpp", {tableAt}, {}},
        {"save/save_apply.cpp", {tableAt, saveGame}, {}},
    };
    EXPECT_TRUE(linkFaults(game).empty());

    auto bareDeclaration = game;
    bareDeclaration.push_back({"battle/units/defeat.cpp", {}, {showTownMenu}});
    ASSERT_EQ(linkFaults(bareDeclaration).size(), 1u);
    EXPECT_EQ(linkFaults(bareDeclaration)[0],
              "battle/units/defeat.cpp uses showTownMenu(int), defined in game/story, which "
              "stands above battle/units");

    // An inline function declared without its body where it is used: only a higher
    // folder holds its code. And a folder beside it.
    auto weakAbove = game;
    weakAbove.push_back({"game/events/routing.cpp", {onlyAbove}, {}});
    weakAbove.push_back({"battle/units/party.cpp", {}, {onlyAbove}});
    weakAbove.push_back({"town/travel.cpp", {}, {saveGame}});
    const std::vector<std::string> faults = linkFaults(weakAbove);
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_EQ(faults[0], "battle/units/party.cpp uses onlyAbove(), defined in game/events, "
                         "which stands above battle/units");
    EXPECT_EQ(faults[1], "town/travel.cpp uses saveGame(), defined in save, which stands "
                         "beside town");

    auto stepsUsed = game;
    stepsUsed.push_back({"battle/flow/rounds.cpp", {"_Z9beginTurni"}, {}});
    stepsUsed.push_back({"game/events/routing.cpp", {}, {"_Z9beginTurni"}});
    EXPECT_EQ(privateFaults(stepsUsed, "battle/flow/battle_steps.h", "battle/flow", {"beginTurn"}),
              std::vector<std::string>{"game/events/routing.cpp uses beginTurn(int), which "
                                       "battle/flow keeps to itself (battle/flow/battle_steps.h)"});
}

} // namespace
