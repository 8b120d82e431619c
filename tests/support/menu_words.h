// A menu item as the player reads it, for tests that name the item they find wrong.
#pragma once
#include <string>

#include "core/window/window_model.h"

// An item's words: "控制(&C)" is "控制", "附录(&P)" is "附录".
inline std::string wordsOf(MenuItem item) {
    const std::string text = menuInfo(item).text;
    return text.substr(0, text.find("(&"));
}

// The item with the menus above it: "控制 → 开始行动".
inline std::string pathOf(MenuItem item) {
    const MenuItem parent = menuInfo(item).parent;
    return parent == item ? wordsOf(item) : pathOf(parent) + " → " + wordsOf(item);
}
