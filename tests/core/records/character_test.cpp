// Character records: the blank record, the copy rule, growth and derived values, and
// the small rules the battle reads off a unit (bonuses, enemy strength, reach, spells).
#include <gtest/gtest.h>

#include "core/records/character.h"
#include "core/records/levels.h"

namespace {

// Its four norms (3, 5, 4, 2) are what the monk's growth grades come out as, so the level-one
// numbers below grow from exactly these grades; the bonus list {1, 1, 1} is swapped out in the
// movement test.
ElementRecord wood() {
    ElementRecord e;
    e.name = "木";
    e.number = Element::wood;
    e.titles = {"木灵童", "木星司", "护林神", "东华木公帝君"};
    e.moveRangeBonus = {1, 1, 1};
    e.overcomes = Element::earth;
    e.constitutionNorm = 3;
    e.spiritNorm = 5;
    e.insightNorm = 4;
    e.deftnessNorm = 2;
    e.spells = {1, 2, 3};
    return e;
}

// The monk as the catalogue holds him.
CharacterRecord monk() {
    // With the wood norms, aptitudes 70, 98, 90 and 68 give grades {3, 5, 4, 2}. Every base and
    // level field stays at its blank value until a test sets it.
    CharacterRecord c;
    c.name = "唐三藏";
    c.battleName = "唐长老";
    c.number = 1;
    c.element = wood();
    c.constitution = 70;
    c.spirit = 98;
    c.insight = 90;
    c.deftness = 68;
    c.moveRange = 3;
    c.innateSpells = {55, 59, 65, 70, 75, 260};
    return c;
}

// A blank record holds no character. Yet every list already has its fixed length, filled with
// zeros or blank records, so code can index a slot without growing the list first.
TEST(BlankCharacter, ListsStartAtTheirLengthsAndNestedRecordsAreBlank) {
    const CharacterRecord blank;
    EXPECT_FALSE(holdsCharacter(blank));
    // Pointers to members let one loop check each integer list for both its length and its
    // all-zero contents.
    const std::pair<List<std::int32_t> CharacterRecord::*, int> integerLists[] = {
        {&CharacterRecord::targetStages, 5},       {&CharacterRecord::paralysedStages, 1},
        {&CharacterRecord::charmedStages, 1},      {&CharacterRecord::invincibleStages, 1},
        {&CharacterRecord::hpOneStages, 1},        {&CharacterRecord::mpZeroStages, 1},
        {&CharacterRecord::cannotAttackStages, 1}, {&CharacterRecord::innateSpells, 10},
        {&CharacterRecord::deitiesSummoned, 8},
    };
    for (const auto& [list, length] : integerLists) {
        EXPECT_EQ((blank.*list).length(), length);
        for (std::int32_t v : blank.*list)
            EXPECT_EQ(v, 0);
    }
    EXPECT_EQ(blank.formNames.length(), 3);
    EXPECT_EQ(blank.deityNames.length(), 8);
    ASSERT_EQ(blank.spells.length(), 20);
    for (const SpellRecord& slot : blank.spells)
        EXPECT_EQ(slot, SpellRecord{});
    EXPECT_EQ(blank.element, ElementRecord{});
    EXPECT_EQ(blank.weapon, WeaponRecord{});
    EXPECT_EQ(blank.spareClothing, ClothingRecord{});
    EXPECT_EQ(blank.ornament, OrnamentRecord{});
}

// Assigning one record to another copies everything nested in it: the weapon, the spell list, the
// element's titles and the form names. Changing the copy therefore leaves the original equal to
// its snapshot.
TEST(CharacterCopy, AWarriorIsACopyThatNeverTouchesItsMember) {
    CharacterRecord member = monk();
    member.weapon.name = "九环锡杖";
    member.weapon.level = 2;
    member.spells = {SpellRecord{.name = "愈伤", .number = 1, .level = 1}};
    const CharacterRecord before = member;

    CharacterRecord warrior = member;
    warrior.name = "通灵";
    warrior.weapon.level = 3;
    // Index 1 reaches the only spell in a one-entry list, so these lists count from 1. The append
    // then makes the length 2.
    warrior.spells[1].level = 2;
    warrior.spells.append(SpellRecord{.name = "风灵符", .number = 56, .level = 1});
    warrior.element.titles[1] = "x";
    warrior.formNames[1] = "y";
    EXPECT_EQ(member, before);

    // Copying back is the only way the warrior's changes reach the member.
    member = warrior; // written back: now it carries everything
    EXPECT_EQ(member.weapon.level, 3);
    EXPECT_EQ(member.spells.length(), 2);

    // Assigning a blank record empties the slot. The warrior keeps its own two spells because it
    // never shared them.
    member = CharacterRecord{}; // cleared like a fallen unit's slot
    EXPECT_FALSE(holdsCharacter(member));
    EXPECT_EQ(warrior.spells.length(), 2);
}

// Grades come from the aptitudes first; one level of growth then fills the bases, and
// setDerivedValues builds the maxima on top. hpMax 190 is 175 plus hpBase 15, the same 175 the
// demon-form test adds to a base of 25. hp and mp start full.
TEST(CharacterGrowth, TheMonkAtLevelOne) {
    CharacterRecord c = monk();
    const GrowthGrades grades = growthGrades(c);
    EXPECT_EQ(grades, (GrowthGrades{3, 5, 4, 2}));
    c.level = 1;
    applyLevelGrowth(c, grades, 1, 3);
    setDerivedValues(c);
    EXPECT_EQ(c.hpBase, 15);
    EXPECT_EQ(c.mpBase, 20);
    EXPECT_EQ(c.martialBase, 7);
    EXPECT_EQ(c.magicBase, 9);
    EXPECT_EQ(c.agilityBase, 4);
    EXPECT_EQ(c.speedBase, 6);
    EXPECT_EQ(c.hpMax, 190);
    EXPECT_EQ(c.hp, 190);
    EXPECT_EQ(c.mpMax, 216);
    EXPECT_EQ(c.mp, 216);
    EXPECT_EQ(c.martial, 77);
    EXPECT_EQ(c.magic, 107);
    EXPECT_EQ(c.agility, 72);
    EXPECT_EQ(c.speed, 96);
    EXPECT_EQ(c.moveRange, 3);
}

// Each call adds one level's growth, so 45 calls give 45 × 15 HP and 45 × 6 speed. Movement is the
// given 3 plus the band's bonus: +1 from 15, +2 from 30, +3 from 45. k steps through the
// checkpoint levels in order.
TEST(CharacterGrowth, BasesGrowOncePerLevelAndMovementFollowsTheBand) {
    CharacterRecord c = monk();
    c.element.moveRangeBonus = {1, 2, 3};
    const GrowthGrades grades = growthGrades(c);
    const std::int32_t rangeAt[] = {3, 3, 4, 4, 5, 5, 6};
    const std::int32_t levels[] = {1, 14, 15, 29, 30, 44, 45};
    for (std::int32_t level = 1, k = 0; level <= 45; ++level) {
        applyLevelGrowth(c, grades, level, 3);
        if (level == levels[k]) {
            EXPECT_EQ(c.moveRange, rangeAt[k]) << level;
            ++k;
        }
    }
    EXPECT_EQ(c.hpBase, 45 * 15);
    EXPECT_EQ(c.speedBase, 45 * 6);
}

// Only the level-up path doubles HP, and only when formStage is 2: 2 × (175 + 25) = 400, and hp is
// refilled to match. Stage 0 gives the plain 200, and creation gives 200 even in a form.
TEST(CharacterGrowth, ALevelUpInDemonFormDoublesMaximumHp) {
    CharacterRecord c = monk();
    c.hpBase = 25;
    c.formStage = 2;
    setDerivedValuesAfterLevelUp(c);
    EXPECT_EQ(c.hpMax, 2 * (175 + 25));
    EXPECT_EQ(c.hp, c.hpMax);
    EXPECT_EQ(c.mpMax, 196);

    c.formStage = 0;
    setDerivedValuesAfterLevelUp(c);
    EXPECT_EQ(c.hpMax, 200);
    c.formStage = 1;
    setDerivedValues(c); // creation never doubles
    EXPECT_EQ(c.hpMax, 200);
}

// Only values above 100 are changed; 90 and 68 pass through untouched.
TEST(CharacterGrowth, AptitudesAboveOneHundredAreCut) {
    CharacterRecord c = monk();
    c.constitution = 120;
    c.spirit = 101;
    capAptitudes(c);
    EXPECT_EQ(c.constitution, 100);
    EXPECT_EQ(c.spirit, 100);
    EXPECT_EQ(c.insight, 90);
    EXPECT_EQ(c.deftness, 68);
}

// Every pair fits 10 × (level + 1)²: level 1 needs 10 × 4 = 40, level 29 needs 10 × 900 = 9000,
// and level 99 needs 10 × 100² = 100000.
TEST(CharacterGrowth, ExperienceNeededForTheNextLevel) {
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 40},    {2, 90},     {3, 160},    {14, 2250},  {15, 2560},   {29, 9000},
        {30, 9610}, {44, 20250}, {45, 21160}, {98, 98010}, {99, 100000},
    };
    for (const auto& [level, need] : cases)
        EXPECT_EQ(experienceNeededAt(level), need) << level;
}

