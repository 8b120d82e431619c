/*
 * A headless platform for tests. Each request the game makes is logged to a list and to a
 * transcript, and is answered from the test's queues or from defaults. Protected files live in an
 * in-memory map keyed by path and can also be copied to a corpus folder. noteText runs before each
 * logged event and adds any new window text, newly focused row and newly queued speech. The
 * transcript therefore interleaves what the player saw and heard with boxes, sounds and music, in
 * call order.
 */
#include "support/scripted_platform.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "core/window/window_model.h"

namespace {
// With YUNFENG_SAVE_CORPUS set to a folder, every key file a test writes or reads is
// kept there as well: the seeds of the saved-game fuzz targets.
void keepForCorpus(const std::string& text) {
    // When the variable is unset or empty, nothing is kept.
    const char* folder = std::getenv("YUNFENG_SAVE_CORPUS");
    if (!folder || !*folder) return;
    std::uint64_t h = 1469598103934665603ull; // FNV-1a: one file per distinct text
    for (unsigned char c : text)
        h = (h ^ c) * 1099511628211ull;
    // A failed write is not reported; the temporary stream closes at the end of the statement.
    std::ofstream(std::string(folder) + "/" + std::to_string(h), std::ios::binary) << text;
}

// "/game/sounds/upgrade.wav" -> "upgrade"
std::string keyOf(const std::string& path) {
    // Example: in "/game/sounds/upgrade.wav" the last "/" is at 12 and the last "." at 20, so
    // substr(13, 7) gives "upgrade". With no "/", npos + 1 wraps to 0 and the key starts at the
    // path's beginning.
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    return path.substr(slash + 1, dot - slash - 1);
}
} // namespace

bool inputLocked() {
    const WindowModel& w = window();
    // If any of the three menus is enabled, input is not locked; otherwise the text box and both
    // lists must also be disabled.
    for (MenuItem m : {MenuItem::File, MenuItem::View, MenuItem::Control})
        if (w.menu(m).enabled) return false;
    return !w.textEnabled && !w.choiceList.enabled && !w.actionList.enabled;
}

Answer ScriptedPlatform::messageBox(const std::string& text, const std::string& title,
                                    Buttons buttons) {
    // With no answer queued, a Yes/No box gets Yes and any other box gets Ok. A queued answer is
    // used whatever the buttons.
    Answer a = buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
    if (!answers.empty()) {
        a = answers.front();
        answers.pop_front();
    }
    // The window's text is noted first, so the transcript shows what stood on screen before the
    // box line.
    noteText();
    // Whether input was locked is taken at the moment the box shows.
    boxes.push_back({text, title, buttons, a, inputLocked()});
    transcript.push_back("box " + title + ": " + text);
    return a;
}

std::optional<std::string> ScriptedPlatform::inputBox(const std::string& prompt, const std::string&,
                                                      const std::string&) {
    noteText();
    inputPrompts.push_back(prompt);
    transcript.push_back("input: " + prompt);
    // The prompt is logged even when nothing is queued; in that case the game gets no value.
    if (inputs.empty()) return std::nullopt;
    auto v = inputs.front();
    inputs.pop_front();
    return v;
}

namespace {
std::optional<std::string> nextChoice(std::deque<std::optional<std::string>>& choices) {
    // One queue serves open and save dialogs alike, in the order they come. An empty queue gives
    // no path.
    if (choices.empty()) return std::nullopt;
    auto v = choices.front();
    choices.pop_front();
    return v;
}
} // namespace

std::optional<std::string> ScriptedPlatform::openFileDialog(const FileFilter& f) {
    // false marks an open dialog; saveFileDialog records true.
    dialogs.push_back({false, f});
    return nextChoice(fileChoices);
}

std::optional<std::string> ScriptedPlatform::saveFileDialog(const FileFilter& f) {
    dialogs.push_back({true, f});
    return nextChoice(fileChoices);
}

