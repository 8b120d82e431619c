// The folders of src/ stand in layers, the ground first: a file uses only what stands in
// its own folder or in a lower layer, so the code reads bottom-up and nothing below the
// story and the window's routing names them. Folders that share a layer (the towns and
// the saved games, the kinds of built-in data, the platform's services) stay apart.
// docs/code-map.md gives the same order.
//
// Two readings keep it. The sources: every file under src/, whatever its ending, read as
// GCC's preprocessor reads it (its lines' ends, joined lines, comments, strings and raw
// strings); every include and every __has_include names its file plainly, and its file is
// looked for as the compiler looks for it. An include of the game's own file is quoted and
// written from src/, one in angle brackets finds no file outside src/ but a system or
// library header, none that finds a file of src/ reaches above its folder's layer or
// across, and a header a folder keeps to itself is included only by that folder's code.
// The built objects (read with nm): no object of a folder uses a symbol that only a folder
// above it or beside it defines, so a bare declaration of a higher folder's function,
// which no include shows, is caught too; and no folder defines, even weakly, a symbol that
// a folder above it or beside it defines, so a weak default that the link replaces with
// the higher code is caught as well. A lower folder that declares a way up (a hook the top
// installs at start-up) defines it itself, and the top's use of it points down: nothing to
// excuse. What nm cannot see, an inline function, a template or a type used from a higher
// header, only the include that brings it shows.
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

#include "support/source_scan/files.h"
#include "support/source_scan/tokens.h"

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

const fs::path& sourceRoot() {
    static const fs::path root = fs::path(GAME_SOURCE_DIR).lexically_normal();
    return root;
}

std::vector<std::string> sourceFiles() {
    return source_scan::pathsUnder(sourceRoot().string());
}

// Where the compiler looks for a header: src/, the game's one folder of includes, searched
// first, then the folders of the libraries and the compiler's own, the system's. Each is
// held as the system names it once every link is followed.
struct SearchPath {
    fs::path src;
    std::vector<fs::path> libraries;
};

bool within(const fs::path& file, const fs::path& folder) {
    return std::mismatch(folder.begin(), folder.end(), file.begin(), file.end()).first ==
           folder.end();
}

// The build's list of the folders it searches besides src/ (layer_include_dirs.txt), less
// those inside the project: src/ itself, and the code the build makes from it.
const SearchPath& gameSearchPath() {
    static const SearchPath search = [] {
        SearchPath s{fs::canonical(GAME_SOURCE_DIR), {}};
        std::ifstream list(LAYER_INCLUDE_DIRS);
        for (std::string folder; std::getline(list, folder);) {
            std::error_code error;
            const fs::path found = fs::canonical(folder, error);
            if (!error && !within(found, s.src.parent_path()) &&
                std::find(s.libraries.begin(), s.libraries.end(), found) == s.libraries.end())
                s.libraries.push_back(found);
        }
        return s;
    }();
    return search;
}

struct Include {
    std::string file; // from src/, as "battle/flow/rounds.cpp"
    int line = 0;
    std::string written; // the directive as written: "#include <QWidget>"
    std::string name;    // "<QWidget>", "\"core/state/codes.h\"", or empty when unreadable
    std::string reached; // the file of src/ it reaches, from src/, or empty
    // A file outside src/ that it reaches, and no system or library header: its path from
    // src/'s own folder, or from the root where it lies elsewhere.
    std::string strayed;

    std::string where() const { return file + ":" + std::to_string(line); }
};

// What an include reaches, as the compiler looks for it: a quoted name first in the
// including file's own folder, then in src/; a name in angle brackets in src/, then in the
// libraries' folders and the system's. The first file found is taken, its path read as the
// system reads it: through every link, a ".." after a link stepping back from where the
// link leads, a name through a folder that is not there finding nothing. A file found in
// src/, however its name climbs out and back in, is a file of src/; a file found elsewhere
// that lies in a library's or the system's folder is theirs, such as <string>, even where
// src/ holds a "string" in some folder; any other file found elsewhere has strayed.
void reach(const SearchPath& search, Include& inc) {
    if (inc.name.size() < 2) return;
    const fs::path path = inc.name.substr(1, inc.name.size() - 2);
    std::vector<fs::path> tries;
    if (inc.name.front() == '"')
        tries.push_back(search.src / fs::path(inc.file).parent_path() / path);
    tries.push_back(search.src / path);
    if (inc.name.front() == '<')
        for (const fs::path& folder : search.libraries)
            tries.push_back(folder / path);
    for (const fs::path& t : tries) {
        std::error_code error;
        if (!fs::is_regular_file(t, error)) continue;
        const fs::path found = fs::canonical(t, error);
        if (error) continue;
        if (within(found, search.src)) {
            inc.reached = found.lexically_relative(search.src).generic_string();
        } else if (std::none_of(search.libraries.begin(), search.libraries.end(),
                                [&](const fs::path& f) { return within(found, f); })) {
            const fs::path project = search.src.parent_path();
            inc.strayed = (within(found, project) ? found.lexically_relative(project) : found)
                              .generic_string();
        }
        return;
    }
}

