// Entry points of the parts of the game that are still being written. Each one is
// removed from here when its own subsystem defines it. A menu item that reaches one
// tells the player plainly that it does not work yet, and changes nothing.
#include "battle/combat/combat.h"
#include "battle/units/units.h"
#include "shell/base/game_state.h"
#include "shell/base/platform.h"
#include "shell/base/sound.h"
#include "shell/window/entry_points.h"

namespace {
void notYet() { showMessage("此功能尚未完成。"); }
} // namespace

// Saved games.
void onContinueMenu() { notYet(); }
void onSaveMenu() { notYet(); }
void onSaveAsMenu() { notYet(); }

// Battle commands.
void listSpells(std::int32_t) {}
void chooseSpellTargets(std::int32_t) {}
void onCastSpellMenu() { notYet(); }
void onOperateLocationMenu() { notYet(); }

// Combat.
void castAttackSpell(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void castSupportSpell(std::int32_t, std::int32_t, std::int32_t) {}
void castAreaAttackSpell(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void castAreaSupportSpell(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
