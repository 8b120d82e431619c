// One step of a computer-run unit's imagined walk: the cells closed to walking close it
// too, and a cell held by another list's unit stops it like a cannot-stop cell, except
// for a unit carried over by floating or flying, and never on the walk's last step.
#include <gtest/gtest.h>

#include "battle/battlefield.h"
#include "battle/flow/battle_steps.h"
#include "battle/tactics/tactics_fixture.h"

namespace {

using namespace tactics_fixture;

TEST_F(TacticsTest, AStepIsClosedByTheWalkingRulesAndByOtherListsUnits) {
    struct Case {
        const char* what;
        void (*set)(MapCell& cell);
        bool floats, lastStep;
        std::int32_t round;
        bool closed;
    } cases[] = {
        {"open ground", [](MapCell&) {}, false, false, 1, false},
        {"a warrior, for an enemy on foot",
         [](MapCell& c) {
             c.occupant = 2;
             c.occupantSlots[Side::player] = 1;
         },
         false, false, 1, true},
        {"a warrior, floated over",
         [](MapCell& c) {
             c.occupant = 2;
             c.occupantSlots[Side::player] = 1;
         },
         true, false, 1, false},
        {"a warrior, floated onto on the last step",
         [](MapCell& c) {
             c.occupant = 2;
             c.occupantSlots[Side::player] = 1;
         },
         true, true, 1, true},
        {"an ally, for an enemy on foot",
         [](MapCell& c) {
             c.occupant = 52;
             c.occupantSlots[Side::ally] = 1;
         },
         false, false, 1, true},
        {"a warrior, passable before round 3",
         [](MapCell& c) {
             c.occupant = 2;
             c.occupantSlots[Side::player] = 1;
             c.enterableBeforeRound = 3;
         },
         false, true, 2, false},
        {"another enemy", // its own list
         [](MapCell& c) {
             c.occupant = 52;
             c.occupantSlots[Side::enemy] = 2;
         },
         false, true, 1, false},
        {"a cannot-stop cell on the last step, floating",
         [](MapCell& c) { c.blocking = MapCellBlocking::cannotStop; }, true, true, 1, true},
        {"a cannot-stop cell, floating on",
         [](MapCell& c) { c.blocking = MapCellBlocking::cannotStop; }, true, false, 1, false},
        {"a wall, floating", [](MapCell& c) { c.blocking = MapCellBlocking::cannotCross; }, true,
         false, 1, true},
        {"a gate past the stage's locations", [](MapCell& c) { c.gateLocation = 4; }, false, false,
         1, true},
    };
    openField(3, 1);
    const std::int32_t snake = enemy(snakeRow, 10, 1, 1);
    CharacterRecord& s = unit(snake);
    for (const Case& c : cases) {
        MapCell cell = game.terrainKinds[1];
        c.set(cell);
        s.floatTurns = c.floats ? 2 : 0;
        game.roundNumber = c.round;
        EXPECT_EQ(walkStepClosed(cell, s, c.lastStep), c.closed) << c.what;
    }
}

} // namespace
