// The save dialog: no completion popup (one that opens late leaves the window inactive),
// and saving over a file asks in a box of its own once the dialog has closed.
//
// The password-protected store's work (its key derivation takes a noticeable time, the
// longer the busier the machine) runs off the window's thread: the window goes on with
// its events meanwhile, as a screen reader waiting on it needs, while the player's keys
// are held from the game until the store is done, and a menu item the screen reader asks
// for meanwhile starts nothing. Where no thread can be started the work runs on the
// window's thread; what the work throws comes back there.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/state/codes.h"

#include "core/basics/random.h"
#include "core/state/game_mode.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "game/events/events.h"
#include "platform/keyfile/key_file.h"
#include "platform/listening.h"
#include "platform/qt/answering_wait.h"
#include "platform/qt/qt_platform.h"
#include "platform/window_fixture.h"
#include "support/journey.h"

namespace fs = std::filesystem;

namespace {

// Counts the key presses that reach a control.
class KeyCounter : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++presses;
        return false;
    }
};

class StoreWaitTest : public RealWindowTest {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("yunfeng-store-wait-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        RealWindowTest::SetUp();
        view->textBox()->installEventFilter(&keys);
    }
    void TearDown() override {
        setWorkerStackSizeForTests(0);
        keyfile::setTestHooks({});
        fs::remove_all(dir);
        RealWindowTest::TearDown();
    }

    // On the window's thread, as soon as its events are looked at: notes whether the
    // store is still at work, and presses Space on the text box.
    void whileWaiting() {
        QTimer::singleShot(0, view.get(), [this] {
            happened.push_back(storeAtWork ? "window's event while the store works"
                                           : "window's event after the store");
            pressKey(view->textBox(), Qt::Key_Space);
        });
    }

    fs::path dir;
    KeyCounter keys;
    bool storeAtWork = false;
    std::vector<std::string> happened;
};

// The work itself waits until the window's thread has handled an event: were the work
// done on that thread, it would wait in vain and come back false.
TEST_F(StoreWaitTest, TheWorkRunsOnItsOwnThreadWhileTheWindowsEventsGoOn) {
    std::mutex m;
    std::condition_variable cv;
    bool windowWentOn = false;
    QTimer::singleShot(0, view.get(), [&] {
        const std::lock_guard<std::mutex> lock(m);
        windowWentOn = true;
        cv.notify_all();
    });
    QThread* windowThread = QThread::currentThread();
    QThread* workThread = nullptr;
    const bool result = runWhileAnswering([&] {
        workThread = QThread::currentThread();
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(30), [&] { return windowWentOn; });
    });
    EXPECT_TRUE(result);
    EXPECT_NE(workThread, windowThread);
}

// Through the window's platform and the real store: a save written and read back, each
// while the window handles its events; a key pressed meanwhile reaches no control, and
// keys reach the game again once the store is done.
TEST_F(StoreWaitTest, SavingAndLoadingLeaveTheWindowAnsweringWithTheKeysHeld) {
    QtPlatform store;
    const std::string file = (dir / "game.scfg").string();

    whileWaiting();
    storeAtWork = true;
    const std::string error = store.writeProtectedFile(file, "密码", "[游戏]\r\n1=唐三藏\r\n");
    storeAtWork = false;
    EXPECT_EQ(error, "");

    whileWaiting();
    storeAtWork = true;
    const Platform::ReadResult read = store.readProtectedFile(file, "密码");
    storeAtWork = false;
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.text, "[游戏]\r\n1=唐三藏\r\n");

    whileWaiting();
    storeAtWork = true;
    EXPECT_FALSE(store.readProtectedFile(file, "别的密码").ok);
    storeAtWork = false;

    EXPECT_EQ(happened, std::vector<std::string>(3, "window's event while the store works"));
    EXPECT_EQ(keys.presses, 0);
    pressKey(view->textBox(), Qt::Key_Space);
    EXPECT_EQ(keys.presses, 1);
}

// No thread to be had (a thread or process limit, no memory): the work runs on the
// window's thread, as before the store had a thread of its own, and the game goes on with
// its result; nothing waits for a thread that never started, and keys reach the game again.
TEST_F(StoreWaitTest, WhenNoThreadCanStartTheWorkRunsOnTheWindowsThread) {
    setWorkerStackSizeForTests(1); // no thread can have so small a stack
    QThread* workThread = nullptr;
    EXPECT_EQ(runWhileAnswering([&] {
                  workThread = QThread::currentThread();
                  return 7;
              }),
              7);
    EXPECT_EQ(workThread, QThread::currentThread());

    QtPlatform store;
    const std::string file = (dir / "game.scfg").string();
    EXPECT_EQ(store.writeProtectedFile(file, "密码", "[游戏]\r\n1=唐三藏\r\n"), "");
    EXPECT_EQ(store.readProtectedFile(file, "密码").text, "[游戏]\r\n1=唐三藏\r\n");
    setWorkerStackSizeForTests(0);
    pressKey(view->textBox(), Qt::Key_Space);
    EXPECT_EQ(keys.presses, 1);
}

