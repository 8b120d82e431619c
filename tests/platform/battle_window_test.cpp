// The first battle fought in the real window, offscreen, by keys and menu items only:
// the opening pages, the first question, the deployment list, placing the monk with
// the action list's keys, seven walks finished from the "控制" menu, and the victory.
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

class BattleWindowTest : public RealWindowTest {
  protected:
    std::string actionRow() const {
        return view->actionList()->count() ? view->actionList()->item(0)->text().toStdString() : "";
    }
};

TEST_F(BattleWindowTest, TheFirstBattleWonByKeys) {
    fake.answers = {Answer::Ok};
    fake.inputs = {"1"};
    view->menuAction(MenuItem::NewGame)->trigger();
    QCoreApplication::processEvents();
    while (game.plotNodes[game.currentPlotIndex].kind != PlotNodeKind::battle) {
        if (game.gameMode == GameMode::Question) {
            for (int i = 0; i < 6; ++i)
                pressKey(view->choiceList(), Qt::Key_Down);
            pressKey(view->choiceList(), Qt::Key_Space); // the fifth answer
        } else {
            pressKey(view->textBox(), Qt::Key_Space);
        }
    }
    pressKey(view->textBox(), Qt::Key_Space);
    ASSERT_EQ(fake.boxes.back().title, "准备战斗");
    EXPECT_TRUE(view->choiceList()->hasFocus());

    pressKey(view->choiceList(), Qt::Key_Down);
    pressKey(view->choiceList(), Qt::Key_Space); // the monk
    EXPECT_TRUE(view->actionList()->hasFocus());
    EXPECT_EQ(actionRow(), "平地：X7，Y2；");
    pressKey(view->actionList(), Qt::Key_Space); // on the start cell
    EXPECT_TRUE(view->choiceList()->hasFocus());
    pressKey(view->choiceList(), Qt::Key_End);
    pressKey(view->choiceList(), Qt::Key_Space); // "确定", and OK in its box
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(actionRow(), "唐三藏，平地：X7，Y2；");
    EXPECT_TRUE(view->actionList()->hasFocus());
    EXPECT_TRUE(view->textBox()->isEnabled());
    EXPECT_EQ(shownText().rfind("平地：X7，Y2；", 0), 0u);
    for (auto& e : game.enemies)
        e.paralysisTurns = 99; // they stand still

    const std::initializer_list<int> turns[] = {
        {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up},       {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left},
        {Qt::Key_Left, Qt::Key_Down, Qt::Key_Down}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down},
        {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left}, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up},
        {Qt::Key_Up, Qt::Key_Right, Qt::Key_Up}};
    for (const auto& turn : turns) {
        for (int key : turn)
            pressKey(view->actionList(), key);
        view->menuAction(MenuItem::FinishAction)->trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(game.currentPlotIndex, 8);
    EXPECT_EQ(game.gameMode, GameMode::Story);
    QString page = QString::fromStdString(game.plotNodes[8].text);
    page.replace("\r\n", "\n");
    EXPECT_EQ(shownText(), page.toStdString());
    EXPECT_TRUE(view->textBox()->hasFocus());
    EXPECT_EQ(fake.boxTexts()[fake.boxes.size() - 3],
              "双叉岭之战结束！\r\n唐僧一行人顺利地完成任务，结束了战斗！");
    EXPECT_EQ(game.silver, 300);
}

} // namespace
