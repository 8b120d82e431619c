// The services of the outside world that the game asks for and waits on: modal
// boxes, file dialogs, the desktop's file viewer, sound and music, the
// password-protected store and the fatal exit. The window supplies the real ones;
// tests supply a scripted fake.
#pragma once
#include <optional>
#include <string>

#include "core/window/sound_cue.h"

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

// What a file dialog asks for. Empty fields are left to the platform.
struct FileFilter {
    std::string description;      // "配置文件(*.scfg)"
    std::string pattern;          // "*.scfg"
    std::string defaultExtension; // "scfg"
    std::string title;            // "读取游戏记录"
};

class Platform {
  public:
    virtual ~Platform() = default;

    // A modal message box; returns the button the player chose.
    virtual Answer messageBox(const std::string& text, const std::string& title,
                              Buttons buttons) = 0;
    // The one-line input box; nothing when the player cancels.
    virtual std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                                const std::string& initial) = 0;
    virtual std::optional<std::string> openFileDialog(const FileFilter& filter) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileFilter& filter) = 0;
    // Opens a file in the desktop's program for it and returns at once, without waiting
    // for the viewer. False when it cannot be opened: the file is not there, or the
    // desktop's opener is missing or cannot be started.
    [[nodiscard]] virtual bool openWithViewer(const std::string& path) = 0;

    // Sound: one effect at a time (a new one replaces it); music loops until stopped.
    // Paths name files that may not exist: an effect whose file is missing or cannot be
    // decoded plays its built-in cue instead, missing music plays nothing; nothing is said.
    virtual void playEffect(const std::string& path, const SoundCue& cue) = 0;
    virtual void playMusicLoop(const std::string& path) = 0;
    // Stops the music and any effect still playing.
    virtual void stopMusic() = 0;

    // The password-protected store. Reading gives the plain text, or an error text
    // for the player when the file is missing, foreign, altered or the password wrong.
    struct ReadResult {
        bool ok = false;
        std::string text;
        std::string error;
    };
    virtual ReadResult readProtectedFile(const std::string& path, const std::string& password) = 0;
    // Writes atomically; returns an error text, empty on success.
    virtual std::string writeProtectedFile(const std::string& path, const std::string& password,
                                           const std::string& text) = 0;

    // The folder of the running program (no trailing separator).
    virtual std::string programFolder() = 0;

    // Shows the message and ends the program; never returns.
    [[noreturn]] virtual void fatalExit(const std::string& message) = 0;
};

// A box shown without a title of its own bears this one.
inline constexpr const char* defaultBoxTitle = "信息：";

// A message box with the default title.
Answer showMessage(const std::string& text, Buttons buttons = Buttons::Ok);

// The platform in use: set at start-up (and by each test), and put behind the window's
// guard while the window lives, which draws the window before every box. Setting one
// installs its fatalExit as the fatal error's exit.
Platform& platform();
void setPlatform(Platform* p);
bool hasPlatform();
