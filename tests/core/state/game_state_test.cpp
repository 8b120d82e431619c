// The program-wide game state: capacities, the blank state after allocation, value
// copies between tables and lists, and the blank records that empty a slot.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "support/game_fixture.h"

namespace {

using GameStateTest = GameTest;

// How many slots of a table (or list) are not blank.
template <class Container> int filledSlots(const Container& slots) {
    using Record = std::decay_t<decltype(*slots.begin())>;
    // A value-initialised Record serves as the blank to compare against, so Record needs
    // operator==.
    const Record blank{};
    int filled = 0;
    for (const Record& slot : slots)
        if (!(slot == blank)) ++filled;
    return filled;
}

// The battlefield is iterated as columns of MapCell, and each cell is counted.
int filledCells(const Battlefield& field) {
    int filled = 0;
    for (const auto& column : field)
        filled += filledSlots(column);
    return filled;
}

// One table of the state: its capacity, how many slots are not blank, and a read
// at a given index.
struct TableProbe {
    const char* name;
    int capacity;
    // Reports the table's compile-time capacity N, to compare with the expected count.
    std::function<int()> capacityOf;
    std::function<int()> filled;
    // Reads and discards one slot; only the table's bounds check matters.
    std::function<void(std::int64_t)> read;
};

// The lambdas keep a reference to the table, which belongs to the game state and outlives the
// probes.
template <class T, int N> TableProbe probe(const char* name, int capacity, Table<T, N>& table) {
    return {name, capacity, [] { return N; }, [&table] { return filledSlots(table); },
            [&table](std::int64_t i) { (void)table[i]; }};
}

std::vector<TableProbe> everyTable() {
    // Every probe refers to the program-wide state object game.
    GameState& g = game;
    // clang-format off
    return {
        probe("elements",        5,   g.elements),
        probe("terrainKinds",    80,  g.terrainKinds),
        probe("spells",          400, g.spells),
        probe("items",           100, g.items),
        probe("weaponClasses",   8,   g.weaponClasses),
        probe("weapons",         100, g.weapons),
        probe("clothingClasses", 3,   g.clothingClasses),
        probe("clothing",        100, g.clothing),
        probe("ornaments",       100, g.ornaments),
        probe("traps",           80,  g.traps),
        probe("deities",         20,  g.deities),
        probe("catalogue",       400, g.catalogue),
        probe("stages",          100, g.stages),
        probe("plotNodes",       500, g.plotNodes),
        probe("towns",           50,  g.towns),
        probe("questions",       50,  g.questions),
        probe("battlefield",     50,  g.battlefield),
        probe("deityJoined",     8,   g.deityJoined),
        probe("soundQueue",      6,   g.soundQueue),
        probe("attributeNames",  5,   g.attributeNames),
        probe("gameVariants",    10,  g.gameVariants),
        probe("saveLines",       250, g.saveLines),
    };
    // clang-format on
}

// Each table's capacity must match its listed count, and every slot must equal a default record.
TEST_F(GameStateTest, EveryTableHasItsCapacityAndIsBlankAfterAllocation) {
    for (const TableProbe& table : everyTable()) {
        SCOPED_TRACE(table.name);
        EXPECT_EQ(table.capacityOf(), table.capacity);
        EXPECT_EQ(table.filled(), 0);
    }
    // Counts cell by cell, in addition to the whole-column check that the battlefield probe makes.
    EXPECT_EQ(filledCells(game.battlefield), 0);
}

TEST_F(GameStateTest, IndexZeroAndOnePastTheCapacityAreFatal) {
    for (const TableProbe& table : everyTable()) {
        SCOPED_TRACE(table.name);
        // Indices run from 1 to the capacity inclusive.
        EXPECT_NO_THROW(table.read(1));
        EXPECT_NO_THROW(table.read(table.capacity));
        // 0 is below the first slot and is as fatal as capacity + 1.
        EXPECT_THROW(table.read(0), FatalErrorThrown);
        EXPECT_THROW(table.read(table.capacity + 1), FatalErrorThrown);
    }
    // Both indices of the battlefield are checked.
    EXPECT_NO_THROW((void)game.battlefield[50][50]);
    EXPECT_THROW((void)game.battlefield[1][0], FatalErrorThrown);
    EXPECT_THROW((void)game.battlefield[1][51], FatalErrorThrown);
    EXPECT_THROW((void)game.battlefield[51][1], FatalErrorThrown);
}

TEST_F(GameStateTest, PartyAndFieldListsStartWithBlankRecordsAndNoTurnOrder) {
    // clang-format off
    const std::vector<std::pair<const List<CharacterRecord>*, int>> lists = {
        {&game.party, 50}, {&game.warriors, 10}, {&game.enemies, 30}, {&game.allies, 10},
    };
    // clang-format on
    for (const auto& [list, length] : lists) {
        EXPECT_EQ(list->length(), length);
        EXPECT_EQ(filledSlots(*list), 0);
    }
    // turnOrder starts with no entries at all, so even index 1 is fatal.
    EXPECT_EQ(game.turnOrder.length(), 0);
    EXPECT_THROW((void)game.turnOrder[1], FatalErrorThrown);
    // The enemies list has 30 entries, so 31 is past the end.
    EXPECT_THROW((void)game.enemies[31], FatalErrorThrown);
    EXPECT_EQ(game.lastDefeated, CharacterRecord{});
    EXPECT_TRUE(game.battleLog.empty());
    // Integer state is 0 after allocation; difficulty 0 makes a new game ask for it.
    for (std::int32_t value :
         {game.difficulty,      game.route,         game.currentStage,   game.warriorsAlive,
          game.enemiesAlive,    game.alliesAlive,   game.deployedCount,  game.deploySlot,
          game.roundNumber,     game.turnIndex,     game.eventCursor,    game.targetsDefeated,
          game.battleTalismans, game.actingWarrior, game.actingEnemy,    game.actingAlly,
          game.cursorX,         game.cursorY,       game.savedCursorX,   game.savedCursorY,
          game.warriorCycle,    game.allyCycle,     game.locationCycle,  game.enemyCycle,
          game.lootPending,     game.monkFallen,    game.protectedFallen})
        EXPECT_EQ(value, 0);
}

// Changes scattered through tables, lists and scalars, then checks that allocateGameState undoes
// all of them.
TEST_F(GameStateTest, AllocationPutsAPlayedStateBackToBlank) {
    game.plotNodes[500].done = 1;
    game.towns[50].saleWeaponStock = 3;
    game.items[100].count = 7;
    game.stages[100].locationDone[10] = 1;
    game.catalogue[400].name = "唐三藏";
    game.terrainKinds[80].name = "平地";
    game.battlefield[50][50].occupant = 2;
    game.battlefield[1][1].occupantSlots[1] = 1;
    // Empties the party to length 0; allocation must restore its 50 blank entries.
    game.party.clear();
    game.turnOrder.append(101);
    game.enemies.append(CharacterRecord{});
    game.lastDefeated.name = "黑熊精";
    game.battleLog = "战斗开始！";
    game.roundNumber = 12;

    // Allocation resets every table and list, the scalars, the log and lastDefeated.
    allocateGameState();

    EXPECT_EQ(filledSlots(game.plotNodes), 0);
    EXPECT_EQ(filledSlots(game.towns), 0);
    EXPECT_EQ(filledSlots(game.items), 0);
    EXPECT_EQ(filledSlots(game.stages), 0);
    EXPECT_EQ(filledSlots(game.catalogue), 0);
    EXPECT_EQ(filledSlots(game.terrainKinds), 0);
    EXPECT_EQ(filledCells(game.battlefield), 0);
    EXPECT_EQ(game.party.length(), 50);
    EXPECT_EQ(game.enemies.length(), 30);
    EXPECT_EQ(game.turnOrder.length(), 0);
    EXPECT_EQ(game.lastDefeated, CharacterRecord{});
    EXPECT_TRUE(game.battleLog.empty());
    EXPECT_EQ(game.roundNumber, 0);
}

TEST_F(GameStateTest, CopiesBetweenTablesAndListsAreIndependent) {
    // A unit is a whole copy of its catalogue row, equipment and spells included.
    CharacterRecord& row = game.catalogue[1];
    row.name = "唐三藏";
    row.weapon.name = "禅杖";
    row.weapon.level = 1;
    row.spells[1].name = "金刚咒";
    game.party.clear();
    // append stores a copy of the catalogue row, so edits to the party member, weapon and spells
    // included, leave the row alone.
    game.party.append(row);
    CharacterRecord& member = game.party[1];
    member.weapon.level = 3;
    member.spells[1].level = 2;
    member.name = "唐僧";
    EXPECT_EQ(row.name, "唐三藏");
    EXPECT_EQ(row.weapon.level, 1);
    // The row's first spell keeps level 0, unaffected by the member's level 2.
    EXPECT_EQ(row.spells[1].level, 0);

    // A cell is a copy of its terrain kind; building over it leaves the kind alone.
    game.terrainKinds[1].name = "平地";
    // Assigning a terrain kind to a cell copies all of its fields, lists included.
    game.battlefield[3][4] = game.terrainKinds[1];
    game.battlefield[3][4].freedCharacters = {2};
    game.battlefield[3][4].occupantSlots[1] = 1;
    // Replacing the cell's list leaves the kind's one-entry list in place.
    EXPECT_EQ(game.terrainKinds[1].freedCharacters.length(), 1);
    EXPECT_EQ(game.terrainKinds[1].occupantSlots[1], 0);
    EXPECT_EQ(game.battlefield[4][3], MapCell{}); // [x][y]: the transposed cell is untouched
}

TEST_F(GameStateTest, ABlankRecordEmptiesASlotAndStaysBlank) {
    game.warriors.clear();
    CharacterRecord fallen;
    fallen.name = "孙悟空";
    fallen.hp = 0;
    fallen.weapon.name = "如意金箍棒";
    game.warriors.append(fallen);
    game.warriors.append(fallen);

    // Assigning the shared blank record clears a slot while keeping the list's length.
    game.warriors[1] = game.blankUnit;
    // The blank equipment records empty equipment slots the same way.
    game.party[1].weapon = game.blankWeapon;
    game.party[1].clothing = game.blankClothing;
    game.party[1].ornament = game.blankOrnament;

    EXPECT_EQ(game.warriors.length(), 2); // the list keeps its length
    EXPECT_TRUE(game.warriors[1].name.empty());
    EXPECT_EQ(game.warriors[1], CharacterRecord{});
    EXPECT_EQ(game.warriors[2].name, "孙悟空");
    // Copying out of the blank records never changes them; each still equals a default record.
    EXPECT_EQ(game.blankUnit, CharacterRecord{});
    EXPECT_EQ(game.blankWeapon, WeaponRecord{});
    EXPECT_EQ(game.blankClothing, ClothingRecord{});
    EXPECT_EQ(game.blankOrnament, OrnamentRecord{});
}

} // namespace
