// Entry points of the parts of the game that are still being written. Each one is
// removed from here when its own subsystem defines it. A menu item that reaches one
// tells the player plainly that it does not work yet, and changes nothing.
#include "battle/units/units.h"
#include "shell/base/game_state.h"
#include "shell/base/platform.h"
#include "shell/base/sound.h"
#include "shell/window/entry_points.h"

namespace {
[[maybe_unused]] void notYet() { showMessage("此功能尚未完成。"); }
} // namespace
