// The real window, offscreen, over a freshly started game with the scripted platform:
// what it shows after start-up, keys and rows reaching the game, menus and their
// shortcuts, the busy timer around modal boxes, focus and the ways the window
// closes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <memory>

#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "platform/listening.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "platform/window_fixture.h"
#include "support/battle_fixture.h"
#include "support/game_fixture.h"

namespace {
using M = MenuItem;

void press(QWidget* w, int qtKey, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, qtKey, mods);
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, mods);
    QCoreApplication::sendEvent(w, &up);
}

void click(QListWidget* list, int row, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    const QPoint at = list->visualItemRect(list->item(row)).center();
    QMouseEvent down(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at),
                     Qt::LeftButton, Qt::LeftButton, mods);
    QCoreApplication::sendEvent(list->viewport(), &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, list->viewport()->mapToGlobal(at),
                   Qt::LeftButton, Qt::NoButton, mods);
    QCoreApplication::sendEvent(list->viewport(), &up);
}

class MainWindowTest : public RealWindowTest {
  protected:
    // The choice list enabled by the game with three rows, the first one selected.
    void offerChoices() {
        win().choiceList.clear();
        for (const char* row : {"甲", "乙", "丙"})
            win().choiceList.addRow(row, 0);
        win().choiceList.selected = 0;
        win().choiceList.enabled = true;
        win().giveFocus(Control::ChoiceList);
        view->render();
    }
};

TEST_F(MainWindowTest, StartUpShowsCaptionMenusAndLockedControls) {
    EXPECT_EQ(view->windowTitle().toStdString(), "云峰伏妖记（测试版1.84）");
    EXPECT_EQ(fake.musicPlays, std::vector<std::string>{"begin"}); // the game's created event ran

    std::vector<std::string> tops;
    for (QAction* a : view->menuBar()->actions())
        tops.push_back(a->text().toStdString());
    EXPECT_EQ(tops, (std::vector<std::string>{"文件(&F)", "查看(&V)", "控制(&C)", "设置(&S)",
                                              "帮助(&H)"}));
    // Every item under its own menu, in order, with its text and its shortcut.
    for (const MenuItemInfo& info : menuBar()) {
        QAction* a = view->menuAction(info.item);
        ASSERT_NE(a, nullptr) << info.text;
        EXPECT_EQ(a->text().toStdString(), info.text);
        EXPECT_EQ(a->shortcut().toString().toStdString(), info.shortcut) << info.text;
        if (info.parent != info.item) {
            const QList<QAction*> siblings = view->menuAction(info.parent)->menu()->actions();
            EXPECT_TRUE(siblings.contains(a)) << info.text;
        }
    }
    EXPECT_EQ(view->menuAction(M::MoveInfo)->menu()->actions().size(), 3);

    const auto enabled = [&](M m) { return view->menuAction(m)->isEnabled(); };
    for (M on : {M::File, M::NewGame, M::Continue, M::Quit, M::Settings, M::Music, M::SoundEffects,
                 M::MoveInfo, M::MoveInfoNone, M::BattleInfo, M::OtherInfo, M::Help,
                 M::OperationGuide, M::About})
        EXPECT_TRUE(enabled(on)) << menuInfo(on).text;
    for (M off : {M::Save, M::SaveAs, M::View, M::ChapterInfo, M::BattleLog, M::Control,
                  M::StartAction, M::FinishAction})
        EXPECT_FALSE(enabled(off)) << menuInfo(off).text;

    for (M on : {M::Music, M::SoundEffects, M::MoveInfoAll, M::BattleInfo, M::OtherInfo})
        EXPECT_TRUE(view->menuAction(on)->isChecked()) << menuInfo(on).text;
    EXPECT_FALSE(view->menuAction(M::MoveInfoPartial)->isChecked());
    EXPECT_FALSE(view->menuAction(M::NewGame)->isCheckable());

    EXPECT_FALSE(view->textBox()->isEnabled());
    EXPECT_FALSE(view->choiceList()->isEnabled());
    EXPECT_FALSE(view->actionList()->isEnabled());
    EXPECT_FALSE(view->busyTimer()->isActive());
}

