// The built-in tables: the game's content, filled once when the window opens (see
// buildDataTables for their binding order) and afterwards only read, apart from
// the plot nodes' done flags, the current stage's location flags, the towns' sale
// stocks and the items' stock counts. A row's number is its identity everywhere.
#pragma once
#include "core/basics/containers.h"
#include "core/state/records.h"

struct BuiltInTables {
    Table<ElementRecord, 5> elements;
    Table<MapCell, 80> terrainKinds; // every battlefield cell starts as a copy of one
    Table<SpellRecord, 400> spells;
    Table<ItemRecord, 100> items; // each row's count is the party's stock of it
    Table<WeaponClassRecord, 8> weaponClasses;
    Table<WeaponRecord, 100> weapons;
    Table<ClothingClassRecord, 3> clothingClasses;
    Table<ClothingRecord, 100> clothing;
    Table<OrnamentRecord, 100> ornaments;
    Table<TrapRecord, 80> traps;
    Table<DeityRecord, 20> deities;
    Table<CharacterRecord, 400> catalogue; // row = character number; blank rows are free
    Table<StageRecord, 100> stages;
    Table<PlotNode, 500> plotNodes;
    Table<TownRecord, 50> towns;
    Table<QuestionRecord, 50> questions;

    bool operator==(const BuiltInTables&) const = default;
};