// Every include directive of the files under src/, and every __has_include, read as an
// include of the file it asks after, from their tokens: comments and strings hold none, a
// joined line or a comment inside one hides none.
std::vector<Include> includesUnder(const SearchPath& search) {
    std::vector<Include> found;
    for (const std::string& file : source_scan::pathsUnder(search.src.string())) {
        const std::vector<source_scan::Token> tokens =
            source_scan::tokenize(source_scan::readFile((search.src / file).string()));
        std::vector<source_scan::IncludeDirective> named = source_scan::includeDirectives(tokens);
        for (source_scan::IncludeDirective& test : source_scan::includeTests(tokens))
            named.push_back(std::move(test));
        std::stable_sort(named.begin(), named.end(),
                         [](const auto& a, const auto& b) { return a.line < b.line; });
        for (const source_scan::IncludeDirective& d : named) {
            Include inc{file, d.line, d.written, d.name, {}, {}};
            reach(search, inc);
            found.push_back(std::move(inc));
        }
    }
    return found;
}

const std::vector<Include>& includes() {
    static const std::vector<Include> found = includesUnder(gameSearchPath());
    return found;
}

// An include names its file plainly: through a macro the check cannot tell what it
// reaches.
std::vector<std::string> unreadableIncludes(const std::vector<Include>& found) {
    std::vector<std::string> faults;
    for (const Include& inc : found)
        if (inc.name.empty())
            faults.push_back(inc.where() + ": \"" + inc.written +
                             "\" does not name its file plainly; write the file's name in it");
    return faults;
}

// An include of the game's own file is quoted and names the file by its path from src/,
// with no step up or aside, no doubled slash: "core/state/codes.h", never "codes.h",
// "../../core/state/codes.h" or <core/state/codes.h>. A quoted include names a file of
// src/; one in angle brackets, a file of src/ or a system or library header, never
// another file of the project (a test's header, say) nor one elsewhere.
std::vector<std::string> includesNotWrittenFromSrc(const std::vector<Include>& found) {
    std::vector<std::string> faults;
    for (const Include& inc : found) {
        if (inc.name.empty()) continue;
        if (inc.reached.empty()) {
            if (inc.name.front() == '"')
                faults.push_back(inc.where() + " includes " + inc.name +
                                 ", which names no file of src/: write a quoted include as "
                                 "the file's path from src/");
            else if (!inc.strayed.empty())
                faults.push_back(inc.where() + " includes " + inc.name +
                                 ", which leaves src/ for " + inc.strayed +
                                 ", no system or library header: the game's code "
                                 "includes only its own files and the libraries'");
            continue;
        }
        const std::string fromSrc = "\"" + inc.reached + "\"";
        if (inc.name != fromSrc)
            faults.push_back(inc.where() + " includes " + inc.name + ": write it " + fromSrc +
                             ", in quotes, as the file's path from src/");
    }
    return faults;
}

// Every include that reaches a file of src/, however it is written: to a folder with a
// layer, the includer's own or one below it.
std::vector<std::string> includesAboveOrBeside(const std::vector<Include>& found) {
    std::vector<std::string> faults;
    for (const Include& inc : found) {
        if (inc.reached.empty()) continue;
        const std::string from = folderOf(inc.file), to = folderOf(inc.reached);
        if (!layerOf.count(to)) {
            faults.push_back(inc.where() + " includes " + inc.reached + ": " +
                             (to.empty() ? "src/ itself" : to) + " has no layer");
            continue;
        }
        if (from == to || !layerOf.count(from)) continue;
        if (layerOf.at(to) >= layerOf.at(from))
            faults.push_back(inc.where() + " includes " + inc.reached + ": " + to + " stands " +
                             where(to, from) + from);
    }
    return faults;
}

