// What the computer makes of one target from one cell: the hostile scorer (an attack
// spell, else a weapon blow, else a step closer) and the friendly scorer (a support
// spell by the target's need), their tables, and the numbers each draws, in order: a
// scorer is replayed here draw by draw from the same seed.
#include <gtest/gtest.h>

#include "battle/tactics/tactics.h"
#include "battle/tactics/tactics_fixture.h"
#include "core/basics/random.h"

namespace {

using namespace tactics_fixture;

// The bonuses add up, as the last row shows: 30 for hp 1 of 100, 20 for martial 0 against a blow,
// 20 for agility 0 and 20 for a matching element make 90.
TEST(HostileBonus, WoundDefenceAgilityAndElement) {
    struct Case {
        const char* what;
        // At hpMax 100 the wound part is 30 below hp 20, 20 from 20 to 32, 10 from 33 to 49 and 0
        // from 50. At level 10, martial (for a blow) or magic (for a spell) gives 20 below 140, 10
        // from 140 to 154 and 0 from 155. Agility follows the same steps.
        std::int32_t hp, hpMax, martial, magic, agility, level, overcomes, targetElement, physical,
            bonus;
    } cases[] = {
        // A sound, strong target of another element gives nothing.
        {"unhurt and strong", 100, 100, 1000, 1000, 1000, 10, 1, 2, 1, 0},
        {"hp 19 of 100", 19, 100, 1000, 1000, 1000, 10, 1, 2, 1, 30},
        {"hp 20", 20, 100, 1000, 1000, 1000, 10, 1, 2, 1, 20},
        {"hp 32", 32, 100, 1000, 1000, 1000, 10, 1, 2, 1, 20},
        {"hp 33", 33, 100, 1000, 1000, 1000, 10, 1, 2, 1, 10},
        {"hp 49", 49, 100, 1000, 1000, 1000, 10, 1, 2, 1, 10},
        {"hp 50", 50, 100, 1000, 1000, 1000, 10, 1, 2, 1, 0},
        // Level 10: (10 * 13) div 2 = 65, 10 * 8 = 80.
        {"martial 139 against a blow", 100, 100, 139, 1000, 1000, 10, 1, 2, 1, 20},
        {"martial 140", 100, 100, 140, 1000, 1000, 10, 1, 2, 1, 10},
        {"martial 154", 100, 100, 154, 1000, 1000, 10, 1, 2, 1, 10},
        {"martial 155", 100, 100, 155, 1000, 1000, 10, 1, 2, 1, 0},
        {"a spell weighs magic, not martial", 100, 100, 0, 155, 1000, 10, 1, 2, 0, 0},
        {"magic 139 against a spell", 100, 100, 1000, 139, 1000, 10, 1, 2, 0, 20},
        {"agility 139, for a spell too", 100, 100, 1000, 1000, 139, 10, 1, 2, 0, 20},
        {"agility 154", 100, 100, 1000, 1000, 154, 10, 1, 2, 1, 10},
        {"an element the actor overcomes", 100, 100, 1000, 1000, 1000, 10, 3, 3, 1, 20},
        {"everything at once", 1, 100, 0, 0, 0, 10, 3, 3, 1, 90},
    };
    // The row's label goes into the failure message, so a mismatch names the case that broke.
    for (const Case& c : cases)
        EXPECT_EQ(computeHostileBonus(c.hp, c.hpMax, c.martial, c.magic, c.agility, c.level,
                                      c.overcomes, c.targetElement, c.physical),
                  c.bonus)
            << c.what;
}

// With hpMax 100 and heal 80, hp 19 gives 200, hp 20 gives 170, hp 33 gives 150, hp 50 and 65 give
// 120, and hp 66 gives 0. A spell that heals nothing ignores the wound.
TEST(FriendlyNeed, WoundsAndTheStatesTheSpellCures) {
    struct Case {
        const char* what;
        // A state counts only when the target carries it and the spell cures it. A cured poison of
        // strength 5 sets the need to 110, even at hp 1 where the wound alone would give 200. A
        // seal gives 120, a paralysis over a seal 140 and a charm over a paralysis 160.
        std::int32_t hp, hpMax, heal, curesParalysis, paralysisTurns, curesSeal, sealTurns,
            curesPoison, poisonStrength, curesCharm, charmTurns, need;
    } cases[] = {
        {"hp 19 of 100, healed", 19, 100, 80, 0, 0, 0, 0, 0, 0, 0, 0, 200},
        {"hp 20", 20, 100, 80, 0, 0, 0, 0, 0, 0, 0, 0, 170},
        {"hp 33", 33, 100, 80, 0, 0, 0, 0, 0, 0, 0, 0, 150},
        {"hp 50", 50, 100, 80, 0, 0, 0, 0, 0, 0, 0, 0, 120},
        {"hp 65", 65, 100, 80, 0, 0, 0, 0, 0, 0, 0, 0, 120},
        {"hp 66", 66, 100, 80, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"a spell that does not heal", 1, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"poison cured outranks the worst wound", 1, 100, 80, 0, 0, 0, 0, 1, 5, 0, 0, 110},
        {"poison is judged by its strength", 100, 100, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0},
        {"a seal", 100, 100, 0, 0, 0, 1, 2, 0, 0, 0, 0, 120},
        {"a paralysis over a seal", 100, 100, 0, 1, 1, 1, 2, 0, 0, 0, 0, 140},
        {"a charm over a paralysis", 100, 100, 0, 1, 1, 0, 0, 0, 0, 1, 3, 160},
        {"a state the spell does not cure", 100, 100, 0, 0, 4, 0, 0, 0, 0, 0, 3, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(computeFriendlyNeed(c.hp, c.hpMax, c.heal, c.curesParalysis, c.paralysisTurns,
                                      c.curesSeal, c.sealTurns, c.curesPoison, c.poisonStrength,
                                      c.curesCharm, c.charmTurns),
                  c.need)
            << c.what;
}

// An enemy-targeted spell of power 100 costing 10 MP. Range and area come from the caller, so one
// builder serves both the single-target and the area cases.
SpellRecord attackSpell(std::int32_t range, std::int32_t area) {
    SpellRecord s;
    s.name = "试炼咒";
    s.target = SpellTarget::enemies;
    s.range = range;
    s.area = area;
    s.mpCost = 10;
    s.power = 100;
    return s;
}

// A support spell costing 40 MP. The "no MP for it" case undercuts that cost with mp 39.
SpellRecord supportSpell(std::int32_t target, std::int32_t range, std::int32_t heal) {
    SpellRecord s;
    s.name = "试炼术";
    s.target = target;
    s.range = range;
    s.heal = heal;
    s.mpCost = 40;
    return s;
}

// A demon-god form skill: paid in talismans, from form stage `stage`.
SpellRecord formSkill(std::int32_t target, std::int32_t stage, std::int32_t talismans) {
    // An enemy skill becomes a range 3 single-target attack; any other target kind becomes a range
    // 3 support that heals 80.
    SpellRecord s =
        target == SpellTarget::enemies ? attackSpell(3, 0) : supportSpell(target, 3, 80);
    // With the MP cost zeroed, talismans are the only price the skill carries.
    s.mpCost = 0;
    s.talismanCost = talismans;
    s.requiredFormStage = stage;
    return s;
}

// A 12 x 10 field: the snake (enemy 1, the actor) at (6,5), the monkey (warrior 1) at
// (5,5) and the monk (warrior 2) at (2,5).
class ScorerTest : public TacticsTest {
  protected:
    // Each test starts from this layout: along row 5 the snake stands one cell from the monkey and
    // four from the monk.
    void SetUp() override {
        TacticsTest::SetUp();
        openField(12, 10);
        snake = enemy(snakeRow, 10, 6, 5);
        monkey = warrior(monkeyRow, 10, 5, 5);
        monk = warrior(monkRow, 10, 2, 5);
        CharacterRecord& s = plainFighter(snake, 3);
        // 500 MP covers every spell built here, the dearest costing 40.
        s.mp = 500;
        s.spirit = 100; // casts whatever it draws
        // With spirit 100 against constitution 0 the spirit roll passes. Tests that need it to
        // fail swap these two to 0 and 100.
        s.constitution = 0;
    }
    CharacterRecord& actor() { return unit(snake); }
    // Replaces the actor's whole list. The first spell appended is the one the scorers report as
    // action 1.
    void knows(std::initializer_list<SpellRecord> spells) {
        actor().spells.clear();
        for (const SpellRecord& s : spells)
            actor().spells.append(s);
    }
    // Both wrappers always score for the snake and write into the shared action field.
    std::int32_t hostile(std::int32_t x, std::int32_t y, std::int32_t target) {
        return scoreHostileAction(x, y, snake, target, action);
    }
    std::int32_t friendly(std::int32_t x, std::int32_t y, std::int32_t target) {
        return scoreFriendlyAction(x, y, snake, target, action);
    }
    // Recomputes the hostile bonus from the target's current stats and the actor's level and
    // element. Expected scores therefore follow whatever a test changed on either unit.
    std::int32_t bonusOn(std::int32_t target, std::int32_t physical) {
        const CharacterRecord& t = unit(target);
        return computeHostileBonus(t.hp, t.hpMax, t.martial, t.magic, t.agility, actor().level,
                                   actor().element.overcomes, t.element.number, physical);
    }

    std::int32_t snake = 0, monkey = 0, monk = 0;
    // 777 is a sentinel that no scorer writes in these tests, so an unchanged value shows the
    // scorer left its action alone.
    std::int32_t action = 777;
};

// Reseeding with the same value, then comparing the next draw after the calls, proves that none of
// the three calls drew a number.
TEST_F(ScorerTest, NothingIsDrawnForAFallenTargetAndItsActionStays) {
    knows({attackSpell(3, 0)});
    fixRandomSeed(5);
    const std::int32_t first = random(0, 1 << 20);
    fixRandomSeed(5);
    unit(monkey).hp = 0;
    EXPECT_EQ(hostile(6, 5, monkey), 0);
    EXPECT_EQ(hostile(6, 5, 450), 0); // a code past the lists: a blank unit
    EXPECT_EQ(friendly(6, 5, monkey), 0);
    EXPECT_EQ(action, 777);
    EXPECT_EQ(random(0, 1 << 20), first);
}

// The actor's rating of itself is 0, yet the spell search still runs and writes action 1.
TEST_F(ScorerTest, TheActorRatesItselfZeroAfterDrawingAsForAnyone) {
    knows({attackSpell(3, 0)});
    EXPECT_EQ(hostile(6, 5, snake), 0);
    EXPECT_EQ(action, 1); // the spell search ran on itself and wrote its cast

    // The final score is scaled by aggression as a percentage, so aggression 0 zeroes it while the
    // chosen action is still written.
    actor().aggression = 0;
    action = 777;
    EXPECT_EQ(hostile(6, 5, monkey), 0);
    EXPECT_EQ(action, 1);
}

// Replays the scorer's draws in order: the slot, two spirit-roll draws, then one draw per state
// the spell carries (paralysis, charm, seal, poison). Each state adds only when its draw beats the
// target's present value. The 0..40 spread comes last.
TEST_F(ScorerTest, ASpellCastScoresItsPowerDrainsStatesAndSpreadDrawnInOrder) {
    SpellRecord spell = attackSpell(3, 0);
    spell.hpDrain = 50;
    spell.mpDrain = 40;
    spell.paralysisTurns = 2;
    spell.charmTurns = 2;
    spell.sealTurns = 2;
    spell.poisonStrength = 10;
    knows({spell});
    CharacterRecord& target = unit(monkey);
    target.paralysisTurns = 1;
    target.sealTurns = 5;
    target.poisonStrength = 15;
    actor().aggression = 120;
    // The fixed part is the spell bonus plus 100 + 5 + 5 + 2 = 112.
    const std::int32_t base = bonusOn(monkey, 0) + 100 + 100 / 20 + 50 / 10 + 40 / 20;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        fixRandomSeed(seed);
        random(1, 1);  // the slot
        random(1, 30); // the spirit roll, both sides drawn
        random(1, 30);
        std::int32_t expected = base;
        // The target's paralysis is 1, so the 1..2 draw adds 25 only on a 2.
        if (1 < random(1, 2)) expected += 25;
        // The target's charm is 0, which every 1..2 draw beats, so 30 is always added.
        if (0 < random(1, 2)) expected += 30;
        // The target's seal is 5, which no 1..2 draw beats, so 15 is never added, though the draw
        // is still taken.
        if (5 < random(1, 2)) expected += 15;
        // The target's poison is 15, so the 10..20 draw adds 20 only from 16.
        if (15 < random(10, 20)) expected += 20;
        expected += random(0, 40);
        fixRandomSeed(seed);
        action = 777;
        // Aggression 120 scales the whole sum with truncation: a sum of 151 gives 181.
        ASSERT_EQ(hostile(7, 6, monkey), expected * 120 / 100) << "seed " << seed;
        EXPECT_EQ(action, 1);
    }
}

// With the roll failing, the slot and both roll draws are still consumed. The blow then scores the
// physical bonus, 100, the spread and 20.
TEST_F(ScorerTest, AFailedSpiritRollFallsBackToTheBlowOrTheApproach) {
    knows({attackSpell(3, 0)});
    actor().spirit = 0;
    actor().constitution = 100;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        fixRandomSeed(seed);
        random(1, 1);
        random(1, 30);
        random(1, 30);
        const std::int32_t spread = random(0, 40);
        fixRandomSeed(seed);
        ASSERT_EQ(hostile(6, 5, monkey), bonusOn(monkey, 1) + 100 + spread + 20);
        EXPECT_EQ(action, TacticCode::physicalAttack);
    }
    // Three cells away the teeth do not reach: a step closer, 12 * 10 div 10 + 20 - 3.
    EXPECT_EQ(hostile(8, 5, monkey), 29);
    EXPECT_EQ(action, TacticCode::moveOnly);
}

// A sealed actor outside form skips the spell search entirely, so the spread is the first number
// drawn.
TEST_F(ScorerTest, ASealHoldsSpellsOutsideFormOnly) {
    knows({attackSpell(3, 0)});
    actor().sealTurns = 2;
    fixRandomSeed(9);
    const std::int32_t spread = random(0, 40); // no slot is drawn
    fixRandomSeed(9);
    EXPECT_EQ(hostile(6, 5, monkey), bonusOn(monkey, 1) + 100 + spread + 20);
    EXPECT_EQ(action, TacticCode::physicalAttack);

    // In form the skill is cast without a spirit roll, even by the weakest spirit.
    knows({formSkill(SpellTarget::enemies, 1, 2)});
    // Form stage 1 meets the skill's required stage. Spirit 0 against constitution 100 would fail
    // a roll, yet every seed casts.
    actor().formStage = 1;
    actor().spirit = 0;
    actor().constitution = 100;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        fixRandomSeed(seed);
        hostile(6, 5, monkey);
        EXPECT_EQ(action, 1) << "seed " << seed;
    }
}

