// How the real window reads, offscreen, in the colours it really paints: greyed-out text
// (the story page under a question, a locked list) keeps a contrast of at least 4.5:1 on
// its background while it still looks unavailable, and the control with the keyboard's
// focus is told apart from the others: a ring round the text box, and a list's selected
// row drawn one way with the focus and another without. Every highlight the player reads,
// read from its pixels, keeps its text at 4.5:1 or more: the focused list's selected row,
// a menu's item and selected text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "core/state/game_state.h"
#include "platform/painted_contrast.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt_app.h"
#include "platform/window_fixture.h"
#include "support/battle_fixture.h"

namespace {

class WindowLookTest : public RealWindowTest {
  protected:
    // A new game played by keys to its first question: the story page stays in the
    // greyed-out text box above the question's list.
    void playToTheFirstQuestion() {
        fake.answers = {Answer::Ok};
        fake.inputs = {"1"};
        view->menuAction(MenuItem::NewGame)->trigger();
        QCoreApplication::processEvents();
        for (int pages = 0; game.gameMode != GameMode::Question && pages < 50; ++pages)
            pressKey(view->textBox(), Qt::Key_Space);
        ASSERT_EQ(game.gameMode, GameMode::Question);
    }
};

// Each greyed-out control of the window in the colours it paints with: its text, and a
// selected row's, at 4.5:1 or more on its background; its background unlike an
// available control's, so that it still looks unavailable.
TEST_F(WindowLookTest, GreyedOutTextReadsAndStillLooksUnavailable) {
    for (QWidget* control :
         {static_cast<QWidget*>(view->textBox()), static_cast<QWidget*>(view->choiceList()),
          static_cast<QWidget*>(view->actionList())}) {
        const std::string which = control->objectName().toStdString();
        const QPalette& p = control->palette();
        const QColor text = p.color(QPalette::Disabled, QPalette::Text);
        const QColor base = p.color(QPalette::Disabled, QPalette::Base);
        EXPECT_GE(contrast(text, base), 4.5) << which << ": " << name(text) << " on " << name(base);
        const QColor rowText = p.color(QPalette::Disabled, QPalette::HighlightedText);
        const QColor row = p.color(QPalette::Disabled, QPalette::Highlight);
        EXPECT_GE(contrast(rowText, row), 4.5)
            << which << " selected row: " << name(rowText) << " on " << name(row);
        EXPECT_NE(base, p.color(QPalette::Active, QPalette::Base)) << which;
        EXPECT_NE(text, p.color(QPalette::Active, QPalette::Text)) << which;
    }
}

// The page above a question, painted: the greyed background is the palette's, and the
// darkest strokes of its text stand out from it at 4.5:1 or more.
TEST_F(WindowLookTest, TheStoryPageUnderAQuestionIsPaintedReadable) {
    playToTheFirstQuestion();
    QPlainTextEdit* box = view->textBox();
    ASSERT_FALSE(box->isEnabled());
    ASSERT_FALSE(box->toPlainText().isEmpty());
    const QImage shot = box->grab().toImage();
    const QRect inside = box->viewport()->geometry();
    const QColor background = shot.pixelColor(inside.right() - 2, inside.bottom() - 2);
    EXPECT_EQ(name(background), name(box->palette().color(QPalette::Disabled, QPalette::Base)));
    const QColor ink = strongestInk(shot, inside, background);
    EXPECT_GE(contrast(ink, background), 4.5) << name(ink) << " on " << name(background);
}

// Walking in a battle, Tab takes the focus from the action list to the text box: the text
// box gains a ring in the highlight colour that it had not before, and the action list's
// selected row changes from the focused colours to the pale unfocused ones, both readable.
TEST_F(WindowLookTest, TheFocusedControlIsToldApartAfterTab) {
    battle_fixture::beginTinyBattle();
    view->render();
    QCoreApplication::processEvents();
    QListWidget* actions = view->actionList();
    QPlainTextEdit* box = view->textBox();
    ASSERT_EQ(QApplication::focusWidget(), actions);
    ASSERT_TRUE(box->isEnabled());
    ASSERT_GE(actions->currentRow(), 0);

    // A pixel of a frame's edge, half-way down; and one of the selected row's background,
    // past the end of its text.
    const auto ring = [](QWidget* w) {
        const QImage shot = w->grab().toImage();
        return std::pair{shot.pixelColor(0, shot.height() / 2),
                         shot.pixelColor(1, shot.height() / 2)};
    };
    const auto rowBackground = [&] {
        const QImage shot = actions->grab().toImage();
        const QRect row =
            actions->visualItemRect(actions->currentItem()).translated(actions->viewport()->pos());
        return shot.pixelColor(row.right() - 2, row.center().y());
    };
    const auto boxRingBefore = ring(box);
    const QColor rowBefore = rowBackground();

    pressKey(actions, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), box);
    const auto boxRingAfter = ring(box);
    const QColor rowAfter = rowBackground();