// The endings of the files the compiler takes as code of their own.
bool isCode(const std::string& file) {
    static const std::set<std::string> code = {".c",   ".cc",  ".cp", ".cpp",
                                               ".cxx", ".c++", ".C",  ".CPP"};
    return code.count(fs::path(file).extension().string()) > 0;
}

// A private header is included only in its folder, and there only by the files of code and
// the other private headers: a header the folder shares would hand it on to every folder
// that includes that one.
std::vector<std::string> privateHeadersReached(const std::vector<Include>& found) {
    std::vector<std::string> faults;
    for (const Include& inc : found) {
        const auto kept = privateHeaders.find(inc.reached);
        if (kept == privateHeaders.end()) continue;
        if (folderOf(inc.file) != kept->second)
            faults.push_back(inc.where() + " includes " + inc.reached + ", which " + kept->second +
                             " keeps to itself");
        else if (!isCode(inc.file) && !privateHeaders.count(inc.file))
            faults.push_back(inc.where() + " includes " + inc.reached + ", which " + kept->second +
                             " keeps to itself, into " + inc.file +
                             ", which the folders above may include: move what they need "
                             "into " +
                             inc.file);
    }
    return faults;
}

// Qt, SDL and libsodium, named in either form, outside the platform and the program.
std::vector<std::string> librariesOutsideThePlatform(const std::vector<Include>& found) {
    const std::regex library(R"(^[<"](Q[A-Za-z]*|SDL.*|sodium.*)[>"]$)");
    std::vector<std::string> faults;
    for (const Include& inc : found)
        if (inc.file.rfind("platform/", 0) != 0 && inc.file.rfind("app/", 0) != 0 &&
            std::regex_match(inc.name, library))
            faults.push_back(inc.where() + " includes " + inc.name);
    return faults;
}

void expectNone(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults)
        ADD_FAILURE() << fault;
}

TEST(LayersTest, EveryFileOfSrcStandsInAFolderWithALayer) {
    const std::vector<std::string> files = sourceFiles();
    ASSERT_GT(files.size(), 200u);
    for (const std::string& file : files) {
        EXPECT_TRUE(layerOf.count(folderOf(file)))
            << file << ": its folder has no layer; give " << folderOf(file)
            << " its layer in tests/layers_test.cpp (layerOf) and its row in docs/code-map.md";
        // A link would be read as its own folder's file while it holds another's.
        EXPECT_FALSE(fs::is_symlink(sourceRoot() / file)) << file << " is a link";
    }
}

TEST(LayersTest, EveryIncludeNamesItsFilePlainly) {
    ASSERT_GT(includes().size(), 500u);
    expectNone(unreadableIncludes(includes()));
}

TEST(LayersTest, EveryIncludeOfTheGamesOwnFilesIsWrittenFromSrc) {
    expectNone(includesNotWrittenFromSrc(includes()));
}

TEST(LayersTest, NoFileIncludesAFolderAboveItsOwnOrBesideIt) {
    expectNone(includesAboveOrBeside(includes()));
}

TEST(LayersTest, AFolderKeepsItsPrivateHeadersToItself) {
    expectNone(privateHeadersReached(includes()));
}

TEST(LayersTest, OnlyThePlatformIncludesTheWindowSoundAndCryptoLibraries) {
    expectNone(librariesOutsideThePlatform(includes()));
}

// A few files of a game of their own, in a folder of the test's own: its src/, and beside
// it the rest of its project and a folder standing for the libraries' and the system's.
class SmallTree {
  public:
    SmallTree() {
        static int trees = 0;
        base_ = fs::temp_directory_path() /
                ("layers_test_" + std::to_string(getpid()) + "_" + std::to_string(++trees));
        fs::remove_all(base_);
        fs::create_directories(base_ / "src");
        fs::create_directories(base_ / "system");
        base_ = fs::canonical(base_);
    }
    ~SmallTree() { fs::remove_all(base_); }
    // A file of src/.
    void write(const std::string& file, const std::string& text) {
        writeBeside("src/" + file, text);
    }
    // A file of the project, from its folder.
    void writeBeside(const std::string& file, const std::string& text) {
        fs::create_directories((base_ / file).parent_path());
        std::ofstream(base_ / file, std::ios::binary) << text;
    }
    void linkBeside(const std::string& link, const std::string& folder) {
        fs::create_directory_symlink(base_ / folder, base_ / link);
    }
    std::string project() const { return base_.generic_string(); }
    std::vector<Include> includes() const {
        return includesUnder({base_ / "src", {base_ / "system"}});
    }

