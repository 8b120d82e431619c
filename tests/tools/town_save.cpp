// Makes a saved game standing in the first town, for the listening checks that continue
// a game or save over one (scripts/*-by-ear.keys). A new game of the holy monk's route is
// played by the game's own handlers from the title to 刘家村's menu (tests/support/
// journey.h: the party made strong before the battle), then saved through "另存游戏(&A)"
// into the real password-protected store, as the window would save it.
//
//   build/test/tests/town_save /tmp/yunfeng-town.scfg
#include <cstdio>
#include <string>

#include "core/basics/random.h"
#include "core/state/game_mode.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"
#include "game/events/connect_game.h"
#include "game/story/story.h"
#include "platform/keyfile/key_file.h"
#include "save/saved_games.h"
#include "support/journey.h"
#include "support/scripted_platform.h"

namespace {

// The scripted player's boxes, with the files going to the real store.
class RealStore : public ScriptedPlatform {
  public:
    ReadResult readProtectedFile(const std::string& path, const std::string& password) override {
        return keyfile::readProtectedFile(path, password);
    }
    std::string writeProtectedFile(const std::string& path, const std::string& password,
                                   const std::string& text) override {
        return keyfile::writeProtectedFile(path, password, text);
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.scfg\n", argv[0]);
        return 2;
    }
    RealStore store;
    setPlatform(&store);
    fixRandomSeed(20261212); // the same game every time
    resetWindowModel();
    clearHandOffs();
    allocateGameState();
    connectGame();

    journey::Hooks hooks;
    hooks.stopWhen = [] { return game.gameMode == GameMode::Town; };
    const journey::Journey walked = journey::playRoute(store, true, {}, hooks);
    if (!walked.problems.empty() || game.gameMode != GameMode::Town) {
        std::fprintf(stderr, "the first town was not reached%s%s\n",
                     walked.problems.empty() ? "" : ": ",
                     walked.problems.empty() ? "" : walked.problems.front().c_str());
        return 1;
    }
    const std::size_t boxesBefore = store.boxes.size();
    store.fileChoices.push_back(std::string(argv[1]));
    onSaveAsMenu();
    if (store.boxes.size() != boxesBefore || game.saveFileName != argv[1]) {
        std::fprintf(stderr, "not saved: %s\n",
                     store.boxes.size() != boxesBefore ? store.boxes.back().text.c_str() : "");
        return 1;
    }
    std::printf("saved the game in %s (page %d) to %s\n", game.towns[currentTown()].name.c_str(),
                static_cast<int>(game.currentPlotIndex), argv[1]);
    return 0;
}
