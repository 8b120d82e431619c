// The window and its boxes on a small screen under enlarged fonts, offscreen: the screen
// and the desktop's font size are the program's (ctest starts it with an offscreen screen
// of 1366 x 768 and QT_FONT_DPI=144, and with other sizes; see tests/CMakeLists.txt). The
// window and every box it opens lie inside the screen's available area, frame and all; a
// box whose text is taller scrolls the text inside itself, with its buttons on screen, the
// keyboard scrolling it and closing it, and the whole text where the screen reader reads it;
// the file dialogs show every control of theirs on screen, their buttons among them; and the
// place the window asks the desktop for leaves its frame room on the screen.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <private/qwidget_p.h>
#include <private/qwindow_p.h>

#include "core/state/game_state.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt_app.h"
#include "platform/whole_lines.h"
#include "support/battle_fixture.h"
#include "support/game_fixture.h"

namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

std::string describe(const QRect& r) {
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + "+" +
           std::to_string(r.x()) + "+" + std::to_string(r.y());
}

// The text a screen reader reads out when a box opens: the labels it holds that show,
// looked for as Orca looks for them (not inside lists, menus, tables or trees), in order.
void labelsRead(QAccessibleInterface* node, QString& text) {
    static const QAccessible::Role skipped[] = {
        QAccessible::ComboBox, QAccessible::List, QAccessible::PopupMenu, QAccessible::MenuBar,
        QAccessible::Table,    QAccessible::Tree, QAccessible::ScrollBar};
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        if (!child || child->state().invisible || child->state().offscreen) continue;
        if (std::find(std::begin(skipped), std::end(skipped), child->role()) != std::end(skipped))
            continue;
        if (child->role() == QAccessible::StaticText)
            text += child->text(QAccessible::Name);
        else
            labelsRead(child, text);
    }
}

// Boxes as the real window shows them, each met by `meet` while it is open, which closes
// it; the difficulty is typed as a scripted answer.
class RealBoxes : public ScriptedPlatform {
  public:
    QtPlatform real;
    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override {
        ScriptedPlatform::messageBox(text, title, buttons);
        return real.messageBox(text, title, buttons);
    }
};

