// The first battle's field in the real window, offscreen, as a screen reader is told it:
// the cursor looking over the map and the monk walking, step by step. The action list's
// row names the cell and its place, and the text box's new description opens with the
// same words: each step is heard once, the row and then only what the description adds.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>
#include <algorithm>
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

// Whether the text box was told of a change of its text, which Orca reads out itself.
bool textChangeTold(const Heard& heard) {
    return std::any_of(heard.begin(), heard.end(), [](const std::string& h) {
        return h == "inserted 文字编辑框" || h == "removed 文字编辑框" || h == "updated 文字编辑框";
    });
}

// A text of the game as the window shows and speaks it.
std::string shown(const std::string& text) {
    return QString::fromStdString(text)
        .replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .toStdString();
}

// What was spoken, in order.
Heard said(const Heard& heard) {
    Heard out;
    for (const std::string& h : heard)
        if (h.rfind("say ", 0) == 0) out.push_back(h);
    return out;
}

// A cell's description as spoken after its row: from its second line on (the first names
// the cell and its place, as the row did).
std::string afterFirstLine(std::int32_t x, std::int32_t y) {
    return QString::fromStdString(shown(cellDescription(x, y)))
        .section(QLatin1Char('\n'), 1)
        .trimmed()
        .toStdString();
}

// Looking over the map from the monk's cell and walking: every step the row, then what
// the cell's description adds to it (that one cannot stop on a tree, who stands on the
// cell), or nothing. A description shown again after others, or after the player has been
// elsewhere, is new again; one shown again unchanged where the player stays is not, unless
// he asked for it (the map opened on the cell just described: the cell, whole).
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
        {"Ctrl+M: the map at the monk's cell, as described: asked for, the cell",
         [&] { menu(MenuItem::BattleMap); },
         {"say " + shown(cellDescription(7, 2))}},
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
    EXPECT_EQ(view->textBox()->toPlainText().toStdString(), shown(cellDescription(7, 4)));
}

// A command given again is answered again: that is how a listener asks to hear a text he
// missed. The chapter's summary asked for a second time, by its shortcut and from the menu,
// while it stands in the text box, is spoken whole each time; after a walk and after a visit
// to the text box its first line is heard once (ScreenReaderTest tells the caret). The map
// opened on the monk's own cell, described unchanged since his walk, speaks the cell.
TEST_F(BattleScreenReaderTest, TheChapterAndTheMapAskedAgainAreSpokenAgain) {
    const std::string summary = "say " + shown(chapterInformation());
    told();
    menu(MenuItem::ChapterInfo);
    const Heard first = speech();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back(), summary);
    EXPECT_EQ(std::count(first.begin(), first.end(), summary), 1);
    ASSERT_TRUE(view->textBox()->hasFocus());

    EXPECT_TRUE(qt_sendShortcutOverrideEvent(view->textBox(), 0, Qt::Key_Z, Qt::ControlModifier));
    QCoreApplication::processEvents();
    EXPECT_EQ(speech(), Heard{summary});
    menu(MenuItem::ChapterInfo);
    EXPECT_EQ(speech(), Heard{summary});

    pressKey(view->textBox(), Qt::Key_Escape);
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    told();
    menu(MenuItem::BattleMap);
    EXPECT_EQ(speech(), Heard{"say " + shown(cellDescription(7, 2))});
}