// An exception that leaves the work on its thread (no memory, say) comes out on the
// window's thread, as from a call, and the program goes on. The store's own work throws
// nothing: the player is told in the store's words.
TEST_F(StoreWaitTest, AnExceptionInTheWorkComesBackToTheWindowsThread) {
    EXPECT_THROW(runWhileAnswering([]() -> int { throw std::bad_alloc(); }), std::bad_alloc);

    QtPlatform store;
    const std::string file = (dir / "game.scfg").string();
    ASSERT_EQ(store.writeProtectedFile(file, "密码", "[游戏]\r\n"), "");
    keyfile::TestHooks hooks;
    hooks.keyDerivation = []() -> bool { throw std::bad_alloc(); };
    keyfile::setTestHooks(hooks);
    EXPECT_EQ(store.writeProtectedFile(file, "密码", "[游戏]\r\n1=唐三藏\r\n"),
              "内存不足，无法保存游戏。");
    const Platform::ReadResult read = store.readProtectedFile(file, "密码");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "内存不足，无法读取存档文件。");
    keyfile::setTestHooks({});
    EXPECT_EQ(store.readProtectedFile(file, "密码").text, "[游戏]\r\n");
    pressKey(view->textBox(), Qt::Key_Space);
    EXPECT_EQ(keys.presses, 1);
}

// The scripted player's boxes and dialogs, with the window's own store.
class ScriptedBoxesRealStore : public ScriptedPlatform {
  public:
    ReadResult readProtectedFile(const std::string& path, const std::string& password) override {
        return store.readProtectedFile(path, password);
    }
    std::string writeProtectedFile(const std::string& path, const std::string& password,
                                   const std::string& text) override {
        return store.writeProtectedFile(path, password, text);
    }
    QtPlatform store;
};

// A game saved in the first town by the game's own handlers, and the window opened afresh
// over the title, ready to continue it.
class ContinueWaitTest : public StoreWaitTest {
  protected:
    void beforeWindow() override {
        journey::Hooks stop;
        stop.stopWhen = [] { return game.gameMode == GameMode::Town; };
        journey::playRoute(fake, true, {}, stop);
        ASSERT_EQ(game.gameMode, GameMode::Town);
        fake.fileChoices.push_back("/saves/town.scfg");
        events::menu(MenuItem::SaveAs);
        const auto& [password, text] = fake.files.at("/saves/town.scfg");
        file = (dir / "town.scfg").string();
        ASSERT_EQ(keyfile::writeProtectedFile(file, password, text), "");

        setPlatform(&player);
        fixRandomSeed(20261212);
        resetWindowModel();
        clearHandOffs();
        allocateGameState();
    }

    // The town save continued by the menu, as a player does.
    void continueTheTownSave() {
        player.fileChoices.push_back(file);
        view->menuAction(MenuItem::Continue)->trigger();
        QCoreApplication::processEvents();
    }

    // While the store makes its key, `act` runs on the window's thread, from its event loop,
    // as a screen reader's request would; the store waits until it has run. Whether it ran.
    bool whileTheKeyIsMade(const std::function<void()>& act, const std::function<void()>& work) {
        std::mutex m;
        std::condition_variable cv;
        bool acted = false;
        keyfile::TestHooks hooks;
        hooks.keyDerivation = [&] {
            QMetaObject::invokeMethod(
                view.get(),
                [&] {
                    act();
                    const std::lock_guard<std::mutex> lock(m);
                    acted = true;
                    cv.notify_all();
                },
                Qt::QueuedConnection);
            std::unique_lock<std::mutex> lock(m);
            cv.wait_for(lock, std::chrono::seconds(30), [&] { return acted; });
            return true;
        };
        keyfile::setTestHooks(hooks);
        work();
        keyfile::setTestHooks({});
        QCoreApplication::processEvents();
        return acted;
    }

    ScriptedBoxesRealStore player;
    std::string file;
};

// A continued game in 刘家村: a row toggled through the accessibility interface is the
// game's row at once, as the keys' row would be, with its event run, and the list shows it
// alone; Space then acts on it. Toggling the selected row cannot take it away.
TEST_F(ContinueWaitTest, ARowToggledByAnAccessibilityToolIsTheGamesRowAndTheOnlyOneShown) {
    const Listening tool;
    continueTheTownSave();
    ASSERT_EQ(game.gameMode, GameMode::Town);
    QListWidget* list = view->choiceList();
    ASSERT_EQ(list->item(2)->text().toStdString(), "神庙");
    ASSERT_EQ(selectedRows(list), std::vector<int>{0});

    toggleRow(list, 2);
    EXPECT_EQ(selectedRows(list), std::vector<int>{2});
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(win().choiceList.selected, 2);
    toggleRow(list, 2); // the player cannot take the selection away
    EXPECT_EQ(selectedRows(list), std::vector<int>{2});
    EXPECT_EQ(win().choiceList.selected, 2);
    pressKey(list, Qt::Key_Space);
    EXPECT_EQ(list->item(0)->text().toStdString(), "请选择用潜能兑换的神物：");

    // In the shop, a ware's row event describes it.
    pressKey(list, Qt::Key_Escape);
    ASSERT_EQ(list->item(1)->text().toStdString(), "商店");
    toggleRow(list, 1);
    pressKey(list, Qt::Key_Space);
    ASSERT_GE(list->count(), 2);
    ASSERT_EQ(shownText(), "");
    toggleRow(list, 1);
    EXPECT_EQ(selectedRows(list), std::vector<int>{1});
    EXPECT_EQ(win().choiceList.selected, 1);
    EXPECT_NE(shownText(), "");
    EXPECT_EQ(view->textBox()->toPlainText(), fromGameText(win().text));
}

