// The first battle's field in the real window, offscreen, as a screen reader is told it:
// the cursor looking over the map and the monk walking, step by step. The action list's
// row names the cell and its place, and the text box's new description opens with the
// same words: each step is heard once, the row and then only what the description adds.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "platform/listening.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "support/battle_fixture.h"
#include "support/game_fixture.h"

namespace {

class BattleScreenReaderTest : public ListeningWindowTest {
  protected:
    // The monk alone in his first walk turn on 双叉岭, at X7, Y2, the action list focused.
    void setScene() override {
        game.route = Route::holyMonk;
        game.difficulty = 1;
        game.party.clear();
        battle_fixture::beginStoryBattleInOrder(1, {1}, 1);
        battle_fixture::freezeEnemies();
        view->render();
        QCoreApplication::processEvents();
    }

    // What was spoken since the last call, and where the player stands.
    Heard speech() { return ::speech(told()); }
    void key(int qtKey) { pressKey(view->actionList(), qtKey); }
    void menu(MenuItem item) {
        view->menuAction(item)->trigger();
        QCoreApplication::processEvents();
    }
};

// A cell's description as spoken after its row: from its second line on (the first names
// the cell and its place, as the row did).
std::string afterFirstLine(std::int32_t x, std::int32_t y) {
    return QString::fromStdString(cellDescription(x, y))
        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .section(QLatin1Char('\n'), 1)
        .trimmed()
        .toStdString();
}

// Looking over the map from the monk's cell and walking: every step the row, then what
// the cell's description adds to it (that one cannot stop on a tree, who stands on the
// cell), or nothing. A description shown again after others, or after the player has been
// elsewhere, is new again; one shown again unchanged where the player stays (the map opened
// on the cell just described) is not.
TEST_F(BattleScreenReaderTest, EachStepOfTheCursorAndOfAWalkIsHeardOnce) {
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    ASSERT_TRUE(view->actionList()->hasFocus());
    ASSERT_EQ(view->actionList()->item(0)->text().toStdString(), "唐三藏，平地：X7，Y2；");
    const std::string monk = "say " + afterFirstLine(7, 2), snake = "say " + afterFirstLine(7, 1);
    ASSERT_EQ(monk.rfind("say 战士：唐三藏\n体力：", 0), 0u) << monk;
    ASSERT_EQ(snake.rfind("say 敌人：怪蛇\n体力：", 0), 0u) << snake;
    told();

    // Back from the spell list, the monk's cell is news again: its row, and what its
    // description adds.
    menu(MenuItem::CastSpell);
    ASSERT_TRUE(view->choiceList()->hasFocus());
    told();
    pressKey(view->choiceList(), Qt::Key_Escape);
    const Heard back = speech();
    ASSERT_GE(back.size(), 2u);
    EXPECT_EQ(Heard(back.end() - 2, back.end()),
              (Heard{"row 行动列表框 唐三藏，平地：X7，Y2；", monk}));

    // Rows replaced in the focused list are presented with the list (ScreenReaderTest).
    const std::string list = "focus 行动列表框";
    struct Step {
        const char* what;
        std::function<void()> press;
        Heard heard;
    };
    const Step steps[] = {
        {"Ctrl+M: the map at the monk's cell, as described",
         [&] { menu(MenuItem::BattleMap); },
         {}},
        {"Left: a tree",
         [&] { key(Qt::Key_Left); },
         {list, "row 行动列表框 树木：X6，Y2；", "say 不可停留；"}},
        {"Left: open ground", [&] { key(Qt::Key_Left); }, {list, "row 行动列表框 平地：X5，Y2；"}},
        {"Down: open ground", [&] { key(Qt::Key_Down); }, {list, "row 行动列表框 平地：X5，Y1；"}},
        {"Right: a tree",
         [&] { key(Qt::Key_Right); },
         {list, "row 行动列表框 树木：X6，Y1；", "say 不可停留；"}},
        {"Right: the snake",
         [&] { key(Qt::Key_Right); },
         {list, "row 行动列表框 怪蛇，平地：X7，Y1；", snake}},
        {"Esc: the monk's walk again",
         [&] { key(Qt::Key_Escape); },
         {list, "row 行动列表框 唐三藏，平地：X7，Y2；", monk}},
        {"Up: a step", [&] { key(Qt::Key_Up); }, {list, "row 行动列表框 唐三藏：平地：X7，Y3；"}},
        {"Up: a step", [&] { key(Qt::Key_Up); }, {list, "row 行动列表框 唐三藏：平地：X7，Y4；"}},
        {"Ctrl+M: the map where he walked to",
         [&] { menu(MenuItem::BattleMap); },
         {list, "row 行动列表框 平地：X7，Y4；"}},
        {"Esc: walking",
         [&] { key(Qt::Key_Escape); },
         {list, "row 行动列表框 唐三藏：平地：X7，Y4；"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.press();
        EXPECT_EQ(speech(), step.heard);
    }

    // Another text in between (the chapter's summary, with the focus in the text box): back
    // on the list, the cell's row, and its description adds nothing.
    menu(MenuItem::ChapterInfo);
    const Heard summary = speech();
    ASSERT_FALSE(summary.empty());
    EXPECT_EQ(summary.back().rfind("say 双叉岭：\n第1回合；", 0), 0u) << summary.back();
    pressKey(view->textBox(), Qt::Key_Escape);
    EXPECT_EQ(speech(), (Heard{list, "row 行动列表框 唐三藏：平地：X7，Y4；"}));
    // What the window shows is the game's text, whole.
    EXPECT_EQ(view->textBox()->toPlainText().toStdString(),
              QString::fromStdString(cellDescription(7, 4))
                  .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                  .toStdString());
}

} // namespace