// The battle log, shown whole with the caret after its end, speaks what it gained since the
// player last opened it in this battle (all of it the first time), and with nothing new its
// newest entry: the news of round 2 without the opening and round 1 heard already.
TEST_F(BattleScreenReaderTest, TheBattleLogSpeaksWhatItGainedSinceItWasLastOpened) {
    // What is spoken as the log opens, the text box taking the focus caret first.
    const auto openLog = [&] {
        told();
        menu(MenuItem::BattleLog);
        const Heard told = this->told();
        const auto focus = std::find(told.begin(), told.end(), "focus 文字编辑框");
        EXPECT_TRUE(focus != told.end() && focus != told.begin() &&
                    *(focus - 1) == "caret 文字编辑框");
        const Heard heard = said(told);
        EXPECT_EQ(view->textBox()->toPlainText().toStdString(), shown(game.battleLog));
        EXPECT_EQ(view->textBox()->textCursor().position(),
                  view->textBox()->document()->characterCount() - 1);
        EXPECT_TRUE(view->textBox()->hasFocus());
        pressKey(view->textBox(), Qt::Key_Escape);
        EXPECT_EQ(game.gameMode, GameMode::Walk);
        return heard;
    };
    const std::string roundOne = "战斗开始！\r\n第1回合开始！\r\n";
    ASSERT_EQ(game.battleLog, roundOne);
    EXPECT_EQ(openLog(), Heard{"say " + shown(roundOne)});

    // The monk's turn ends; the beasts, free to move, act; round 2 begins with his walk.
    for (CharacterRecord& enemy : game.enemies)
        enemy.paralysisTurns = 0;
    menu(MenuItem::FinishAction);
    ASSERT_TRUE(spinUntil([] { return game.roundNumber == 2 && game.gameMode == GameMode::Walk; }));
    const std::string log = game.battleLog;
    ASSERT_EQ(log.rfind(roundOne, 0), 0u);
    ASSERT_GE(log.size(), roundOne.size() + std::string("第2回合开始！\r\n").size());
    ASSERT_EQ(log.substr(log.size() - std::string("第2回合开始！\r\n").size()),
              "第2回合开始！\r\n");
    ASSERT_NE(log.find("行动完毕。"), std::string::npos) << log;
    EXPECT_EQ(openLog(), Heard{"say " + shown(log.substr(roundOne.size()))});
    EXPECT_EQ(openLog(), Heard{"say 第2回合开始！\n"});
}

