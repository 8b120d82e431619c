#include "platform/qt/answering_wait.h"

#include <QEvent>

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
