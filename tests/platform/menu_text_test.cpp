// The real window's menus, offscreen, read from what they paint: every item shows its whole
// text inside its own row, with the game's Chinese font and with a larger desktop font.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/painted_text.h"
#include "platform/qt/game_look.h"
#include "platform/window_fixture.h"

namespace {

// The item's text as it should read: without the "&" that marks its key, then its shortcut.
QString wholeText(const QAction* action) {
    QString text = action->text();
    text.remove(QLatin1Char('&'));
    text.remove(QLatin1Char('\t'));
    return text + action->shortcut().toString(QKeySequence::NativeText);
}

// Every item of a shown menu reads whole and stays inside its row. Locked items are drawn
// as the others, only greyed (and with a shadow in some styles): each is shown enabled,
// drawn once.
void expectWholeItems(QMenu* menu, const std::string& where) {
    for (QAction* action : menu->actions())
        action->setEnabled(true);
    menu->popup(QPoint(0, 0));
    QCoreApplication::processEvents();
    TextRecorder recorder(menu);
    menu->render(&recorder);
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        const QRect row = menu->actionGeometry(action);
        const Painted painted = paintedIn(recorder, row);
        const std::string item = where + " / " + action->text().toStdString();
        EXPECT_EQ(painted.text.toStdString(), wholeText(action).toStdString()) << item;
        EXPECT_GE(painted.left, row.left()) << item;
        EXPECT_LE(painted.right, row.right() + 1) << item << ": row " << row.width() << " wide";
    }
    menu->hide();
    QCoreApplication::processEvents();
}

// The font the desktop hands the game: its own (the game raises it to its Chinese font
// at 12 points at least) or a large one, as a player with weak eyes sets it.
struct DesktopFont {
    const char* name;
    int pointSize; // 0: the test application's own
};
void PrintTo(const DesktopFont& font, std::ostream* out) {
    *out << font.name;
}

class MenuTextTest : public RealWindowTest, public ::testing::WithParamInterface<DesktopFont> {
  protected:
    void beforeWindow() override {
        gameFont = QApplication::font();
        if (GetParam().pointSize > 0) {
            QFont larger = gameFont;
            larger.setPointSize(GetParam().pointSize);
            QApplication::setFont(larger);
        }
    }
    void TearDown() override {
        RealWindowTest::TearDown();
        QApplication::setFont(gameFont);
    }
    QFont gameFont;
};

TEST_P(MenuTextTest, EveryMenuItemShowsItsWholeTextInsideItsRow) {
    for (QAction* top : view->menuBar()->actions())
        top->setEnabled(true);

    TextRecorder bar(view->menuBar());
    view->menuBar()->render(&bar);
    for (QAction* top : view->menuBar()->actions()) {
        const Painted painted = paintedIn(bar, view->menuBar()->actionGeometry(top));
        EXPECT_EQ(painted.text.toStdString(), wholeText(top).toStdString());
        QMenu* menu = top->menu();
        ASSERT_NE(menu, nullptr);
        expectWholeItems(menu, top->text().toStdString());
        for (QAction* item : menu->actions())
            if (item->menu()) expectWholeItems(item->menu(), item->text().toStdString());
    }
    // The text box's own menu (copy, select all) is drawn by the same style.
    const std::unique_ptr<QMenu> own(view->textBox()->createStandardContextMenu());
    expectWholeItems(own.get(), "文字编辑框");
}

INSTANTIATE_TEST_SUITE_P(DesktopFonts, MenuTextTest,
                         ::testing::Values(DesktopFont{"GameFont", 0},
                                           DesktopFont{"LargeFont", 20}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
