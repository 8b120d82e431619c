// The keys of the action list: walking, the view cursor and its jumps to allies,
// warriors, locations and enemies, placing a member in deployment; and the way back to
// the acting warrior's walk.
#include <string>

#include "battle/battle_info.h"
#include "battle/battlefield.h"
#include "battle/flow/battle_flow.h"
#include "battle/flow/battle_steps.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/input_lock.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"

namespace {

// Shared by the walk-mode keys. It returns false when the acting warrior has no paralysis turns
// left. Otherwise it tells the refusal with the "ban3" sound and the warrior's name followed by
// `refusal`, and returns true so the caller stops.
bool paralysed(const char* refusal) {
    const CharacterRecord& warrior = actingWarrior();
    if (warrior.paralysisTurns <= 0) return false;
    refuse("ban3", warrior.name + refusal);
    return true;
}

// The target cell is the cursor cell shifted by (dx, dy). In walk mode the acting warrior itself
// tries to go there unless paralysed. In every other mode only the view cursor moves, with the
// "button1" sound.
void arrow(std::int32_t dx, std::int32_t dy) {
    const std::int32_t x = game.cursorX + dx, y = game.cursorY + dy;
    if (game.gameMode == GameMode::Walk) {
        if (!paralysed("处于麻弊状态，无法移动！")) moveWarriorTo(x, y);
        return;
    }
    moveViewCursor(x, y, "button1");
}

// In walk mode Space opens the list of attack targets unless the warrior is paralysed. In
// deployment it places the chosen member on the cursor cell. In any other mode it does nothing.
void onSpace() {
    if (game.gameMode == GameMode::Walk) {
        if (!paralysed("处于麻弊状态，无法攻击敌人！")) listAttackTargets();
    } else if (game.gameMode == GameMode::Deploy) {
        placeCharacterAtCursor();
    }
}

// In deployment, Esc gives up placing the member and redraws the deployment list on the row that
// was selected. In a view it goes back to the walk.
void onEscape() {
    if (game.gameMode == GameMode::Deploy) {
        playSound("cancel");
        showDeploymentList(window().choiceList.selected);
    } else if (game.gameMode == GameMode::View) {
        leaveBattleView();
    }
}

// The jump rule of the page keys: the position steps on by one (back to 1 past the end)
// and the first entry that counts from there, wrapping once, is taken.
template <class Counts>
std::int32_t nextEntry(std::int32_t& position, std::int32_t entries, Counts counts) {
    // Example with 4 entries: position 2 becomes 3 and entries 3, 4, 1, 2 are tried in that order;
    // position 4 or more becomes 1 and entries 1 to 4 are tried. The position stays advanced even
    // when nothing counts and 0 is returned. With 0 entries the loop never runs, so 0 is returned.
    position = position >= entries ? 1 : position + 1;
    for (std::int32_t step = 0; step < entries; ++step) {
        // Shifts to 0-based for the modulo and back to 1-based, so the walk wraps past the last
        // entry to the first.
        const std::int32_t i = (position - 1 + step) % entries + 1;
        if (counts(i)) return i;
    }
    return 0;
}

// With no unit alive it plays "ban1" and the cursor stays. In deployment every entry counts
// whatever its HP; otherwise only units with HP above 0 do. The cycle position is kept only when a
// unit is found.
void jumpToUnit(std::int32_t& position, const List<CharacterRecord>& units, std::int32_t alive) {
    if (alive <= 0) return playSound("ban1");
    const bool deploying = game.gameMode == GameMode::Deploy;
    const std::int32_t i = nextEntry(position, units.length(),
                                     [&](std::int32_t k) { return deploying || units[k].hp > 0; });
    if (i == 0) return playSound("ban1");
    position = i;
    moveViewCursor(units[i].positionX, units[i].positionY, "button2");
}

void onPageUp() {
    if (game.gameMode == GameMode::View || game.gameMode == GameMode::Deploy)
        jumpToUnit(game.allyCycle, game.allies, game.alliesAlive);
}

void onPageDown() {
    if (game.gameMode == GameMode::View) {
        jumpToUnit(game.warriorCycle, game.warriors, game.warriorsAlive);
    } else if (game.gameMode == GameMode::Deploy) {
        const StageRecord& stage = battleStage();
        // The start-cell index wraps after the last cell: with 3 cells, slot 3 steps to 1. Each
        // press moves the cursor onto that start cell.
        game.deploySlot = game.deploySlot + 1 > stage.slotX.length() ? 1 : game.deploySlot + 1;
        moveViewCursor(stage.slotX[game.deploySlot], stage.slotY[game.deploySlot], "button2");
    }
}

void onHome() {
    // Locations whose X is below 1 are skipped, so only placed locations are jumped to.
    if (game.gameMode != GameMode::View) return;
    const StageRecord& stage = battleStage();
    const std::int32_t i = nextEntry(game.locationCycle, stage.locationX.length(),
                                     [&](std::int32_t k) { return stage.locationX[k] >= 1; });
    if (i == 0) return playSound("ban1");
    game.locationCycle = i;
    moveViewCursor(stage.locationX[i], stage.locationY[i], "button2");
}

void onEnd() {
    if (game.gameMode == GameMode::View || game.gameMode == GameMode::Deploy)
        jumpToUnit(game.enemyCycle, game.enemies, game.enemiesAlive);
}

} // namespace

