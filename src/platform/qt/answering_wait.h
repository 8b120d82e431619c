// Work that takes a noticeable time (the store's key derivation, longer still on a busy
// machine) run on a thread of its own while the window's thread goes on answering: it
// draws, plays, and answers the screen reader, which asks the window's thread about every
// key the player presses and every change it is told of, and waits for the answer. Left
// waiting on a thread that is busy elsewhere, the screen reader gives up on the window
// and falls silent. The player's keys and clicks are held meanwhile, so no other handler
// starts inside the one that waits; the caller gets the work's result as from a call.
// Where no thread can be started (a thread or process limit, no memory), the work runs on
// the calling thread instead, and the window waits for it.
#pragma once
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

// Keeps the player's keys and clicks from every widget while it lives. Needed besides
// holding back the desktop's input: the screen reader hands each key back to the
// program once it has looked at it, as an ordinary event that comes when it comes.
class InputLock : public QObject {
  public:
    InputLock();
    ~InputLock() override;
    InputLock(const InputLock&) = delete;
    InputLock& operator=(const InputLock&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Starts the worker: false when it does not run.
bool startWorker(QThread& worker);
// For tests: the stack size asked for every worker (0: the system's). One too small to
// be had makes starting fail, as a thread or process limit does.
void setWorkerStackSizeForTests(unsigned bytes);

// Runs `work` on a thread of its own and returns its result once it is done; the
// calling thread's events go on meanwhile, the player's input held. An exception that
// leaves the work comes out here, on the calling thread, as from a call. Off the window's
// thread, or without an application, the work simply runs.
template <class Work> auto runWhileAnswering(Work work) -> decltype(work()) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread()) return work();
    std::optional<decltype(work())> result;
    std::exception_ptr thrown;
    std::unique_ptr<QThread> worker;
    try {
        worker.reset(QThread::create([&] {
            try {
                result.emplace(work());
            } catch (...) {
                thrown = std::current_exception();
            }
        }));
    } catch (...) {
    }
    if (!worker) return work();
    QEventLoop waiting;
    QObject::connect(worker.get(), &QThread::finished, &waiting, &QEventLoop::quit,
                     Qt::QueuedConnection);
    bool started = false;
    {
        const InputLock locked;
        started = startWorker(*worker);
        // Only a running worker is waited for: a worker that never started never finishes.
        if (started) {
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
            worker->wait();
        }
    }
    if (!started) return work();
    if (thrown) std::rethrow_exception(thrown);
    return std::move(*result);
}