// The cases show that zone 0 against zone 2 blocks the blow while zone 1 against zone 2 allows it.
// The distance must be at least the weapon's minimum range and within one cell plus the ornament's
// bonus. Any form stage blocks the blow. Each blocked case falls to the approach.
TEST_F(ScorerTest, TheBlowNeedsReachZonesAndNormalForm) {
    struct Case {
        const char* what;
        std::int32_t candidateX, actorZone, targetZone, minRange, attackRangeBonus, formStage,
            action;
    } cases[] = {
        {"next to it", 6, 0, 0, 1, 0, 0, TacticCode::physicalAttack},
        {"outdoors against indoors", 6, 0, 2, 1, 0, 0, TacticCode::moveOnly},
        {"a doorway against indoors", 6, 1, 2, 1, 0, 0, TacticCode::physicalAttack},
        {"too close for the weapon", 6, 0, 0, 2, 0, 0, TacticCode::moveOnly},
        {"two away, the ornament's reach", 7, 0, 0, 1, 1, 0, TacticCode::physicalAttack},
        {"two away without it", 7, 0, 0, 1, 0, 0, TacticCode::moveOnly},
        {"in demon-god form", 6, 0, 0, 1, 0, 1, TacticCode::moveOnly},
    };
    for (const Case& c : cases) {
        // Only the candidate cell is reset after each case; the target cell is rewritten at the
        // start of every case.
        game.battlefield[c.candidateX][5].zone = c.actorZone;
        game.battlefield[5][5].zone = c.targetZone;
        actor().weapon.minRange = c.minRange;
        actor().ornament.attackRangeBonus = c.attackRangeBonus;
        actor().formStage = c.formStage;
        const std::int32_t score = hostile(c.candidateX, 5, monkey);
        EXPECT_EQ(action, c.action) << c.what;
        // Here a blow scores at least 120 while an approach from one or two cells stays under 50,
        // so the score confirms which path ran.
        if (c.action == TacticCode::physicalAttack) {
            EXPECT_GE(score, 120) << c.what;
        } else {
            EXPECT_LT(score, 50) << c.what;
        }
        game.battlefield[c.candidateX][5].zone = 0;
    }
}

