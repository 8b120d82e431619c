// A small world for the units' tests, typed in here so that the tests do not depend on
// the built-in tables: two elements, a handful of spells, weapons and garments, and a
// few catalogue rows (the monk, a disciple, a false pilgrim, enemies that transform).
#pragma once
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "support/game_fixture.h"
#include "support/play/play.h"

namespace unit_fixture {

// Catalogue row numbers of the rows fillCatalogue types in: row() writes each one at
// game.catalogue[number], and the tests pass them to join, enemy and ally.
inline constexpr std::int32_t monk = 1, disciple = 2, pig = 3, falseMonk = 160, imp = 101,
                              demonKing = 120, shapeShifter = 121;

// Builds an element row by value from braced lists. norms is read in the order constitution,
// spirit, insight, deftness and must hold at least four values, so {3, 5, 4, 2} gives constitution
// 3 and deftness 2.
inline ElementRecord element(std::int32_t number, const std::string& name,
                             std::initializer_list<std::string> titles,
                             std::initializer_list<std::int32_t> moveBonus,
                             std::initializer_list<std::int32_t> norms,
                             std::initializer_list<std::int32_t> spells) {
    ElementRecord e;
    e.number = number;
    e.name = name;
    e.titles = List<std::string>(titles);
    e.moveRangeBonus = List<std::int32_t>(moveBonus);
    const std::vector<std::int32_t> n(norms);
    e.constitutionNorm = n[0];
    e.spiritNorm = n[1];
    e.insightNorm = n[2];
    e.deftnessNorm = n[3];
    e.spells = List<std::int32_t>(spells);
    return e;
}

// Writes straight into game.spells[number] and returns that row, so callers can set further fields
// on it. Every spell starts aimed at enemies at 10 magic, which heal then raises to 40.
inline SpellRecord& spell(std::int32_t number, const std::string& name,
                          std::int32_t requiredLevel) {
    SpellRecord& s = game.spells[number];
    s.number = number;
    s.name = name;
    s.requiredLevel = requiredLevel;
    s.target = SpellTarget::enemies;
    s.mpCost = 10;
    return s;
}

// Fills only the rows the tests use. fillCatalogue reads these elements, weapons and garments, so
// it must run after this.
inline void fillRuleTables() {
    game.elements[Element::wood] =
        element(Element::wood, "木", {"木灵童", "木星司", "护林神", "东华木公帝君"}, {1, 1, 1},
                {3, 5, 4, 2}, {1, 2, 3});
    game.elements[Element::metal] =
        element(Element::metal, "金", {"金灵童", "金星司", "金刚神", "金天愿圣大帝"}, {1, 2, 2},
                {4, 3, 2, 5}, {31, 32});

    SpellRecord& heal = spell(1, "愈伤", 1);
    heal.target = SpellTarget::allies;
    heal.range = 1;
    heal.rangeByLevel = {0, 1, 1, 2, 2};
    heal.mpCost = 40;
    heal.heal = 50;
    heal.healPerLevel = 30;
    SpellRecord& vine = spell(2, "藤枝", 2);
    vine.power = 30;
    vine.powerPerLevel = 30;
    vine.accuracy = 90;
    vine.accuracyPerLevel = 5;
    spell(3, "解穴", 5).curesParalysisFromLevel = 1;
    spell(4, "清毒", 1).curesPoisonFromLevel = 3;
    spell(31, "金刃", 1);
    spell(32, "金钟罩", 20);
    // These are the monk's innate spells from fillCatalogue, each given a generated name: 55 gets
    // "禅法55".
    for (std::int32_t n : {55, 59, 65, 70, 75})
        spell(n, "禅法" + std::to_string(n), 1);
    spell(260, "大悲咒", 15);
    // Spell 290 costs talismans, and 291 is the disciple's innate spell.
    spell(290, "天罡变", 0).talismanCost = 3;
    spell(291, "筋斗云", 0);

    WeaponClassRecord staff;
    staff.name = "杖类";
    staff.number = WeaponClass::staff;
    staff.minRange = 1;
    staff.maxRangeBase = 1;
    staff.maxRangeByLevel = {0, 0, 1, 1, 2};
    staff.accuracyBase = 70;
    staff.accuracyPerLevel = 10;
    // stick and arrow start as copies of staff and change only the fields set below. So stick
    // keeps staff's minRange 1, maxRangeBase 1 and accuracyPerLevel 10, and arrow keeps that
    // accuracyPerLevel.
    WeaponClassRecord stick = staff;
    stick.name = "棍棒类";
    stick.number = WeaponClass::stick;
    stick.maxRangeByLevel = {0, 0, 0, 0, 1};
    stick.accuracyBase = 100;
    WeaponClassRecord arrow = staff;
    arrow.name = "弓箭类";
    arrow.number = WeaponClass::arrow;
    arrow.minRange = 2;
    arrow.maxRangeBase = 3;
    arrow.maxRangeByLevel = {1, 1, 2, 2, 3};
    arrow.accuracyBase = 60;

    // Rows 1, 72 and 48 are the numbers wear() is given: the wooden staff for most rows, the
    // golden staff for the disciple, and the dark arrow for the imp and the demon king.
    WeaponRecord& woodStaff = game.weapons[1];
    woodStaff.name = "木杖";
    woodStaff.number = 1;
    woodStaff.weaponClass = staff;
    woodStaff.attack = 10;
    woodStaff.attackPerLevel = 5;
    WeaponRecord& goldenStaff = game.weapons[72];
    goldenStaff.name = "如意金箍棒";
    goldenStaff.number = 72;
    goldenStaff.weaponClass = stick;
    goldenStaff.attackPerLevel = 30;
    goldenStaff.attackByLevel = {0, 0, 0, 30, 330};
    WeaponRecord& darkArrow = game.weapons[48];
    darkArrow.name = "乌光箭";
    darkArrow.number = 48;
    darkArrow.weaponClass = arrow;
    darkArrow.attack = 100;
    darkArrow.attackPerLevel = 60;
    darkArrow.poisonStrength = 30;
    darkArrow.poisonByLevel = {20, 40, 60, 80, 100};
    darkArrow.poisonTurns = 10;

    ClothingRecord& cloth = game.clothing[1];
    cloth.name = "布衣";
    cloth.number = 1;
    cloth.clothingClass = {"袍服类", ExchangeKind::spirit, 100, 100};
    cloth.defence = 7;
    cloth.magicDefence = 2;
    cloth.defencePerLevel = 3;
    ClothingRecord& leather = game.clothing[11];
    leather.name = "皮甲";
    leather.number = 11;
    leather.clothingClass = {"甲胄类", ExchangeKind::constitution, 130, 70};
    leather.defence = 15;
    leather.defencePerLevel = 4;
}

// Writes the row in place at game.catalogue[number], with battleName starting as name. The element
// is read from game.elements, so the elements must be filled first. Aptitudes go constitution,
// spirit, insight, deftness and need four values.
inline CharacterRecord& row(std::int32_t number, const std::string& name, const std::string& voice,
                            std::int32_t elementNumber,
                            std::initializer_list<std::int32_t> aptitudes, std::int32_t moveRange) {
    CharacterRecord& c = game.catalogue[number];
    c.number = number;
    c.name = name;
    c.battleName = name;
    c.voice = voice;
    c.element = game.elements[elementNumber];
    const std::vector<std::int32_t> a(aptitudes);
    c.constitution = a[0];
    c.spirit = a[1];
    c.insight = a[2];
    c.deftness = a[3];
    c.moveRange = moveRange;
    return c;
}

// The weapon comes from game.weapons, and its level is set afterwards. A clothing number of 0 or
// less leaves the row's garment as it is and only sets its level to 1, as for the demon king.
inline void wear(CharacterRecord& c, std::int32_t weapon, std::int32_t weaponLevel,
                 std::int32_t clothing, std::int32_t clothingLevel) {
    c.weapon = game.weapons[weapon];
    c.weapon.level = weaponLevel;
    if (clothing > 0) {
        c.clothing = game.clothing[clothing];
        c.clothing.level = clothingLevel;
    } else {
        c.clothing.level = 1; // as the catalogue leaves a row without a garment
    }
}

// The imp's targetStages name stage 12, the stage SetUp makes current. The false monk's
// aptitudeSource points at the monk's row.
inline void fillCatalogue() {
    CharacterRecord& m = row(monk, "唐三藏", "ts", Element::wood, {70, 98, 90, 68}, 3);
    m.innateSpells = {55, 59, 65, 70, 75, 260};
    wear(m, 1, 1, 1, 1);

    CharacterRecord& d = row(disciple, "孙悟空", "swk", Element::metal, {90, 70, 85, 95}, 4);
    d.battleName = "孙大圣";
    d.innateSpells = {291};
    d.joinLevelOffset = 2;
    d.canTransform = 1;
    d.formNames = {"齐天大圣", "", ""};
    d.formVoice = "giant0";
    wear(d, 72, 3, 11, 2);
    d.spareWeapon = game.weapons[1];
    d.spareWeapon.level = 2; // as the catalogue copies it: not made for its level

    CharacterRecord& p = row(pig, "猪八戒", "zbj", Element::wood, {95, 60, 55, 50}, 3);
    wear(p, 1, 1, 11, 1);

    CharacterRecord& f = row(falseMonk, "假唐僧", "jts", Element::wood, {50, 50, 50, 50}, 3);
    f.aptitudeSource = monk;
    wear(f, 1, 1, 1, 1);

    CharacterRecord& i = row(imp, "小妖", "xy", Element::metal, {60, 60, 60, 60}, 3);
    i.targetStages = {12, 12};
    wear(i, 48, 2, 11, 3);

    CharacterRecord& k = row(demonKing, "魔王", "mw", Element::metal, {80, 80, 80, 80}, 4);
    k.canTransform = 1;
    k.formNames = {"魔王一", "魔王二", "魔王三"};
    k.formVoice = "giant1";
    k.formFlies = 1;
    wear(k, 48, 1, 0, 0);

    CharacterRecord& s = row(shapeShifter, "百变妖", "bb", Element::wood, {80, 80, 80, 80}, 4);
    s.canTransform = 1;
    s.formRepeats = 1;
    s.formNames = {"一变", "二变", "三变"};
    s.formVoice = "giant2";
    wear(s, 1, 1, 1, 1);
}

// Everything the battle code would have set before the units act.
class UnitsTest : public GameTest {
  protected:
    // Tables come before the catalogue because row() and wear() read from them. Stage 12 is made
    // current, with its own number set.
    void SetUp() override {
        GameTest::SetUp();
        fillRuleTables();
        fillCatalogue();
        game.party.clear(); // as a new game leaves it
        game.difficulty = Difficulty::beginner;
        game.currentStage = 12;
        game.stages[12].number = 12;
        // Actions end on this field with no unit acting (a code past the last unit):
        // the end of an action touches none of the units under test, and the next turn
        // it hands on waits in the step queue, never run.
        game.turnOrder = {UnitCode::none};
        // Lists count from 1, so index 1 is that single none entry.
        game.turnIndex = 1;
    }

