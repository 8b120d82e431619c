// The one QApplication of the platform tests, made on first use and kept to the end, with
// the look the game gives its windows.
#pragma once
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <functional>

#include "platform/qt/game_look.h"

// Part of QtGui's testing support: runs a key through the window's shortcut map as a
// real key press would. True when a shortcut took it.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods,
                                               const QString& text = QString(),
                                               bool autorep = false, ushort count = 1);

inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        auto* made = new QApplication(argc, argv);
        useGameLook();
        return made;
    }();
    return *app;
}

// A key pressed and released on a control, as a hand does, and the events that follow.
inline void pressKey(QWidget* w, int qtKey, int times = 1,
                     Qt::KeyboardModifiers mods = Qt::NoModifier) {
    for (int i = 0; i < times; ++i) {
        QKeyEvent down(QEvent::KeyPress, qtKey, mods);
        QCoreApplication::sendEvent(w, &down);
        QKeyEvent up(QEvent::KeyRelease, qtKey, mods);
        QCoreApplication::sendEvent(w, &up);
        QCoreApplication::processEvents();
    }
}

// Runs the event loop until `done` holds, for at most `limitMs` milliseconds; whether it
// holds.
inline bool spinUntil(const std::function<bool()>& done, int limitMs = 10000) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}