TEST_F(MainWindowTest, ControlsCarryTheirNamesForTheScreenReader) {
    EXPECT_EQ(view->textBox()->objectName().toStdString(), "文字编辑框");
    EXPECT_EQ(view->textBox()->accessibleName().toStdString(), "文字编辑框");
    EXPECT_EQ(view->choiceList()->objectName().toStdString(), "选择列表框");
    EXPECT_EQ(view->choiceList()->accessibleName().toStdString(), "选择列表框");
    EXPECT_EQ(view->actionList()->objectName().toStdString(), "行动列表框");
    EXPECT_EQ(view->actionList()->accessibleName().toStdString(), "行动列表框");
    EXPECT_EQ(view->busyTimer()->objectName().toStdString(), "忙碌时钟");
    EXPECT_TRUE(view->textBox()->isReadOnly());
    EXPECT_EQ(view->menuAction(M::File)->menu()->accessibleName().toStdString(), "文件(F)");
}

TEST_F(MainWindowTest, TheGamesTextAndRowsAreShownWithTheirLineBreaks) {
    win().setText("第一行\r\n第二行\r\n\r\n第四行");
    win().actionList.addRow("唐三藏走到（3，4）", 0);
    win().actionList.selected = 0;
    offerChoices();
    EXPECT_EQ(view->textBox()->toPlainText().toStdString(), "第一行\n第二行\n\n第四行");
    EXPECT_EQ(view->textBox()->blockCount(), 4);
    ASSERT_EQ(view->choiceList()->count(), 3);
    EXPECT_EQ(view->choiceList()->item(2)->text().toStdString(), "丙");
    EXPECT_EQ(view->choiceList()->currentRow(), 0);
    EXPECT_EQ(view->actionList()->item(0)->text().toStdString(), "唐三藏走到（3，4）");

    // A list may hold no selection, and then shows none.
    win().choiceList.selected = -1;
    view->render();
    EXPECT_TRUE(view->choiceList()->selectedItems().isEmpty());
    win().choiceList.clear();
    view->render();
    EXPECT_EQ(view->choiceList()->count(), 0);
}

TEST_F(MainWindowTest, ArrowKeysMoveTheChoiceRowInTheGameAndClicksDoToo) {
    offerChoices();
    press(view->choiceList(), Qt::Key_Down);
    EXPECT_EQ(win().choiceList.selected, 1);
    EXPECT_EQ(view->choiceList()->currentRow(), 1);
    press(view->choiceList(), Qt::Key_End);
    EXPECT_EQ(win().choiceList.selected, 2);
    press(view->choiceList(), Qt::Key_Down); // already at the end
    EXPECT_EQ(win().choiceList.selected, 2);
    press(view->choiceList(), Qt::Key_Home);
    EXPECT_EQ(win().choiceList.selected, 0);
    press(view->choiceList(), Qt::Key_Up);
    EXPECT_EQ(win().choiceList.selected, 0);

    click(view->choiceList(), 2);
    EXPECT_EQ(win().choiceList.selected, 2);
    EXPECT_EQ(view->choiceList()->currentRow(), 2);
    // Ctrl+click would take the selection away in Qt; the game's row stays shown.
    click(view->choiceList(), 2, Qt::ControlModifier);
    EXPECT_EQ(win().choiceList.selected, 2);
    ASSERT_EQ(view->choiceList()->selectedItems().size(), 1);
    EXPECT_EQ(view->choiceList()->row(view->choiceList()->selectedItems().constFirst()), 2);

    // From no selection the first key lands on the first row.
    win().choiceList.selected = -1;
    view->render();
    press(view->choiceList(), Qt::Key_Down);
    EXPECT_EQ(win().choiceList.selected, 0);
}

// A tool that acts on the lists without keys (switch access, voice control) chooses a row
// by its Toggle action: the game takes it as a click's, and each list shows one selected
// row, the game's; toggling that row cannot take it away.
TEST_F(MainWindowTest, ARowToggledByAnAccessibilityToolIsTheGamesAndShownAlone) {
    const Listening tool;
    offerChoices();
    win().actionList.addRow("第一格", 0);
    win().actionList.addRow("第二格", 0);
    win().actionList.selected = 0;
    win().actionList.enabled = true;
    view->render();
    struct Case {
        QListWidget* list;
        const ListBoxModel& model;
    };
    for (const Case& c :
         {Case{view->choiceList(), win().choiceList}, Case{view->actionList(), win().actionList}}) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        toggleRow(c.list, 1);
        EXPECT_EQ(c.model.selected, 1);
        EXPECT_EQ(selectedRows(c.list), std::vector<int>{1});
        EXPECT_EQ(c.list->currentRow(), 1);
        toggleRow(c.list, 1);
        EXPECT_EQ(c.model.selected, 1);
        EXPECT_EQ(selectedRows(c.list), std::vector<int>{1});
        toggleRow(c.list, 0);
        EXPECT_EQ(c.model.selected, 0);
        EXPECT_EQ(selectedRows(c.list), std::vector<int>{0});
    }
}

