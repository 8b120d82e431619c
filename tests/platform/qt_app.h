// The one QApplication of the platform tests, made on first use and kept to the end.
#pragma once
#include <QApplication>
#include <cstdlib>

inline QApplication& testApplication() {
    static int argc = 1;
    static char name[] = "platform_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}
