// The quiet platform of the fuzz targets: boxes answer OK, dialogs are cancelled, no
// file exists, nothing plays. A fatal error is a finding: it aborts.
#pragma once
#include <cstdio>
#include <cstdlib>

#include "core/basics/random.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"
#include "data/data_tables.h"
#include "game/events/connect_game.h"

class FuzzPlatform : public Platform {
  public:
    Answer messageBox(const std::string&, const std::string&, Buttons b) override {
        return b == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    }
    std::optional<std::string> inputBox(const std::string&, const std::string&,
                                        const std::string&) override {
        return std::nullopt;
    }
    std::optional<std::string> openFileDialog(const FileFilter&) override { return std::nullopt; }
    std::optional<std::string> saveFileDialog(const FileFilter&) override { return std::nullopt; }
    bool openWithViewer(const std::string&) override { return false; }
    void playEffect(const std::string&, const SoundCue&) override {}
    void playMusicLoop(const std::string&) override {}
    void stopMusic() override {}
    ReadResult readProtectedFile(const std::string&, const std::string&) override {
        return {false, "", "no files here"};
    }
    std::string writeProtectedFile(const std::string&, const std::string&,
                                   const std::string&) override {
        return "no files here";
    }
    std::string programFolder() override { return "/fuzz"; }
    [[noreturn]] void fatalExit(const std::string& message) override {
        std::fprintf(stderr, "fatal error reached: %s\n", message.c_str());
        std::abort();
    }
};

// A freshly started program with its tables built, as a load finds it.
inline void startFuzzedProgram() {
    static FuzzPlatform platform;
    setPlatform(&platform);
    fixRandomSeed(20261212);
    allocateGameState();
    connectGame();
    resetWindowModel();
    buildDataTables();
}
