// What the screen reader is told by the real window, offscreen, while a short story is
// played by keys: the accessibility events Orca speaks from, in the order it needs them.
// Orca speaks a shown notification whole; it presents the last focus it is told, so a
// list's row must follow the list; and it reads the focused text box's first line unless
// a caret move has made the text box its focus already.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "platform/listening.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "support/game_fixture.h"

namespace {

class ScreenReaderTest : public ListeningWindowTest {
  protected:
    void setScene() override { writeStory(); }

    static void page(int i, const char* text, std::int32_t kind) {
        game.plotNodes[i] = PlotNode{};
        game.plotNodes[i].text = text;
        game.plotNodes[i].kind = kind;
    }
    static void writeStory() {
        page(1, "第一页", PlotNodeKind::narration);
        page(2, "老者拦路\r\n他拄着拐杖", PlotNodeKind::question);
        game.plotNodes[2].question = 1;
        page(3, "翻过山岭", PlotNodeKind::town);
        game.plotNodes[3].town = 1;
        QuestionRecord& q = game.questions[1];
        q = QuestionRecord{};
        q.asker = "老者";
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
    }

    void startNewGame() {
        desktop.answers = {Answer::Ok};
        desktop.inputs = {"1"};
        view->menuAction(MenuItem::NewGame)->trigger();
        QCoreApplication::processEvents();
    }

    // One row, selected, in a list that has the focus.
    void focusOneRow(Control control, const char* row) {
        const bool actions = control == Control::ActionList;
        ListBoxModel& list = actions ? win().actionList : win().choiceList;
        list.clear();
        list.addRow(row);
        list.enabled = true;
        list.selected = 0;
        win().giveFocus(control);
        view->render();
        QCoreApplication::processEvents();
        ASSERT_TRUE((actions ? view->actionList() : view->choiceList())->hasFocus());
    }
    // The acting warrior's walk: his row in the action list, which has the focus.
    void walkOn(const char* row) { focusOneRow(Control::ActionList, row); }
    // A command key of the battle's views: the action list locked, a text shown in the text
    // box, which takes the focus.
    void viewShows(const std::string& text, bool caretAtEnd = false) {
        win().actionList.enabled = false;
        win().textEnabled = true;
        win().showText(text);
        win().caretAtEnd = caretAtEnd;
        win().giveFocus(Control::TextBox);
        view->render();
        QCoreApplication::processEvents();
    }
};

TEST_F(ScreenReaderTest, ATurnedPageIsToldOnceAndSpokenWhole) {
    startNewGame();
    told();
    pressKey(view->textBox(), Qt::Key_Space);
    // One change of the text box's text (not a second one from the window), and the
    // whole page in a notification; the focus stays in the text box, untold.
    EXPECT_EQ(told(), (Heard{"removed 文字编辑框", "inserted 文字编辑框", "caret 文字编辑框",
                             "say 老者拦路\n他拄着拐杖"}));
    EXPECT_TRUE(view->textBox()->hasFocus());

    view->render(); // drawing again what is shown tells nothing
    EXPECT_EQ(told(), Heard{});

    // Texts marked together are all spoken, in their order.
    win().markToSpeak("甲");
    win().markToSpeak("乙");
    win().markToSpeak("丙");
    view->render();
    EXPECT_EQ(told(), (Heard{"say 甲", "say 乙", "say 丙"}));
}

TEST_F(ScreenReaderTest, ANewQuestionIsToldAsTheListFollowedByItsQuestionRow) {
    startNewGame();
    pressKey(view->textBox(), Qt::Key_Space);
    told();
    pressKey(view->textBox(), Qt::Key_Space);
    const Heard heard = told();
    // Orca presents the last focus it is told: the list, then its row.
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(Heard(heard.end() - 2, heard.end()),
              (Heard{"focus 选择列表框", "row 选择列表框 老者：\n前路何往？"}));
    for (const std::string& h : heard)
        EXPECT_NE(h.rfind("say ", 0), 0u) << h; // the list speaks for itself
}

// The desktop gives the window back while the box is still closing, or only after the
// game has gone on: either way the screen reader is told the same, in the same order.
TEST_F(ScreenReaderTest, AfterABoxThePageOrTheListIsToldOnceTheWindowIsBack) {
    for (const bool windowBackAtOnce : {true, false}) {
        SCOPED_TRACE(windowBackAtOnce ? "window back at once" : "window back later");
        TearDown();
        SetUp();
        startNewGame();
        pressKey(view->textBox(), Qt::Key_Space);
        pressKey(view->textBox(), Qt::Key_Space); // the question
        pressKey(view->choiceList(), Qt::Key_Down);
        pressKey(view->choiceList(), Qt::Key_Down);
        told();
        listening->caretsAt();
        desktop.windowBackAtOnce = windowBackAtOnce;
        const auto windowBack = [&] {
            if (windowBackAtOnce) return;
            for (const std::string& h : listening->heard) // nothing spoken into a window not there
                EXPECT_NE(h.rfind("say ", 0), 0u) << h;
            QApplication::setActiveWindow(view.get());
            QCoreApplication::processEvents();
        };

        pressKey(view->choiceList(), Qt::Key_Space); // the answer's box, then a page
        windowBack();
        // The list gives up the focus as the box opens. Once back, the caret is told
        // before the text box's focus, so Orca reads no first line; then the whole page.
        EXPECT_EQ(told(), (Heard{"left 选择列表框", "removed 文字编辑框", "inserted 文字编辑框",
                                 "caret 文字编辑框", "caret 文字编辑框", "focus 文字编辑框",
                                 "say 翻过山岭"}));
        // Orca takes the last of the moves told together and reads the offset from the
        // caret itself: the move told just before the focus is to another place than the
        // page's start, where the caret stands once the screen reader asks.
        const std::vector<int> carets = listening->caretsAt();
        ASSERT_EQ(carets.size(), 2u);
        EXPECT_NE(carets.back(), 0);
        EXPECT_EQ(view->textBox()->textCursor().position(), 0);
        EXPECT_EQ(desktop.boxTexts().back(), "老者点头。\r\n增加了3000两银子！");

        pressKey(view->textBox(), Qt::Key_Space); // the arrival box, then the town's menu
        windowBack();
        const Heard heard = told();
        ASSERT_GE(heard.size(), 2u);
        EXPECT_EQ(heard.front(), "left 文字编辑框");
        EXPECT_EQ(
            Heard(heard.end() - 2, heard.end()),
            (Heard{"focus 选择列表框",
                   "row 选择列表框 刘母向唐僧一行人拱手道：‘欢迎圣僧来到刘家村，请随便走走吧。"}));
        EXPECT_EQ(std::count(heard.begin(), heard.end(), "focus 选择列表框"), 1);
        EXPECT_EQ(desktop.boxTexts().back(), "村里炊烟袅袅。");
    }
}

TEST_F(ScreenReaderTest, WhatCameBeforeABoxIsSpokenBeforeItOpensAndNotAgain) {
    startNewGame();
    told();
    Heard whileOpen;
    desktop.whileOpen = [&] { whileOpen = listening->heard; };
    win().showText("打开方框之前的一页"); // not drawn yet: the box draws it first
    view->menuAction(MenuItem::About)->trigger();
    // Spoken, and then the text box gives up the focus for the box.
    ASSERT_GE(whileOpen.size(), 2u);
    EXPECT_EQ(Heard(whileOpen.end() - 2, whileOpen.end()),
              (Heard{"say 打开方框之前的一页", "left 文字编辑框"}));
    const Heard heard = listening->heard;
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "say 打开方框之前的一页"), 1);
    EXPECT_TRUE(view->textBox()->hasFocus()); // back where it was
}