TEST_F(MainWindowTest, AListTheGameDisabledTakesNoKeysOrClicks) {
    offerChoices();
    lockInput();
    view->render();
    EXPECT_FALSE(view->choiceList()->isEnabled());
    press(view->choiceList(), Qt::Key_Down);
    click(view->choiceList(), 2);
    EXPECT_EQ(win().choiceList.selected, 0);
}

TEST_F(MainWindowTest, SelectionTheGameSetsRunsNoRowHandler) {
    offerChoices();
    int selectionSignals = 0;
    QObject::connect(view->choiceList(), &QListWidget::itemSelectionChanged,
                     [&] { ++selectionSignals; });
    win().choiceList.selected = 2;
    view->render();
    EXPECT_EQ(view->choiceList()->currentRow(), 2);
    EXPECT_EQ(selectionSignals, 0);
    EXPECT_EQ(win().choiceList.selected, 2);
}

TEST_F(MainWindowTest, TheGamesKeysDoNotReachTheListsOwnBehaviour) {
    // The action list belongs to the game's cursor: its arrows never move its rows.
    // Looking around stage 1's field with nobody on it, every key stays in the game.
    game.currentStage = 1;
    game.gameMode = GameMode::View;
    game.cursorX = game.cursorY = 1;
    win().actionList.addRow("第一格", 0);
    win().actionList.addRow("第二格", 0);
    win().actionList.selected = 0;
    win().actionList.enabled = true;
    view->render();
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_PageDown, Qt::Key_Right, Qt::Key_Space}) {
        press(view->actionList(), key);
        EXPECT_EQ(view->actionList()->currentRow(), 0) << key;
        EXPECT_EQ(win().actionList.selected, 0) << key;
    }

    // Space and Enter on a choice list with no row selected do nothing at all.
    offerChoices();
    win().choiceList.selected = -1;
    view->render();
    press(view->choiceList(), Qt::Key_Space);
    press(view->choiceList(), Qt::Key_Return);
    EXPECT_EQ(win().choiceList.selected, -1);
    EXPECT_TRUE(view->choiceList()->selectedItems().isEmpty());
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(MainWindowTest, ALockedMenusShortcutDoesNothing) {
    view->activateWindow();
    QApplication::setActiveWindow(view.get());
    EXPECT_FALSE(view->menuAction(M::ChapterInfo)->isEnabled());
    int fired = 0;
    QObject::connect(view->menuAction(M::ChapterInfo), &QAction::triggered, [&] { ++fired; });
    EXPECT_FALSE(qt_sendShortcutOverrideEvent(view.get(), 0, Qt::Key_Z, Qt::ControlModifier));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(fake.boxes.empty());

    // Unlocking the menu in the game unlocks its items and their shortcuts with it.
    win().menu(M::View).enabled = true;
    view->render();
    EXPECT_TRUE(view->menuAction(M::ChapterInfo)->isEnabled());
    EXPECT_TRUE(view->menuAction(M::BattleLog)->isEnabled());
    win().menu(M::View).enabled = false;
    view->render();
    EXPECT_FALSE(view->menuAction(M::BattleLog)->isEnabled());
}

