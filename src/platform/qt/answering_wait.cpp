#include "platform/qt/answering_wait.h"

#include <QEvent>

namespace {

unsigned workerStackSize = 0;

} // namespace

InputLock::InputLock() {
    QCoreApplication::instance()->installEventFilter(this);
}

InputLock::~InputLock() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool InputLock::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool startWorker(QThread& worker) {
    if (workerStackSize != 0) worker.setStackSize(workerStackSize);
    worker.start();
    // A start that fails (Qt only warns) leaves the thread neither running nor finished;
    // one that worked may already be done.
    return worker.isRunning() || worker.isFinished();
}

void setWorkerStackSizeForTests(unsigned bytes) {
    workerStackSize = bytes;
}
