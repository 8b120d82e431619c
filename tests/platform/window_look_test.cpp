// How the real window reads, offscreen, in the colours it really paints: greyed-out text
// (the story page under a question, a locked list) keeps a contrast of at least 4.5:1 on
// its background while it still looks unavailable, and the control with the keyboard's
// focus is told apart from the others: a ring round the text box, and a list's selected
// row drawn one way with the focus and another without.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPalette>
#include <QPlainTextEdit>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "core/state/game_state.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "platform/window_fixture.h"
#include "support/battle_fixture.h"

namespace {

// WCAG 2's relative luminance and contrast ratio.
double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string name(const QColor& c) {
    return c.name().toStdString();
}

// Whether two painted colours are the same but for a style's faint gradient.
bool alike(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 &&
           std::abs(a.blue() - b.blue()) <= 3;
}

// The colour most unlike `background` among the pixels of `image` inside `area`: where
// text is drawn, its own colour (the strokes' middles), else the background itself.
QColor strongestInk(const QImage& image, const QRect& area, const QColor& background) {
    QColor strongest = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (contrast(c, background) > contrast(strongest, background)) strongest = c;
        }
    return strongest;
}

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

} // namespace