// The title is read from the record's own element copy. Level 14 is still in the first band, 15
// opens the second, and 80 keeps the last title.
TEST(CharacterTitle, ComesFromItsOwnElementCopy) {
    CharacterRecord c = monk();
    c.level = 14;
    EXPECT_EQ(characterTitle(c), "木灵童");
    c.level = 15;
    EXPECT_EQ(characterTitle(c), "木星司");
    c.level = 80;
    EXPECT_EQ(characterTitle(c), "东华木公帝君");
}

// Each wear-off takes 10 away and stops at 0, so 5 goes to 0, not −5. A negative bonus is returned
// as it stands. The record version applies this to all four bonuses: 4 becomes 0 and 11 becomes 1.
TEST(StatBonus, WearsOffByTenAndNeverTurnsNegative) {
    std::int32_t bonus = 75;
    std::vector<std::int32_t> seen;
    for (int i = 0; i < 9; ++i)
        seen.push_back(bonus = wornOffBonus(bonus));
    EXPECT_EQ(seen, (std::vector<std::int32_t>{65, 55, 45, 35, 25, 15, 5, 0, 0}));
    EXPECT_EQ(wornOffBonus(-20), -20);

    CharacterRecord c;
    c.martialBonus = 30;
    c.magicBonus = 4;
    c.agilityBonus = 0;
    c.speedBonus = 11;
    wearOffStatBonuses(c);
    EXPECT_EQ(c.martialBonus, 20);
    EXPECT_EQ(c.magicBonus, 0);
    EXPECT_EQ(c.agilityBonus, 0);
    EXPECT_EQ(c.speedBonus, 1);
}

