// A platform for headless tests: records every box, sound, music and file the game
// asks for, answers boxes and dialogs from queues, keeps key files in memory and
// turns a fatal error into an exception a test can expect.
#pragma once
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/window/platform.h"

struct FatalErrorThrown : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ShownBox {
    std::string text;
    std::string title;
    Buttons buttons;
    Answer answer;
    // Whether every control a battle command could reach was locked while it showed.
    bool inputLocked = false;
};

// Whether a list of what was met (sounds, box texts, lines heard) holds this item.
inline bool saw(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Whether every control a battle command could reach is locked: the text box, both lists
// and the File, View and Control menus.
bool inputLocked();

// A cue as a failed expectation shows it: "Wall", "WarriorStep/5".
inline void PrintTo(CueKind kind, std::ostream* os) {
    *os << cueKindName(kind);
}
inline void PrintTo(const SoundCue& cue, std::ostream* os) {
    *os << cueKindName(cue.kind);
    if (cue.ground != 0) *os << "/" << cue.ground;
}

class ScriptedPlatform : public Platform {
  public:
    // Queued answers; a box with nothing queued gets Ok (or Yes for a Yes/No box).
    std::deque<Answer> answers;
    std::deque<std::optional<std::string>> inputs;
    std::deque<std::optional<std::string>> fileChoices;

    std::vector<ShownBox> boxes;
    std::vector<std::string> inputPrompts;
    struct ShownDialog {
        bool save;
        FileFilter filter;
    };
    std::vector<ShownDialog> dialogs;
    // Paths whose writing fails with this error text (a full disk, a read-only folder).
    std::map<std::string, std::string> failingWrites;
    std::vector<std::string> viewerOpens; // every path the game asked to open, opened or not
    // A desktop with no program to open files: every opening fails.
    bool viewerFails = false;
    std::vector<std::string> effects;     // sound keys, as played
    std::map<std::string, SoundCue> cues; // the cue last given with each sound key
    std::vector<std::string> musicPlays;  // music keys, as started
    int musicStops = 0;
    std::string playingMusic; // key of the music now playing, empty when stopped
    std::map<std::string, std::pair<std::string, std::string>> files; // path -> password, text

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
    std::string programFolder() override { return "/game"; }
    [[noreturn]] void fatalExit(const std::string& message) override;

    // Texts of the boxes shown so far.
    std::vector<std::string> boxTexts() const;

    // What the player met, in order, one line each: "box <title>: <text>",
    // "sound: <key>", "music: <key>", "music stops", "input: <prompt>", and
    // "text: <text>" whenever the text box holds a new text as one of these comes (the
    // window draws its model before every box) or as the transcript is read, and
    // "said: <text>" for each text marked for a listening player since the last look, and
    // "row: <text>" when the selected row of the list with the keyboard focus changes.
    std::vector<std::string> transcript;
    const std::vector<std::string>& transcriptSoFar();
    // Forgets what was met so far (a test that sets its scene first).
    void clearTranscript();

  private:
    void noteText();
    std::string shownText_;
    std::size_t heardUpTo_ = 0;
    std::string shownRow_;
};
