// Saves killed at random moments, and what they leave: whether the saved game still opens
// whole, which temporary files stay beside it, and whether the next save removes them.
//
//   build/test/tests/save_kills store DIR COUNT   COUNT saves through the store, each in a
//                                                 child process killed (SIGKILL) at a
//                                                 random moment, each followed by a whole
//                                                 save of this process
//   build/test/tests/save_kills check FILE        after the game was killed while saving
//                                                 FILE: whether it opens as a saved game,
//                                                 the temporary files left beside it, and
//                                                 those left after one more save there
//
// The moments are not repeatable: what counts is that no moment leaves a broken file.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "data/data_tables.h"
#include "platform/keyfile/key_file.h"
#include "save/save_lines.h"
#include "save/save_store.h"

namespace {

namespace fs = std::filesystem;

int tempFilesIn(const fs::path& folder) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        n += e.path().filename().string().rfind(".yunfeng-save-", 0) == 0 ? 1 : 0;
    return n;
}

// A text of a saved game's size, told apart by its serial number.
constexpr std::size_t textSize = 16 * 1024;
std::string numberedText(long serial) {
    std::string text = "[GAME]\r\nserial=" + std::to_string(serial) + "\r\n";
    text.resize(textSize, 'x');
    return text;
}
bool isNumberedText(const std::string& text) {
    return text.size() == textSize && text.rfind("[GAME]\r\nserial=", 0) == 0;
}

int killStoreSaves(const fs::path& folder, long count) {
    fs::create_directories(folder);
    const fs::path file = folder / "killed.scfg";
    const std::string path = file.string();
    if (!keyfile::writeProtectedFile(path, savePassword, numberedText(0)).empty()) {
        std::fprintf(stderr, "cannot save into %s\n", folder.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    keyfile::writeProtectedFile(path, savePassword, numberedText(0));
    const auto oneSave = std::chrono::steady_clock::now() - start;
    const long spanUs = std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count() * 2;

    std::mt19937_64 random(std::random_device{}());
    long broken = 0, leftTemp = 0, tempAfterNext = 0, killedDone = 0;
    for (long i = 1; i <= count; ++i) {
        const pid_t child = ::fork();
        if (child < 0) return 1;
        if (child == 0) {
            for (long k = 0;; ++k)
                keyfile::writeProtectedFile(path, savePassword, numberedText(i * 1000 + k));
        }
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<long>(0, spanUs)(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        killedDone += WIFSIGNALED(status) ? 1 : 0;

        const Platform::ReadResult read = keyfile::readProtectedFile(path, savePassword);
        if (!read.ok || !isNumberedText(read.text)) ++broken;
        leftTemp += tempFilesIn(folder) > 0 ? 1 : 0;
        if (!keyfile::writeProtectedFile(path, savePassword, numberedText(-i)).empty()) ++broken;
        tempAfterNext += tempFilesIn(folder);
    }
    std::printf("killed %ld saves (one save takes %ld us; kills within %ld us): %ld killed by the "
                "signal, %ld files broken, %ld kills left a temporary file, %ld temporary files "
                "left after the next save\n",
                count, spanUs / 2, spanUs, killedDone, broken, leftTemp, tempAfterNext);
    return broken == 0 && tempAfterNext == 0 ? 0 : 1;
}

int checkKilledSave(const fs::path& file) {
    // A program as the window starts it, with the tables a saved game is checked against.
    resetWindowModel();
    allocateGameState();
    buildDataTables();
    const Platform::ReadResult read = keyfile::readProtectedFile(file.string(), savePassword);
    const bool opens = read.ok && checkSaveFileText(read.text).record.has_value();
    const int left = tempFilesIn(file.parent_path());
    const bool saved =
        read.ok && keyfile::writeProtectedFile(file.string(), savePassword, read.text).empty();
    const int after = tempFilesIn(file.parent_path());
    std::printf("%s %d %d %s\n", opens ? "whole" : "BROKEN", left, after,
                saved ? "saved" : "NOT-SAVED");
    return opens && saved && after == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "store" && argc == 4) return killStoreSaves(argv[2], std::atol(argv[3]));
    if (what == "check" && argc == 3) return checkKilledSave(argv[2]);
    std::fprintf(stderr, "usage: %s store DIR COUNT | check FILE\n", argv[0]);
    return 2;
}