// A percentage of 0 leaves the maximum as it is rather than zeroing it. Otherwise the maximum is
// scaled, cut at 9999, and the current value is set equal to it. So 300 at 200% gives 600, and
// 5000 at 300% gives 15000, cut to 9999.
TEST(EnemyStrength, PercentagesThenTheCapOf9999) {
    struct Case {
        std::int32_t hpMax, hpPercent, mpMax, mpPercent, hp, mp;
    };
    const Case cases[] = {
        {8000, 150, 500, 0, 9999, 500}, // 12000 is cut
        {8000, 0, 300, 200, 8000, 600},
        {10000, 0, 9999, 0, 9999, 9999},
        {400, 120, 5000, 300, 480, 9999},
    };
    for (const Case& c : cases) {
        CharacterRecord enemy;
        enemy.hpMax = c.hpMax;
        enemy.hp = c.hpMax;
        enemy.hpPercent = c.hpPercent;
        enemy.mpMax = c.mpMax;
        enemy.mp = c.mpMax;
        enemy.mpPercent = c.mpPercent;
        applyEnemyStrength(enemy);
        EXPECT_EQ(enemy.hpMax, c.hp);
        EXPECT_EQ(enemy.hp, c.hp);
        EXPECT_EQ(enemy.mpMax, c.mp);
        EXPECT_EQ(enemy.mp, c.mp);
    }
}