  private:
    fs::path base_;
};

// The ways an include has been slipped past the check, each read as the compiler reads it.
TEST(LayersTest, AnIncludeIsReadAsTheCompilerReadsIt) {
    SmallTree tree;
    for (const char* header : {"game/events/routing.h", "battle/flow/battle_steps.h",
                               "save/saved_games.h", "core/basics/random.h"})
        tree.write(header, "#pragma once\n");
    tree.write("battle/units/defeat.cpp",
               // Lines 1 to 9 hold no include: a comment, a string, a raw string, and "#"
               // after other tokens on its line.
               "// #include \"game/events/routing.h\" in a comment\n"
               "/* nor\n#include \"game/events/routing.h\"\n in a longer one */\n"
               "const char* s = \"#include \\\"game/events/routing.h\\\"\";\n"
               "const char* r = R\"(\n#include \"game/events/routing.h\"\n)\";\n"
               "int x; # include \"game/events/routing.h\"\n"
               "#include \"core/basics/random.h\"\n"
               "#include <game/events/routing.h>\n"
               "#include \"battle/flow//battle_steps.h\"\n"
               "#define SAVES \"save/saved_games.h\"\n"
               "#include SAVES\n"
               "#include/**/\"save/saved_games.h\"\n"
               "#  include \"../../game/events/routing.h\"\n"
               "%:include \"game/events/routing.h\"\n"
               "#inc\\\nlude \"game/events/routing.h\"\n"
               "/* a comment first */ #include \\\n <save/saved_games.h>\n"
               // Blanks between a backslash and the line's end join the lines all the same.
               "#inc\\\f\nlude \"game/events/routing.h\"\n"
               "#inc\\ \t\v\nlude \"save/saved_games.h\"\n"
               // Inside a raw string the lines stay apart: it ends at a ")\"" written whole.
               "const char* q = R\"(x)\\\n\"\n#include \"game/events/routing.h\"\n)\";\n"
               // What __has_include asks after counts as included.
               "#if __has_include(\"game/events/routing.h\")\n"
               "#elif __has_include(<save/saved_games.h>)\n"
               "#elif __has_include(SAVES)\n"
               "#endif\n"
               "#ifdef __has_include\n"
               "#endif\n");
    // Lines that end in CR LF, and in a lone CR.
    tree.write("battle/units/returns.cpp", "// CR LF\r\n// CR\r#include \"game/events/routing.h\"\r"
                                           "#inc\\\rlude \"save/saved_games.h\"\r\n");
    tree.write("core/basics/higher.inc", "#include \"game/events/routing.h\"\n");
    // <random.h> is the system's: src/ has no random.h of its own, only one in a folder,
    // which the quoted name beside it reaches.
    tree.write("core/basics/random.cpp", "#include <random.h>\n#include \"random.h\"\n");
    tree.write("data/loose/table.h", "#pragma once\n");
    tree.write("data/rows.cpp", "#include \"data/loose/table.h\"\n");
    const std::vector<Include> found = tree.includes();

    EXPECT_EQ(unreadableIncludes(found),
              (std::vector<std::string>{
                  "battle/units/defeat.cpp:14: \"#include SAVES\" does not name its file "
                  "plainly; write the file's name in it",
                  "battle/units/defeat.cpp:32: \"__has_include(SAVES)\" does not name its file "
                  "plainly; write the file's name in it"}));
    EXPECT_EQ(includesNotWrittenFromSrc(found),
              (std::vector<std::string>{
                  "battle/units/defeat.cpp:11 includes <game/events/routing.h>: write it "
                  "\"game/events/routing.h\", in quotes, as the file's path from src/",
                  "battle/units/defeat.cpp:12 includes \"battle/flow//battle_steps.h\": write "
                  "it \"battle/flow/battle_steps.h\", in quotes, as the file's path from src/",
                  "battle/units/defeat.cpp:16 includes \"../../game/events/routing.h\": write "
                  "it \"game/events/routing.h\", in quotes, as the file's path from src/",
                  "battle/units/defeat.cpp:20 includes <save/saved_games.h>: write it "
                  "\"save/saved_games.h\", in quotes, as the file's path from src/",
                  "battle/units/defeat.cpp:31 includes <save/saved_games.h>: write it "
                  "\"save/saved_games.h\", in quotes, as the file's path from src/",
                  "core/basics/random.cpp:2 includes \"random.h\": write it "
                  "\"core/basics/random.h\", in quotes, as the file's path from src/",
              }));
    EXPECT_EQ(includesAboveOrBeside(found),
              (std::vector<std::string>{
                  "battle/units/defeat.cpp:11 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:12 includes battle/flow/battle_steps.h: battle/flow "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:15 includes save/saved_games.h: save stands above "
                  "battle/units",
                  "battle/units/defeat.cpp:16 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:17 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:18 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:20 includes save/saved_games.h: save stands above "
                  "battle/units",
                  "battle/units/defeat.cpp:22 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:24 includes save/saved_games.h: save stands above "
                  "battle/units",
                  "battle/units/defeat.cpp:30 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/defeat.cpp:31 includes save/saved_games.h: save stands above "
                  "battle/units",
                  "battle/units/returns.cpp:3 includes game/events/routing.h: game/events "
                  "stands above battle/units",
                  "battle/units/returns.cpp:4 includes save/saved_games.h: save stands above "
                  "battle/units",
                  "core/basics/higher.inc:1 includes game/events/routing.h: game/events stands "
                  "above core/basics",
                  "data/rows.cpp:1 includes data/loose/table.h: data/loose has no layer",
              }));
    EXPECT_EQ(privateHeadersReached(found),
              std::vector<std::string>{"battle/units/defeat.cpp:12 includes "
                                       "battle/flow/battle_steps.h, which battle/flow keeps to "
                                       "itself"});

    SmallTree libraries;
    libraries.write("town/shop.cpp", "#include \"QWidget\"\n#include <SDL.h>\n#include <string>\n");
    libraries.write("platform/qt/main_window.cpp", "#include <QWidget>\n");
    EXPECT_EQ(librariesOutsideThePlatform(libraries.includes()),
              (std::vector<std::string>{"town/shop.cpp:1 includes \"QWidget\"",
                                        "town/shop.cpp:2 includes <SDL.h>"}));
}

