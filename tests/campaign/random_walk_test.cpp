// Nothing the player can reach is a stand-in: a seeded random walk of keys (with and
// without modifiers), row selections, menu items, timer ticks and box answers through
// every mode of the game — story pages, questions, towns and all their screens,
// deployment, the warriors' walk, the views and the command lists — while the scripted
// player of the campaign test carries the story on between the bursts. No box or text
// may say "此功能尚未完成。", and no handler may raise a fatal error.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "core/state/game_mode.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "game/events/events.h"
#include "support/game_fixture.h"
#include "support/journey.h"
#include "support/test_seed.h"

namespace {

const char* const standIn = "此功能尚未完成";
const char* const checkpoint = "/saves/walk-checkpoint.scfg";

class RandomWalkTest : public GameTest {
  protected:
    std::mt19937 draw{static_cast<std::mt19937::result_type>(soakSeed(20261212))};
    void SetUp() override {
        GameTest::SetUp();
        fixChosenTestSeed();
    }
    int pick(int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); }

    std::deque<std::string> lastEvents; // the walk's last steps, for a failure's report
    std::set<std::string> modes;        // modes the walk acted in
    std::set<std::string> headings;     // the first rows of the lists it met
    std::size_t transcriptRead = 0;
    int standIns = 0;
    long events = 0;

    void note(const std::string& what) {
        lastEvents.push_back(what + " in " + gameModeText(game.gameMode) + ", page " +
                             std::to_string(game.currentPlotIndex));
        if (lastEvents.size() > 30) lastEvents.pop_front();
    }

    // One random event at one of the window's doors.
    void randomEvent() {
        static const int keys[] = {Key::Enter, Key::Escape, Key::Space, Key::PageUp, Key::PageDown,
                                   Key::End,   Key::Home,   Key::Left,  Key::Up,     Key::Right,
                                   Key::Down,  'A',         0,          112};
        static const std::vector<std::optional<std::string>> typed = {
            "1", "2", "3", "0", "-1", "", "abc", std::nullopt, "99999999999", " 5 "};
        const int key = keys[pick(static_cast<int>(std::size(keys)))];
        const int modifiers = pick(8) == 0 ? Modifier::ctrl : Modifier::none;
        fake.answers = {pick(3) == 0 ? Answer::Cancel : Answer::Ok};
        fake.inputs = {typed[static_cast<std::size_t>(pick(static_cast<int>(typed.size())))]};
        fake.fileChoices = {pick(2) == 0 ? std::optional<std::string>("/saves/walk.scfg")
                                         : std::nullopt};
        WindowModel& w = window();
        switch (pick(9)) {
        case 0:
            note("text key " + std::to_string(key));
            events::textBoxKey(key, modifiers);
            break;
        case 1:
        case 2:
            note("choice key " + std::to_string(key));
            events::choiceListKey(key, modifiers);
            break;
        case 3:
        case 4:
            note("action key " + std::to_string(key));
            events::actionListKey(key, modifiers);
            break;
        case 5: {
            // A row chosen, and half the time taken at once, as a player does.
            const int row = pick(w.choiceList.count() + 2) - 1;
            note("choice row " + std::to_string(row));
            events::choiceListSelect(row);
            if (pick(2) == 0) events::choiceListKey(Key::Space, Modifier::none);
            break;
        }
        case 6: {
            const int row = pick(w.actionList.count() + 1);
            note("action row " + std::to_string(row));
            events::actionListSelect(row);
            break;
        }
        case 7: {
            const MenuItemInfo& item = menuBar()[static_cast<std::size_t>(pick(menuItemCount))];
            // The walk never quits: the quit question is answered "取消".
            if (item.item == MenuItem::Quit) fake.answers = {Answer::Cancel};
            note(std::string("menu ") + item.text);
            events::menu(item.item);
            break;
        }
        default:
            note("timer tick");
            events::busyTimer();
            break;
        }
        ++events;
        modes.insert(gameModeText(game.gameMode));
        if (w.choiceList.enabled && w.choiceList.count() > 0)
            headings.insert(w.choiceList.rows[0].text);
    }

