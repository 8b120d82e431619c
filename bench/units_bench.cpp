// Making a unit from its catalogue row: a level-99 warrior with a full list of spells,
// grown through every level, its spells worked out and its pieces made for its level.
// Target: under 50 microseconds per unit.
#include <benchmark/benchmark.h>

#include <string>

#include "battle/units/units.h"
#include "core/state/game_state.h"
#include "game/events/connect_game.h"

namespace {

// A small world of its own, so that the figure does not move with the built-in tables:
// one element with ten spells, a character with ten spells of its own, a weapon and a
// garment with their classes.
void buildWorld() {
    allocateGameState();
    connectGame();
    ElementRecord& wood = game.elements[Element::wood];
    wood.name = "木";
    wood.number = Element::wood;
    wood.titles = {"木灵童", "木星司", "护林神", "东华木公帝君"};
    wood.moveRangeBonus = {1, 1, 1};
    wood.constitutionNorm = 3;
    wood.spiritNorm = 5;
    wood.insightNorm = 4;
    wood.deftnessNorm = 2;
    wood.spells = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

    for (std::int32_t n = 1; n <= 400; ++n) {
        SpellRecord& s = game.spells[n];
        s.number = n;
        s.name = "法术" + std::to_string(n);
        s.description = "一道用来量度的法术，描述有些长度。";
        s.sound = "spell";
        s.requiredLevel = n % 60;
        s.power = 30;
        s.powerPerLevel = 20;
        s.rangeByLevel = {0, 1, 1, 2, 2};
        s.curesPoisonFromLevel = n % 2;
    }

    WeaponRecord& staff = game.weapons[1];
    staff.name = "木杖";
    staff.number = 1;
    staff.weaponClass.name = "杖类";
    staff.weaponClass.minRange = 1;
    staff.weaponClass.maxRangeBase = 1;
    staff.weaponClass.maxRangeByLevel = {0, 0, 1, 1, 2};
    staff.weaponClass.accuracyBase = 70;
    staff.weaponClass.accuracyPerLevel = 10;
    staff.attack = 10;
    staff.attackPerLevel = 5;
    ClothingRecord& robe = game.clothing[1];
    robe.name = "布衣";
    robe.number = 1;
    robe.clothingClass = {"袍服类", 2, 100, 100};
    robe.defence = 7;
    robe.magicDefence = 2;
    robe.defencePerLevel = 3;

    CharacterRecord& monk = game.catalogue[1];
    monk.number = 1;
    monk.name = "唐三藏";
    monk.voice = "ts";
    monk.element = wood;
    monk.constitution = 70;
    monk.spirit = 98;
    monk.insight = 90;
    monk.deftness = 68;
    monk.moveRange = 3;
    monk.innateSpells = {51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    monk.weapon = staff;
    monk.weapon.level = 1;
    monk.clothing = robe;
    monk.clothing.level = 1;
}

void BM_CreateLevel99WarriorWithFullSpellList(benchmark::State& state) {
    buildWorld();
    for (auto _ : state) {
        createUnit(1, 1, 99, UnitKind::warrior);
        benchmark::DoNotOptimize(game.warriors[1].hp);
    }
    state.counters["spell_slots"] = game.warriors[1].spells.length();
    freeGameState();
}
BENCHMARK(BM_CreateLevel99WarriorWithFullSpellList)->Unit(benchmark::kMicrosecond);

} // namespace