// A command that puts a text into the text box while it has the focus, or as the focus
// comes back to it from a menu, is answered once, in the game's words: Orca reads out a
// change of the focused text box's text after a Ctrl key (and says "undo" after Ctrl+Z),
// and presents the text box with the line at its caret when the focus comes back from a
// menu. So the change goes untold, and the focus back from the menu is told caret first,
// after the command has shown its text. The battle log speaks its news wherever it opens.
TEST_F(BattleScreenReaderTest, ATextACommandPutsIntoTheFocusedTextBoxIsHeardOnceInTheGamesWords) {
    const std::string summary = "say " + shown(chapterInformation());
    const std::string roundOne = "say 战斗开始！\n第1回合开始！\n";
    pressCtrl(Qt::Key_Z);
    ASSERT_TRUE(view->textBox()->hasFocus());
    told();

    // The battle log from inside the chapter's summary: all of it, the first time.
    pressCtrl(Qt::Key_R);
    Heard heard = told();
    EXPECT_FALSE(textChangeTold(heard)) << ::testing::PrintToString(heard);
    EXPECT_EQ(said(heard), Heard{roundOne});
    EXPECT_EQ(view->textBox()->toPlainText().toStdString(), shown(game.battleLog));

    // Tab into the text box from walking, then the summary by its shortcut.
    pressKey(view->textBox(), Qt::Key_Escape);
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    told();
    pressKey(view->actionList(), Qt::Key_Tab);
    ASSERT_TRUE(view->textBox()->hasFocus());
    EXPECT_EQ(speech(), (Heard{"focus 文字编辑框"})); // Orca says its line
    pressCtrl(Qt::Key_Z);
    heard = told();
    EXPECT_FALSE(textChangeTold(heard)) << ::testing::PrintToString(heard);
    EXPECT_EQ(said(heard), Heard{summary});

    // A menu left by Esc runs no command: the text box is told as the focus comes back,
    // as ever, once the window goes on.
    openMenu(view->textBox(), Qt::Key_V);
    told();
    pressKey(QApplication::activePopupWidget(), Qt::Key_Escape);
    if (QApplication::focusWidget() != view->textBox())
        pressKey(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_TRUE(spinUntil([&] { return view->textBox()->hasFocus(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ofTheWindow(speech()), (Heard{"focus 文字编辑框"}));

    // The player reads down a line, then asks for the log from the menu: the menu bar takes
    // the focus and gives it back as the command runs. The text box is told once, after its
    // new text is in, caret first at an offset Orca does not ignore, and then its news.
    pressKey(view->textBox(), Qt::Key_Down);
    const int leftAt = view->textBox()->textCursor().position();
    ASSERT_GT(leftAt, 0);
    openMenu(view->textBox(), Qt::Key_V);
    told();
    listening->caretsAt();
    chooseInMenu(Qt::Key_R, "r");
    heard = ofTheWindow(told());
    EXPECT_FALSE(textChangeTold(heard)) << ::testing::PrintToString(heard);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "focus 文字编辑框"), 1)
        << ::testing::PrintToString(heard);
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(Heard(heard.end() - 3, heard.end()),
              (Heard{"caret 文字编辑框", "focus 文字编辑框", "say 第1回合开始！\n"}));
    const std::vector<int> carets = listening->caretsAt();
    ASSERT_FALSE(carets.empty());
    const int end = view->textBox()->document()->characterCount() - 1;
    EXPECT_NE(carets.back(), leftAt);
    EXPECT_NE(carets.back(), end);
    EXPECT_EQ(view->textBox()->textCursor().position(), end);
    EXPECT_TRUE(view->textBox()->hasFocus());
}

// The unit list asked for again inside itself, by its shortcut, is answered as from the
// menu: the list and its heading row. Orca would take the list's focus for the row it
// already stands on and say nothing, so after the shortcut the row is spoken as a text.
TEST_F(BattleScreenReaderTest, TheUnitListAskedForAgainIsToldAsFromTheMenu) {
    pressCtrl(Qt::Key_P);
    ASSERT_TRUE(view->choiceList()->hasFocus());
    const std::string text = view->choiceList()->item(0)->text().toStdString();
    const std::string heading = "row 选择列表框 " + text;
    ASSERT_EQ(view->choiceList()->currentRow(), 0);
    told();

    pressCtrl(Qt::Key_P);
    EXPECT_EQ(ofTheWindow(told()), (Heard{"focus 选择列表框", "say " + text}));

    openMenu(view->choiceList(), Qt::Key_V);
    told();
    chooseInMenu(Qt::Key_P, "p");
    EXPECT_EQ(ofTheWindow(told()), (Heard{"focus 选择列表框", heading}));

    // Another row first: the shortcut takes the player back to the heading, told as a row.
    pressKey(view->choiceList(), Qt::Key_Down);
    told();
    pressCtrl(Qt::Key_P);
    EXPECT_EQ(ofTheWindow(told()), Heard{heading});
}

// A command answered by a box (关于, or the turn finished and the beasts striking) is heard
// in its box: the list it was given in, standing as it stood, gives up the focus for the box
// and is not told again before it.
TEST_F(BattleScreenReaderTest, ACommandAnsweredByABoxIsHeardInTheBoxAlone) {
    for (CharacterRecord& enemy : game.enemies)
        enemy.paralysisTurns = 0;
    desktop.boxesInto = &listening->heard;
    struct Case {
        const char* what;
        std::function<void()> give;
    };
    const Case cases[] = {
        {"关于 from the menu", [&] { menu(MenuItem::About); }},
        {"Ctrl+Q",
         [&] {
             pressCtrl(Qt::Key_Q);
             ASSERT_TRUE(spinUntil(
                 [] { return game.roundNumber == 2 && game.gameMode == GameMode::Walk; }));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(view->actionList()->hasFocus());
        told();
        c.give();
        const Heard heard = told();
        const auto box = std::find_if(heard.begin(), heard.end(),
                                      [](const std::string& h) { return h.rfind("box ", 0) == 0; });
        ASSERT_NE(box, heard.end()) << ::testing::PrintToString(heard);
        EXPECT_EQ(ofTheWindow(Heard(heard.begin(), box)), Heard{"left 行动列表框"})
            << ::testing::PrintToString(heard);
    }
}

// A command that takes the focus back from where the player put it (Tab into the text box)
// is heard as the focus coming to its control is heard elsewhere: the list, its row, and
// what the command's text adds to the row, by the shortcut and from the menu alike; never
// the text box, and no row or line twice.
TEST_F(BattleScreenReaderTest, ACommandThatTakesTheFocusBackIsHeardOnceWhereItTakesIt) {
    const std::string monkRow = "row 行动列表框 唐三藏，平地：X7，Y2；";
    const std::string monk = "say " + afterFirstLine(7, 2);
    const WindowModel walking = ::window();
    const GameState start = game;
    struct Case {
        const char* what;
        // From the monk's walk, the focus in the action list.
        std::function<void(const CommandWay&)> before;
        std::function<void(const CommandWay&)> command;
        Heard heard;
    };
    const Heard walkAgain = {"focus 行动列表框", monkRow, monk};
    const Case cases[] = {
        {"战场地图", [&](const CommandWay&) { tabTo(view->textBox()); },
         [&](const CommandWay& way) { way.give(Qt::Key_M, Qt::Key_V, "m"); }, walkAgain},
        {"开始行动", [&](const CommandWay&) { tabTo(view->textBox()); },
         [&](const CommandWay& way) { way.give(Qt::Key_X, Qt::Key_C, "x"); }, walkAgain},
        {"Esc from the text box in the map view",
         [&](const CommandWay& way) {
             way.give(Qt::Key_M, Qt::Key_V, "m");
             key(Qt::Key_Left);
             tabTo(view->textBox());
         },
         [&](const CommandWay&) { pressKey(view->textBox(), Qt::Key_Escape); }, walkAgain},
        {"出场人物",
         [&](const CommandWay& way) {
             way.give(Qt::Key_P, Qt::Key_V, "p");
             pressKey(view->choiceList(), Qt::Key_Down, 2); // the monk, described
             tabTo(view->textBox());
         },
         [&](const CommandWay& way) { way.give(Qt::Key_P, Qt::Key_V, "p"); },
         {"focus 选择列表框",
          "row 选择列表框 请选择你要查看的人物，按回车查看具体内容，按TAB查看基本信息。"}},
    };
    for (const Case& c : cases)
        for (const CommandWay& way : commandWays) {
            SCOPED_TRACE(std::string(c.what) + " " + way.what);
            c.before(way);
            told();
            c.command(way);
            EXPECT_EQ(ofTheWindow(speech()), c.heard);
            putBackTheWalk(*view, start, walking);
        }
}

// The letter of a greyed menu, with Alt, is heard as nothing, and the key after it is heard
// exactly as it is without the letter: the unit list's and the spell list's next row, the
// view cursor's next cell, the chapter's caret.
TEST_F(BattleScreenReaderTest, TheLetterOfAGreyedMenuIsHeardAsNothing) {
    const WindowModel walking = ::window();
    const GameState start = game;
    struct Case {
        const char* what;
        int shortcut; // Ctrl and this key, from the monk's walk
        int menuKey;
        const char* letter;
        int next;
    };
    const Case cases[] = {
        {"出场人物", Qt::Key_P, Qt::Key_C, "c", Qt::Key_Down},
        {"施用法术", Qt::Key_F, Qt::Key_V, "v", Qt::Key_Down},
        {"战场地图", Qt::Key_M, Qt::Key_F, "f", Qt::Key_Right},
        {"章节信息", Qt::Key_Z, Qt::Key_C, "c", Qt::Key_Down},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressCtrl(c.shortcut);
        told();
        pressKey(QApplication::focusWidget(), c.next);
        const Heard withoutTheLetter = told();
        EXPECT_FALSE(withoutTheLetter.empty());
        putBackTheWalk(*view, start, walking);

        pressCtrl(c.shortcut);
        told();
        pressAlt(c.menuKey, c.letter);
        EXPECT_EQ(told(), Heard{});
        pressKey(QApplication::focusWidget(), c.next);
        EXPECT_EQ(told(), withoutTheLetter);
        putBackTheWalk(*view, start, walking);
    }
}

} // namespace
