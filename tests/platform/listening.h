// What a screen reader is told by the real window: the accessibility events it speaks
// from, recorded as lines, message boxes that take the keyboard from the window as the
// desktop's do, and a test of the real window with a screen reader listening.
//
// The lines: "focus <name>", "left <name>" (the focus event of a control that has lost
// the focus), "row <list> <row text>", "caret <name>", "removed <name>" / "inserted
// <name>" / "updated <name>" (the text box's text changing), "say <text>" (a 0x0
// notification in a 0x0 status bar shown: spoken whole) and, where the boxes are asked
// to, "box <text>".
//
// Also the way a tool that acts on a list without keys chooses a row.
#pragma once
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEvent>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "platform/qt/main_window.h"
#include "platform/qt_app.h"
#include "support/game_fixture.h"
#include "support/scripted_platform.h"

using Heard = std::vector<std::string>;

// While it lives, every accessibility event goes into `heard`, as with a screen reader
// listening (offscreen Qt tells nobody otherwise).
class Listening {
  public:
    Listening() {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        previous_ = QAccessible::installUpdateHandler(record);
        current() = &heard;
        caretOffsets().clear();
    }
    ~Listening() {
        current() = nullptr;
        QAccessible::installUpdateHandler(previous_);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    Listening(const Listening&) = delete;
    Listening& operator=(const Listening&) = delete;

    // What was told since the last call.
    Heard told() { return std::exchange(heard, {}); }
    // Where the caret stood for each "caret" line since the last call.
    std::vector<int> caretsAt() { return std::exchange(caretOffsets(), {}); }

    Heard heard;

  private:
    static Heard*& current() {
        static Heard* recording = nullptr;
        return recording;
    }
    static std::vector<int>& caretOffsets() {
        static std::vector<int> offsets;
        return offsets;
    }
    static std::string nameOf(QAccessibleInterface* iface) {
        return iface ? iface->text(QAccessible::Name).toStdString() : std::string("?");
    }
    static void record(QAccessibleEvent* event) {
        Heard* recording = current();
        if (!recording) return;
        QAccessibleInterface* iface = event->accessibleInterface();
        switch (event->type()) {
        case QAccessible::Focus:
            if (!iface) break;
            if (!iface->state().focused)
                recording->push_back("left " + nameOf(iface));
            else if (event->child() >= 0)
                recording->push_back("row " + nameOf(iface->parent()) + " " + nameOf(iface));
            else
                recording->push_back("focus " + nameOf(iface));
            break;
        case QAccessible::TextCaretMoved:
            recording->push_back("caret " + nameOf(iface));
            // Where a screen reader finds the caret: it asks the text, not the event.
            if (iface && iface->textInterface())
                caretOffsets().push_back(iface->textInterface()->cursorPosition());
            break;
        case QAccessible::TextInserted:
            recording->push_back("inserted " + nameOf(iface));
            break;
        case QAccessible::TextRemoved:
            recording->push_back("removed " + nameOf(iface));
            break;
        case QAccessible::TextUpdated:
            recording->push_back("updated " + nameOf(iface));
            break;
        case QAccessible::ObjectShow:
            if (iface && iface->role() == QAccessible::Notification && iface->parent() &&
                iface->parent()->role() == QAccessible::StatusBar && iface->rect().isEmpty() &&
                iface->parent()->rect().isEmpty())
                recording->push_back("say " + nameOf(iface));
            break;
        default:
            break;
        }
    }
    QAccessible::UpdateHandler previous_ = nullptr;
};

// A row chosen as a tool that acts on a list without keys does (switch access, voice
// control): Qt gives the lists no selection interface, so such a tool uses the row's
// Toggle action, which takes the selection away and then selects the row. (The tool
// listens, as a screen reader does: only then do the lists tell it of new rows.)
inline void toggleRow(QListWidget* list, int row) {
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(rows, nullptr);
    QAccessibleInterface* cell = rows->child(row);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->text(QAccessible::Name), list->item(row)->text());
    ASSERT_NE(cell->actionInterface(), nullptr);
    cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

// A key as the keyboard gives it, with its text (a menu finds its item by the text).
inline void typeKey(QWidget* w, int qtKey, const char* text) {
    QKeyEvent down(QEvent::KeyPress, qtKey, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, qtKey, Qt::NoModifier, QString::fromLatin1(text));
    QCoreApplication::sendEvent(w, &up);
    QCoreApplication::processEvents();
}

// A menu opened by its Alt key from the control `from` that has the focus, as a hand opens
// it: the menu bar takes the focus, its menu pops up.
inline void openMenu(QWidget* from, int altKey) {
    ASSERT_TRUE(qt_sendShortcutOverrideEvent(from, 0, altKey, Qt::AltModifier));
    ASSERT_TRUE(spinUntil([] { return QApplication::activePopupWidget() != nullptr; }));
    // The offscreen desktop activates the menu's window, a step the window ignores while
    // its menu is open; taken later, it would leave the window inactive once the menu has
    // closed, as no desktop does.
    QCoreApplication::processEvents();
}

// A menu's letter pressed with Alt where the focus is, as a hand presses it: Alt down, the
// letter down and up, Alt up. Each press goes through the window's shortcut map first and,
// where no shortcut takes it, to the control that has the focus then; each release goes
// there too (a menu bar that watches Alt alone sees them all).
inline void pressAlt(int letterKey, const char* letter) {
    const auto press = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
        QWidget* to = QApplication::focusWidget();
        if (qt_sendShortcutOverrideEvent(to, 0, key, mods, text)) return;
        QKeyEvent down(QEvent::KeyPress, key, mods, text);
        QCoreApplication::sendEvent(to, &down);
    };
    const auto release = [](int key, Qt::KeyboardModifiers mods, const QString& text) {
        QKeyEvent up(QEvent::KeyRelease, key, mods, text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &up);
    };
    const QString text = QString::fromLatin1(letter);
    press(Qt::Key_Alt, Qt::NoModifier, {});
    press(letterKey, Qt::AltModifier, text);
    release(letterKey, Qt::AltModifier, text);
    release(Qt::Key_Alt, Qt::AltModifier, {});
    QCoreApplication::processEvents();
}