class SmallScreenTest : public GameTest {
  protected:
    void SetUp() override {
        testApplication();
        GameTest::SetUp();
        setPlatform(&boxes);
        view = std::make_unique<MainWindow>(); // builds the tables
        boxes.real.setDialogParent(view.get());
        view->show();
        QApplication::setActiveWindow(view.get());
        QCoreApplication::processEvents();
        // Whatever box opens is met once, then closed by the test's `meet`.
        QObject::connect(&player, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!box || box == met || !box->isVisible()) return;
            met = box;
            meet(*box);
        });
        meet = [this](QDialog& box) { meetBox(box); };
        player.start(10);
    }
    void TearDown() override {
        player.stop();
        view.reset();
        QCoreApplication::processEvents();
        GameTest::TearDown();
    }

    // Whether `w`, frame and all, lies inside the screen's available area.
    static void expectInside(const QWidget& w, const std::string& what) {
        const QRect area = availableArea();
        EXPECT_TRUE(area.contains(w.frameGeometry()))
            << what << " at " << describe(w.frameGeometry()) << " on " << describe(area);
    }

    // The box's text pane, where it has one that scrolls.
    static QScrollBar* textScrollBar(QDialog& box) {
        for (auto* pane : box.findChildren<QScrollArea*>())
            if (pane->verticalScrollBar()->isVisible()) return pane->verticalScrollBar();
        return nullptr;
    }

    // A message box met: inside the screen with its buttons, its whole text where a screen
    // reader reads it; a text that scrolls is scrolled by the keys, to its end and back.
    void checkMessageBox(QMessageBox& box) {
        const std::string text = box.text().toStdString();
        expectInside(box, text);
        for (QAbstractButton* button : box.buttons()) {
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            EXPECT_TRUE(availableArea().contains(place))
                << button->text().toStdString() << " of " << text << " at " << describe(place);
        }
        QString read;
        labelsRead(QAccessible::queryAccessibleInterface(&box), read);
        EXPECT_EQ(read.toStdString(), text);
        sizes.push_back(describe(box.frameGeometry()));
        QScrollBar* bar = textScrollBar(box);
        if (!bar) return;
        scrolled.push_back(text);
        EXPECT_GT(bar->maximum(), 0);
        EXPECT_EQ(bar->value(), 0);
        QWidget* keys = box.focusWidget();
        ASSERT_TRUE(keys);
        pressKey(keys, Qt::Key_Down);
        EXPECT_EQ(bar->value(), bar->singleStep());
        for (int i = 0; i < 100 && bar->value() < bar->maximum(); ++i)
            pressKey(keys, Qt::Key_PageDown);
        EXPECT_EQ(bar->value(), bar->maximum());
        pressKey(keys, Qt::Key_Home);
        EXPECT_EQ(bar->value(), 0);
        EXPECT_TRUE(box.isVisible()); // none of them closes it
    }

    // A file dialog met: every control in it on screen (the folder's box and buttons, the
    // places, the file list, the name, the type), its accept button and 取消 among them;
    // 取消 closes it.
    static void checkFileDialog(QFileDialog& dialog) {
        const std::string title = dialog.windowTitle().toStdString();
        for (const QWidget* control : dialog.findChildren<QWidget*>()) {
            if (!control->isVisible() || control->isWindow()) continue;
            const QRect place(control->mapToGlobal(QPoint(0, 0)), control->size());
            EXPECT_TRUE(availableArea().contains(place))
                << control->metaObject()->className() << " " << control->objectName().toStdString()
                << " of " << title << " at " << describe(place);
        }
        std::vector<std::string> buttons;
        QAbstractButton* cancel = nullptr;
        const auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(box) << title;
        for (QAbstractButton* button : box->buttons()) {
            if (!button->isVisible()) continue;
            buttons.push_back(button->text().toStdString());
            if (box->buttonRole(button) == QDialogButtonBox::RejectRole) cancel = button;
        }
        const std::string accept = dialog.acceptMode() == QFileDialog::AcceptSave ? "保存" : "打开";
        EXPECT_EQ(buttons, (std::vector<std::string>{accept, "取消"})) << title;
        ASSERT_TRUE(cancel && cancel->isEnabled()) << title;
        cancel->click();
        EXPECT_FALSE(dialog.isVisible()) << title;
    }

    // Any box met: a message box checked as above and closed by Return, its default
    // button; a file dialog checked as above and closed by its 取消; another inside the
    // screen, and closed.
    void meetBox(QDialog& box) {
        if (auto* message = qobject_cast<QMessageBox*>(&box)) {
            checkMessageBox(*message);
            pressKey(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return);
            EXPECT_FALSE(box.isVisible()) << message->text().toStdString();
        } else {
            expectInside(box, box.windowTitle().toStdString());
            if (auto* files = qobject_cast<QFileDialog*>(&box)) checkFileDialog(*files);
            dialogs.push_back(box.windowTitle().toStdString());
        }
        if (box.isVisible()) box.reject();
    }

    // A text long enough to wrap over more lines than the smallest screen holds.
    static std::string longParagraph() {
        std::string paragraph;
        for (int i = 0; i < 120; ++i)
            paragraph += "三藏牵着马，一步一步走上双叉岭。";
        return paragraph;
    }
    // The saved games' filter, as the 文件 menu's dialogs have it, under `title`.
    static FileFilter savedGames(const char* title) {
        FileFilter filter;
        filter.title = title;
        filter.description = "游戏记录文件";
        filter.pattern = "*.scfg";
        filter.defaultExtension = "scfg";
        return filter;
    }

    RealBoxes boxes;
    std::unique_ptr<MainWindow> view;
    QTimer player;
    QPointer<QDialog> met; // the box met last, while it lives
    std::function<void(QDialog&)> meet;
    std::vector<std::string> scrolled; // the texts of boxes whose text scrolled
    std::vector<std::string> sizes;    // of the message boxes, frame and all
    std::vector<std::string> dialogs;  // the titles of the other boxes met
};

// The window, and the opening's boxes up to the monk's character sheet, which is taller
// than the screen: it scrolls, its 确定 on screen.
TEST_F(SmallScreenTest, TheWindowAndTheCharacterSheetFitTheScreen) {
    const QRect area = availableArea();
    // The window's usual 800 x 600 (and a frame) would not fit on this screen.
    ASSERT_TRUE(area.width() < 804 || area.height() < 604) << describe(area);
    expectInside(*view, "the window");
    EXPECT_GE(view->width(), std::min(800, area.width() * 9 / 10));
    EXPECT_GE(view->height(), std::min(600, area.height() * 8 / 10));

    boxes.inputs = {"1"};
    view->menuAction(MenuItem::NewGame)->trigger();
    for (int pages = 0; pages < 10 && boxes.boxes.size() < 2; ++pages)
        pressKey(view->textBox(), Qt::Key_Space);
    ASSERT_EQ(boxes.boxes.size(), 2u);
    const std::string sheet = boxes.boxes[1].text;
    EXPECT_EQ(sheet.rfind("唐三藏\r\n五行属性：", 0), 0u);
    QString shown = QString::fromStdString(sheet);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_EQ(scrolled, std::vector<std::string>{shown.toStdString()})
        << "box sizes: " << ::testing::PrintToString(sizes);
    expectInside(*view, "the window");
}