// A name in angle brackets is looked for in src/ first, and may climb out of it there: to
// a header of the tests, through a link beside src/, or by a path from the root. Only a
// library's or the system's header may be found outside src/.
TEST(LayersTest, AnIncludeInAngleBracketsLeavesSrcOnlyForASystemOrLibraryHeader) {
    SmallTree tree;
    tree.write("game/events/routing.h", "#pragma once\n");
    tree.writeBeside("tests/support/fixture.h", "#pragma once\n");
    tree.writeBeside("system/library.h", "#pragma once\n");
    tree.linkBeside("tests_link", "tests");
    tree.linkBeside("src_link", "src");
    tree.linkBeside("system_link", "system");
    const std::string project = tree.project();
    const std::vector<std::string> lines = {
        "#include <../tests/support/fixture.h>",
        "#include <../tests_link/support/fixture.h>",
        "#include <" + project + "/tests/support/fixture.h>",
        "#if __has_include(<../tests/support/fixture.h>)",
        "#endif",
        "#include <library.h>",
        "#include <../system_link/library.h>",
        "#include <" + project + "/system/library.h>",
        "#include <missing.h>",
        "#include <nowhere/../game/events/routing.h>",
        "#include <../src_link/game/events/routing.h>",
    };
    std::string shop;
    for (const std::string& line : lines)
        shop += line + "\n";
    tree.write("town/shop.cpp", shop);
    const std::vector<Include> found = tree.includes();
    const std::string strayed = ", which leaves src/ for tests/support/fixture.h, no system or "
                                "library header: the game's code includes only its own files "
                                "and the libraries'";
    EXPECT_EQ(includesNotWrittenFromSrc(found),
              (std::vector<std::string>{
                  "town/shop.cpp:1 includes <../tests/support/fixture.h>" + strayed,
                  "town/shop.cpp:2 includes <../tests_link/support/fixture.h>" + strayed,
                  "town/shop.cpp:3 includes <" + project + "/tests/support/fixture.h>" + strayed,
                  "town/shop.cpp:4 includes <../tests/support/fixture.h>" + strayed,
                  // No folder "nowhere": the compiler finds nothing there.
                  "town/shop.cpp:11 includes <../src_link/game/events/routing.h>: write it "
                  "\"game/events/routing.h\", in quotes, as the file's path from src/"}));
    EXPECT_EQ(includesAboveOrBeside(found),
              std::vector<std::string>{"town/shop.cpp:11 includes game/events/routing.h: "
                                       "game/events stands above town"});
}