TEST_F(ScreenReaderTest, NewRowsInTheFocusedListAreToldAsANewList) {
    startNewGame();
    pressKey(view->textBox(), Qt::Key_Space);
    pressKey(view->textBox(), Qt::Key_Space); // the question has the focus
    told();
    win().choiceList.clear();
    win().choiceList.addRow("商店");
    win().choiceList.addRow("离开");
    win().choiceList.selected = 1;
    view->render();
    const Heard heard = told();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(Heard(heard.end() - 2, heard.end()),
              (Heard{"focus 选择列表框", "row 选择列表框 离开"}));

    // The player moving to another row is told that row alone.
    pressKey(view->choiceList(), Qt::Key_Up);
    EXPECT_EQ(told(), Heard{"row 选择列表框 商店"});
}

// A list opened on its heading with no row selected (the party, a member's details): the
// list, then its heading once, spoken as a new text; no row becomes current, so the
// player's first step still lands on the heading, told as a row.
TEST_F(ScreenReaderTest, AListWithNoRowSelectedIsToldAsTheListThenItsHeadingOnce) {
    startNewGame();
    told();
    const auto headedList = [this](const char* heading, const char* row) {
        win().choiceList.clear();
        win().choiceList.addRow(heading);
        win().choiceList.addRow(row);
        win().choiceList.selected = -1;
        win().choiceList.enabled = true;
        win().giveFocus(Control::ChoiceList);
    };

    // The list takes the focus from the text box.
    headedList("目前有600两银子。请选择要查看的人物：", "1、唐三藏：LV5");
    view->render();
    QCoreApplication::processEvents();
    Heard heard = told();
    ASSERT_GE(heard.size(), 2u);
    EXPECT_EQ(Heard(heard.end() - 2, heard.end()),
              (Heard{"focus 选择列表框", "say 目前有600两银子。请选择要查看的人物："}));
    EXPECT_FALSE(view->choiceList()->currentIndex().isValid());

    // New rows while it has the focus: presented anew, with the new heading.
    headedList("以下是唐三藏的各项信息，请选择查看。", "基本信息");
    view->render();
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), (Heard{"focus 选择列表框", "say 以下是唐三藏的各项信息，请选择查看。"}));

    view->render(); // drawing again what is shown tells nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(told(), Heard{});

    pressKey(view->choiceList(), Qt::Key_Down);
    EXPECT_EQ(told(), Heard{"row 选择列表框 以下是唐三藏的各项信息，请选择查看。"});
}

