// Both routes of the campaign played whole, from the title to their last page, by a
// scripted player at the window's doors (tests/support/journey.h): every page turned,
// every question answered, the towns' errands run, every story battle of the route
// deployed and won by keys, a save and a continue in a town and in a battle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "support/game_fixture.h"
#include "support/journey.h"
#include "support/play/stages.h"

namespace {

using journey::Errands;
using journey::Journey;
using play::stagesFrom;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Runs of consecutive pages, first and last.
std::vector<std::int32_t> pages(std::initializer_list<std::pair<std::int32_t, std::int32_t>> runs) {
    std::vector<std::int32_t> out;
    for (const auto& [first, last] : runs)
        for (std::int32_t p = first; p <= last; ++p)
            out.push_back(p);
    return out;
}

class JourneyTest : public GameTest {
  protected:
    // What every journey must show, whatever its route.
    void expectAWholeJourney(const Journey& j) {
        EXPECT_THAT(j.problems, IsEmpty());
        // The title's two questions: the route, then the difficulty.
        ASSERT_FALSE(fake.boxes.empty());
        EXPECT_EQ(fake.boxes[0].title, "选择总路线");
        ASSERT_FALSE(fake.inputPrompts.empty());
        EXPECT_EQ(fake.inputPrompts[0],
                  "请设定本次游戏的难度：\r\n输入1为初级；输入2为中级，输入3为高级");
        // Every story battle begun was won, in its order; the practice too.
        std::vector<std::int32_t> storyWins;
        std::copy_if(j.won.begin(), j.won.end(), std::back_inserter(storyWins),
                     [](std::int32_t s) { return s < 50 || s > 80; });
        EXPECT_EQ(storyWins, j.battles);
        ASSERT_EQ(j.practices.size(), 1u);
        EXPECT_EQ(std::count(j.won.begin(), j.won.end(), j.practices[0]), 1);
        // The errands: an item and a weapon bought, a lesson learnt.
        EXPECT_EQ(j.purchases.size(), 2u);
        EXPECT_EQ(j.lessons.size(), 1u);
        // The saved games came back as they were saved, in a fresh program.
        EXPECT_NE(j.continuedInTown, 0);
        EXPECT_NE(j.continuedInBattle, 0);
        EXPECT_EQ(j.townContinued, j.townSaved);
        EXPECT_EQ(j.battleContinued, j.battleSaved);
        // The end: the last battle's prize, then the closing words, and the window closes.
        EXPECT_TRUE(window().closeRequested);
        ASSERT_GE(fake.boxes.size(), 2u);
        EXPECT_EQ(fake.boxes.back().text, "感谢您支持本游戏，敬请期待最新版的‘云峰伏妖记’出炉！");
        EXPECT_EQ(fake.boxes[fake.boxes.size() - 2].text,
                  "本次战斗共得到了以下奖励：\r\n0两银子，0点潜能，以及每人0点经验值！");
        // Nothing anywhere was a stand-in.
        for (const std::string& line : fake.transcript)
            EXPECT_EQ(line.find("此功能尚未完成"), std::string::npos) << line;
    }
};

// Towns 19, 36 and 42-43 stand between the volumes: no road leads there. The gaps in the
// pages are the battles' event pages, which come in boxes during their battles.
TEST_F(JourneyTest, TheHolyMonksRouteFromTheTitleToItsLastPage) {
    const Journey j = journey::playRoute(
        fake, true,
        Errands{.shopTown = 1, .lessonTown = 9, .practiceTown = 8, .saveTown = 2, .saveStage = 3});
    expectAWholeJourney(j);
    EXPECT_EQ(game.route, Route::holyMonk);
    EXPECT_EQ(j.pages, pages({{1, 6},
                              {8, 23},
                              {27, 50},
                              {52, 68},
                              {70, 73},
                              {75, 95},
                              {97, 109},
                              {111, 120},
                              {122, 135},
                              {137, 145},
                              {147, 150},
                              {152, 155},
                              {157, 192},
                              {194, 197},
                              {199, 211},
                              {213, 221},
                              {223, 231}}));
    std::vector<std::int32_t> battles = stagesFrom(1, 43);
    battles.push_back(81);
    EXPECT_EQ(j.battles, battles);
    EXPECT_THAT(j.practices, ElementsAre(51));
    std::vector<std::int32_t> towns = stagesFrom(1, 18);
    for (std::int32_t t :
         {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 37, 38, 39, 40, 41})
        towns.push_back(t);
    EXPECT_EQ(j.towns, towns);
    EXPECT_THAT(j.questions, ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_THAT(j.lastPageText,
                StartsWith("不知过了多久，唐僧醒了过来。四周是漆黑的岩洞，这里就是魔窟。"));
    EXPECT_EQ(fake.boxes[fake.boxes.size() - 3].text,
              "魔窟之战结束！\r\n唐僧一行人将敌人一网打尽，大获全胜！");
}

TEST_F(JourneyTest, TheDemonMonksRouteFromTheTitleToItsLastPage) {
    const Journey j = journey::playRoute(
        fake, false,
        Errands{
            .shopTown = 3, .lessonTown = 11, .practiceTown = 17, .saveTown = 44, .saveStage = 45});
    expectAWholeJourney(j);
    EXPECT_EQ(game.route, Route::demonMonk);
    EXPECT_EQ(j.pages, pages({{1, 6},
                              {8, 23},
                              {27, 50},
                              {52, 68},
                              {70, 73},
                              {75, 95},
                              {97, 109},
                              {111, 120},
                              {122, 135},
                              {137, 145},
                              {147, 150},
                              {152, 155},
                              {157, 192},
                              {194, 197},
                              {199, 204},
                              {250, 276},
                              {278, 283}}));
    std::vector<std::int32_t> battles = stagesFrom(1, 37);
    for (std::int32_t s : {44, 45, 46, 47, 48, 49, 82})
        battles.push_back(s);
    EXPECT_EQ(j.battles, battles);
    EXPECT_THAT(j.practices, ElementsAre(51));
    std::vector<std::int32_t> towns = stagesFrom(1, 18);
    for (std::int32_t t :
         {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 44, 45, 46, 47, 48})
        towns.push_back(t);
    EXPECT_EQ(j.towns, towns);
    EXPECT_THAT(j.questions, ElementsAre(1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    EXPECT_THAT(j.lastPageText, StartsWith("神殿里金光和黑光各占一半。"));
    EXPECT_EQ(fake.boxes[fake.boxes.size() - 3].text,
              "神殿之战结束！\r\n唐僧一行人将敌人一网打尽，大获全胜！");
}

} // namespace