bool ScriptedPlatform::openWithViewer(const std::string& path) {
    viewerOpens.push_back(path);
    // The path is logged even when opening is set to fail.
    return !viewerFails;
}

void ScriptedPlatform::playEffect(const std::string& path, const SoundCue& cue) {
    noteText();
    effects.push_back(keyOf(path));
    // cues keeps only the latest cue for each key, while effects lists every play.
    cues[keyOf(path)] = cue;
    transcript.push_back("sound: " + keyOf(path));
}

void ScriptedPlatform::playMusicLoop(const std::string& path) {
    noteText();
    musicPlays.push_back(keyOf(path));
    playingMusic = keyOf(path);
    transcript.push_back("music: " + keyOf(path));
}

void ScriptedPlatform::stopMusic() {
    noteText();
    ++musicStops;
    playingMusic.clear();
    transcript.push_back("music stops");
}

Platform::ReadResult ScriptedPlatform::readProtectedFile(const std::string& path,
                                                         const std::string& password) {
    auto it = files.find(path);
    // A path never written is reported missing, and a different password gets its own error text.
    // A corpus copy is kept only on a successful read.
    if (it == files.end()) return {false, "", "文件不存在"};
    if (it->second.first != password) return {false, "", "密码错误"};
    keepForCorpus(it->second.second);
    return {true, it->second.second, ""};
}

std::string ScriptedPlatform::writeProtectedFile(const std::string& path,
                                                 const std::string& password,
                                                 const std::string& text) {
    // A failing path returns its error text and leaves files and the corpus as they were.
    // Otherwise the text replaces any earlier one and "" reports success.
    if (auto it = failingWrites.find(path); it != failingWrites.end()) return it->second;
    files[path] = {password, text};
    keepForCorpus(text);
    return "";
}

void ScriptedPlatform::fatalExit(const std::string& message) {
    // Throwing instead of exiting lets a test expect the error; the exception unwinds through the
    // game code that called.
    throw FatalErrorThrown(message);
}

std::vector<std::string> ScriptedPlatform::boxTexts() const {
    std::vector<std::string> out;
    for (const auto& b : boxes)
        out.push_back(b.text);
    return out;
}

void ScriptedPlatform::noteText() {
    const WindowModel& w = window();
    // Text is logged only when it differs from the last text noted.
    if (w.text != shownText_) {
        shownText_ = w.text;
        transcript.push_back("text: " + w.text);
    }
    // The row of the list that has the keyboard focus, as a screen reader presents it.
    const ListBoxModel* focused = w.focus == Control::ChoiceList   ? &w.choiceList
                                  : w.focus == Control::ActionList ? &w.actionList
                                                                   : nullptr;
    // The row is empty when no list has focus or the focused list has no selection.
    const std::string row = focused && focused->hasSelection()
                                ? focused->rows[static_cast<std::size_t>(focused->selected)].text
                                : "";
    if (row != shownRow_) {
        shownRow_ = row;
        // An empty row is remembered but not logged, so a row reselected after focus has left is
        // logged again.
        if (!row.empty()) transcript.push_back("row: " + row);
    }
    // What the window would speak now: the texts marked since the last look.
    if (w.toSpeak.size() < heardUpTo_) heardUpTo_ = 0;
    for (; heardUpTo_ < w.toSpeak.size(); ++heardUpTo_)
        transcript.push_back("said: " + w.toSpeak[heardUpTo_]);
}

const std::vector<std::string>& ScriptedPlatform::transcriptSoFar() {
    // The window is noted first, so text shown since the last event is in the returned transcript.
    noteText();
    return transcript;
}

void ScriptedPlatform::clearTranscript() {
    // The marks are set to what the window holds now, so existing text and speech are not logged
    // later. The row mark is cleared, so the current row is logged at the next look.
    shownText_ = window().text;
    heardUpTo_ = window().toSpeak.size();
    shownRow_.clear();
    transcript.clear();
}
