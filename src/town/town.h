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

// Esc on the choice list.
void onChoiceListEscape();
// The player selected a row of the choice list: describe what it names.
void onChoiceListSelect();
