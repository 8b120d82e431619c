// The desktop's services for the game: Qt's message, input and file boxes, the
// desktop's file viewer, sound through SdlAudio and the password-protected store.
#pragma once
#include <QPointer>
#include <QWidget>

#include "core/window/platform.h"

class SdlAudio;

class QtPlatform : public Platform {
  public:
    // Sounds go to `audio`; without one the game is silent.
    explicit QtPlatform(SdlAudio* audio = nullptr);

    // The window the boxes belong to (the active window when none is set).
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    Answer messageBox(const std::string& text, const std::string& title, Buttons buttons) override;
    std::optional<std::string> inputBox(const std::string& prompt, const std::string& title,
                                        const std::string& initial) override;
    std::optional<std::string> openFileDialog(const FileFilter& filter) override;
    std::optional<std::string> saveFileDialog(const FileFilter& filter) override;
    bool openWithViewer(const std::string& path) override;
    void playEffect(const std::string& path, const SoundCue& cue) override;
    void playMusicLoop(const std::string& path) override;
    void stopMusic() override;
    ReadResult readProtectedFile(const std::string& path, const std::string& password) override;
    std::string writeProtectedFile(const std::string& path, const std::string& password,
                                   const std::string& text) override;
    std::string programFolder() override;
    [[noreturn]] void fatalExit(const std::string& message) override;

  private:
    QWidget* dialogParent() const;
    std::optional<std::string> fileDialog(const FileFilter& filter, bool save);
    // Whether the player lets the file at `path` be replaced (a box titled `title`).
    bool mayReplace(const QString& path, const QString& title);

    SdlAudio* audio_;
    QPointer<QWidget> parent_;
};

// The game's "\r\n" line breaks as Qt's.
QString fromGameText(const std::string& text);