void onActionListKey(int key, int modifiers) {
    // A key pressed with any modifier is ignored.
    if (modifiers != Modifier::none) return;
    switch (key) {
    // Up raises y by one and Down lowers it.
    case Key::Up:
        return arrow(0, 1);
    case Key::Down:
        return arrow(0, -1);
    case Key::Left:
        return arrow(-1, 0);
    case Key::Right:
        return arrow(1, 0);
    case Key::Space:
        return onSpace();
    case Key::Escape:
        return onEscape();
    case Key::PageUp:
        return onPageUp();
    case Key::PageDown:
        return onPageDown();
    case Key::Home:
        return onHome();
    case Key::End:
        return onEnd();
    default:
        return; // Enter and every other key do nothing here
    }
}

void moveViewCursor(std::int32_t x, std::int32_t y, const std::string& soundKey) {
    // Off the map it plays "hitwall" and leaves the cursor and the panels as they were.
    if (!onMap(x, y)) return playSound("hitwall");
    const MapCell& cell = game.battlefield[x][y];
    // A given sound key wins. Otherwise an empty cell plays its own sound, and an occupied cell
    // plays the voice of its first filled slot (warrior, then enemy, then ally) followed by "hey".
    // A cell with an occupant but no slot filled, such as a member placed during deployment, plays
    // nothing.
    if (!soundKey.empty()) {
        playSound(soundKey);
    } else if (cell.occupant < 1) {
        playSound(cell.soundKey);
    } else if (cell.occupantSlots[1] > 0) {
        playSound(game.warriors[cell.occupantSlots[1]].voice + "hey");
    } else if (cell.occupantSlots[2] > 0) {
        playSound(game.enemies[cell.occupantSlots[2]].voice + "hey");
    } else if (cell.occupantSlots[3] > 0) {
        playSound(game.allies[cell.occupantSlots[3]].voice + "hey");
    }
    game.cursorX = x;
    game.cursorY = y;
    lockInput();
    WindowModel& w = window();
    // Only view mode makes the View menu usable here.
    if (game.gameMode == GameMode::View) w.menu(MenuItem::View).enabled = true;
    w.actionList.enabled = true;
    w.actionList.clear();
    // In deployment the text box is left alone; only the action list's row is refreshed.
    if (game.gameMode != GameMode::Deploy) describeCell(x, y);
    showMoveInfo(x, y);
}

void resumeWalking() {
    game.gameMode = GameMode::Walk;
    // A saved cursor is used only when both its coordinates are at least 1. It is then reset to 0
    // so a later resume does not jump back to it; otherwise the walk goes on from the current
    // cursor.
    if (game.savedCursorX >= 1 && game.savedCursorY >= 1) {
        game.cursorX = game.savedCursorX;
        game.cursorY = game.savedCursorY;
        game.savedCursorX = game.savedCursorY = 0;
    }
    lockInput();
    WindowModel& w = window();
    w.actionList.enabled = true;
    for (MenuItem m : {MenuItem::File, MenuItem::View, MenuItem::Control})
        w.menu(m).enabled = true;
    // Moving the warrior onto the cursor cell redraws the walk for that cell.
    moveWarriorTo(game.cursorX, game.cursorY);
    w.giveFocus(Control::ActionList);
}
