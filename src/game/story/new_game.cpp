// A new game: the route, the difficulty, then the first page.
#include <charconv>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "game/story/story.h"

namespace {
// The closed range from beginner to advanced. setUpNewGame keeps asking for as long as this is
// false.
bool validDifficulty(std::int32_t d) {
    return d >= Difficulty::beginner && d <= Difficulty::advanced;
}

// The number typed into the difficulty box; 0 (invalid) for anything but a whole number.
std::int32_t parseDifficulty(const std::optional<std::string>& typed) {
    // A cancelled box gives no value and counts as invalid. Only spaces are trimmed: "  2 " gives
    // 2. from_chars must consume the whole rest of the text, so "2a" gives 0, and an empty or
    // all-space entry also gives 0.
    if (!typed) return 0;
    std::string s = *typed;
    while (!s.empty() && s.front() == ' ')
        s.erase(s.begin());
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (error != std::errc() || end != s.data() + s.size() || s.empty()) return 0;
    return value;
}
} // namespace

// Both items stay disabled from this point, then the route and difficulty are set and the first
// page is shown.
void onNewGameMenu() {
    window().menu(MenuItem::NewGame).enabled = false;
    window().menu(MenuItem::Continue).enabled = false;
    setUpNewGame();
    startStory();
}

void setUpNewGame() {
    game.party.clear();
    const Answer a = platform().messageBox(
        "请选择游戏总路线：\r\n选择‘zoz’请点‘确定’；\r\n选择‘zor’请点‘取消’：", "选择总路线",
        Buttons::OkCancel);
    if (a == Answer::Ok) {
        playSound("goodall");
        game.route = Route::holyMonk;
    } else {
        playSound("badall");
        game.route = Route::demonMonk;
    }
    // If a valid difficulty is already stored, no box appears. Cancel reads as invalid, so the
    // player cannot leave this loop without entering a number in range; each bad entry plays a
    // refusal sound.
    while (!validDifficulty(game.difficulty)) {
        game.difficulty = parseDifficulty(platform().inputBox(
            "请设定本次游戏的难度：\r\n输入1为初级；输入2为中级，输入3为高级", "设定难度", "1"));
        if (!validDifficulty(game.difficulty)) playSound("ban1");
    }
    playSound("ok2");
}

void startStory() {
    // The story always starts at node 1; showPlotNode stores the index again after following any
    // done pages.
    game.currentPlotIndex = 1;
    showPlotNode(1);
}