// The approach scores width*height div 10 + 20 - distance, with that part floored at 0 before
// footprints add. The monk as target or ground of the actor's element each add 10, and aggression
// scales the result. For example, 12 x 10 at five cells: 12 + 20 - 5 = 27, and at aggression 150,
// 27*150/100 = 40. On 30 x 1 at 29 cells: 3 + 20 - 29 = -6, floored to 0, plus footprints 2 gives
// 2.
TEST_F(ScorerTest, TheApproachGrowsWithTheMapTheFootprintsAndTheMonk) {
    struct Case {
        const char* what;
        std::int32_t width, height, distance, trail;
        bool monkTarget, groundOfItsElement;
        std::int32_t aggression, score;
    } cases[] = {
        {"12 x 10, five away", 12, 10, 5, 0, false, false, 100, 27},
        {"on footprints", 12, 10, 5, 3, false, false, 100, 30},
        {"towards the monk", 12, 10, 5, 0, true, false, 100, 37},
        {"on ground of its element", 12, 10, 5, 0, false, true, 100, 37},
        {"half as eager again", 12, 10, 5, 0, false, false, 150, 40},
        {"without aggression", 12, 10, 5, 3, true, true, 0, 0},
        {"too far to count", 30, 1, 29, 0, false, false, 100, 0},
        {"too far, but on footprints", 30, 1, 29, 2, false, false, 100, 2},
    };
    for (const Case& c : cases) {
        // Each case rebuilds the field at its own size, since the map area feeds the score.
        openField(c.width, c.height);
        const std::int32_t target = warrior(c.monkTarget ? monkRow : monkeyRow, 10, 1, 1);
        const std::int32_t actorCode = enemy(snakeRow, 10, c.width, c.height);
        CharacterRecord& a = plainFighter(actorCode, 3);
        // Minimum range 99 rules out the blow, so only the approach can be chosen.
        a.weapon.minRange = 99;
        a.aggression = c.aggression;
        // Footprints and element are set on the candidate cell, the one being rated.
        MapCell& cell = game.battlefield[1 + c.distance][1];
        cell.trail = c.trail;
        cell.element = c.groundOfItsElement ? a.element.number : 0;
        EXPECT_EQ(scoreHostileAction(1 + c.distance, 1, actorCode, target, action), c.score)
            << c.what;
        EXPECT_EQ(action, TacticCode::moveOnly) << c.what;
    }
}

