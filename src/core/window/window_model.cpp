#include "core/window/window_model.h"

#include "core/basics/fatal.h"

namespace {
using M = MenuItem;
// clang-format off
constexpr std::array<MenuItemInfo, menuItemCount> bar{{
    {M::File,              M::File,     "文件(&F)",      "",       true},
    {M::NewGame,           M::File,     "新游戏(&N)",    "",       false},
    {M::Continue,          M::File,     "继续游戏(&C)",  "",       false},
    {M::Save,              M::File,     "保存游戏(&S)",  "",       false},
    {M::SaveAs,            M::File,     "另存游戏(&A)",  "",       false},
    {M::Quit,              M::File,     "退出游戏(&X)",  "",       false},
    {M::View,              M::View,     "查看(&V)",      "",       true},
    {M::ChapterInfo,       M::View,     "章节信息(&Z)",  "Ctrl+Z", false},
    {M::BattleMap,         M::View,     "战场地图(&M)",  "Ctrl+M", false},
    {M::CharactersOnStage, M::View,     "出场人物(&P)",  "Ctrl+P", false},
    {M::BattleLog,         M::View,     "战况记录(&R)",  "Ctrl+R", false},
    {M::Control,           M::Control,  "控制(&C)",      "",       true},
    {M::StartAction,       M::Control,  "开始行动(&X)",  "Ctrl+X", false},
    {M::PhysicalAttack,    M::Control,  "物理攻击(&G)",  "Ctrl+G", false},
    {M::CastSpell,         M::Control,  "施用法术(&F)",  "Ctrl+F", false},
    {M::TransformOrSummon, M::Control,  "变身/召唤(&C)", "Ctrl+C", false},
    {M::UseItem,           M::Control,  "使用物品(&T)",  "Ctrl+T", false},
    {M::OperateLocation,   M::Control,  "操作地点(&O)",  "Ctrl+O", false},
    {M::ChangeWeapon,      M::Control,  "更换武器(&W)",  "Ctrl+W", false},
    {M::ChangeClothes,     M::Control,  "更换服装(&A)",  "Ctrl+A", false},
    {M::FinishAction,      M::Control,  "完成行动(&Q)",  "Ctrl+Q", false},
    {M::Settings,          M::Settings, "设置(&S)",      "",       true},
    {M::Music,             M::Settings, "游戏音乐(&M)",  "",       false},
    {M::SoundEffects,      M::Settings, "游戏音效(&S)",  "",       false},
    {M::MoveInfo,          M::Settings, "移动信息(&T)",  "",       true},
    {M::MoveInfoAll,       M::MoveInfo, "全部显示(&A)",  "",       false},
    {M::MoveInfoPartial,   M::MoveInfo, "部分显示(&P)",  "",       false},
    {M::MoveInfoNone,      M::MoveInfo, "不显示(&N)",    "",       false},
    {M::BattleInfo,        M::Settings, "战斗信息(&F)",  "",       false},
    {M::OtherInfo,         M::Settings, "其它信息(&E)",  "",       false},
    {M::Help,              M::Help,     "帮助(&H)",      "",       true},
    {M::OperationGuide,    M::Help,     "操作指南(&I)",  "",       false},
    {M::StrategyGuide,     M::Help,     "游戏攻略(&G)",  "",       false},
    {M::Appendix,          M::Help,     "附录(&P)",      "",       false},
    {M::About,             M::Help,     "关于(&A)",      "",       false},
}};
// clang-format on

// Every item has its row at its own place, the enum's order being the bar's; an item added
// to the enum without its row leaves an empty row at the end, and every row after it out
// of place. The first item out of place, or menuItemCount when none is.
constexpr int firstItemWithoutItsRow() {
    for (int i = 0; i < menuItemCount; ++i)
        if (bar[i].item != static_cast<M>(i) || bar[i].text == nullptr) return i;
    return menuItemCount;
}
// Every row stands under a menu above it, which the window has already made when it adds
// the row. The first row that does not, or menuItemCount (also while rows are out of place).
constexpr int firstRowOutsideItsMenu() {
    if (firstItemWithoutItsRow() != menuItemCount) return menuItemCount;
    for (int i = 0; i < menuItemCount; ++i) {
        const auto parent = static_cast<int>(bar[i].parent);
        if (parent == i ? !bar[i].isMenu : parent > i || !bar[parent].isMenu) return i;
    }
    return menuItemCount;
}
// Made for the item the build has found wrong, so that the compiler's message names it.
template <M item> struct MenuItemHasItsRow {
    static_assert(item == M::Count, "this menu item has no row in `bar` at its place in the "
                                    "enum (the compiler names the item beside this message)");
};
template <M item> struct MenuRowStandsUnderAMenuAboveIt {
    static_assert(item == M::Count, "this row's menu is not a menu above it in `bar` (the "
                                    "compiler names the item beside this message)");
};
[[maybe_unused]] constexpr MenuItemHasItsRow<static_cast<M>(firstItemWithoutItsRow())> everyRow;
[[maybe_unused]] constexpr MenuRowStandsUnderAMenuAboveIt<static_cast<M>(firstRowOutsideItsMenu())>
    everyParent;

WindowModel freshModel() {
    WindowModel m;
    for (M item : {M::Music, M::SoundEffects, M::MoveInfoAll, M::BattleInfo, M::OtherInfo})
        m.menu(item).checked = true;
    return m;
}
WindowModel& theModel() {
    static WindowModel m = freshModel();
    return m;
}

void (*choiceRowSelected)() = nullptr;
bool choiceRowEventRunning = false;

} // namespace

const std::array<MenuItemInfo, menuItemCount>& menuBar() {
    return bar;
}

const MenuItemInfo& menuInfo(MenuItem item) {
    // Every row stands at its item's place (checked above as the game is built); only a
    // number outside the enum's items can miss.
    const auto i = static_cast<std::size_t>(item);
    if (i >= bar.size()) fatalError("菜单项编号错误");
    return bar[i];
}

bool WindowModel::usable(MenuItem item) const {
    for (;;) {
        if (!menu(item).enabled || !menu(item).visible) return false;
        const MenuItem parent = menuInfo(item).parent;
        if (parent == item) return true;
        item = parent;
    }
}

void WindowModel::markToSpeak(const std::string& newText) {
    if (newText.empty()) return;
    if (!toSpeak.empty() && toSpeak.back() == newText) return;
    toSpeak.push_back(newText);
}

WindowModel& window() {
    return theModel();
}

void showDescription(const std::string& text) {
    WindowModel& w = window();
    w.textEnabled = true;
    w.showText(text);
}

void resetWindowModel() {
    theModel() = freshModel();
}

void selectChoiceRow(int row) {
    ListBoxModel& list = window().choiceList;
    const int before = list.hasSelection() ? list.selected : -1;
    list.selected = row;
    if (!list.hasSelection() || list.selected == before || choiceRowEventRunning) return;
    if (!choiceRowSelected) fatalError("内部错误：选择列表框的选中事件没有处理程序");
    struct Running {
        Running() { choiceRowEventRunning = true; }
        ~Running() { choiceRowEventRunning = false; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running;
    choiceRowSelected();
}

void installChoiceRowSelected(void (*handler)()) {
    choiceRowSelected = handler;
}

void closeMainWindow() {
    window().closeRequested = true;
}
