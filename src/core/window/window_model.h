// Everything the main window shows, held as plain data. The game changes it; the
// window draws it after every event and before every modal box.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Every item of the menu bar, the five top menus and the move-info submenu included, in
// the bar's order. Each has its row at the same place in the bar's table
// (window_model.cpp): the build stops, naming the item, where one has not.
enum class MenuItem {
    File,
    NewGame,
    Continue,
    Save,
    SaveAs,
    Quit,
    View,
    ChapterInfo,
    BattleMap,
    CharactersOnStage,
    BattleLog,
    Control,
    StartAction,
    PhysicalAttack,
    CastSpell,
    TransformOrSummon,
    UseItem,
    OperateLocation,
    ChangeWeapon,
    ChangeClothes,
    FinishAction,
    Settings,
    Music,
    SoundEffects,
    MoveInfo,
    MoveInfoAll,
    MoveInfoPartial,
    MoveInfoNone,
    BattleInfo,
    OtherInfo,
    Help,
    OperationGuide,
    StrategyGuide,
    Appendix,
    About,
    Count
};
constexpr int menuItemCount = static_cast<int>(MenuItem::Count);

struct MenuItemInfo {
    MenuItem item;
    MenuItem parent;      // the top menu (or submenu) it belongs to; itself for a top menu
    const char* text;     // with its "&" accelerator, exactly as shown
    const char* shortcut; // "Ctrl+Z" or empty
    bool isMenu;          // a menu that opens rather than an item that acts
};
// The menu bar in display order.
const std::array<MenuItemInfo, menuItemCount>& menuBar();
const MenuItemInfo& menuInfo(MenuItem item);

struct MenuState {
    bool enabled = true;
    bool checked = false;
    bool visible = true;

    bool operator==(const MenuState&) const = default;
};

// Virtual key codes as the handlers receive them.
namespace Key {
constexpr int Enter = 13, Escape = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40;
}
// Modifier bits that come with a key; the game acts on keys only when none is held.
namespace Modifier {
constexpr int none = 0, shift = 1, ctrl = 2, alt = 4;
}

struct ListRow {
    std::string text;
    std::int32_t value = 0; // a row added without a value carries 0

    bool operator==(const ListRow&) const = default;
};

struct ListBoxModel {
    std::vector<ListRow> rows;
    int selected = -1; // 0-based; -1 when no row is selected
    bool enabled = true;

    void clear() {
        rows.clear();
        selected = -1;
    }
    void addRow(const std::string& text, std::int32_t value = 0) { rows.push_back({text, value}); }
    int count() const { return static_cast<int>(rows.size()); }
    bool hasSelection() const { return selected >= 0 && selected < count(); }
    std::int32_t selectedValue() const { return hasSelection() ? rows[selected].value : 0; }

    bool operator==(const ListBoxModel&) const = default;
};

enum class Control { None, TextBox, ChoiceList, ActionList };

struct WindowModel {
    std::string caption;
    std::string text;        // "文字编辑框"; lines joined with "\r\n"
    bool caretAtEnd = false; // the caret stands after the last line (the battle log)
    bool textEnabled = true;
    ListBoxModel choiceList; // "选择列表框"
    ListBoxModel actionList; // "行动列表框"
    std::array<MenuState, menuItemCount> menus{};
    int busyTimerPeriod = 0; // "忙碌时钟", milliseconds; 0 stops it
    // The control the game last gave the keyboard focus (giveFocus), and whether the window
    // has yet to carry that out: it moves the focus there each time the game gives it,
    // wherever the player has taken the focus since (Tab, a click, a screen reader's own
    // focus action), and leaves the focus where the player put it otherwise.
    Control focus = Control::None;
    bool focusGiven = false;
    bool closeRequested = false; // the game asked the window to go (after the handler returns)

    MenuState& menu(MenuItem item) { return menus[static_cast<std::size_t>(item)]; }
    const MenuState& menu(MenuItem item) const { return menus[static_cast<std::size_t>(item)]; }
    bool checked(MenuItem item) const { return menu(item).checked; }
    // Gives `control` the keyboard focus.
    void giveFocus(Control control) {
        focus = control;
        focusGiven = true;
    }
    // An item acts only while it and every menu above it are enabled.
    bool usable(MenuItem item) const;

    // What a listening player hears, decided here and nowhere else:
    // - message boxes, menus and the rows the player moves to: the screen reader speaks
    //   them itself;
    // - a list that takes the keyboard focus, or whose rows change while it has it: the
    //   window presents the list with its selected row (a question with its question, a
    //   town's menu with its greeting), or, when no row is selected, with its first row,
    //   the list's heading, once (the party, a member's details); such a list needs no
    //   mark;
    // - every other new text is marked the moment the game shows it: a page, a description
    //   written for a selected row, a battle text or result. showText marks what goes into
    //   the text box; markToSpeak marks any other text.
    // The window speaks each marked text once, whole, in the order marked: after the
    // running handler returns, or before the next modal box when one opens first (so the
    // order with boxes is kept). It then empties the queue. Nothing on screen changes.
    // A screen reader may cut a text short when a box takes the keyboard right after it:
    // what the player must hear whole before a box belongs in the box.
    std::vector<std::string> toSpeak;

    // Marks a text as new for a listening player. An empty text, or the same text as the
    // one marked last and still waiting, is not marked again.
    void markToSpeak(const std::string& newText);
    // Shows a new text in the text box and marks it (a page, a description, a result).
    void showText(const std::string& t) {
        setText(t);
        markToSpeak(t);
    }
    // Puts a text in the text box without marking it: one the player has already heard, or
    // one of which only a part is news (marked with markToSpeak).
    void setText(const std::string& t) {
        text = t;
        caretAtEnd = false;
    }

    bool operator==(const WindowModel&) const = default;
};

// The window's model. One window, one model, for the whole run.
WindowModel& window();
// Describes what a selected row names: the text box is enabled and shows the text, marked
// for a listening player, while the keyboard stays on the list.
void showDescription(const std::string& text);
// Puts the model back to the state of a newly created window.
void resetWindowModel();

// The game selects row `row` (0-based) of the choice list. The list raises its
// row-selected event whenever its selected row changes, for a row the game selects as for
// one the player moves to, so the event's handler runs at once: in a town or a battle
// view the row is described, and a heading row empties the text box. Selecting the row
// already selected, or a row the list does not have, raises nothing; nor does a
// selection made while the event is running.
void selectChoiceRow(int row);
// The handler of the choice list's row-selected event. connectGame installs it once, when
// the program starts, as the window's other events reach their handlers.
void installChoiceRowSelected(void (*handler)());

// Asks the window to close once the running handler has returned. A window the game
// closes does not ask the player again.
void closeMainWindow();
