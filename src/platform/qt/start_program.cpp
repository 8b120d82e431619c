/*
 * Refuses to start without a graphical display, then builds the Qt application and its look, opens
 * the sound device, installs the Qt services as the game's platform, and creates and connects the
 * game state. It runs the main window's event loop, lets the last sound effect finish, and then
 * clears the platform before the sound device closes, because the services hold a pointer to it.
 */
#include "platform/qt/start_program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "game/events/connect_game.h"
#include "platform/audio/sdl_audio.h"
#include "platform/qt/game_look.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"

namespace {

bool isSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Any one of these variables set to a non-empty value counts as a display.
bool hasDisplay() {
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

} // namespace

int startProgram(int argc, char** argv) {
    if (!hasDisplay()) {
        std::fputs("云峰伏妖记：找不到图形显示，无法打开游戏窗口（请在桌面环境中运行）。"
                   " / No graphical display found (DISPLAY and WAYLAND_DISPLAY are not set);"
                   " cannot open the game window.\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("yunfeng"));
    useGameLook();

    SdlAudio audio;
    // Failing to open the sound device is not fatal: the reason is printed and the game runs
    // silent.
    if (!audio.open())
        std::fprintf(stderr, "云峰伏妖记：无法打开声音设备，游戏将没有声音。 / No sound: %s\n",
                     audio.lastError().c_str());
    QtPlatform services(&audio);
    setPlatform(&services);

    allocateGameState();
    connectGame();
    // Runs after startProgram has returned, when the window is long gone.
    std::atexit(freeGameState);

    {
        MainWindow window; // its boxes belong to it; the game's created event has run
        window.show();
        app.exec();
    }
    // Let the closing sound play out.
    audio.waitForEffect(3000);
    setPlatform(nullptr);
    audio.close();
    return 0;
}