TEST_F(MainWindowTest, MenuShortcutsBeatTheTextBoxAndStillAskTheGame) {
    view->activateWindow();
    QApplication::setActiveWindow(view.get());
    win().setText("一段可以全选的文字");
    win().textEnabled = true;
    win().giveFocus(Control::TextBox);
    view->render();
    ASSERT_EQ(QApplication::focusWidget(), view->textBox());

    // Ctrl+A is "更换服装(&A)", not the text box's select-all. The menu and the item
    // are forced on here while the game still has "控制(&C)" locked: the window asks
    // the game before it acts.
    QAction* clothes = view->menuAction(M::ChangeClothes);
    view->menuAction(M::Control)->setEnabled(true);
    clothes->setEnabled(true);
    int fired = 0;
    QObject::connect(clothes, &QAction::triggered, [&] { ++fired; });
    EXPECT_TRUE(qt_sendShortcutOverrideEvent(view->textBox(), 0, Qt::Key_A, Qt::ControlModifier));
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(view->textBox()->textCursor().hasSelection());
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_FALSE(clothes->isEnabled()); // drawn again from the model
    EXPECT_FALSE(view->menuAction(M::Control)->isEnabled());

    // Ctrl+C on the choice list is "变身/召唤(&C)", not the list's copy.
    offerChoices();
    ASSERT_EQ(QApplication::focusWidget(), view->choiceList());
    QAction* transform = view->menuAction(M::TransformOrSummon);
    view->menuAction(M::Control)->setEnabled(true);
    transform->setEnabled(true);
    QObject::connect(transform, &QAction::triggered, [&] { ++fired; });
    EXPECT_TRUE(
        qt_sendShortcutOverrideEvent(view->choiceList(), 0, Qt::Key_C, Qt::ControlModifier));
    EXPECT_EQ(fired, 2);
    EXPECT_TRUE(fake.boxes.empty());
}

TEST_F(MainWindowTest, SettingsItemsToggleThroughTheGameAndMoveInfoIsOneOfThree) {
    view->menuAction(M::SoundEffects)->trigger();
    EXPECT_FALSE(win().checked(M::SoundEffects));
    EXPECT_FALSE(view->menuAction(M::SoundEffects)->isChecked());

    view->menuAction(M::MoveInfoNone)->trigger();
    EXPECT_TRUE(win().checked(M::MoveInfoNone));
    EXPECT_FALSE(win().checked(M::MoveInfoAll));
    EXPECT_TRUE(view->menuAction(M::MoveInfoNone)->isChecked());
    EXPECT_FALSE(view->menuAction(M::MoveInfoAll)->isChecked());
    // Choosing the checked one again keeps it checked.
    view->menuAction(M::MoveInfoNone)->trigger();
    EXPECT_TRUE(view->menuAction(M::MoveInfoNone)->isChecked());
    EXPECT_TRUE(win().checked(M::MoveInfoNone));

    view->menuAction(M::Music)->trigger();
    EXPECT_EQ(fake.playingMusic, "");
    EXPECT_FALSE(view->menuAction(M::Music)->isChecked());
}

// Boxes that stay open while the event loop runs, as a real modal box does.
class SlowBoxes : public ScriptedPlatform {
  public:
    std::function<void()> whileOpen;
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override {
        if (whileOpen) whileOpen();
        return ScriptedPlatform::messageBox(text, title, buttons);
    }
};

class ModalTest : public MainWindowTest {
  protected:
    void beforeWindow() override { setPlatform(&slow); }
    SlowBoxes slow;
};

TEST_F(ModalTest, TimerTicksWaitForTheBoxAndComeOnceAfterIt) {
    int ticks = 0;
    QObject::connect(view->busyTimer(), &QTimer::timeout, [&] { ++ticks; });
    std::string textWhileOpen;
    std::vector<std::string> effectsWhileOpen;
    slow.whileOpen = [&] {
        textWhileOpen = view->textBox()->toPlainText().toStdString();
        EXPECT_TRUE(spinUntil([&] { return ticks >= 3; }));
        effectsWhileOpen = slow.effects;
    };

    game.soundQueue[voiceSlot] = "dodge1";
    setBusyTimer(5);
    win().setText("打开方框之前的文字"); // not drawn yet: the box draws it first
    view->menuAction(M::About)->trigger();

    EXPECT_EQ(textWhileOpen, "打开方框之前的文字");
    EXPECT_TRUE(effectsWhileOpen.empty());
    ASSERT_EQ(slow.boxes.size(), 1u);
    // The held tick arrives once, from the event loop: one sound, then the next period.
    QCoreApplication::processEvents();
    EXPECT_EQ(slow.effects, std::vector<std::string>{"dodge1"});
    EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::action);
    EXPECT_EQ(view->busyTimer()->interval(), BusyPeriod::action);
}

