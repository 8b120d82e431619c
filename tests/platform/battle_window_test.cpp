// The first battle fought in the real window, offscreen, by keys and menu items only:
// the opening pages, the first question, the deployment list, placing the monk with
// the action list's keys, seven walks finished from the "控制" menu, and the victory. And
// the commands that take the keys back where they act after the player has moved them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <functional>
#include <memory>
#include <string>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "platform/listening.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "platform/whole_lines.h"
#include "platform/window_fixture.h"
#include "support/battle_fixture.h"
#include "support/game_fixture.h"

namespace {

class BattleWindowTest : public RealWindowTest {
  protected:
    // The monk alone in his first walk turn on 双叉岭, the enemies standing still, in the
    // active window with the focus in the action list.
    void startTheMonksWalk() {
        play::newGame(Difficulty::beginner);
        battle_fixture::beginStoryBattleInOrder(1, {1}, 1);
        battle_fixture::freezeEnemies();
        QApplication::setActiveWindow(view.get());
        view->render();
        QCoreApplication::processEvents();
        ASSERT_EQ(game.gameMode, GameMode::Walk);
        ASSERT_TRUE(view->actionList()->hasFocus());
    }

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

// The text box shows every line whole, at the window's usual size: on the first battle's
// first turn the walking text is longer than the box, whose bottom edge falls halfway
// through "坐标：X7，Y2；"; that line stays blank until it is scrolled into view. The same
// holds for a long battle log the game scrolls to its end, and on screen after each scroll
// by the caret keys (the screen shows what the box paints afresh: nothing of a blank left
// behind by a scroll).
TEST_F(BattleWindowTest, TheTextBoxShowsOnlyWholeLines) {
    play::newGame(Difficulty::beginner);
    battle_fixture::beginStoryBattleInOrder(1, {1}, 1);
    view->render();
    QPlainTextEdit* box = view->textBox();
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    ASSERT_EQ(shownText().rfind("平地：X7，Y2；\n战士：唐三藏", 0), 0u);
    const std::vector<LineInView> lines = linesInView(*box);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().whole);
    ASSERT_FALSE(lines.back().whole) << "the box ends on a line's edge: nothing to cut";
    EXPECT_EQ(lines.back().text.toStdString(), "坐标：X7，Y2；");
    const QImage walking = viewPaintedAfresh(*box);
    EXPECT_EQ(cutLinesShown(*box, walking), std::vector<std::string>{});
    // Whole lines do show: the first line's ink is there (the box's corner is background).
    bool firstShows = false;
    for (int y = lines.front().top; y < lines.front().bottom && !firstShows; ++y)
        for (int x = 0; x < walking.width() && !firstShows; ++x)
            firstShows = walking.pixelColor(x, y) != walking.pixelColor(0, 0);
    EXPECT_TRUE(firstShows);

