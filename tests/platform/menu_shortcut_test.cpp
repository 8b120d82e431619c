// The real window's shortcuts. Qt gives a key to one action only: a key that two actions of
// the window share is an "ambiguous shortcut", and pressing it runs neither.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QShortcut>
#include <string>
#include <vector>

#include "platform/window_fixture.h"
#include "support/menu_words.h"

namespace {

struct Shortcut {
    QKeySequence keys;
    std::string owner;
};

class MenuShortcutTest : public RealWindowTest {
  protected:
    // Every shortcut the window answers to: each action's, the menu bar's by the item's
    // place in the menus, and any other action's or shortcut object's by its name.
    std::vector<Shortcut> windowShortcuts() const {
        std::vector<Shortcut> all;
        for (const QAction* action : view->findChildren<QAction*>()) {
            std::string owner = action->objectName().toStdString();
            for (const MenuItemInfo& info : menuBar())
                if (view->menuAction(info.item) == action) owner = pathOf(info.item);
            for (const QKeySequence& keys : action->shortcuts())
                all.push_back({keys, owner});
        }
        for (const QShortcut* shortcut : view->findChildren<QShortcut*>())
            for (const QKeySequence& keys : shortcut->keys())
                all.push_back({keys, shortcut->objectName().toStdString()});
        return all;
    }
};

TEST_F(MenuShortcutTest, NoTwoActionsShareAShortcut) {
    const std::vector<Shortcut> all = windowShortcuts();
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = a + 1; b < all.size(); ++b)
            if (all[a].keys.matches(all[b].keys) == QKeySequence::ExactMatch)
                ADD_FAILURE() << all[a].owner << " and " << all[b].owner << " share "
                              << all[a].keys.toString().toStdString()
                              << ": Qt runs neither when it is pressed";
    // The menus' shortcuts were all found.
    std::size_t inTheBar = 0;
    for (const MenuItemInfo& info : menuBar())
        inTheBar += info.shortcut[0] != '\0';
    EXPECT_GE(all.size(), inTheBar);
}

} // namespace
