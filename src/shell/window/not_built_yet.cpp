// Entry points of the parts of the game that are still being written. Each one is
// removed from here when its own subsystem defines it. A menu item that reaches one
// tells the player plainly that it does not work yet, and changes nothing.
#include "battle/units/units.h"
#include "shell/base/game_state.h"
#include "shell/base/platform.h"
#include "shell/base/sound.h"
#include "shell/window/entry_points.h"

namespace {
void notYet() { showMessage("此功能尚未完成。"); }
} // namespace

// Towns.
void openShop(std::int32_t) { notYet(); }
void openDojo(std::int32_t) { notYet(); }
void openMartialHall(std::int32_t) { notYet(); }
void openTemple(std::int32_t) { notYet(); }
void chooseDestination(std::int32_t) { notYet(); }
void listPartyMembers(std::int32_t) { notYet(); }
void manageInventory(std::int32_t) { notYet(); }
void buyEquipment(std::int32_t) {}
void learnSpell(std::int32_t) {}
void swapEquipment(std::int32_t) {}
void showCharacterDetails(std::int32_t) {}
