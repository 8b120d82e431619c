// The password-protected store's work (its key derivation takes a noticeable time, the
// longer the busier the machine) runs off the window's thread: the window goes on with
// its events meanwhile, as a screen reader waiting on it needs, while the player's keys
// are held from the game until the store is done.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPlainTextEdit>
#include <QThread>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/qt/answering_wait.h"
#include "platform/qt/qt_platform.h"
#include "platform/window_fixture.h"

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
        RealWindowTest::SetUp();
        dir = fs::temp_directory_path() / ("yunfeng-store-wait-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        view->textBox()->installEventFilter(&keys);
    }
    void TearDown() override {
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

} // namespace