// The same toggle while the game is being saved finds a handler at work and is refused:
// the list shows the game's row alone afterwards, and no row event ran.
TEST_F(ContinueWaitTest, ARowToggledWhileTheStoreWorksIsRefusedAndOneRowStaysShown) {
    const Listening tool;
    continueTheTownSave();
    ASSERT_EQ(game.gameMode, GameMode::Town);
    QListWidget* list = view->choiceList();
    const std::string greeting = shownText();

    std::vector<int> whileWaiting;
    const bool toggled = whileTheKeyIsMade(
        [&] {
            toggleRow(list, 2);
            whileWaiting = selectedRows(list);
        },
        [&] { view->menuAction(MenuItem::Save)->trigger(); });

    EXPECT_TRUE(toggled);
    EXPECT_EQ(whileWaiting, std::vector<int>{0});
    EXPECT_EQ(selectedRows(list), std::vector<int>{0});
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(win().choiceList.selected, 0);
    EXPECT_EQ(shownText(), greeting);
    EXPECT_EQ(player.boxTexts(), std::vector<std::string>{});
}

// A screen reader's command for a menu item is answered at once and carried out when the
// window's thread comes to it: here while a continued game is being read. 新游戏, which
// the loaded game then locks, and 关于, which it leaves, both find a handler at work and
// do nothing; the game is the one continued, with no box shown.
TEST_F(ContinueWaitTest, AMenuItemAskedForWhileTheStoreWorksStartsNothing) {
    ASSERT_TRUE(view->menuAction(MenuItem::NewGame)->isEnabled());
    player.fileChoices.push_back(file);
    const bool asked = whileTheKeyIsMade(
        [&] {
            for (MenuItem item : {MenuItem::NewGame, MenuItem::About})
                view->menuAction(item)->trigger();
        },
        [&] { view->menuAction(MenuItem::Continue)->trigger(); });

    EXPECT_TRUE(asked);
    EXPECT_EQ(player.boxTexts(), std::vector<std::string>{});
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(game.saveFileName, file);
    EXPECT_FALSE(view->menuAction(MenuItem::NewGame)->isEnabled());
    EXPECT_TRUE(view->menuAction(MenuItem::About)->isEnabled());
}

// The save dialog completes no names as they are typed. A name that is taken: the dialog
// closes first, then the game's box asks; 否 brings the dialog back for another name, 是
// takes the file.
TEST_F(StoreWaitTest, TheSaveDialogCompletesNothingAndAsksAboutATakenNameOnceClosed) {
    std::ofstream(dir / "old.scfg") << "x";
    const QString folder = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(dir.string()));
    QtPlatform services;
    services.setDialogParent(view.get());
    std::vector<std::string> met;
    int boxes = 0;
    QTimer player;
    QObject::connect(&player, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // No completion popup that could open after the dialog has closed.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            met.push_back(name && !name->completer() ? "dialog" : "dialog with completion");
            if (!name || met.size() > 6) return (void)QMetaObject::invokeMethod(dialog, "reject");
            // Typed, as the player does: the dialog's own selectFile leaves a name field
            // that has the focus as it is.
            name->setText(QStringLiteral("old.scfg"));
            QMetaObject::invokeMethod(dialog, "accept");
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            bool dialogShown = false;
            for (QWidget* w : QApplication::topLevelWidgets())
                dialogShown |= qobject_cast<QFileDialog*>(w) && w->isVisible();
            met.push_back((dialogShown ? "box over the dialog: " : "box: ") +
                          box->text().toStdString());
            const QString wanted = ++boxes == 1 ? QStringLiteral("否") : QStringLiteral("是");
            for (QAbstractButton* b : box->buttons())
                if (b->text().startsWith(wanted)) return b->click();
            box->reject();
        }
    });
    player.start(10);
    FileFilter filter;
    filter.title = "保存游戏记录";
    filter.defaultExtension = "scfg";
    const std::optional<std::string> chosen = services.saveFileDialog(filter);
    player.stop();
    QDir::setCurrent(folder);

    ASSERT_TRUE(chosen.has_value()) << ::testing::PrintToString(met);
    EXPECT_EQ(fs::path(*chosen), dir / "old.scfg");
    EXPECT_EQ(met,
              (std::vector<std::string>{"dialog", "box: old.scfg 已存在。\n您想要替换它吗？",
                                        "dialog", "box: old.scfg 已存在。\n您想要替换它吗？"}));
}

} // namespace