// The help items work while an action's sounds wait on the busy timer; a file that cannot
// be opened is told in the game's box, drawn over the window as it stands, and the action
// goes on once the box is closed.
TEST_F(ModalTest, AHelpFileThatCannotOpenIsToldInABoxThatTheTicksWaitFor) {
    slow.viewerFails = true;
    int ticks = 0;
    QObject::connect(view->busyTimer(), &QTimer::timeout, [&] { ++ticks; });
    std::string textWhileOpen;
    std::vector<std::string> effectsWhileOpen;
    slow.whileOpen = [&] {
        textWhileOpen = shownText();
        EXPECT_TRUE(spinUntil([&] { return ticks >= 3; }));
        effectsWhileOpen = slow.effects;
    };

    game.soundQueue[voiceSlot] = "dodge1";
    setBusyTimer(5);
    lockInput();
    win().setText("孙悟空闪开了。");
    view->menuAction(M::StrategyGuide)->trigger();

    ASSERT_EQ(slow.boxTexts(),
              std::vector<std::string>{"无法打开帮助文件：" + slow.programFolder() + "/guide.txt"});
    EXPECT_EQ(slow.boxes[0].title, "信息：");
    EXPECT_EQ(textWhileOpen, "孙悟空闪开了。");
    EXPECT_TRUE(effectsWhileOpen.empty());
    EXPECT_TRUE(spinUntil([&] { return !slow.effects.empty(); }));
    EXPECT_EQ(slow.effects, std::vector<std::string>{"dodge1"});
}

TEST_F(MainWindowTest, TheTimerRunsWithTheModelsPeriodAndStops) {
    // A practice battle whose warrior has just acted: with the queue empty, the first
    // tick ends the action and stops the timer.
    game.party.clear();
    battle_fixture::addMember(2, 10);
    battle_fixture::preparePractice(51, 1);
    setBusyTimer(5);
    view->render();
    EXPECT_TRUE(view->busyTimer()->isActive());
    // The queue is empty: the first tick stops the timer.
    EXPECT_TRUE(spinUntil([&] { return win().busyTimerPeriod == 0; }));
    EXPECT_FALSE(view->busyTimer()->isActive());
}

TEST_F(MainWindowTest, FocusGoesWhereTheGameSaysAndComesBackAfterALock) {
    view->activateWindow();
    QApplication::setActiveWindow(view.get());
    offerChoices();
    EXPECT_EQ(view->focusWidget(), view->choiceList());
    win().textEnabled = true;
    win().giveFocus(Control::TextBox);
    view->render();
    EXPECT_EQ(view->focusWidget(), view->textBox());

    lockInput();
    view->render();
    win().textEnabled = true; // the next step unlocks the same control
    view->render();
    EXPECT_EQ(view->focusWidget(), view->textBox());

    // A list without a selection that gets the focus still has none: no row is made
    // current behind the game's back.
    win().choiceList.selected = -1;
    win().choiceList.enabled = true;
    win().giveFocus(Control::ChoiceList);
    view->render();
    ASSERT_EQ(QApplication::focusWidget(), view->choiceList());
    EXPECT_EQ(view->choiceList()->currentRow(), -1);
    EXPECT_TRUE(view->choiceList()->selectedItems().isEmpty());
    EXPECT_EQ(win().choiceList.selected, -1);
}

TEST_F(MainWindowTest, QuitEndsTheWindowWithoutAskingAgain) {
    fake.answers = {Answer::Ok};
    view->menuAction(M::Quit)->trigger();
    ASSERT_EQ(fake.boxTexts(), std::vector<std::string>{"确定要退出游戏？"});
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"exit"});
    EXPECT_EQ(fake.boxes.size(), 1u);
    // Nothing reaches the game any more.
    view->menuAction(M::About)->trigger();
    EXPECT_EQ(fake.boxes.size(), 1u);
}

TEST_F(MainWindowTest, CloseButtonAsksAndCancelKeepsEverything) {
    fake.answers = {Answer::Cancel, Answer::Ok};
    EXPECT_FALSE(view->close());
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"确定要退出游戏？"});
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::OkCancel);

    EXPECT_TRUE(view->close());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(fake.boxes.size(), 2u);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"exit"});
}

} // namespace