// The place the window asks the desktop for leaves room for its frame above and beside it,
// whether it asks for its frame's place or its inside's: a window manager puts a window
// where it asks, and the title bar of a window that asked for its inside's place at the
// screen's top edge would lie above the screen, its close button out of reach. Its inside's
// place is asked for before any frame is known, so it must leave room for the frame the
// game guesses till then: 10 pixels beside, 40 above.
TEST_F(SmallScreenTest, TheWindowAsksForAPlaceWithRoomForItsFrame) {
    QWindow* window = view->windowHandle();
    ASSERT_TRUE(window);
    ASSERT_TRUE(spinUntil([window] { return window->handle() != nullptr; }));
    const bool asksForFrame =
        QWindowPrivate::get(window)->positionPolicy == QWindowPrivate::WindowFrameInclusive;
    const QPoint asked = asksForFrame ? window->framePosition() : window->position();
    const QPoint frame = asksForFrame ? asked : asked - QPoint(10, 40);
    const QRect area = availableArea();
    EXPECT_TRUE(frame.x() >= area.left() && frame.y() >= area.top())
        << "asks for its " << (asksForFrame ? "frame" : "inside") << " at " << asked.x() << ","
        << asked.y() << " on " << describe(area);
}

// Every other kind of box the game opens: a long text that wraps, the difficulty's input
// box, and the file dialogs, each closed by its 取消.
TEST_F(SmallScreenTest, EveryOtherBoxFitsTheScreen) {
    boxes.real.messageBox(longParagraph(), "信息：", Buttons::Ok);
    EXPECT_EQ(scrolled.size(), 1u) << "box sizes: " << ::testing::PrintToString(sizes);

    boxes.real.inputBox("请设定本次游戏的难度：\r\n输入1为初级；输入2为中级，输入3为高级",
                        "设定难度", "1");
    EXPECT_FALSE(boxes.real.saveFileDialog(savedGames("保存游戏记录")));
    EXPECT_FALSE(boxes.real.openFileDialog(savedGames("打开游戏记录")));
    EXPECT_EQ(dialogs, (std::vector<std::string>{"设定难度", "保存游戏记录", "打开游戏记录"}));
}

// The frame round the window as the window manager reports it: its margins round the
// window's inside (left, top, right, bottom), negative where the frame is smaller. Qt keeps
// what the platform reported last; this stands in for it.
void reportFrame(QWidget& window, int left, int top, int right, int bottom) {
    (void)window.frameGeometry(); // the platform's own report taken first, then replaced
    QWidgetPrivate::get(&window)->topData()->frameStrut.setCoords(left, top, right, bottom);
}

// Some window managers report the window's frame before they have put it on: nothing at all
// (0,0 0x0) or a frame smaller than the window's inside. Neither is taken as the frame
// round the window, and the frame reported once it is on is: whatever has been reported,
// a long text's box and the file dialogs fit the screen.
TEST_F(SmallScreenTest, EveryBoxFitsWhateverFrameTheWindowManagerReports) {
    const QRect inside = view->geometry();
    struct Report {
        const char* what;
        QMargins margins;
        QRect frame;
    };
    const Report reports[] = {
        {"no frame at all",
         {inside.x(), inside.y(), -inside.right() - 1, -inside.bottom() - 1},
         QRect(0, 0, 0, 0)},
        {"a frame inside the window", {-10, -10, -10, -10}, inside.adjusted(10, 10, -10, -10)},
        {"the frame put on at last", {2, 30, 2, 8}, inside.adjusted(-2, -30, 2, 8)},
    };
    for (const Report& report : reports) {
        SCOPED_TRACE(report.what);
        const QMargins& m = report.margins;
        reportFrame(*view, m.left(), m.top(), m.right(), m.bottom());
        ASSERT_EQ(view->frameGeometry(), report.frame);
        scrolled.clear();
        dialogs.clear();
        boxes.real.messageBox(longParagraph(), "信息：", Buttons::Ok);
        EXPECT_EQ(scrolled.size(), 1u) << "box sizes: " << ::testing::PrintToString(sizes);
        EXPECT_FALSE(boxes.real.saveFileDialog(savedGames("保存游戏记录")));
        EXPECT_FALSE(boxes.real.openFileDialog(savedGames("读取游戏记录")));
        EXPECT_EQ(dialogs, (std::vector<std::string>{"保存游戏记录", "读取游戏记录"}));
    }
}

// The walking text on the first battle's first turn shows whole lines in the smaller window
// too, whose text box ends on another line.
TEST_F(SmallScreenTest, TheWalkingTextShowsWholeLines) {
    play::newGame(Difficulty::beginner);
    battle_fixture::beginStoryBattleInOrder(1, {1}, 1);
    view->render();
    QCoreApplication::processEvents();
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    const QPlainTextEdit& box = *view->textBox();
    const std::vector<LineInView> lines = linesInView(box);
    ASSERT_FALSE(lines.empty());
    ASSERT_FALSE(lines.back().whole) << "the box ends on a line's edge: nothing to cut";
    EXPECT_EQ(cutLinesShown(box, viewPaintedAfresh(box)), std::vector<std::string>{});
}

} // namespace