// Duplicates count separately: stage 5 appears twice and counts 2.
TEST(StageLists, TargetStagesCountEveryMatchingEntry) {
    CharacterRecord c;
    c.targetStages = {5, 7, 5};
    EXPECT_EQ(targetStageCount(c, 5), 2);
    EXPECT_EQ(targetStageCount(c, 7), 1);
    EXPECT_EQ(targetStageCount(c, 8), 0);
}

// The ornament can lend a second element and stretches the weapon's upper reach only. With reach 2
// to 4 plus 1, distances 2 through 5 hit, while 1 and 6 miss. Spell range 2 + 1 = 3; area 0 + 1 =
// 1 turns a single-target spell into an area spell.
TEST(UnitReach, OwnElementOrOrnamentAndWeaponReachWithTheOrnament) {
    CharacterRecord c = monk();
    EXPECT_TRUE(countsAsElement(c, Element::wood));
    EXPECT_FALSE(countsAsElement(c, Element::earth));
    c.ornament.element = Element::earth;
    EXPECT_TRUE(countsAsElement(c, Element::earth));

    c.weapon.minRange = 2;
    c.weapon.maxRange = 4;
    c.ornament.attackRangeBonus = 1;
    const std::pair<std::int32_t, bool> cases[] = {{1, false}, {2, true}, {5, true}, {6, false}};
    for (const auto& [distance, reaches] : cases)
        EXPECT_EQ(weaponReaches(c, distance), reaches) << distance;

    const SpellRecord spell{.area = 0, .range = 2};
    c.ornament.spellRangeBonus = 1;
    c.ornament.spellAreaBonus = 1;
    EXPECT_EQ(spellRangeFor(c, spell), 3);
    EXPECT_EQ(spellAreaFor(c, spell), 1); // now an area spell
}

// An ally-targeted spell costing 10 MP, with no deity or form requirement.
SpellRecord ordinary() {
    return {.name = "愈伤", .target = SpellTarget::allies, .mpCost = 10};
}
// An enemy-targeted spell costing 20 MP that needs deity 2 summoned.
SpellRecord deitySpell() {
    return {.name = "慈悲一拂", .target = SpellTarget::enemies, .mpCost = 20, .requiredDeity = 2};
}
// A form skill with an HP floor of 100 and a cost of 3 talismans, usable from the given form
// stage.
SpellRecord formSkill(std::int32_t stage) {
    return {.name = "五爪裂",
            .target = SpellTarget::enemies,
            .hpFloor = 100,
            .talismanCost = 3,
            .requiredFormStage = stage};
}

// Outside a form, ordinary spells are offered, and a deity spell only once its deity slot is
// nonzero. In a form the choice flips: only form skills are offered, and only those whose required
// stage is at most the current one (1 and 2 at stage 2, not 3).
TEST(SpellOffer, OrdinaryAndDeitySpellsOutsideFormSkillsInIt) {
    CharacterRecord w = monk();
    EXPECT_TRUE(spellOfferedToWarrior(w, ordinary()));
    EXPECT_FALSE(spellOfferedToWarrior(w, deitySpell()));
    EXPECT_FALSE(spellOfferedToWarrior(w, formSkill(1)));
    w.deitiesSummoned[2] = 1;
    EXPECT_TRUE(spellOfferedToWarrior(w, deitySpell()));

    w.formStage = 2;
    EXPECT_FALSE(spellOfferedToWarrior(w, ordinary()));
    EXPECT_FALSE(spellOfferedToWarrior(w, deitySpell()));
    EXPECT_TRUE(spellOfferedToWarrior(w, formSkill(1)));
    EXPECT_TRUE(spellOfferedToWarrior(w, formSkill(2)));
    EXPECT_FALSE(spellOfferedToWarrior(w, formSkill(3)));
}