// A skill of range 0 reaches as far as its area plus the ornament's area bonus. Any area, the
// spell's or the ornament's, turns the first slot's code from 1 to 201.
TEST_F(ScorerTest, ASkillWithoutRangeReachesAsFarAsItsAreaAndCodesAnArea) {
    struct Case {
        const char* what;
        std::int32_t range, area, areaBonus, rangeBonus, candidateX, action;
    } cases[] = {
        {"round the caster, one away", 0, 1, 0, 0, 6, 201},
        {"round the caster, two away", 0, 1, 0, 0, 7, TacticCode::moveOnly},
        {"round the caster, two away, wider by the ornament", 0, 1, 1, 0, 7, 201},
        {"a range and an area", 2, 1, 0, 0, 7, 201},
        {"a single target", 2, 0, 0, 0, 7, 1},
        {"a single target turned area by the ornament", 2, 0, 1, 0, 7, 201},
        {"out of range", 2, 0, 0, 0, 8, TacticCode::moveOnly},
        {"in range by the ornament", 2, 0, 0, 1, 8, 1},
    };
    for (const Case& c : cases) {
        knows({attackSpell(c.range, c.area)});
        actor().ornament.spellAreaBonus = c.areaBonus;
        actor().ornament.spellRangeBonus = c.rangeBonus;
        // Minimum range 99 keeps the blow out, so a failed reach shows as moveOnly.
        actor().weapon.minRange = 99;
        hostile(c.candidateX, 5, monkey);
        EXPECT_EQ(action, c.action) << c.what;
    }
}

