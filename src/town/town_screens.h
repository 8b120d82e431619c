// What the town's screens share: the town the party stands in, the choice list they fill,
// the member a member row names and the quantity boxes.
#pragma once
#include <cstdint>
#include <string>

#include "core/records/campaign.h"
#include "core/records/character.h"
#include "core/window/window_model.h"

namespace town_screens {

std::string num(std::int64_t value);

// The town of the current story node (by the route), looked up anew on every call.
TownRecord& townHere();

// Empties the choice list and adds its heading row (value 0).
ListBoxModel& startList(const std::string& heading);
// A service's list is shown with its heading selected and the keyboard on it.
void showList();

// The party member of the selected row of a member list: the row's position, the heading
// counting 0, is the member's place in the party.
std::int32_t selectedMember();

// Asks for a quantity in the one-line box, offering "1"; 0 when no quantity was given.
std::int32_t askQuantity(const std::string& prompt, const std::string& title);

// Silver the party earns never passes the largest 32-bit value.
void earnSilver(std::int64_t amount);

} // namespace town_screens