// The third argument is the talisman count. Outside a form the MP must reach the cost: 10 passes
// and 9 fails. In a form the skill needs 3 talismans and hp at least its floor of 100.
TEST(SpellOffer, AWarriorNeedsHpMpAndInFormTalismans) {
    CharacterRecord w = monk();
    w.hp = 100;
    w.mp = 10;
    EXPECT_TRUE(warriorCanCast(w, ordinary(), 0));
    w.mp = 9;
    EXPECT_FALSE(warriorCanCast(w, ordinary(), 0));

    w.formStage = 1;
    EXPECT_TRUE(warriorCanCast(w, formSkill(1), 3));
    EXPECT_FALSE(warriorCanCast(w, formSkill(1), 2));
    w.hp = 99;
    EXPECT_FALSE(warriorCanCast(w, formSkill(1), 3));
}

// The boolean picks the kind of action. True admits the enemy-targeted deity spell but not the
// ally-targeted one; false admits ally and self spells. Deity summoning is ignored, but MP still
// counts: 19 is below the cost of 20. In form 1 a stage-1 skill passes at 0 MP, a stage-2 skill
// and the deity spell do not, and hp 99 fails the floor.
TEST(SpellOffer, TheComputerDrawsByActionKindAndForm) {
    CharacterRecord u = monk();
    u.side = Side::enemy;
    u.hp = 500;
    u.mp = 50;
    EXPECT_TRUE(computerMayCast(u, ordinary(), false, 0));
    EXPECT_FALSE(computerMayCast(u, ordinary(), true, 0));
    EXPECT_TRUE(computerMayCast(u, deitySpell(), true, 0)); // deities mean nothing to it
    SpellRecord self = ordinary();
    self.target = SpellTarget::self;
    EXPECT_TRUE(computerMayCast(u, self, false, 0));
    EXPECT_FALSE(computerMayCast(u, formSkill(1), true, 0));
    u.mp = 19;
    EXPECT_FALSE(computerMayCast(u, deitySpell(), true, 0));

    u.formStage = 1;
    u.mp = 0; // in form an enemy pays nothing for its skills
    EXPECT_TRUE(computerMayCast(u, formSkill(1), true, 0));
    EXPECT_FALSE(computerMayCast(u, formSkill(2), true, 0));
    EXPECT_FALSE(computerMayCast(u, deitySpell(), true, 0));
    u.hp = 99;
    EXPECT_FALSE(computerMayCast(u, formSkill(1), true, 0));
}

// A player-side unit in a form is held to the warrior's talisman rule even when the computer picks
// for it: 3 passes, and 2 or 0 fail.
TEST(SpellOffer, AComputerRunWarriorInFormNeedsTheTalismans) {
    CharacterRecord w = monk();
    w.side = Side::player;
    w.hp = 500;
    w.formStage = 1;
    EXPECT_TRUE(computerMayCast(w, formSkill(1), true, 3));
    EXPECT_FALSE(computerMayCast(w, formSkill(1), true, 2));
    EXPECT_FALSE(computerMayCast(w, formSkill(1), true, 0));
    // A skill with an MP cost would need the MP too, as the player's command asks.
    SpellRecord costly = formSkill(1);
    costly.mpCost = 5;
    w.mp = 4;
    EXPECT_FALSE(computerMayCast(w, costly, true, 3));
    w.mp = 5;
    EXPECT_TRUE(computerMayCast(w, costly, true, 3));
}

// The boolean marks a warrior. A warrior's talisman skill takes 3 from the shared count and no MP,
// while its ordinary spell takes 10 MP. A non-warrior pays the skill's 5 MP and leaves the
// talismans at 7, even though the skill also lists a talisman cost.
TEST(SpellCost, WarriorsPayTalismanSkillsInTalismansEveryoneElseInMp) {
    std::int32_t talismans = 10;
    CharacterRecord warrior = monk();
    warrior.mp = 50;
    paySpellCost(warrior, formSkill(1), true, talismans);
    EXPECT_EQ(talismans, 7);
    EXPECT_EQ(warrior.mp, 50);
    paySpellCost(warrior, ordinary(), true, talismans);
    EXPECT_EQ(warrior.mp, 40);
    EXPECT_EQ(talismans, 7);

    CharacterRecord enemy = monk();
    enemy.mp = 50;
    SpellRecord costly = formSkill(1);
    costly.mpCost = 5;
    paySpellCost(enemy, costly, false, talismans);
    EXPECT_EQ(enemy.mp, 45);
    EXPECT_EQ(talismans, 7);
}

} // namespace
