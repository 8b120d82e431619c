// The party, the battlefield and the working state of a battle. The party belongs to
// the story and the towns; everything else is filled and emptied by the battle code
// for each battle and keeps its last state until the next one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/basics/containers.h"
#include "core/state/records.h"

// The battle map, indexed [x][y] from 1: x grows eastward from the west edge, y
// northward from the south edge. A stage uses only its own width and height; cells
// outside keep what an earlier battle left there.
using Battlefield = Table<Table<MapCell, 50>, 50>;

struct PartyBattleState {
    // Party and field. The lists start with blank records; a new game or a load
    // empties the party, and battle preparation empties the three field lists.
    // A fallen unit's slot is overwritten with blankUnit and the list keeps its length.
    List<CharacterRecord> party = List<CharacterRecord>(50);    // UnitCode 1..99
    List<CharacterRecord> warriors = List<CharacterRecord>(10); // UnitCode 100 + i
    List<CharacterRecord> enemies = List<CharacterRecord>(30);  // UnitCode 200 + i
    List<CharacterRecord> allies = List<CharacterRecord>(10);   // UnitCode 300 + i
    std::int32_t warriorsAlive = 0;                             // 0 loses the battle
    std::int32_t enemiesAlive = 0;                              // 0 wins it
    std::int32_t alliesAlive = 0;
    Battlefield battlefield;
    std::int32_t deployedCount = 0; // deployment slots taken
    std::int32_t deploySlot = 0;    // deployment slot under the cursor

    // The battle's working state.
    std::int32_t roundNumber = 0;
    List<std::int32_t> turnOrder; // the round's acting order, as UnitCodes
    std::int32_t turnIndex = 0;   // position in turnOrder of the unit acting
    std::int32_t eventCursor = 0; // the next stage event to examine
    std::int32_t targetsDefeated = 0;
    std::int32_t battleTalismans = 0; // talismans left in this battle
    std::int32_t actingWarrior = 0;   // during deployment: the party member being placed
    std::int32_t actingEnemy = 0;
    std::int32_t actingAlly = 0;
    std::int32_t cursorX = 0;
    std::int32_t cursorY = 0;
    std::int32_t savedCursorX = 0; // kept while the map view is open
    std::int32_t savedCursorY = 0;
    // Positions of the cursor jumps through warriors, allies, locations and enemies.
    std::int32_t warriorCycle = 0;
    std::int32_t allyCycle = 0;
    std::int32_t locationCycle = 0;
    std::int32_t enemyCycle = 0;
    CharacterRecord lastDefeated; // the unit that fell last
    std::int32_t lootPending = 0; // some fallen unit's loot is still to be taken
    // Every enemy fallen since a warrior last took loot, in the order they fell: the
    // next standing warrior to end an action takes all their loot. Not saved.
    List<CharacterRecord> pendingLoot;
    std::int32_t monkFallen = 0; // the monk fell in a battle that is not a practice
    std::int32_t protectedFallen = 0;
    std::string battleLog;
    // Where the log's newest entry begins, and how much of the log the player has heard in
    // this battle: what he hears of it is what it gained since. Not saved.
    std::size_t battleLogNewest = 0;
    std::size_t battleLogHeard = 0;

    // Blank records, copied over a slot to empty it. Read-only, so they stay blank.
    static inline const CharacterRecord blankUnit{};
    static inline const WeaponRecord blankWeapon{};
    static inline const ClothingRecord blankClothing{};
    static inline const OrnamentRecord blankOrnament{};

    bool operator==(const PartyBattleState&) const = default;
};

// What no battle may inherit from the one before: the fall flags of the monk and of a
// protected character, loot still waiting for a warrior, and the part of the battle log
// the player has heard. Every battle start (story, practice, a loaded battle) calls it
// first.
void resetBattleState();