// A command key (章节信息) locks the focused action list and shows a text in the text box,
// which takes the focus from the locked list at once: the caret is told at two places
// before the focus all the same, so Orca takes the text box silently and reads no first
// line before the whole text (nor "undo" for Ctrl+Z).
TEST_F(ScreenReaderTest, ATextBoxTakingTheFocusFromALockedListIsToldCaretFirst) {
    startNewGame();
    walkOn("唐三藏，平地：X7，Y4；");
    told();
    listening->caretsAt();

    viewShows("双叉岭：\r\n第2回合；\r\n");
    const Heard heard = told();
    const auto focus = std::find(heard.begin(), heard.end(), "focus 文字编辑框");
    ASSERT_NE(focus, heard.end());
    ASSERT_GE(focus - heard.begin(), 2);
    EXPECT_EQ(Heard(focus - 2, focus), (Heard{"caret 文字编辑框", "caret 文字编辑框"}));
    EXPECT_EQ(heard.back(), "say 双叉岭：\n第2回合；\n");
    const std::vector<int> carets = listening->caretsAt();
    ASSERT_GE(carets.size(), 2u);
    EXPECT_NE(carets[carets.size() - 2], carets.back());
}

// The text box taking the focus again with news, after the player has been in it: Orca
// ignores a caret move to the offset it remembers from his visit (where he left the caret),
// and would then read the text box's first line before the text that holds it. The caret is
// told elsewhere, neither there nor where it stands, and is found where it stands: at the
// start of a page, or after the battle log's last line.
TEST_F(ScreenReaderTest, ATextBoxTakingTheFocusAgainIsToldAtAnOffsetOrcaDoesNotIgnore) {
    startNewGame();
    const QString text = QStringLiteral("双叉岭：\n第1回合；\n胜利条件：唐三藏到达压贴石；\n");
    const int end = static_cast<int>(text.size());
    struct Case {
        const char* what;
        int leftAt;      // where the player left the caret on his visit
        bool caretAtEnd; // the text opens with its caret after its end
    };
    const Case cases[] = {
        {"left at the start, a page", 0, false}, {"left on the second line, a page", 5, false},
        {"left at the end, a page", end, false}, {"left at the start, the log", 0, true},
        {"left at the end, the log", end, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The player in the text box, reading a longer text, then back on the walking list.
        win().textEnabled = true;
        win().showText("平地：X7，Y2；\r\n战士：唐三藏\r\n体力：190/190；\r\n武功：77，+0；\r\n");
        win().giveFocus(Control::TextBox);
        view->render();
        QCoreApplication::processEvents();
        QTextCursor at = view->textBox()->textCursor();
        at.setPosition(c.leftAt);
        view->textBox()->setTextCursor(at);
        walkOn("唐三藏，平地：X7，Y2；");
        told();
        listening->caretsAt();

        viewShows(text.toStdString(), c.caretAtEnd);
        const Heard heard = told();
        const auto focus = std::find(heard.begin(), heard.end(), "focus 文字编辑框");
        ASSERT_NE(focus, heard.end());
        ASSERT_NE(focus, heard.begin());
        EXPECT_EQ(*(focus - 1), "caret 文字编辑框");
        EXPECT_EQ(heard.back(), "say " + text.toStdString());
        const std::vector<int> carets = listening->caretsAt();
        ASSERT_FALSE(carets.empty());
        const int stands = c.caretAtEnd ? end : 0;
        EXPECT_NE(carets.back(), c.leftAt);
        EXPECT_NE(carets.back(), stands);
        EXPECT_EQ(view->textBox()->textCursor().position(), stands);
    }
}

// A text that a command shows is its answer, spoken even where it stands unchanged since it
// was heard: a menu item, Space or Enter on a row. What the player did not ask for (a key
// that only goes back) keeps an unchanged text silent.
TEST_F(ScreenReaderTest, ATextACommandShowsIsSpokenEvenWhereItStandsUnchanged) {
    startNewGame();
    const std::string text = "双叉岭：\r\n第1回合；\r\n";
    win().textEnabled = true;
    win().showText(text);
    focusOneRow(Control::ChoiceList, "一行");
    told();
    const std::string spoken = "say 双叉岭：\n第1回合；\n";
    struct Case {
        const char* what;
        std::function<void()> give;
        bool asked;
    };
    const Case cases[] = {
        {"Esc", [&] { pressKey(view->choiceList(), Qt::Key_Escape); }, false},
        {"Space", [&] { pressKey(view->choiceList(), Qt::Key_Space); }, true},
        {"Enter", [&] { pressKey(view->choiceList(), Qt::Key_Return); }, true},
        {"a menu item",
         [&] {
             view->menuAction(MenuItem::Music)->trigger();
             QCoreApplication::processEvents();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        win().showText(text); // what the game shows again as it answers
        c.give();
        const Heard heard = speech(told());
        EXPECT_EQ(heard, c.asked ? Heard{spoken} : Heard{});
    }
}

} // namespace
