// Resolving spells from records alone: the attack spell's hit roll, damage, drains,
// states and words, and the support spell's effects, without touching the game.
#include <gtest/gtest.h>

#include <string>

#include "battle/combat/combat.h"
#include "core/basics/random.h"
#include "support/game_fixture.h"

namespace {

ElementRecord elementOf(std::int32_t number, std::int32_t overcomes, std::int32_t attack = 100,
                        std::int32_t defence = 100) {
    ElementRecord e;
    e.number = number;
    e.overcomes = overcomes;
    e.attackPercent = attack;
    e.defencePercent = defence;
    return e;
}

// A caster, a target, a spell and the ground. As built (the example of the rules: a
// wood caster of magic 150 + 20 at 108%, power 200, against a fire target of magic 100
// at 80% in a garment of magic defence 40), the spell always hits (target roll 0, caster
// roll at least 50), draws nothing for the damage (caster level 0) and deals
// 170 × 108 div 100 + 200 − 40 − 100 × 80 div 100 = 263. The target has 1000 HP and
// toughness 5: its least damage is 1000 div 20 + 10 = 60.
struct Cast {
    CharacterRecord caster, target;
    SpellRecord spell;
    std::int32_t castCell = Element::none, targetCell = Element::none;

    // Worked from the values set below: magic 150 plus bonus 20 is 170; at attack 108 that is 183;
    // adding power 200 gives 383; the garment takes 40 and the body takes 100 × 80 div 100 = 80,
    // leaving 263.
    Cast() {
        CharacterRecord& c = caster;
        c.name = "唐三藏";
        c.voice = "ts";
        c.magic = 150;
        c.magicBonus = 20;
        c.agility = 100;
        c.element = elementOf(Element::wood, Element::earth, 108);
        c.hp = 300;
        c.hpMax = 400;
        c.mp = 100;
        c.mpMax = 500;

        CharacterRecord& t = target;
        t.name = "怪蛇";
        t.voice = "snake";
        // The target's level feeds the bonus experience of a hit: the wording test expects 9 / 3 +
        // 2 = 5 from this level 9.
        t.level = 9;
        t.magic = 100;
        t.element = elementOf(Element::fire, Element::metal, 100, 80);
        t.hp = t.hpMax = 1000;
        t.mp = 80;
        t.toughness = 5;
        t.clothing.name = "布衣";
        t.clothing.level = 1;
        t.clothing.magicDefence = 40;

        spell.name = "藤枝";
        spell.sound = "whip";
        spell.power = 200;
        spell.accuracy = 100;
    }