    // Every new line the player met: none may be a stand-in's.
    void readTranscript() {
        const std::vector<std::string>& lines = fake.transcriptSoFar();
        for (; transcriptRead < lines.size(); ++transcriptRead)
            if (lines[transcriptRead].find(standIn) != std::string::npos) {
                ++standIns;
                ADD_FAILURE() << lines[transcriptRead] << report();
            }
    }

    std::string report() {
        std::string text = "\nafter:";
        for (const std::string& e : lastEvents)
            text += "\n  " + e;
        return text;
    }
};

// A burst of random events whenever the scene changes (another mode, page, list heading
// or stage), and now and then besides; the scripted player then goes on from wherever
// the walk left the game, to the end of the demon monk's route. A battle the walk loses
// (it may start one with two warriors, or waste its rounds) is taken up again from the
// last town's checkpoint, saved and continued through the file menu.
TEST_F(RandomWalkTest, KeysRowsAndMenusThroughEveryModeMeetNoStandIn) {
    std::string scene;
    journey::Hooks hooks;
    hooks.beforeEachMove = [&] {
        const WindowModel& w = window();
        const std::string now = std::string(gameModeText(game.gameMode)) + "/" +
                                std::to_string(game.currentPlotIndex) + "/" +
                                (w.choiceList.count() > 0 ? w.choiceList.rows[0].text : "") + "/" +
                                std::to_string(game.currentStage);
        if (now == scene && pick(20) != 0) return;
        scene = now;
        // A checkpoint at every town's menu: a battle the walk loses is played again from
        // there.
        if (game.gameMode == GameMode::Town && w.choiceList.rows.size() > 1 &&
            w.choiceList.rows.back().value == ChoiceCode::inventory.base) {
            fake.fileChoices = {std::string(checkpoint)};
            events::menu(MenuItem::SaveAs);
        }
        // Longer in the places with the most screens and rows.
        const bool lists = game.gameMode == GameMode::Town || game.gameMode == GameMode::Question ||
                           (w.choiceList.enabled && game.gameMode == GameMode::Story);
        for (int i = 0; i < (lists ? 120 : 15) && !window().closeRequested; ++i) {
            randomEvent();
            readTranscript();
        }
        fake.answers.clear();
        fake.inputs.clear();
        fake.fileChoices.clear();
    };
    const auto lost = [](const journey::Journey& j) {
        return j.problems.size() == 1 && j.problems[0].find("lost the battle") == 0;
    };
    try {
        journey::Journey j = journey::playRoute(fake, false, journey::Errands{}, hooks, 200000);
        for (int again = 0; again < 5 && lost(j) && fake.files.count(checkpoint) != 0; ++again) {
            journey::continueInFreshProgram(fake, checkpoint);
            j = journey::playOn(fake, journey::Errands{}, hooks, 200000);
        }
        for (const std::string& problem : j.problems)
            ADD_FAILURE() << problem << report();
        // The walk went on to the end of the route.
        ASSERT_FALSE(fake.boxes.empty());
        EXPECT_EQ(fake.boxes.back().text, "感谢您支持本游戏，敬请期待最新版的‘云峰伏妖记’出炉！")
            << report();
    } catch (const FatalErrorThrown& e) {
        FAIL() << "a fatal error: " << e.what() << report();
    }
    readTranscript();
    EXPECT_EQ(standIns, 0);
    EXPECT_GT(events, 3000);
    for (const char* mode : {"情节", "城镇", "问题", "走路", "查看", "出场", "攻击"})
        EXPECT_EQ(modes.count(mode), 1u) << mode;
    // The towns' screens: the shop, the skill school, the martial hall, the temple, the
    // goods, the roads out; and the battle's lists of targets and spells.
    for (const char* heading :
         {"的商店中目前有以下商品出售：", "设有道场，请选择：", "请选择一处武馆进行操练",
          "请选择用潜能兑换的神物：", "请选择要查看或操作的物品：", "请选择要前往的地方：",
          "请选择攻击对象：", "请选择要使用的技能："}) {
        const bool met = std::any_of(headings.begin(), headings.end(), [&](const std::string& h) {
            return h.find(heading) != std::string::npos;
        });
        EXPECT_TRUE(met) << heading;
    }
}

} // namespace
