// What the keys and lists act on. Shown and saved as its Chinese text.
#pragma once
#include <string>

enum class GameMode { None, Story, Town, Question, Walk, View, Deploy, Attack };

// "情节", "城镇", ...; empty for GameMode::None.
const char* gameModeText(GameMode mode);
// The mode whose text this is; GameMode::None for any other text.
GameMode gameModeFromText(const std::string& text);