// With no qualifying spell, the search draws a slot N + 1 times outside form, or 2N times in form
// capped at 10. So 3 spells give 4 or 6 draws, 6 give 7 or 10, and 30 give 31 or 10. The approach
// itself draws nothing, so the next number follows the search directly.
TEST_F(ScorerTest, ASearchThatFindsNothingDrawsNPlusOneOrInFormTwiceNAtMostTen) {
    struct Case {
        std::int32_t spells, formStage, draws;
    } cases[] = {{1, 0, 2}, {3, 0, 4}, {3, 1, 6}, {6, 1, 10}, {6, 0, 7}, {30, 0, 31}, {30, 1, 10}};
    actor().weapon.minRange = 99;
    for (const Case& c : cases) {
        // Support spells never qualify for a hostile action.
        actor().spells.clear();
        for (std::int32_t i = 0; i < c.spells; ++i)
            actor().spells.append(formSkill(SpellTarget::allies, 1, 1));
        actor().formStage = c.formStage;
        fixRandomSeed(11);
        // Replays the search's slot draws, each over 1..N.
        for (std::int32_t i = 0; i < c.draws; ++i)
            random(1, c.spells);
        const std::int32_t next = random(0, 1 << 20);
        fixRandomSeed(11);
        hostile(8, 5, monkey);
        EXPECT_EQ(random(0, 1 << 20), next) << c.spells << " spells, form " << c.formStage;
        EXPECT_EQ(action, TacticCode::moveOnly);
    }
}

