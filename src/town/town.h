// Towns and the party screens.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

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

// What a selected row shows in the text box: a shop row's ware (the shop's number `k`;
// the special sales and the shop's other rows show nothing), and one part of a unit's
// details (DetailPart).
void describeWare(std::int32_t k);
void describeCharacterPart(std::int32_t unitCode, std::int32_t part);

// The information texts of a piece: a table row as the shops offer it (tableRow 1 or
// more), else the worn (worn not 0) or spare piece of the unit. An empty piece gives an
// empty text; a unit code of 400 or above names a blank unit.
std::string describeWeapon(std::int32_t unitCode, std::int32_t tableRow, std::int32_t worn);
std::string describeClothing(std::int32_t unitCode, std::int32_t tableRow, std::int32_t worn);
// The unit's spell in its slot, as the unit knows it.
std::string describeSpell(std::int32_t unitCode, std::int32_t slot);
// An ornament of the table (tableRow 1 or more) or the one the unit wears.
std::string describeOrnament(std::int32_t unitCode, std::int32_t tableRow);
// The information text of item `itemNumber` (1-100): its name, price and effects.
std::string describeItem(std::int32_t itemNumber);

// What a player typed into a quantity box, as a number: spaces (ASCII and full-width)
// around it, an optional sign and decimal digits (full-width ones too). Anything else, a
// cancelled box or a number beyond 32 bits counts as no quantity: 0.
std::int32_t quantityTyped(const std::optional<std::string>& typed);
