// What the player learns of a cell: its description in the text box and the
// movement-information row of the action list.
#include <string>

#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"

namespace {
// Formats coordinates, for example (3, 2) gives "：X3，Y2；", so a cell name reads straight into its
// place.
std::string coordinates(std::int32_t x, std::int32_t y) {
    return "：X" + std::to_string(x) + "，Y" + std::to_string(y) + "；";
}

// The name of the unit on the cell by its first occupant slot; in deployment the
// placed members are not warriors yet, so their catalogue name stands.
std::string occupantName(const MapCell& cell) {
    if (game.gameMode == GameMode::Deploy) return game.catalogue[cell.occupant].name;
    // Warriors are checked before enemies before allies, so only one name is ever given.
    if (cell.occupantSlots[1] > 0) return game.warriors[cell.occupantSlots[1]].name;
    if (cell.occupantSlots[2] > 0) return game.enemies[cell.occupantSlots[2]].name;
    if (cell.occupantSlots[3] > 0) return game.allies[cell.occupantSlots[3]].name;
    return {};
}
} // namespace

std::string cellDescription(std::int32_t x, std::int32_t y) {
    const MapCell& cell = game.battlefield[x][y];
    std::string text = cell.name + coordinates(x, y);
    // The element shown is the entry in the game's element list at the cell's element index. An
    // index of 0 or below shows none.
    if (cell.element > 0) text += "属性：" + game.elements[cell.element].name + "；";
    if (cell.blocking == MapCellBlocking::cannotStop) text += "不可停留；";
    if (cell.blocking == MapCellBlocking::cannotCross) text += "不可跨越；";
    text += cell.description + "\r\n";
    // Only one unit is described: the first filled slot in the order warrior, enemy, ally. Its
    // unit code is the side's base code plus the slot.
    if (cell.occupantSlots[1] > 0)
        text += "战士：" + describeUnit(UnitCode::warrior + cell.occupantSlots[1], 1);
    else if (cell.occupantSlots[2] > 0)
        text += "敌人：" + describeUnit(UnitCode::enemy + cell.occupantSlots[2], 1);
    else if (cell.occupantSlots[3] > 0)
        text += "战友：" + describeUnit(UnitCode::ally + cell.occupantSlots[3], 1);
    return text;
}

// Always returns an empty string and ignores both coordinates, so it adds nothing to a row.
std::string describeCellNote(std::int32_t, std::int32_t) {
    return {};
}

// `full` follows the checked "MoveInfoAll" item. When it is set the row carries the coordinates;
// otherwise it ends with "。".
std::optional<std::string> moveInfoRow(std::int32_t x, std::int32_t y) {
    const MapCell& cell = game.battlefield[x][y];
    const GameMode mode = game.gameMode;
    const std::string& n = cell.name;
    const std::string k = coordinates(x, y) + describeCellNote(x, y);
    const bool full = window().checked(MenuItem::MoveInfoAll);
    const bool looking = mode == GameMode::View || mode == GameMode::Deploy;
    // Empty cell: a view or deployment shows the name and coordinates. A walk prefixes the acting
    // warrior's name. Any other mode gives no row.
    if (cell.occupant < 1) {
        if (looking) return n + k;
        if (mode != GameMode::Walk) return std::nullopt;
        const std::string& w = game.warriors[game.actingWarrior].name;
        return full ? w + "：" + n + k : w + "：" + n + "。";
    }
    // In deployment the occupant is a party member not yet on the field, so its catalogue name is
    // used.
    if (mode == GameMode::Deploy) return game.catalogue[cell.occupant].name + "，" + n + k;
    const std::string o = occupantName(cell);
    if (mode == GameMode::View) return o + "，" + n + k;
    // The acting warrior's own cell drops the name prefix. This case is reached in every mode but
    // view and deployment.
    if (cell.occupant == game.warriors[game.actingWarrior].number)
        return full ? o + "，" + n + k : o + "，" + n + "。";
    if (mode != GameMode::Walk) return std::nullopt;
    const std::string& w = game.warriors[game.actingWarrior].name;
    return full ? w + "：" + o + "，" + n + k : w + "：" + o + "，" + n + "。";
}

void describeCell(std::int32_t x, std::int32_t y) {
    WindowModel& w = window();
    w.textEnabled = true;
    w.showText(cellDescription(x, y));
}

void showMoveInfo(std::int32_t x, std::int32_t y) {
    WindowModel& w = window();
    // A row is added only when the current mode gives one. The selection then resets to row 0 and
    // the action list takes the focus.
    if (const auto row = moveInfoRow(x, y)) w.actionList.addRow(*row);
    w.actionList.selected = 0;
    w.giveFocus(Control::ActionList);
}