    const QPalette& p = actions->palette();
    const QColor highlight = p.color(QPalette::Active, QPalette::Highlight);
    EXPECT_EQ(name(boxRingAfter.first), name(highlight));
    EXPECT_EQ(name(boxRingAfter.second), name(highlight));
    EXPECT_NE(name(boxRingBefore.first), name(highlight));
    EXPECT_NE(name(boxRingBefore.second), name(highlight));
    const QColor pale = p.color(QPalette::Inactive, QPalette::Highlight);
    EXPECT_TRUE(alike(rowBefore, highlight)) << name(rowBefore) << " for " << name(highlight);
    EXPECT_TRUE(alike(rowAfter, pale)) << name(rowAfter) << " for " << name(pale);
    EXPECT_FALSE(alike(rowBefore, rowAfter)) << name(rowBefore) << " and " << name(rowAfter);
    EXPECT_GE(contrast(p.color(QPalette::Inactive, QPalette::HighlightedText), pale), 4.5);
    EXPECT_GE(contrast(p.color(QPalette::Active, QPalette::HighlightedText), highlight), 4.5);

    // And back: the list shows its focus again, the text box loses its ring.
    pressKey(box, Qt::Key_Tab, 1, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), actions);
    EXPECT_TRUE(alike(rowBackground(), highlight)) << name(rowBackground());
    EXPECT_NE(name(ring(box).first), name(highlight));
}

// The selected row of the list with the keyboard, as painted in the window of a player who
// moves by keys (the window has seen the keyboard move the focus) with the style's mark on
// the current row: its text reads at 4.5:1 or more on the row as it shows, in the question
// list and in walking mode's action list.
TEST_F(WindowLookTest, TheSelectedRowOfTheFocusedListIsPaintedReadable) {
    const auto expectReadableRow = [&](QListWidget* list, const std::string& which) {
        view->setAttribute(Qt::WA_KeyboardFocusChange);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), list) << which;
        ASSERT_NE(list->currentItem(), nullptr) << which;
        ASSERT_TRUE(list->currentItem()->isSelected()) << which;
        const QImage shot = list->grab().toImage();
        // Inside the row, past the mark the style draws round its edge.
        const QRect row = list->visualItemRect(list->currentItem())
                              .translated(list->viewport()->pos())
                              .adjusted(2, 2, -2, -2);
        const Reading painted = paintedReading(shot, row);
        EXPECT_TRUE(onAHighlight(painted, list->palette())) << which << ": " << painted;
        EXPECT_GE(painted.ratio, 4.5) << which << ": " << painted;
        RecordProperty(which, figures(painted));
    };
    playToTheFirstQuestion();
    expectReadableRow(view->choiceList(), "question list");
    battle_fixture::beginTinyBattle();
    view->render();
    QCoreApplication::processEvents();
    expectReadableRow(view->actionList(), "action list while walking");
}

// The highlighted item of an open menu and of the menu bar, painted: its text reads at 4.5:1
// or more on the highlight.
TEST_F(WindowLookTest, TheHighlightedMenuItemIsPaintedReadable) {
    QMenuBar* bar = view->menuBar();
    QAction* top = bar->actions().constFirst();
    QMenu* menu = top->menu();
    ASSERT_NE(menu, nullptr);
    QAction* item = nullptr;
    for (QAction* a : menu->actions())
        if (!item && a->isEnabled() && !a->isSeparator() && !a->menu()) item = a;
    ASSERT_NE(item, nullptr);

    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(spinUntil([&] { return menu->isVisible(); }));
    menu->setActiveAction(item);
    QCoreApplication::processEvents();
    // The highlighted item of `shown` (a menu or the bar), read inside its row; the menu
    // closed again.
    const auto expectReadable = [&](QWidget* shown, const QRect& row, QAction* action,
                                    const char* what) {
        const Reading read = paintedReading(shown->grab().toImage(), row.adjusted(2, 2, -2, -2));
        EXPECT_TRUE(onAHighlight(read, shown->palette())) << what << ": " << read;
        EXPECT_GE(read.ratio, 4.5) << action->text().toStdString() << ": " << read;
        RecordProperty(what, figures(read));
        menu->hide();
        QCoreApplication::processEvents();
    };
    expectReadable(menu, menu->actionGeometry(item), item, "menu item");

    bar->setActiveAction(top);
    ASSERT_TRUE(spinUntil([&] { return menu->isVisible(); }));
    expectReadable(bar, bar->actionGeometry(top), top, "menu bar item");
}

// The difficulty box as the game opens it (the purchase amount's box is the same, "1"
// written in it too): its text comes selected, so that typing replaces it, and reads at
// 4.5:1 or more on the selection as painted.
TEST_F(WindowLookTest, TheInputBoxsSelectedTextIsPaintedReadable) {
    QtPlatform services;
    services.setDialogParent(view.get());
    bool measured = false;
    QTimer::singleShot(0, [&] {
        QInputDialog* box = nullptr;
        QLineEdit* field = nullptr;
        spinUntil([&] {
            box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            field = box ? box->findChild<QLineEdit*>() : nullptr;
            return field && field->isVisible() && field->hasFocus() && field->hasSelectedText();
        });
        if (!field || !field->hasSelectedText()) {
            if (box) box->reject();
            return;
        }
        EXPECT_EQ(field->selectedText().toStdString(), "1");
        const Reading painted =
            selectedTextReading(field->grab().toImage(), field->rect().adjusted(3, 3, -3, -3));
        EXPECT_TRUE(onAHighlight(painted, field->palette())) << painted;
        EXPECT_GE(painted.ratio, 4.5) << painted;
        RecordProperty("input box", figures(painted));
        measured = true;
        box->reject();
    });
    EXPECT_FALSE(services.inputBox(
        "请设定本次游戏的难度：\r\n输入1为初级；输入2为中级，输入3为高级", "设定难度", "1"));
    EXPECT_TRUE(measured);
}

} // namespace
