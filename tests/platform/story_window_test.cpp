// A short story played in the real window, offscreen, by menu and key presses only:
// the route and difficulty boxes, pages turned with Space, a join, a question answered
// from the choice list, Esc skipping to a town and the town menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <memory>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "platform/window_fixture.h"
#include "support/game_fixture.h"

namespace {

class StoryWindowTest : public RealWindowTest {
  protected:
    void SetUp() override {
        RealWindowTest::SetUp();
        writeStory(); // over the built-in story, once the window has built the tables
    }

    static void page(int i, const char* text, std::int32_t kind) {
        game.plotNodes[i] = PlotNode{};
        game.plotNodes[i].text = text;
        game.plotNodes[i].kind = kind;
    }
    static void writeStory() {
        page(1, "第一页", PlotNodeKind::narration);
        page(2, "唐僧上路", PlotNodeKind::partyJoin);
        page(3, "老者拦路", PlotNodeKind::question);
        game.plotNodes[3].question = 1;
        page(4, "翻过山岭", PlotNodeKind::narration);
        page(5, "天色将晚", PlotNodeKind::narration);
        page(6, "来到村里", PlotNodeKind::town);
        game.plotNodes[6].town = 1;
        QuestionRecord& q = game.questions[1];
        q = QuestionRecord{};
        q.question = "前路何往？";
        q.reply = "老者点头。";
        q.answers = {"向西", "向东"};
        q.rewardCodes = {303000, 400100};
        q.rewardTexts = {"3000两银子", "100点潜能"};
        TownRecord& town = game.towns[1];
        town = TownRecord{};
        town.name = "刘家村";
        town.greeter = "刘母";
        town.arrivalText = "村里炊烟袅袅。";
        town.shopItems = {1};
    }

    std::vector<std::string> shownRows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < view->choiceList()->count(); ++i)
            rows.push_back(view->choiceList()->item(i)->text().toStdString());
        return rows;
    }
};

TEST_F(StoryWindowTest, ANewGamePlayedByKeys) {
    fake.answers = {Answer::Ok}; // the route box: "zoz"
    fake.inputs = {"5", "2"};    // 5 is refused, 2 taken
    view->menuAction(MenuItem::NewGame)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(game.route, Route::holyMonk);
    EXPECT_EQ(game.difficulty, 2);
    EXPECT_EQ(shownText(), "第一页");
    EXPECT_TRUE(view->textBox()->isEnabled());
    EXPECT_TRUE(view->textBox()->hasFocus());
    EXPECT_FALSE(view->menuAction(MenuItem::NewGame)->isEnabled());

    pressKey(view->textBox(), Qt::Key_Space);
    EXPECT_EQ(shownText(), "唐僧上路");
    pressKey(view->textBox(), Qt::Key_Space); // the empty party: the monk joins
    ASSERT_EQ(game.party.length(), 1);
    EXPECT_EQ(game.party[1].number, 1);
    EXPECT_EQ(shownText(), "老者拦路");

    pressKey(view->textBox(), Qt::Key_Space); // the question
    EXPECT_EQ(shownRows(),
              (std::vector<std::string>{"：\n前路何往？", "请选择:：", "向西", "向东"}));
    EXPECT_TRUE(view->choiceList()->hasFocus());
    pressKey(view->choiceList(), Qt::Key_Down);
    pressKey(view->choiceList(), Qt::Key_Down);
    pressKey(view->choiceList(), Qt::Key_Space); // "向西": 3000 silver
    EXPECT_EQ(game.silver, 3000);
    EXPECT_EQ(fake.boxTexts().back(), "老者点头。\r\n增加了3000两银子！");
    EXPECT_EQ(shownText(), "翻过山岭");

    pressKey(view->textBox(), Qt::Key_Escape); // skips 4 and 5: into the town
    EXPECT_EQ(fake.boxTexts().back(), "村里炊烟袅袅。");
    EXPECT_EQ(shownRows(), (std::vector<std::string>{
                               "刘母向唐僧一行人拱手道：‘欢迎圣僧来到刘家村，请随便走走吧。",
                               "商店", "离开", "查看人物情况", "查看操作物品"}));
    EXPECT_TRUE(view->choiceList()->hasFocus());
    EXPECT_EQ(view->choiceList()->currentRow(), 0);
    EXPECT_TRUE(view->menuAction(MenuItem::Save)->isEnabled());
    EXPECT_FALSE(view->textBox()->isEnabled());
}

} // namespace
