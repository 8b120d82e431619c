// The menu bar as a whole: every item that acts reaches its handler, every row of a menu
// has a letter of its own, and the README tells the player every shortcut with its item's
// words and names no key the menus lack.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "core/window/window_model.h"
#include "game/events/events.h"
#include "support/menu_words.h"
#include "support/source_scan/files.h"

namespace {

// A key's letter in capitals, as Qt takes it either way.
std::string capital(std::string letter) {
    for (char& c : letter)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return letter;
}

// The letter that opens an item with Alt, "F" for "文件(&F)"; empty for none.
std::string letterOf(MenuItem item) {
    const std::string text = menuInfo(item).text;
    const std::size_t mark = text.find('&');
    return mark == std::string::npos ? "" : capital(text.substr(mark + 1, 1));
}

TEST(MenuBarTest, EveryItemThatActsReachesAHandlerAndNoMenuHasOne) {
    for (const MenuItemInfo& info : menuBar()) {
        if (info.isMenu) {
            EXPECT_FALSE(events::handlesMenuItem(info.item))
                << pathOf(info.item) << " opens as a menu; a handler given to it never runs";
        } else {
            EXPECT_TRUE(events::handlesMenuItem(info.item))
                << pathOf(info.item) << " has no handler in menuHandlers "
                << "(game/events/events.cpp): choosing it does nothing";
        }
    }
}

// Alt and a letter open a top menu, and in an open menu an item's letter chooses it; a
// letter two rows of one menu share only moves between them, and chooses neither.
TEST(MenuBarTest, EachRowOfAMenuHasALetterOfItsOwn) {
    for (const MenuItemInfo& a : menuBar())
        for (const MenuItemInfo& b : menuBar()) {
            const bool top = a.parent == a.item;
            if (a.item >= b.item || top != (b.parent == b.item) || (!top && a.parent != b.parent))
                continue;
            if (!letterOf(a.item).empty() && letterOf(a.item) == letterOf(b.item))
                ADD_FAILURE() << pathOf(a.item) << " and " << pathOf(b.item) << " share the letter "
                              << letterOf(a.item);
        }
}

// The README, its lines joined as a reader reads them, whatever their breaks.
std::string readmeText() {
    const auto path = std::filesystem::path(GAME_SOURCE_DIR).parent_path() / "README.md";
    const std::string text = source_scan::readFile(path.string());
    EXPECT_FALSE(text.empty()) << path;
    return std::regex_replace(text, std::regex("\\s+"), " ");
}

// The README's "Keys" name each shortcut after its item's words in quotes, as
// "战况记录" (Ctrl+R); the player learns the commands' keys there.
TEST(MenuBarTest, TheReadmeGivesEveryShortcutWithItsItemsWords) {
    const std::string readme = readmeText();
    for (const MenuItemInfo& info : menuBar()) {
        if (info.shortcut[0] == '\0') continue;
        const std::string told = "\"" + wordsOf(info.item) + "\" (" + info.shortcut + ")";
        if (readme.find(told) == std::string::npos)
            ADD_FAILURE() << pathOf(info.item) << ": README.md does not tell its shortcut as "
                          << told;
    }
}

// Every match of a pattern in a text, which the matches point into.
std::vector<std::smatch> matchesIn(const std::string& text, const char* pattern) {
    const std::regex re(pattern);
    return {std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator()};
}

// The item whose shortcut is `keys`, or MenuItem::Count.
MenuItem itemWithShortcut(const std::string& keys) {
    for (const MenuItemInfo& info : menuBar())
        if (keys == info.shortcut) return info.item;
    return MenuItem::Count;
}

// Every shortcut the README names is one the menus have, under the words it gives it, and
// every Alt key opens a top menu: a key changed in the menus and not in the README fails.
TEST(MenuBarTest, EveryKeyTheReadmeNamesIsTheMenus) {
    const std::string readme = readmeText();
    const auto ctrlKeys = matchesIn(readme, "Ctrl\\+[A-Za-z0-9]+");
    for (const std::smatch& m : ctrlKeys)
        if (itemWithShortcut(m.str()) == MenuItem::Count)
            ADD_FAILURE() << "README.md names " << m.str() << ", which no menu item has";
    for (const std::smatch& m : matchesIn(readme, "\"([^\"]+)\" \\((Ctrl\\+[A-Za-z0-9]+)\\)")) {
        const MenuItem item = itemWithShortcut(m[2].str());
        if (item == MenuItem::Count) continue; // told above
        EXPECT_EQ(wordsOf(item), m[1].str())
            << "README.md gives " << m[2].str() << " to \"" << m[1].str() << "\", the shortcut of "
            << pathOf(item);
    }
    const auto altKeys = matchesIn(readme, "Alt\\+([A-Za-z])( for \"([^\"]+)\")?");
    for (const std::smatch& m : altKeys) {
        bool opens = false;
        for (const MenuItemInfo& info : menuBar())
            opens |= info.parent == info.item && letterOf(info.item) == capital(m[1].str()) &&
                     (!m[3].matched || wordsOf(info.item) == m[3].str());
        EXPECT_TRUE(opens) << "README.md names " << m.str()
                           << ", which opens no top menu of these words";
    }
    // The README's keys were found at all.
    EXPECT_FALSE(ctrlKeys.empty());
    EXPECT_FALSE(altKeys.empty());
}

} // namespace