    // A long battle log, opened at its end, then read upward by the caret keys.
    for (int i = 1; i <= 40; ++i)
        game.battleLog += "第" + std::to_string(i) + "条记录：唐三藏向前走了一步。\r\n";
    // A caret that stays, the same in every picture.
    struct SteadyCaret {
        int blink = QApplication::cursorFlashTime();
        SteadyCaret() { QApplication::setCursorFlashTime(0); }
        ~SteadyCaret() { QApplication::setCursorFlashTime(blink); }
    } steady;
    view->menuAction(MenuItem::BattleLog)->trigger();
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    ASSERT_GT(box->verticalScrollBar()->value(), 0);
    EXPECT_EQ(box->verticalScrollBar()->value(), box->verticalScrollBar()->maximum());
    EXPECT_TRUE(linesInView(*box).back().whole); // the end of the log, in view
    const auto screenShowsTheBoxAsPainted = [&] {
        return spinUntil([&] { return viewOnScreen(*box) == viewPaintedAfresh(*box); });
    };
    EXPECT_TRUE(screenShowsTheBoxAsPainted());
    EXPECT_EQ(cutLinesShown(*box, viewPaintedAfresh(*box)), std::vector<std::string>{});
    int scrolls = 0;
    for (int presses = 0; presses < 200 && box->verticalScrollBar()->value() > 0; ++presses) {
        const int before = box->verticalScrollBar()->value();
        pressKey(box, scrolls < 3 ? Qt::Key_Up : Qt::Key_PageUp);
        if (box->verticalScrollBar()->value() == before) continue;
        ++scrolls;
        SCOPED_TRACE("after scroll " + std::to_string(scrolls));
        EXPECT_TRUE(screenShowsTheBoxAsPainted());
        EXPECT_EQ(cutLinesShown(*box, viewOnScreen(*box)), std::vector<std::string>{});
    }
    EXPECT_GE(scrolls, 4);
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

// A command that gives a control the keyboard focus gives it every time, wherever the
// player has taken the focus since: with the focus moved into the text box by Tab, the map,
// the start of the action, Esc out of the map and the unit list each take the keys back
// to their control, by the shortcut and from the menu alike, and an arrow key then acts
// there: the view cursor moves, the monk steps, the row moves.
TEST_F(BattleWindowTest, ACommandTakesTheFocusBackFromWhereThePlayerPutIt) {
    ASSERT_NO_FATAL_FAILURE(startTheMonksWalk());
    const WindowModel walking = ::window();
    const GameState start = game;

    const auto cursorAt = [](std::int32_t x, std::int32_t y) {
        return game.cursorX == x && game.cursorY == y;
    };
    struct Case {
        const char* what;
        // From the monk's walk, the focus in the action list.
        std::function<void(const CommandWay&)> play;
        QListWidget* control;
        int arrow;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"战场地图",
         [&](const CommandWay& way) {
             tabTo(view->textBox());
             way.give(Qt::Key_M, Qt::Key_V, "m");
             EXPECT_EQ(game.gameMode, GameMode::View);
         },
         view->actionList(), Qt::Key_Left,
         [&] { return game.gameMode == GameMode::View && cursorAt(6, 2); }},
        {"开始行动",
         [&](const CommandWay& way) {
             tabTo(view->textBox());
             way.give(Qt::Key_X, Qt::Key_C, "x");
         },
         view->actionList(), Qt::Key_Up,
         [&] { return game.gameMode == GameMode::Walk && cursorAt(7, 3); }},
        {"Esc from the text box in the map view",
         [&](const CommandWay& way) {
             way.give(Qt::Key_M, Qt::Key_V, "m");
             pressKey(view->actionList(), Qt::Key_Left); // the cursor away from the monk
             tabTo(view->textBox());
             pressKey(view->textBox(), Qt::Key_Escape);
             EXPECT_EQ(game.gameMode, GameMode::Walk);
         },
         view->actionList(), Qt::Key_Up,
         [&] { return game.gameMode == GameMode::Walk && cursorAt(7, 3); }},
        {"出场人物",
         [&](const CommandWay& way) {
             way.give(Qt::Key_P, Qt::Key_V, "p");
             pressKey(view->choiceList(), Qt::Key_Down, 2); // the monk, described
             tabTo(view->textBox());
             way.give(Qt::Key_P, Qt::Key_V, "p");
             EXPECT_EQ(view->choiceList()->currentRow(), 0);
         },
         view->choiceList(), Qt::Key_Down, [&] { return view->choiceList()->currentRow() == 1; }},
    };
    for (const Case& c : cases)
        for (const CommandWay& way : commandWays) {
            SCOPED_TRACE(std::string(c.what) + " " + way.what);
            c.play(way);
            EXPECT_TRUE(c.control->hasFocus())
                << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
            pressKey(QApplication::focusWidget(), c.arrow);
            EXPECT_TRUE(c.acted());
            putBackTheWalk(*view, start, walking);
        }
}

// The letter of a menu that is greyed does nothing, with Alt as without: the keys stay with
// the list, the view or the text the player is in, and the next key acts there as if the
// letter had not been pressed. A menu open to use still opens by its letter, and Esc out of
// it and out of the menu bar takes the keys back where they were.
TEST_F(BattleWindowTest, TheLetterOfAGreyedMenuLeavesTheKeysWhereTheyAre) {
    ASSERT_NO_FATAL_FAILURE(startTheMonksWalk());
    const WindowModel walking = ::window();
    const GameState start = game;

    int rowBefore = -1, caretBefore = -1;
    const auto rowMoved = [&] { return view->choiceList()->currentRow() == rowBefore + 1; };
    const auto caretMoved = [&] { return view->textBox()->textCursor().position() != caretBefore; };
    struct Case {
        const char* what;
        int shortcut; // Ctrl and this key, from the monk's walk
        QWidget* control;
        MenuItem greyed;
        int menuKey;
        const char* letter;
        int next;
        std::function<bool()> acted;
    };
    const Case cases[] = {
        {"出场人物", Qt::Key_P, view->choiceList(), MenuItem::Control, Qt::Key_C, "c", Qt::Key_Down,
         rowMoved},
        {"施用法术", Qt::Key_F, view->choiceList(), MenuItem::View, Qt::Key_V, "v", Qt::Key_Down,
         rowMoved},
        {"战场地图", Qt::Key_M, view->actionList(), MenuItem::File, Qt::Key_F, "f", Qt::Key_Right,
         [] { return game.gameMode == GameMode::View && game.cursorX == 8 && game.cursorY == 2; }},
        {"战场地图, then Esc", Qt::Key_M, view->actionList(), MenuItem::File, Qt::Key_F, "f",
         Qt::Key_Escape, [] { return game.gameMode == GameMode::Walk; }},
        {"章节信息", Qt::Key_Z, view->textBox(), MenuItem::Control, Qt::Key_C, "c", Qt::Key_Down,
         caretMoved},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressCtrl(c.shortcut);
        ASSERT_TRUE(c.control->hasFocus());
        ASSERT_FALSE(view->menuAction(c.greyed)->isEnabled());
        rowBefore = view->choiceList()->currentRow();
        caretBefore = view->textBox()->textCursor().position();
        pressAlt(c.menuKey, c.letter);
        EXPECT_TRUE(c.control->hasFocus())
            << "the focus is on " << QApplication::focusWidget()->objectName().toStdString();
        pressKey(QApplication::focusWidget(), c.next);
        EXPECT_TRUE(c.acted());
        putBackTheWalk(*view, start, walking);
    }

    // The menu bar given the keys by a menu open to use (设置, in the unit list): the letter
    // of the greyed 控制 leaves 设置 open, and leaves the menu bar on 设置 once it is closed;
    // Esc then takes the keys back to the list.
    pressCtrl(Qt::Key_P);
    ASSERT_TRUE(view->choiceList()->hasFocus());
    rowBefore = view->choiceList()->currentRow();
    pressAlt(Qt::Key_S, "s");
    QWidget* settings = QApplication::activePopupWidget();
    ASSERT_NE(settings, nullptr);
    ASSERT_EQ(settings->objectName().toStdString(), "设置(S)");
    typeKey(settings, Qt::Key_C, "c");
    EXPECT_EQ(QApplication::activePopupWidget(), settings);
    pressKey(settings, Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    const QAction* onSettings = view->menuBar()->activeAction();
    ASSERT_NE(onSettings, nullptr);
    EXPECT_EQ(onSettings, view->menuAction(MenuItem::Settings));
    typeKey(QApplication::focusWidget(), Qt::Key_C, "c");
    EXPECT_EQ(view->menuBar()->activeAction(), onSettings);
    pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(view->choiceList()->hasFocus());
    pressKey(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_TRUE(rowMoved());
    putBackTheWalk(*view, start, walking);

    // While walking, 控制 is open to use: its letter opens it; Esc closes it, and Esc again
    // leaves the menu bar, the keys back in the action list, where the monk steps.
    ASSERT_TRUE(view->menuAction(MenuItem::Control)->isEnabled());
    pressAlt(Qt::Key_C, "c");
    QWidget* open = QApplication::activePopupWidget();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->objectName().toStdString(), "控制(C)");
    pressKey(open, Qt::Key_Escape);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(view->actionList()->hasFocus());
    pressKey(QApplication::focusWidget(), Qt::Key_Up);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(game.cursorY, 3);
}

} // namespace
