// The platform layer's costs. Start-up: from nothing to an idle window, offscreen: the
// game state allocated, the main window created (its created event fills the built-in
// tables and starts the title music) and shown, and the event loop run until nothing
// is left to do, with the process's peak memory as a counter (targets: under 0.5 s and
// under 100 MB). Then loading a saved game's protected file, and refusing files that are
// no saved game at all: a pipe, an endless device and a huge file (target: at once, in
// bounded memory).
#include <benchmark/benchmark.h>

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <unistd.h>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"
#include "game/events/connect_game.h"
#include "platform/audio/sdl_audio.h"
#include "platform/cpu/vector_state.h"
#include "platform/keyfile/key_file.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "yunfeng_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        return new QApplication(argc, argv);
    }();
    return *app;
}

// Starts the peak anew, so that what ran before in this process does not count.
void resetPeakMemory() {
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void processUntilIdle() {
    // Posted events first, then whatever they posted, until a pass finds nothing.
    while (QCoreApplication::instance()->eventDispatcher()->processEvents(QEventLoop::AllEvents)) {
    }
}

// The very first window of a process, with the application object, the audio device,
// fonts and every cache still cold: what a player waits for after the program has
// loaded. Runs first.
void BM_FirstWindowOfTheProcess(benchmark::State& state) {
    static bool first = true;
    for (auto _ : state) {
        if (!first) {
            state.SkipWithError("only the first window is cold");
            break;
        }
        first = false;
        resetPeakMemory();
        application();
        SdlAudio audio;
        audio.open();
        QtPlatform services(&audio);
        setPlatform(&services);
        resetWindowModel();
        allocateGameState();
        connectGame();
        {
            MainWindow window;
            window.show();
            processUntilIdle();
            state.PauseTiming(); // taking it all down again is not the player's wait
        }
        freeGameState();
        setPlatform(nullptr);
        audio.close();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMegabytes();
    // Back to the game's own work, as the window does before every handler.
    clearUpperVectorState();
}
BENCHMARK(BM_FirstWindowOfTheProcess)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_StartUpToIdleWindow(benchmark::State& state) {
    application();
    resetPeakMemory();
    SdlAudio audio;
    audio.open(); // silent when there is no device; the start-up is the same
    QtPlatform services(&audio);
    for (auto _ : state) {
        setPlatform(&services);
        resetWindowModel();
        clearHandOffs();
        allocateGameState();
        connectGame();
        {
            MainWindow window;
            window.show();
            processUntilIdle();
            benchmark::DoNotOptimize(window.windowTitle());
            state.PauseTiming();
        }
        freeGameState();
        setPlatform(nullptr);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peakMegabytes();
    clearUpperVectorState();
}
BENCHMARK(BM_StartUpToIdleWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The game's own work right after the window has painted: a level-99 unit made from the
// built tables, as a battle's start makes its enemies. Argument 0: straight after the
// toolkit's code, which leaves the upper halves of the vector registers in use; 1: with
// them cleared first, as the window does before every handler.
void BM_UnitMadeAfterThePaint(benchmark::State& state) {
    application();
    QtPlatform services(nullptr);
    setPlatform(&services);
    resetWindowModel();
    clearHandOffs();
    allocateGameState();
    connectGame();
    {
        MainWindow window;
        window.show();
        processUntilIdle();
    }
    game.warriors.resize(1);
    if (state.range(0) == 1) clearUpperVectorState();
    for (auto _ : state) {
        createUnit(1, 1, 99, UnitKind::warrior);
        benchmark::DoNotOptimize(game.warriors[1].hp);
    }
    freeGameState();
    setPlatform(nullptr);
    QCoreApplication::processEvents();
    clearUpperVectorState();
}
BENCHMARK(BM_UnitMadeAfterThePaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Opening a saved game's protected file: the password hashing dominates, and the
// player waits for it every time a game is loaded.
std::string savedGameText() {
    std::string text = "[GAME]\r\n";
    for (int key = 1; key <= 250; ++key)
        text += std::to_string(key) + "=唐三藏,孙悟空,猪八戒,沙悟净,龙玲儿\r\n";
    return text;
}

void BM_ReadProtectedFile(benchmark::State& state) {
    char folder[] = "/tmp/yunfeng-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::string path = std::string(folder) + "/save.scfg";
    if (!keyfile::writeProtectedFile(path, "bench", savedGameText()).empty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        auto r = keyfile::readProtectedFile(path, "bench");
        if (!r.ok) state.SkipWithError("cannot read the file back");
        benchmark::DoNotOptimize(r);
    }
    std::remove(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_ReadProtectedFile)->Unit(benchmark::kMillisecond);

// A chosen file that cannot be a saved game is refused before it is read: a named pipe
// no one writes to, /dev/zero, and a sparse 400 MB file that begins like a save. The
// process's peak memory is a counter: refusing must not read the file into memory.
void BM_RefuseFileThatIsNoSave(benchmark::State& state) {
    char folder[] = "/tmp/yunfeng-bench-XXXXXX";
    if (!::mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    std::string path;
    switch (state.range(0)) {
    case 0:
        path = std::string(folder) + "/pipe.scfg";
        if (::mkfifo(path.c_str(), 0600) != 0) state.SkipWithError("no pipe");
        break;
    case 1:
        path = "/dev/zero";
        break;
    default: {
        path = std::string(folder) + "/huge.scfg";
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const bool made = fd >= 0 && ::write(fd, "YFKF\1", 5) == 5 &&
                          ::ftruncate(fd, 400LL * 1024 * 1024) == 0;
        if (fd >= 0) ::close(fd);
        if (!made) state.SkipWithError("no huge file");
        break;
    }
    }
    resetPeakMemory();
    for (auto _ : state) {
        auto r = keyfile::readProtectedFile(path, "bench");
        if (r.ok) state.SkipWithError("a file that is no save was read");
        benchmark::DoNotOptimize(r);
    }
    state.counters["peak_MB"] = peakMegabytes();
    if (path.rfind(folder, 0) == 0) std::remove(path.c_str());
    ::rmdir(folder);
}
BENCHMARK(BM_RefuseFileThatIsNoSave)
    ->ArgName("pipe_zero_huge")
    ->DenseRange(0, 2)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