// Only slot 28 of 30 is an attack. Some seed in ten must reach it, so the slot draw spans the
// whole list.
TEST_F(ScorerTest, ALongSpellListIsDrawnToItsLastSlot) {
    actor().spells.clear();
    for (std::int32_t i = 1; i <= 30; ++i)
        actor().spells.append(i == 28 ? attackSpell(3, 0)
                                      : supportSpell(SpellTarget::allies, 1, 80));
    bool found = false;
    for (std::uint64_t seed = 1; seed <= 10 && !found; ++seed) {
        fixRandomSeed(seed);
        hostile(6, 5, monkey);
        found = action == 28;
    }
    EXPECT_TRUE(found);
}

// A charmed warrior in demon-god form draws on the party's talismans; a skill they do
// not cover is never its choice, whichever scorer rates it. An enemy pays no talismans.
TEST_F(ScorerTest, AWarriorInFormChoosesOnlyTheSkillsTheTalismansPay) {
    CharacterRecord& w = unit(monkey);
    w.formStage = 3;
    w.spells.clear();
    w.spells.append(formSkill(SpellTarget::enemies, 3, 5));
    w.spells.append(formSkill(SpellTarget::self, 3, 5));
    w.hp = 10; // wounded: its self heal would be worth a lot
    w.aggression = 100;
    // One talisman against a cost of 5 makes both skills unaffordable. The hostile scorer falls
    // back to the approach, and the friendly one leaves the action alone.
    game.battleTalismans = 1;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        fixRandomSeed(seed);
        action = 777;
        scoreHostileAction(3, 5, monkey, monk, action);
        EXPECT_EQ(action, TacticCode::moveOnly) << "seed " << seed;
        action = 777;
        EXPECT_EQ(scoreFriendlyAction(3, 5, monkey, monkey, action), 0);
        EXPECT_EQ(action, 777);
    }
    // Scoring never spends talismans; the party's count is unchanged.
    EXPECT_EQ(game.battleTalismans, 1);

    // Five talismans cover either skill, so across thirty seeds both the cast and the self heal
    // must appear.
    game.battleTalismans = 5;
    bool cast = false, healed = false;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        fixRandomSeed(seed);
        scoreHostileAction(3, 5, monkey, monk, action);
        cast = cast || action == 1;
        healed = scoreFriendlyAction(3, 5, monkey, monkey, action) > 0 || healed;
    }
    EXPECT_TRUE(cast);
    EXPECT_TRUE(healed);

    // The snake, an enemy, casts a skill costing 5 while the party holds none.
    knows({formSkill(SpellTarget::enemies, 1, 5)});
    actor().formStage = 1;
    game.battleTalismans = 0;
    hostile(6, 5, monkey);
    EXPECT_EQ(action, 1);
}