// A header that a folder keeps to itself, included into a header the folder shares, would
// reach every folder that includes that one.
TEST(LayersTest, OnlyTheFoldersCodeIncludesAHeaderItKeepsToItself) {
    SmallTree tree;
    tree.write("battle/flow/battle_steps.h", "#pragma once\n");
    tree.write("battle/flow/battle_flow.h",
               "#pragma once\n#include \"battle/flow/battle_steps.h\"\n");
    tree.write("battle/flow/loot_rows.inc", "#include \"battle/flow/battle_steps.h\"\n");
    tree.write("battle/flow/rounds.cpp", "#include \"battle/flow/battle_steps.h\"\n");
    tree.write("game/events/routing.cpp", "#include \"battle/flow/battle_flow.h\"\n");
    EXPECT_EQ(privateHeadersReached(tree.includes()),
              (std::vector<std::string>{
                  "battle/flow/battle_flow.h:2 includes battle/flow/battle_steps.h, which "
                  "battle/flow keeps to itself, into battle/flow/battle_flow.h, which the "
                  "folders above may include: move what they need into battle/flow/battle_flow.h",
                  "battle/flow/loot_rows.inc:1 includes battle/flow/battle_steps.h, which "
                  "battle/flow keeps to itself, into battle/flow/loot_rows.inc, which the "
                  "folders above may include: move what they need into "
                  "battle/flow/loot_rows.inc"}));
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
    std::set<std::string> weak{}; // those of `defined` that the link may replace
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
// libraries. Folders without a layer are left to EveryFileOfSrcStandsInAFolderWithALayer.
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

// Every symbol a folder defines, weakly or not, that a folder above it or beside it
// defines in full. A weak default below is replaced at the link by the code above, so the
// lower folder calls up through it while its objects use nothing of the higher folder's;
// a second full definition is no better. An inline function is weak wherever it is
// defined: no fault.
std::vector<std::string> redefinitionFaults(const std::vector<ObjectSymbols>& objects) {
    std::map<std::string, std::set<std::string>> fullyDefinedIn;
    for (const ObjectSymbols& o : objects)
        for (const std::string& s : o.defined)
            if (!o.weak.count(s)) fullyDefinedIn[s].insert(folderOf(o.source));
    std::vector<std::string> faults;
    for (const ObjectSymbols& o : objects) {
        const std::string from = folderOf(o.source);
        if (!layerOf.count(from)) continue;
        for (const std::string& s : o.defined) {
            const auto found = fullyDefinedIn.find(s);
            if (found == fullyDefinedIn.end()) continue;
            for (const std::string& to : found->second) {
                if (to == from || (layerOf.count(to) && layerOf.at(to) < layerOf.at(from)))
                    continue;
                faults.push_back(o.source + " defines " + demangled(s) +
                                 (o.weak.count(s) ? " weakly" : "") + ", which " + to +
                                 " defines too, and " + to + " stands " +
                                 (layerOf.count(to) ? where(to, from) : "apart from ") + from);
            }
        }
    }
    return faults;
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
        if (k == "U" || k == "w" || k == "v") {
            symbols.used.push_back(name);
            continue;
        }
        symbols.defined.push_back(name);
        if (k == "W" || k == "V" || k == "u") symbols.weak.insert(name);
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

// Every file of src/ that the compiler would take as code of its own has an object the
// build made, and every object has its file: so the check of the objects sees the whole
// game. The build compiles the .cpp files under the folders the top CMakeLists.txt lists.
std::vector<std::string> unbuiltSources(const std::vector<std::string>& files,
                                        const std::vector<ObjectSymbols>& objects) {
    std::set<std::string> built;
    for (const ObjectSymbols& o : objects)
        built.insert(o.source);
    std::vector<std::string> faults;
    for (const std::string& file : files) {
        const std::string ending = fs::path(file).extension().string();
        if (!isCode(file) || built.erase(file)) continue;
        if (ending != ".cpp")
            faults.push_back("src/" + file + " is code the build does not compile: name it .cpp");
        else if (file.rfind("app/", 0) == 0)
            faults.push_back("src/" + file + " has no built object: app/ is built as the " +
                             "program itself, the executable yunfeng, from the files its " +
                             "add_executable line in the top CMakeLists.txt names: add the " +
                             "file there, and build again");
        else
            faults.push_back("src/" + file + " has no built object: give its folder " +
                             folderOf(file) + "/ its line in the top CMakeLists.txt, among the " +
                             "source folders of game_core or game_platform, and build again");
    }
    for (const std::string& gone : built)
        faults.push_back("an object was built from src/" + gone +
                         ", which is gone: configure the build again");
    return faults;
}

TEST(LinkLayersTest, NoObjectUsesASymbolDefinedOnlyAboveOrBesideItsFolder) {
    const std::vector<ObjectSymbols>& objects = gameObjects();
    // Every file of code is built and read: the check sees the whole game, or nothing.
    const std::vector<std::string> unbuilt = unbuiltSources(sourceFiles(), objects);
    expectNone(unbuilt);
    if (!unbuilt.empty()) return;
    std::size_t defined = 0;
    for (const ObjectSymbols& o : objects)
        defined += o.defined.size();
    ASSERT_GT(defined, 1000u) << "nm listed no symbols";
    for (const std::string& fault : linkFaults(objects))
        ADD_FAILURE() << fault;
}

TEST(LinkLayersTest, NoFolderDefinesWhatAFolderAboveOrBesideItDefines) {
    expectNone(redefinitionFaults(gameObjects()));
}

TEST(LinkLayersTest, AFileOfCodeWithoutItsObjectIsNamedWithWhatToDo) {
    const std::vector<ObjectSymbols> built = {{"battle/flow/rounds.cpp", {}, {}},
                                              {"battle/flow/gone.cpp", {}, {}}};
    EXPECT_EQ(
        unbuiltSources({"battle/flow/rounds.cpp", "battle/flow/rounds.h", "tools/maker.cpp",
                        "app/arguments.cpp", "battle/units/side.cc", "core/basics/higher.inc"},
                       built),
        (std::vector<std::string>{
            "src/tools/maker.cpp has no built object: give its folder tools/ its line in "
            "the top CMakeLists.txt, among the source folders of game_core or "
            "game_platform, and build again",
            "src/app/arguments.cpp has no built object: app/ is built as the program "
            "itself, the executable yunfeng, from the files its add_executable line in "
            "the top CMakeLists.txt names: add the file there, and build again",
            "src/battle/units/side.cc is code the build does not compile: name it .cpp",
            "an object was built from src/battle/flow/gone.cpp, which is gone: configure "
            "the build again"}));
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
        {"core/basics/text.cpp", {tableAt}, {}, {tableAt}},
        {"town/shop.cpp", {tableAt}, {}, {tableAt}},
        {"save/save_apply.cpp", {tableAt, saveGame}, {}, {tableAt}},
    };
    EXPECT_TRUE(linkFaults(game).empty());
    EXPECT_TRUE(redefinitionFaults(game).empty());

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

    // A weak default of the story's function below it, which the link replaces: the
    // battle's calls go up to the story while its object uses nothing. And a folder that
    // defines in full what one beside it defines.
    auto weakDefault = game;
    weakDefault.push_back({"battle/units/defeat.cpp", {showTownMenu}, {}, {showTownMenu}});
    weakDefault.push_back({"town/shop.cpp", {saveGame}, {}});
    EXPECT_TRUE(linkFaults(weakDefault).empty());
    EXPECT_EQ(redefinitionFaults(weakDefault),
              (std::vector<std::string>{
                  "save/save_apply.cpp defines saveGame(), which town defines too, and town "
                  "stands beside save",
                  "battle/units/defeat.cpp defines showTownMenu(int) weakly, which game/story "
                  "defines too, and game/story stands above battle/units",
                  "town/shop.cpp defines saveGame(), which save defines too, and save stands "
                  "beside town"}));

    auto stepsUsed = game;
    stepsUsed.push_back({"battle/flow/rounds.cpp", {"_Z9beginTurni"}, {}});
    stepsUsed.push_back({"game/events/routing.cpp", {}, {"_Z9beginTurni"}});
    EXPECT_EQ(privateFaults(stepsUsed, "battle/flow/battle_steps.h", "battle/flow", {"beginTurn"}),
              std::vector<std::string>{"game/events/routing.cpp uses beginTurn(int), which "
                                       "battle/flow keeps to itself (battle/flow/battle_steps.h)"});
}

} // namespace
