// Towns and the party screens.
#pragma once
#include <cstdint>

void openShop(std::int32_t k);
void openDojo(std::int32_t k);
void openMartialHall(std::int32_t k);
void openTemple(std::int32_t k);
void chooseDestination(std::int32_t n);
void listPartyMembers(std::int32_t k);
void manageInventory(std::int32_t k);
void buyEquipment(std::int32_t k);
void learnSpell(std::int32_t k);
void showCharacterDetails(std::int32_t unitCode);

// The inventory's Enter: a worn piece changes places with the spare.
void swapEquipment(std::int32_t k);

// Esc on the choice list: back to the town menu, or from a battle view or target list
// back to the acting warrior's walk.
void onChoiceListEscape();
// The player selected a row of the choice list: describe what it names.
void onChoiceListSelect();
// What the row of value `v` names, written into the text box.
void describeChoice(std::int32_t v);
