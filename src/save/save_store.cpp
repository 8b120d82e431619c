/*
 * Maps save file names to paths and reads or writes single keys of the password-protected key
 * files through the platform. Each call resolves the name and reads the whole file. A write edits
 * the text in memory, then hands the file back to the platform in one write; success means the
 * platform returned an empty error string.
 */
#include "save/save_store.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/window/platform.h"
#include "save/key_file_text.h"

namespace fs = std::filesystem;

std::string resolveSaveFileName(const std::string& fileName) {
    const fs::path path(fileName);
    // Any name with a folder part, relative or absolute, is used as given. For example,
    // "saves/a.scfg" stays as it is, while "a.scfg" goes to the data folder.
    if (path.has_parent_path()) return fileName;
    fs::path folder;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored. Without HOME, the folder is taken relative to the
    // current directory.
    if (dataHome && fs::path(dataHome).is_absolute()) {
        folder = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        folder = fs::path(home ? home : ".") / ".local" / "share";
    }
    folder /= "yunfeng";
    std::error_code ignored;
    // Failure here is ignored, and the later read or write reports it.
    fs::create_directories(folder, ignored);
    return (folder / path).string();
}

bool writeIniValue(const std::string& fileName, const std::string& password,
                   const std::string& section, const std::string& key, const std::string& value) {
    // Any argument that trims to blank refuses the write, so a key can never be written with an
    // empty value.
    if (trimIni(fileName).empty() || trimIni(section).empty() || trimIni(key).empty() ||
        trimIni(value).empty())
        return false;
    const std::string path = resolveSaveFileName(fileName);
    std::string text;
    const Platform::ReadResult old = platform().readProtectedFile(path, password);
    if (old.ok) {
        text = old.text;
    } else {
        // A missing file is made; one that is there but cannot be opened is left alone.
        std::error_code ec;
        if (fs::exists(path, ec)) return false;
    }
    writeIniValueInText(text, section, key, value);
    return platform().writeProtectedFile(path, password, text).empty();
}

std::string readIniValue(const std::string& fileName, const std::string& password,
                         const std::string& section, const std::string& key,
                         const std::string& defaultValue) {
    const Platform::ReadResult file =
        platform().readProtectedFile(resolveSaveFileName(fileName), password);
    // An unreadable file gives an empty string, not defaultValue.
    if (!file.ok) return {};
    return readIniValueInText(file.text, section, key, defaultValue);
}

bool changeFilePassword(const std::string& fileName, const std::string& oldPassword,
                        const std::string& newPassword) {
    // Equal passwords return true without touching the file, even when it does not exist.
    if (oldPassword == newPassword) return true;
    const std::string path = resolveSaveFileName(fileName);
    const Platform::ReadResult file = platform().readProtectedFile(path, oldPassword);
    if (!file.ok) return false;
    // The store replaces the file atomically: a failed write leaves it as it was.
    return platform().writeProtectedFile(path, newPassword, file.text).empty();
}
