// A platform for the benchmarks: plays nothing and answers every box with OK at once,
// so that only the game's own work is measured.
#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/window/platform.h"

namespace {

// Dialogs answer at once: the message box with Ok, the input and file dialogs with nothing, as if
// cancelled, so flows that wait for the player run straight on.
class SilentPlatform : public Platform {
  public:
    Answer messageBox(const std::string&, const std::string&, Buttons) override {
        return Answer::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileDialog(const FileFilter&) override { return std::nullopt; }
    std::optional<std::string> saveFileDialog(const FileFilter&) override { return std::nullopt; }
    bool openWithViewer(const std::string&) override { return true; }
    // The path is kept from being optimized away, so the call still costs something while no sound
    // plays.
    void playEffect(const std::string& path, const SoundCue&) override {
        benchmark::DoNotOptimize(path.data());
    }
    void playMusicLoop(const std::string&) override {}
    void stopMusic() override {}
    // The store is stubbed: a default result and an empty message; the store benchmarks call
    // keyfile directly.
    ReadResult readProtectedFile(const std::string&, const std::string&) override { return {}; }
    std::string writeProtectedFile(const std::string&, const std::string&,
                                   const std::string&) override {
        return {};
    }
    std::string programFolder() override { return "/game"; }
    // Aborts the whole benchmark run.
    [[noreturn]] void fatalExit(const std::string&) override { std::abort(); }
};

} // namespace
