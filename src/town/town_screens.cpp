/*
 * Shared helpers of the town screens: startList clears the window's choice list and puts the
 * heading in row 0, rows are then added to it, and showList selects row 0 and gives the list the
 * focus; selectedMember reads that list's selected row.
 */
#include "town/town_screens.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"
#include "town/town.h"

namespace town_screens {

std::string num(std::int64_t value) {
    return std::to_string(value);
}

TownRecord& townHere() {
    return game.towns[currentTown()];
}

ListBoxModel& startList(const std::string& heading) {
    ListBoxModel& list = window().choiceList;
    list.clear();
    list.addRow(heading);
    return list;
}

void showList() {
    WindowModel& w = window();
    selectChoiceRow(0);
    w.giveFocus(Control::ChoiceList);
}

std::int32_t selectedMember() {
    return window().choiceList.selected;
}

std::int32_t askQuantity(const std::string& prompt, const std::string& title) {
    // The box opens with 1 already typed; a cancelled box or unreadable text comes back as 0.
    return quantityTyped(platform().inputBox(prompt, title, "1"));
}

void earnSilver(std::int64_t amount) {
    // Summed in 64 bits and capped: 2147483000 silver plus 1000 gives 2147483647 rather than
    // wrapping to a negative sum.
    const std::int64_t total = static_cast<std::int64_t>(game.silver) + amount;
    game.silver = static_cast<std::int32_t>(
        std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

} // namespace town_screens