// Each case breaks one condition. With all conditions met, the score is positive and the action is
// 101.
TEST_F(ScorerTest, NoSupportWithoutATargetASpellOrWithASealOutsideForm) {
    knows({supportSpell(SpellTarget::allies, 1, 80)});
    const std::int32_t friend_ = enemy(snakeRow, 10, 7, 5);
    unit(friend_).hp = 10;
    struct Case {
        const char* what;
        void (*set)(CharacterRecord& actor, CharacterRecord& target);
    } cases[] = {
        {"a fallen friend", [](CharacterRecord&, CharacterRecord& t) { t.hp = 0; }},
        {"no spell known", [](CharacterRecord& a, CharacterRecord&) { a.spells.clear(); }},
        {"sealed", [](CharacterRecord& a, CharacterRecord&) { a.sealTurns = 1; }},
        {"out of range", [](CharacterRecord& a, CharacterRecord&) { a.spells[1].range = 0; }},
        {"no MP for it", [](CharacterRecord& a, CharacterRecord&) { a.mp = 39; }},
    };
    for (const Case& c : cases) {
        // Whole records are saved and assigned back, so every case starts from the same actor and
        // target.
        const CharacterRecord savedActor = actor(), savedTarget = unit(friend_);
        c.set(actor(), unit(friend_));
        action = 777;
        EXPECT_EQ(friendly(6, 5, friend_), 0) << c.what;
        EXPECT_EQ(action, 777) << c.what;
        actor() = savedActor;
        unit(friend_) = savedTarget;
    }
    EXPECT_GT(friendly(6, 5, friend_), 0);
    EXPECT_EQ(action, 101);
}

// The score is the need (200 for hp at a tenth of hpMax) plus a -20..20 spread drawn after the
// slot. The replay shows no spirit roll is drawn for support.
TEST_F(ScorerTest, AHealIsWorthTheWoundTheFirstSlotAndASpread) {
    knows({supportSpell(SpellTarget::allies, 1, 80)});
    const std::int32_t second = enemy(snakeRow, 10, 7, 5);
    unit(second).hp = unit(second).hpMax / 10;
    unit(snake).hp = unit(snake).hpMax / 10;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        fixRandomSeed(seed);
        random(1, 1);
        const std::int32_t spread = random(0, 40) - 20;
        fixRandomSeed(seed);
        ASSERT_EQ(friendly(6, 5, second), 200 + spread);
        EXPECT_EQ(action, 101);
        // The first slot of its list earns 10 more: here the actor itself, which also
        // earns 10 for helping itself, measured from the cell it stands on now.
        fixRandomSeed(seed);
        // From (6,4) the snake rates itself: 200 + 10 + 10 + spread.
        ASSERT_EQ(friendly(6, 4, snake), 200 + 10 + 10 + spread);
    }
    // The first slot, not the monk: a computer ally healing the warriors.
    const std::int32_t healer = ally(snakeRow, 10, 3, 5);
    CharacterRecord& h = unit(healer);
    h.spells.clear();
    h.spells.append(supportSpell(SpellTarget::allies, 1, 80));
    h.mp = 500;
    unit(monkey).hp = unit(monk).hp = 1;
    fixRandomSeed(3);
    const std::int32_t onMonkey = scoreFriendlyAction(4, 5, healer, monkey, action);
    fixRandomSeed(3);
    const std::int32_t onMonk = scoreFriendlyAction(3, 5, healer, monk, action);
    EXPECT_EQ(onMonkey, onMonk + 10);
}