    // The code must name a unit that exists, since findUnit's result is dereferenced as found.
    CharacterRecord& unit(std::int32_t code) { return *findUnit(code); }

    // Forgets the sounds, boxes, transcript and log met so far.
    void forget() {
        fake.effects.clear();
        fake.boxes.clear();
        fake.clearTranscript();
        game.battleLog.clear();
    }

    // A party member, without its welcome box (as while loading a game); returns its slot.
    std::int32_t join(std::int32_t catalogueRow, std::int32_t level) {
        play::addMember(catalogueRow, level);
        return game.party.length();
    }

    // Reads the unit's side and fieldSlot, so the unit must already be made. The cell records the
    // unit's number and, under its side, its field slot.
    void stand(std::int32_t unitCode, std::int32_t x, std::int32_t y) {
        CharacterRecord& u = *findUnit(unitCode);
        u.positionX = x;
        u.positionY = y;
        MapCell& cell = game.battlefield[x][y];
        cell.occupant = u.number;
        cell.occupantSlots[u.side] = u.fieldSlot;
    }

    // A party member goes into battle as a full copy, as the battle's beginning makes it.
    std::int32_t deploy(std::int32_t partySlot, std::int32_t warriorSlot, std::int32_t x,
                        std::int32_t y) {
        // The copy carries the party record's fieldSlot, so it is overwritten with the warrior
        // slot. The code is UnitCode::warrior plus the slot, and warriorsAlive rises with each
        // deploy to match.
        game.warriors[warriorSlot] = game.party[partySlot];
        game.warriors[warriorSlot].fieldSlot = warriorSlot;
        const std::int32_t code = UnitCode::warrior + warriorSlot;
        stand(code, x, y);
        game.warriorsAlive += 1;
        return code;
    }

    std::int32_t enemy(std::int32_t catalogueRow, std::int32_t slot, std::int32_t level,
                       std::int32_t x, std::int32_t y) {
        // createUnit builds the catalogue row into the slot at the given level. The returned code,
        // UnitCode::enemy plus slot, is what stand and unit() take, and enemiesAlive counts each
        // call.
        createUnit(catalogueRow, slot, level, UnitKind::enemy);
        const std::int32_t code = UnitCode::enemy + slot;
        stand(code, x, y);
        game.enemiesAlive += 1;
        return code;
    }

    // Works as enemy does, with UnitCode::ally codes and alliesAlive.
    std::int32_t ally(std::int32_t catalogueRow, std::int32_t slot, std::int32_t level,
                      std::int32_t x, std::int32_t y) {
        createUnit(catalogueRow, slot, level, UnitKind::ally);
        const std::int32_t code = UnitCode::ally + slot;
        stand(code, x, y);
        game.alliesAlive += 1;
        return code;
    }

    // Copies the sound queue into a vector so a test can compare it with a brace list of names.
    std::vector<std::string> queued() const {
        return {game.soundQueue.begin(), game.soundQueue.end()};
    }
};

} // namespace unit_fixture
