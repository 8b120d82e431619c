// Small fields for the computer's turns: an open stage of the tests' own (stage 98) of
// plain ground, units of the real catalogue placed on it by hand, and a turn played as
// the round plays it: the computer's unit acts, then a warrior's turn waits for keys.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "support/battle_fixture.h"

namespace tactics_fixture {

// Catalogue rows used as they are or reshaped: the monk, his first disciple, and two
// beasts of the first stage.
inline constexpr std::int32_t monkRow = 1, monkeyRow = 2, snakeRow = 51, dogRow = 52;

class TacticsTest : public BattleTest {
  protected:
    // An open field of plain ground ("平地", sound "pd"), round 1, nobody on it.
    void openField(std::int32_t width, std::int32_t height) {
        StageRecord& stage = game.stages[98];
        stage = StageRecord{};
        stage.number = 98;
        stage.place = "试炼场";
        stage.mapWidth = width;
        stage.mapHeight = height;
        stage.locationDone = {0};
        game.currentStage = 98;
        for (std::int32_t x = 1; x <= width; ++x)
            for (std::int32_t y = 1; y <= height; ++y)
                game.battlefield[x][y] = game.terrainKinds[1];
        resetBattleState();
        game.party.clear();
        game.warriors.clear();
        game.enemies.clear();
        game.allies.clear();
        game.warriorsAlive = game.enemiesAlive = game.alliesAlive = 0;
        game.roundNumber = 1;
        game.eventCursor = 1;
        game.battleTalismans = 0;
        game.battleLog.clear();
    }

    void stand(CharacterRecord& unit, std::int32_t x, std::int32_t y) {
        unit.positionX = unit.occupiedX = unit.turnStartX = x;
        unit.positionY = unit.occupiedY = unit.turnStartY = y;
        MapCell& cell = game.battlefield[x][y];
        cell.occupant = unit.number;
        cell.occupantSlots[unit.side] = unit.fieldSlot;
    }

    // A party member of `row` at `level` going into battle on (x, y); returns its code.
    std::int32_t warrior(std::int32_t row, std::int32_t level, std::int32_t x, std::int32_t y) {
        game.warriors.append(battle_fixture::addMember(row, level));
        const std::int32_t slot = game.warriors.length();
        CharacterRecord& w = game.warriors[slot];
        w.fieldSlot = slot;
        stand(w, x, y);
        game.warriorsAlive += 1;
        return UnitCode::warrior + slot;
    }

    std::int32_t enemy(std::int32_t row, std::int32_t level, std::int32_t x, std::int32_t y) {
        game.enemies.append(CharacterRecord{});
        const std::int32_t slot = game.enemies.length();
        createUnit(row, slot, level, UnitKind::enemy);
        CharacterRecord& e = game.enemies[slot];
        e.name = e.battleName;
        stand(e, x, y);
        game.enemiesAlive += 1;
        return UnitCode::enemy + slot;
    }

    std::int32_t ally(std::int32_t row, std::int32_t level, std::int32_t x, std::int32_t y) {
        game.allies.append(CharacterRecord{});
        const std::int32_t slot = game.allies.length();
        createUnit(row, slot, level, UnitKind::ally);
        CharacterRecord& a = game.allies[slot];
        a.name = a.battleName;
        stand(a, x, y);
        game.alliesAlive += 1;
        return UnitCode::ally + slot;
    }

    CharacterRecord& unit(std::int32_t code) { return *findUnit(code); }

    // A fighter with nothing but its weapon (teeth, of reach 1), full aggression.
    CharacterRecord& plainFighter(std::int32_t code, std::int32_t moveRange) {
        CharacterRecord& u = unit(code);
        u.spells.clear();
        u.moveRange = moveRange;
        u.aggression = 100;
        u.weapon.minRange = 1;
        u.weapon.maxRange = 1;
        return u;
    }

    // Moves a unit to another cell between turns, marks and all.
    void moveUnit(std::int32_t code, std::int32_t x, std::int32_t y) {
        CharacterRecord& u = unit(code);
        MapCell& cell = game.battlefield[u.positionX][u.positionY];
        cell.occupant = 0;
        cell.occupantSlots[u.side] = 0;
        stand(u, x, y);
    }

    // The unit's turn as its round gives it: it acts, and then `next` (a warrior the
    // player moves) takes the following turn.
    void playTurn(std::int32_t code, std::int32_t next = UnitCode::warrior + 1) {
        game.turnOrder = {code, next};
        game.turnIndex = 1;
        runHandler(stepOf<beginTurn>(code));
    }
};

} // namespace tactics_fixture