// A self spell reaches the actor from (1,1), far from its cell, yet never another unit, even one
// cell away.
TEST_F(ScorerTest, SelfSpellsServeOnlyTheActorAtAnyDistance) {
    knows({supportSpell(SpellTarget::self, 0, 80)});
    actor().hp = 1;
    const std::int32_t other = enemy(snakeRow, 10, 7, 5);
    unit(other).hp = 1;
    EXPECT_GT(friendly(1, 1, snake), 0);
    EXPECT_EQ(action, 101);
    action = 777;
    EXPECT_EQ(friendly(7, 4, other), 0);
    EXPECT_EQ(action, 777);

    // An ally spell of no range reaches the actor only from the cell it stands on.
    knows({supportSpell(SpellTarget::allies, 0, 80)});
    EXPECT_GT(friendly(6, 5, snake), 0);
    action = 777;
    EXPECT_EQ(friendly(6, 4, snake), 0);
    EXPECT_EQ(action, 777);

    // An ornament widening spells turns every support into an area action.
    actor().ornament.spellAreaBonus = 1;
    friendly(6, 5, snake);
    EXPECT_EQ(action, 301);
    knows({supportSpell(SpellTarget::self, 0, 80)});
    friendly(6, 5, snake);
    EXPECT_EQ(action, 301);
}

// Hp at two thirds of hpMax falls outside every wound step, as hp 66 of 100 does. The need and
// score are 0, but action 101 is still written.
TEST_F(ScorerTest, AFriendWithoutNeedScoresNothingYetTheActionIsWritten) {
    knows({supportSpell(SpellTarget::allies, 1, 80)});
    const std::int32_t other = enemy(snakeRow, 10, 7, 5);
    unit(other).hp = unit(other).hpMax * 2 / 3;
    EXPECT_EQ(friendly(6, 5, other), 0);
    EXPECT_EQ(action, 101);
}

// Raises are drawn against the target's present bonuses in the order martial, magic, float. Once
// one holds, the rest are skipped, and the score is a 10..30 draw plus the spread.
TEST_F(ScorerTest, ARaiseCountsAgainstThePresentBonusTheFirstThatHoldsOnce) {
    SpellRecord raise = supportSpell(SpellTarget::allies, 1, 0);
    raise.martialRaise = 10;
    raise.magicRaise = 10;
    raise.floatTurns = 2;
    knows({raise});
    const std::int32_t second = enemy(snakeRow, 10, 7, 5);
    CharacterRecord& target = unit(second);
    target.martialBonus = 25; // never below a draw of 0..20
    target.magicBonus = 10;
    target.floatTurns = 0;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        fixRandomSeed(seed);
        random(1, 1);
        random(0, 20); // martial: drawn, never holds
        // Magic bonus 10 holds for draws of 10 and up; only when it fails is float drawn.
        bool holds = 10 <= random(0, 20);
        if (!holds) holds = 0 <= random(0, 2); // floating always holds at 0 turns
        std::int32_t expected = random(10, 30);
        expected += random(0, 40) - 20;
        fixRandomSeed(seed);
        ASSERT_EQ(friendly(6, 5, second), expected) << "seed " << seed;
        ASSERT_TRUE(holds);
    }
}

// A turn reseeds once, as it begins; the scorers draw on from there. With the seed left
// free, a scorer that reseeded would draw from the system's entropy and miss the replay.
TEST_F(ScorerTest, TheScorersDrawOnFromTheNumbersTheyFind) {
    // Each seed is scored twice: once from a set seed, then from the same seed released. Equal
    // scores show neither scorer reseeds.
    SpellRecord spell = attackSpell(3, 0);
    spell.paralysisTurns = 2;
    knows({spell, supportSpell(SpellTarget::self, 0, 80)});
    actor().hp = 1;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        fixRandomSeed(seed);
        const std::int32_t hostileScore = hostile(7, 6, monkey);
        const std::int32_t friendlyScore = friendly(7, 6, snake);
        fixRandomSeed(seed);
        // The generator still continues from the seed just set, so only a reseed inside a scorer
        // would break the match.
        unfixRandomSeed();
        EXPECT_EQ(hostile(7, 6, monkey), hostileScore) << "seed " << seed;
        EXPECT_EQ(friendly(7, 6, snake), friendlyScore) << "seed " << seed;
    }
}

} // namespace
