// The saved games' store: the password-protected key files, read once and written at most
// once, atomically, by each of these functions. A file name without a folder lives in the
// game's data folder ($XDG_DATA_HOME/yunfeng, by default ~/.local/share/yunfeng), which is
// made when needed.
#pragma once
#include <cstddef>
#include <string>

// Every saved game is stored under this password, in this section.
inline constexpr const char* savePassword = "tarvinelopsqud";
inline constexpr const char* saveSection = "GAME";

// The largest text a saved game may have: real saves are under 20 KB, anything far
// larger is not one of ours. The store refuses a file that could not hold a text this
// size or smaller before reading it.
inline constexpr std::size_t largestSaveText = 64 * 1024;

std::string resolveSaveFileName(const std::string& fileName);
bool writeIniValue(const std::string& fileName, const std::string& password,
                   const std::string& section, const std::string& key, const std::string& value);
std::string readIniValue(const std::string& fileName, const std::string& password,
                         const std::string& section, const std::string& key,
                         const std::string& defaultValue = "");
bool changeFilePassword(const std::string& fileName, const std::string& oldPassword,
                        const std::string& newPassword);
