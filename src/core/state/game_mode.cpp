/*
 * Converts each game mode to its Chinese text and back, using one shared table so that both
 * directions agree.
 */
#include "core/state/game_mode.h"

namespace {
struct Entry {
    GameMode mode;
    const char* text;
};
// None pairs with the empty text, so reading an empty string back gives None.
constexpr Entry modes[] = {
    {GameMode::None, ""},         {GameMode::Story, "情节"},  {GameMode::Town, "城镇"},
    {GameMode::Question, "问题"}, {GameMode::Walk, "走路"},   {GameMode::View, "查看"},
    {GameMode::Deploy, "出场"},   {GameMode::Attack, "攻击"},
};
} // namespace

const char* gameModeText(GameMode mode) {
    for (const Entry& e : modes)
        if (e.mode == mode) return e.text;
    return "";
}

GameMode gameModeFromText(const std::string& text) {
    for (const Entry& e : modes)
        if (text == e.text) return e.mode;
    return GameMode::None;
}