    // The method is const and the records go in by const reference, so one Cast can be resolved
    // again and again, as the draw and state tests do, without any call changing what the next one
    // sees.
    AttackSpellOutcome resolve() const {
        return resolveAttackSpell(caster, target, spell, castCell, targetCell);
    }
};

class ResolveSpellTest : public GameTest {};

// One row of the damage table: a label printed on failure, a change applied to a fresh Cast, and
// the damage expected after that change.
struct DamageCase {
    const char* what;
    // A plain function pointer is enough because none of the lambdas in the tables captures
    // anything.
    void (*change)(Cast&);
    std::int32_t damage;
};

TEST_F(ResolveSpellTest, DamageFollowsFormElementGroundWaterMinimumDrainAndCap) {
    // The boosts below are all 263 × 130 div 100 = 341, truncated. The cut is 263 × 100 div 130 =
    // 202. A ground rule applies at most once per cast.
    const DamageCase cases[] = {
        {"an ordinary cast", [](Cast&) {}, 263},
        {"the caster's element overcomes the target's",
         [](Cast& c) { c.target.element = elementOf(Element::earth, Element::water, 100, 80); },
         341},
        {"a metal caster casting from metal ground",
         [](Cast& c) {
             // A metal caster overcomes wood, not the fire target, so the 341 here comes from the
             // ground alone: the caster's element matches the metal cell.
             c.caster.element = elementOf(Element::metal, Element::wood, 108);
             c.castCell = Element::metal;
         },
         341},
        {"a metal ornament on metal ground",
         [](Cast& c) {
             // A metal ornament stands in for the caster's own wood element when matching metal
             // ground.
             c.caster.ornament.element = Element::metal;
             c.castCell = Element::metal;
         },
         341},
        {"metal ground under a wood caster", [](Cast& c) { c.castCell = Element::metal; }, 263},
        {"a target standing on earth ground", [](Cast& c) { c.targetCell = Element::earth; }, 341},
        {"an earth target on earth ground",
         [](Cast& c) {
             // The caster is switched to overcome water so that the earth target is not overcome.
             // The 263 then shows that an earth target on earth ground gets no boost.
             c.caster.element = elementOf(Element::wood, Element::water, 108);
             c.target.element = elementOf(Element::earth, Element::water, 100, 80);
             c.targetCell = Element::earth;
         },
         263},
        {"a target with an earth ornament on earth ground",
         [](Cast& c) {
             // An earth ornament on the target cancels the earth-ground boost, just as the
             // target's own earth element does.
             c.target.ornament.element = Element::earth;
             c.targetCell = Element::earth;
         },
         263},
        {"both ground rules at once count once",
         [](Cast& c) {
             // Both the caster's metal ground and the target's earth ground hold here, yet the
             // result is 341, not 443.
             c.caster.ornament.element = Element::metal;
             c.castCell = Element::metal;
             c.targetCell = Element::earth;
         },
         341},
        {"element then ground, each truncated: 263 → 341 → 443",
         [](Cast& c) {
             // Wood overcomes earth, giving 341, and the metal ground then gives 443. A single 263
             // × 169 div 100 would give 444, so each step truncates on its own.
             c.target.element = elementOf(Element::earth, Element::water, 100, 80);
             c.caster.ornament.element = Element::metal;
             c.castCell = Element::metal;
         },
         443},
        {"water ground holds back a wood caster: 263 × 100 div 130",
         [](Cast& c) { c.castCell = Element::water; }, 202},
        {"a water caster on water ground",
         [](Cast& c) {
             // Water ground holds back only a caster who is neither water nor wearing a water
             // ornament.
             c.caster.element = elementOf(Element::water, Element::wood, 108);
             c.castCell = Element::water;
         },
         263},
        {"a water ornament on water ground",
         [](Cast& c) {
             c.caster.ornament.element = Element::water;
             c.castCell = Element::water;
         },
         263},
        {"water ground under the target only", [](Cast& c) { c.targetCell = Element::water; }, 263},
        // Least damage: 1000 div (5 + 15) = 50, threshold 60.
        {"a damage of 61 stays", [](Cast& c) { c.target.clothing.magicDefence = 242; }, 61},
        {"a damage of 59 is replaced by the least damage",
         [](Cast& c) { c.target.clothing.magicDefence = 244; }, 60},
        {"a negative damage is raised like any low one",
         [](Cast& c) { c.target.clothing.magicDefence = 900; }, 60},
        {"in demon-god form the target's least damage is 1000 div 40 + 10",
         [](Cast& c) {
             // The 900 garment drives the damage below zero, so only the least damage remains. The
             // demon-god form halves it through the larger divisor.
             c.target.formStage = 1;
             c.target.clothing.magicDefence = 900;
         },
         35},
        // Demon-god form: 300 + (20 + 10) div 2 = 315 strength; 200 × 50 div 50 power;
        // (40 + 60) div 2 garment; (100 + 100) × 80 div 200 body.
        {"a demon-god caster strikes with its stronger power",
         [](Cast& c) {
             // The caster's martial 300 is above its magic 200, so martial is used, plus half the
             // two bonuses. Element attack 100 keeps the sum unscaled. The target's body is
             // (martial + magic) × defence 80 div 200.
             c.caster.formStage = 1;
             c.caster.martial = 300;
             c.caster.magic = 200;
             c.caster.martialBonus = 20;
             c.caster.magicBonus = 10;
             c.caster.element.attackPercent = 100;
             c.target.martial = 100;
             c.target.clothing.defence = 60;
         },
         315 + 200 - 50 - 80},
        {"a demon-god caster whose magic is the stronger",
         [](Cast& c) {
             // Here magic 400 beats martial 100. The bonuses are 0 and the target's martial is at
             // its default, so the garment is (40 + 0) div 2 = 20 and the body is 100 × 80 div 200
             // = 40, giving 540.
             c.caster.formStage = 2;
             c.caster.martial = 100;
             c.caster.magic = 400;
             c.caster.magicBonus = 0;
             c.caster.element.attackPercent = 100;
         },
         400 + 200 - 20 - 40},
        {"a demon-god's skill power counts by its level: 200 × (0 + 50) div 50",
         [](Cast& c) {
             // With caster level 0 the power stays 200. Every other term is zeroed, so the total
             // is the scaled power alone.
             c.caster.formStage = 1;
             c.caster.magic = 0;
             c.caster.magicBonus = 0;
             c.target.magic = 0;
             c.target.clothing.magicDefence = 0;
         },
         200},
        {"no power: no damage and no least damage", [](Cast& c) { c.spell.power = 0; }, 0},
        {"a drain takes its own amount whatever the power", [](Cast& c) { c.spell.hpDrain = 100; },
         100},
        {"a drain without power",
         [](Cast& c) {
             // The drain amount replaces the damage even when the spell has no power.
             c.spell.power = 0;
             c.spell.hpDrain = 100;
         },
         100},
        {"a drain is capped at the target's HP",
         [](Cast& c) {
             c.spell.hpDrain = 100;
             // A target with 60 HP left loses only 60 of the 100 drained.
             c.target.hp = 60;
         },
         60},
        {"the damage is capped at the target's HP", [](Cast& c) { c.target.hp = 30; }, 30},
    };
    // A fresh Cast per row keeps one row's change from leaking into the next.
    for (const DamageCase& c : cases) {
        Cast cast;
        c.change(cast);
        const AttackSpellOutcome o = cast.resolve();
        // Every row expects a hit, because no change touches the agility or flags that bound the
        // two rolls.
        EXPECT_TRUE(o.hit) << c.what;
        EXPECT_EQ(o.damage, c.damage) << c.what;
    }
}

// The draws are unseeded here, so only the bounds are checked, over 200 casts each.
TEST_F(ResolveSpellTest, TheLevelDrawsAreAddedWithinTheirBounds) {
    // Level 20: the damage draws random(0, 10); a light cast draws random(0, 6) on top
    // of the least damage.
    Cast cast;
    cast.caster.level = 20;
    for (int i = 0; i < 200; ++i) {
        const std::int32_t damage = cast.resolve().damage;
        EXPECT_GE(damage, 263);
        EXPECT_LE(damage, 273);
    }
    // A garment of 900 forces the least damage of 60, so the draw of 0 to 6 lands on 60 to 66.
    cast.target.clothing.magicDefence = 900;
    for (int i = 0; i < 200; ++i) {
        const std::int32_t damage = cast.resolve().damage;
        EXPECT_GE(damage, 60);
        EXPECT_LE(damage, 66);
    }
}

TEST_F(ResolveSpellTest, BothRollsAreAlwaysDrawnAndOnlyAHigherCasterRollHits) {
    struct Case {
        const char* what;
        void (*change)(Cast&);
        // A miss is caused by a flag for the first two rows, and by changed roll bounds for the
        // last two.
        bool sameRolls; // the change touches neither roll's bounds
    };
    const Case cases[] = {
        {"the caster cannot attack", [](Cast& c) { c.caster.cannotAttack = 1; }, true},
        {"the target is invincible", [](Cast& c) { c.target.invincible = 1; }, true},
        {"equal rolls miss: both 0", [](Cast& c) { c.caster.agility = 0; }, false},
        {"an agile target", [](Cast& c) { c.target.agility = 1000000; }, false},
    };
    for (const Case& c : cases) {
        Cast cast;
        // The same seed before both resolves makes the two calls draw the same numbers, so
        // matching rolls show the flags leave the draws untouched.
        fixRandomSeed(7201);
        const AttackSpellOutcome plain = cast.resolve();
        // Without a hit at this seed, the miss that follows would prove nothing about the change.
        ASSERT_TRUE(plain.hit);
        c.change(cast);
        fixRandomSeed(7201);
        const AttackSpellOutcome o = cast.resolve();
        EXPECT_FALSE(o.hit) << c.what;
        // A miss yields the dodge message naming target and caster, no damage, no experience and
        // no side effects.
        EXPECT_EQ(o.message, "怪蛇避开了唐三藏的魔法。") << c.what;
        EXPECT_EQ(o.damage, 0) << c.what;
        EXPECT_EQ(o.bonusExperience, 0) << c.what;
        EXPECT_TRUE(o.sideEffectText.empty()) << c.what;
        // The flags change nothing of the draws: both rolls are still drawn as before.
        if (c.sameRolls) {
            EXPECT_EQ(o.casterRoll, plain.casterRoll) << c.what;
            EXPECT_EQ(o.targetRoll, plain.targetRoll) << c.what;
        }
    }
}

TEST_F(ResolveSpellTest, AHitIsWordedWithTheWoundAndTheYell) {
    Cast cast;
    // With the target at 30 HP, the capped damage of 30 takes all its HP. That brings the heavier
    // wound wording and the yell, built as the target's voice followed by "yell", plus the
    // level-based experience.
    cast.target.hp = 30;
    AttackSpellOutcome o = cast.resolve();
    EXPECT_EQ(o.message, "怪蛇被唐三藏的一招藤枝击中！\r\n怪蛇损失了30点体力，受了致命伤。");
    EXPECT_EQ(o.yell, "snakeyell");
    EXPECT_EQ(o.bonusExperience, 9 / 3 + 2);

    // Resetting to a fresh Cast brings the HP back to 1000, so the 263 wound gets the lighter
    // wording and no yell.
    cast = Cast{};
    o = cast.resolve();
    EXPECT_EQ(o.message, "怪蛇被唐三藏的一招藤枝击中！\r\n怪蛇损失了263点体力，受伤不轻。");
    EXPECT_EQ(o.yell, "");

    // Power 0 gives 0 damage and the no-wound wording, still after the hit line.
    cast.spell.power = 0;
    o = cast.resolve();
    EXPECT_EQ(o.message, "怪蛇被唐三藏的一招藤枝击中！\r\n怪蛇没有受伤。");
}

TEST_F(ResolveSpellTest, DrainsAndStatesAreToldAfterTheWound) {
    struct Case {
        const char* what;
        void (*change)(Cast&);
        std::string sideEffects;
    };
    const Case cases[] = {
        {"no drain, no state", [](Cast&) {}, ""},
        {"an HP drain", [](Cast& c) { c.spell.hpDrain = 100; }, "同时唐三藏的体力增加了！\r\n"},
        {"an MP drain", [](Cast& c) { c.spell.mpDrain = 50; }, "同时唐三藏的法力增加了！\r\n"},
        {"both drains and a state",
         [](Cast& c) {
             c.spell.hpDrain = 10;
             c.spell.mpDrain = 10;
             c.spell.sealTurns = 3;
         },
         "同时唐三藏的体力增加了！\r\n唐三藏的法力增加了！\r\n被封住了法力；"},
        {"every state, in order",
         [](Cast& c) {
             // The states are set here in reverse of the told order, showing the wording follows a
             // fixed order: paralysis, seal, charm, poison.
             c.spell.poisonStrength = 5;
             c.spell.charmTurns = 1;
             c.spell.sealTurns = 1;
             c.spell.paralysisTurns = 1;
         },
         "同时被定身；被封住了法力；被魅惑；中毒了；"},
        {"a demon-god takes only the poison",
         [](Cast& c) {
             // A target in demon-god form resists every state but poison.
             c.target.formStage = 1;
             c.spell.poisonStrength = 5;
             c.spell.charmTurns = 1;
             c.spell.sealTurns = 1;
             c.spell.paralysisTurns = 1;
         },
         "同时中毒了；"},
        {"a garment of protection level 3 at level 3 keeps paralysis off",
         [](Cast& c) {
             // The garment blocks paralysis only when its level reaches its immunity level: 3
             // against 3 blocks, while 2 against 3 below lets it through.
             c.spell.paralysisTurns = 2;
             c.target.clothing.level = 3;
             c.target.clothing.paralysisImmune = 1;
             c.target.clothing.paralysisImmuneLevel = 3;
         },
         ""},
        {"the same garment at level 2 does not",
         [](Cast& c) {
             c.spell.paralysisTurns = 2;
             c.target.clothing.level = 2;
             c.target.clothing.paralysisImmune = 1;
             c.target.clothing.paralysisImmuneLevel = 3;
         },
         "同时被定身；"},
        {"a garment against poison",
         [](Cast& c) {
             // The Cast garment is level 1, which meets this poison immunity level of 1.
             c.spell.poisonStrength = 5;
             c.target.clothing.poisonImmune = 1;
             c.target.clothing.poisonImmuneLevel = 1;
         },
         ""},
    };
    for (const Case& c : cases) {
        Cast cast;
        c.change(cast);
        EXPECT_EQ(cast.resolve().sideEffectText, c.sideEffects) << c.what;
    }
}

TEST_F(ResolveSpellTest, StatesKeepTheLongerCountAndPoisonTheStrongerDose) {
    Cast cast;
    cast.spell.paralysisTurns = 3;
    cast.spell.sealTurns = 3;
    cast.spell.charmTurns = 3;
    cast.spell.poisonStrength = 20;
    cast.spell.poisonTurns = 4;
    // Turn counts keep the larger of the spell's and the target's, yet each state the spell
    // carries is still told.
    cast.target.paralysisTurns = 5; // longer than the spell's: kept, yet told
    cast.target.sealTurns = 1;
    cast.target.poisonStrength = 20; // as strong: kept with its own turns
    cast.target.poisonTurns = 9;
    AttackSpellOutcome o = cast.resolve();
    EXPECT_EQ((std::vector<std::int32_t>{o.paralysisTurns, o.sealTurns, o.charmTurns,
                                         o.poisonStrength, o.poisonTurns}),
              (std::vector<std::int32_t>{5, 3, 3, 20, 9}));
    EXPECT_EQ(o.sideEffectText, "同时被定身；被封住了法力；被魅惑；中毒了；");

    // A strictly stronger dose replaces the poison, bringing the spell's 4 turns with it.
    cast.spell.poisonStrength = 21;
    o = cast.resolve();
    EXPECT_EQ(o.poisonStrength, 21);
    EXPECT_EQ(o.poisonTurns, 4);

    // A miss leaves every state as it was.
    cast.caster.cannotAttack = 1;
    o = cast.resolve();
    EXPECT_EQ((std::vector<std::int32_t>{o.paralysisTurns, o.sealTurns, o.charmTurns,
                                         o.poisonStrength, o.poisonTurns}),
              (std::vector<std::int32_t>{5, 1, 0, 20, 9}));
}

TEST_F(ResolveSpellTest, AnMpDrainTakesNoMoreThanTheTargetHas) {
    Cast cast;
    cast.spell.mpDrain = 50;
    // The MP drained is the smaller of the spell's drain and the target's MP: 20 against 50 here,
    // and 50 once the target has 80.
    cast.target.mp = 20;
    AttackSpellOutcome o = cast.resolve();
    EXPECT_TRUE(o.drainsMp);
    EXPECT_EQ(o.mpDrained, 20);
    cast.target.mp = 80;
    EXPECT_EQ(cast.resolve().mpDrained, 50);
    cast.spell.mpDrain = 0;
    o = cast.resolve();
    EXPECT_FALSE(o.drainsMp);
    // Both flags are false once both drain amounts are 0.
    EXPECT_FALSE(o.drainsHp);
}

// Support spells.

struct SupportCase {
    const char* what;
    // Support rows change both the target and the spell, since some cases need a target at or
    // above its maximum HP.
    void (*change)(CharacterRecord&, SpellRecord&);
    std::string effects;
};

TEST_F(ResolveSpellTest, SupportEffectsAreAppliedAndToldInTheirFixedOrder) {
    // Against the base target (HP 500 of 600, MP 80 of 100), effects are told in the order HP, MP,
    // the raises of martial, magic, agility and speed, the four cures, float, then revive.
    const SupportCase cases[] = {
        {"no effect at all", [](CharacterRecord&, SpellRecord&) {}, ""},
        {"a heal fills up to the maximum", [](CharacterRecord&, SpellRecord& s) { s.heal = 140; },
         "恢复了100点体力。"},
        {"a heal at full HP restores 0",
         [](CharacterRecord& t, SpellRecord& s) {
             // 500 + 140 is capped at 600, a restore of 100. At 600 the restore is 0, and at 650
             // HP is set down to the maximum and told as −50.
             t.hp = 600;
             s.heal = 140;
         },
         "恢复了0点体力。"},
        {"a heal on a unit above its maximum brings it down",
         [](CharacterRecord& t, SpellRecord& s) {
             t.hp = 650;
             s.heal = 140;
         },
         "恢复了-50点体力。"},
        {"an MP restore", [](CharacterRecord&, SpellRecord& s) { s.mpRestore = 30; },
         "恢复了20点法力。"},
        {"every raise replaces the bonus",
         [](CharacterRecord&, SpellRecord& s) {
             s.martialRaise = 15;
             s.magicRaise = 16;
             s.agilityRaise = 17;
             s.speedRaise = 18;
         },
         "提高了15点武功；提高了16点魔法；提高了17点轻功；提高了18点速度；"},
        {"every cure, told whether or not the state was there",
         [](CharacterRecord&, SpellRecord& s) {
             // The base target has no poison or other state, yet every cure is still told.
             s.curesPoison = s.curesParalysis = s.curesCharm = s.curesSeal = 1;
         },
         "身上的毒素被清除了；的麻弊状态 被解除了；的魅惑状态 被解除了。的封印状态 被解除了。"},
        {"float and the revive light",
         [](CharacterRecord&, SpellRecord& s) {
             s.floatTurns = 4;
             s.reviveTurns = 10;
         },
         "飘浮到了空中。身周笼罩起一层复活之光。"},
        {"a heal and a cure together",
         [](CharacterRecord&, SpellRecord& s) {
             s.heal = 40;
             s.curesPoison = 1;
         },
         "恢复了40点体力。身上的毒素被清除了；"},
    };
    for (const SupportCase& c : cases) {
        // A fresh target and spell for each row keep the rows independent.
        CharacterRecord target;
        target.hp = 500;
        target.hpMax = 600;
        target.mp = 80;
        target.mpMax = 100;
        SpellRecord spell;
        c.change(target, spell);
        EXPECT_EQ(resolveSupportSpell(target, spell).effectText, c.effects) << c.what;
    }
}

TEST_F(ResolveSpellTest, SupportValuesReplaceOrClearWhatTheTargetHad) {
    CharacterRecord t;
    // HP above its maximum ends at 600 even with a heal of 10, and MP 95 + 30 is capped at 100.
    t.hp = 650;
    t.hpMax = 600;
    t.mp = 95;
    t.mpMax = 100;
    // The spell's raise of 15 replaces this 30, so a support spell can lower a bonus.
    t.martialBonus = 30; // an item's bonus, higher than the spell's
    t.speedBonus = 7;
    t.poisonStrength = 20;
    t.poisonTurns = 3;
    t.paralysisTurns = 2;
    t.charmTurns = 2;
    t.sealTurns = 2;
    t.floatTurns = 9;
    t.reviveTurns = 1;
    SpellRecord s;
    s.heal = 10;
    s.mpRestore = 30;
    s.martialRaise = 15;
    // Curing poison clears both its strength and its turns. Charm and seal are left, as the spell
    // does not cure them.
    s.curesPoison = s.curesParalysis = 1;
    // The float count is set to 4, dropping the target's 9 rather than adding to it.
    s.floatTurns = 4;
    const SupportSpellOutcome o = resolveSupportSpell(t, s);
    EXPECT_EQ(o.hp, 600);
    EXPECT_EQ(o.mp, 100);
    EXPECT_EQ(o.martialBonus, 15);
    EXPECT_EQ(o.speedBonus, 7); // no raise of speed: kept
    EXPECT_EQ(o.poisonStrength, 0);
    EXPECT_EQ(o.poisonTurns, 0);
    EXPECT_EQ(o.paralysisTurns, 0);
    EXPECT_EQ(o.charmTurns, 2); // not cured
    EXPECT_EQ(o.sealTurns, 2);
    EXPECT_EQ(o.floatTurns, 4); // set, not added
    // The spell has no revive turns, so the target's own count is kept.
    EXPECT_EQ(o.reviveTurns, 1);
}

} // namespace