// An item chosen by its letter in the menu that is open: the menu closes, the focus goes
// back where it was, then the item's command runs.
inline void chooseInMenu(int itemKey, const char* letter) {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr);
    typeKey(menu, itemKey, letter);
}

// A Ctrl shortcut pressed where the focus is, through the window's shortcut map.
inline void pressCtrl(int key) {
    ASSERT_TRUE(
        qt_sendShortcutOverrideEvent(QApplication::focusWidget(), 0, key, Qt::ControlModifier));
    QCoreApplication::processEvents();
}

// A command given where the focus is, as a hand gives it: by its Ctrl shortcut, or chosen
// from its menu by the menu's Alt key and the item's letter.
struct CommandWay {
    const char* what;
    void (*give)(int key, int menuKey, const char* letter);
};
inline const CommandWay commandWays[] = {
    {"by the shortcut", [](int key, int, const char*) { pressCtrl(key); }},
    {"from the menu",
     [](int key, int menuKey, const char* letter) {
         openMenu(QApplication::focusWidget(), menuKey);
         chooseInMenu(key, letter);
     }},
};

// The player moves the focus on by Tab, from wherever it is, to `control`.
inline void tabTo(QWidget* control) {
    pressKey(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(control->hasFocus());
}

// The game and the window's model put back as they were kept in a walk, drawn, and the
// focus on the action list, where the walk has it; a menu left open is closed first.
inline void putBackTheWalk(MainWindow& view, const GameState& keptGame,
                           const WindowModel& keptModel) {
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    game = keptGame;
    window() = keptModel;
    view.render();
    view.actionList()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(view.actionList()->hasFocus());
}

// Only the lines of the game's three controls and what is spoken: not the menus' own.
inline Heard ofTheWindow(const Heard& heard) {
    Heard out;
    for (const std::string& h : heard)
        if (h.find("文字编辑框") != std::string::npos ||
            h.find("选择列表框") != std::string::npos ||
            h.find("行动列表框") != std::string::npos || h.rfind("say ", 0) == 0)
            out.push_back(h);
    return out;
}

// What is spoken and where the player stands, without the text box's own changes.
inline Heard speech(const Heard& heard) {
    Heard out;
    for (const std::string& h : heard)
        if (h.rfind("removed ", 0) != 0 && h.rfind("inserted ", 0) != 0 &&
            h.rfind("caret ", 0) != 0)
            out.push_back(h);
    return out;
}

// The rows a list shows selected.
inline std::vector<int> selectedRows(const QListWidget* list) {
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    return rows;
}

// Boxes as the desktop handles them: the box takes the keyboard from the window while it
// is open, and the desktop gives the window back either while the box is still closing
// or only after the game has gone on.
class DesktopBoxes : public ScriptedPlatform {
  public:
    QWidget* window = nullptr;
    bool windowBackAtOnce = true;
    std::function<void()> whileOpen;
    Heard* boxesInto = nullptr; // where each box is noted as "box <text>", if anywhere

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override {
        QApplication::setActiveWindow(nullptr);
        if (boxesInto) boxesInto->push_back("box " + text);
        if (whileOpen) whileOpen();
        if (windowBackAtOnce) QApplication::setActiveWindow(window);
        return ScriptedPlatform::messageBox(text, title, buttons);
    }
};

// The real window, offscreen and active, over a freshly started game whose boxes the
// desktop handles; once the test's scene is set, a screen reader listens.
class ListeningWindowTest : public GameTest {
  protected:
    void SetUp() override {
        testApplication();
        GameTest::SetUp();
        setPlatform(&desktop);
        view = std::make_unique<MainWindow>(); // builds the tables
        desktop.window = view.get();
        view->show();
        QApplication::setActiveWindow(view.get());
        QCoreApplication::processEvents();
        setScene();
        // As with a screen reader listening: the widgets tell what they tell one.
        listening = std::make_unique<Listening>();
    }
    void TearDown() override {
        desktop.boxesInto = nullptr;
        listening.reset();
        view.reset();
        QCoreApplication::processEvents();
        GameTest::TearDown();
    }
    // What a test sets in the game, the window made, before the screen reader listens.
    virtual void setScene() {}

    // What was told since the last call.
    Heard told() { return listening->told(); }

    DesktopBoxes desktop;
    std::unique_ptr<MainWindow> view;
    std::unique_ptr<Listening> listening;
};
