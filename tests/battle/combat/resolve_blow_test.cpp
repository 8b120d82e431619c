// Resolving a weapon blow: the hit roll, the damage, the states and the words, worked
// out from two records and the ground without touching the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "battle/combat/combat.h"
#include "core/basics/random.h"
#include "support/game_fixture.h"

namespace {

// Attack percent 100 counts the attacker's martial in full; defence percent 50 halves the target's
// martial.
ElementRecord elementOf(std::int32_t number, std::int32_t overcomes) {
    ElementRecord e;
    e.number = number;
    e.overcomes = overcomes;
    e.attackPercent = 100;
    e.defencePercent = 50;
    return e;
}

// Two units and their ground. As built, the blow always hits (dodge 0, attack roll at
// least 50), draws nothing for the damage (attacker level 0) and lands 110 damage:
// 100 martial + 50 weapon − 20 garment − 40 × 50% martial of the target, who has 300
// HP and a least damage of 300 div (15 + 15) + 10 = 20.
struct Blow {
    CharacterRecord attacker, target;
    // terrain is the attacker's ground and targetCell the target's; a special of 0 is a plain
    // blow.
    std::int32_t terrain = Element::none, targetCell = Element::none, special = 0;

    Blow() {
        CharacterRecord& a = attacker;
        a.name = "孙悟空";
        a.voice = "swk";
        a.martial = 100;
        a.agility = 100;
        // Wood overcomes earth, so a target made earth takes the element bonus, while the fire
        // target built here does not.
        a.element = elementOf(Element::wood, Element::earth);
        a.weapon.name = "木杖";
        a.weapon.level = 2;
        a.weapon.attack = 50;
        a.weapon.accuracy = 100;
        // With weapon level 2 this gives the hit sound staff2.
        a.weapon.weaponClass.sound = "staff";
        a.weapon.weaponClass.specialName = "堕击";
        // Power 100 leaves a special attack's hit roll unscaled; power 40 below cuts it to 40
        // percent.
        a.weapon.weaponClass.specialPower = 100;

        CharacterRecord& t = target;
        t.name = "怪蛇";
        t.voice = "snake";
        // Level 9 gives bonusExperience 9 div 3 + 2 = 5.
        t.level = 9;
        t.martial = 40;
        t.element = elementOf(Element::fire, Element::metal);
        t.hp = t.hpMax = 300;
        t.toughness = 15;
        // Every MP loss case counts down from these 80.
        t.mp = 80;
        t.clothing.name = "布衣";
        t.clothing.level = 1;
        t.clothing.defence = 20;
    }

    PhysicalAttackOutcome resolve() const {
        // Each call draws from the shared random stream, so calls on one Blow differ unless the
        // seed is set first, as the draw-order tests do.
        return resolvePhysicalAttack(attacker, target, terrain, targetCell, special);
    }
};

class ResolveBlowTest : public GameTest {};

struct DamageCase {
    const char* what;
    void (*change)(Blow&);
    std::int32_t damage;
};

// Each raising rule multiplies by 130 percent and truncates: 110 × 130 div 100 = 143. The element
// rule and a ground rule stack. Special 3 gives 130 percent, 6 gives 150 (165), 8 gives 115 (126)
// and 1 gives none. A blow at or below the threshold is then replaced by the least damage, and the
// target's HP caps the result.
TEST_F(ResolveBlowTest, DamageFollowsElementGroundSpecialMinimumAndCap) {
    const DamageCase cases[] = {
        {"an ordinary blow", [](Blow&) {}, 110},
        {"the attacker's element overcomes the target's",
         [](Blow& b) { b.target.element = elementOf(Element::earth, Element::water); }, 143},
        {"a metal attacker on metal ground",
         [](Blow& b) {
             b.attacker.element = elementOf(Element::metal, Element::wood);
             b.terrain = Element::metal;
         },
         143},
        {"a metal ornament on metal ground",
         [](Blow& b) {
             // A metal ornament counts like a metal element on metal ground.
             b.attacker.ornament.element = Element::metal;
             b.terrain = Element::metal;
         },
         143},
        {"a metal attacker on other ground",
         [](Blow& b) {
             b.attacker.element = elementOf(Element::metal, Element::wood);
             b.terrain = Element::fire;
         },
         110},
        {"metal ground under a wood attacker", [](Blow& b) { b.terrain = Element::metal; }, 110},
        {"a target standing on earth ground", [](Blow& b) { b.targetCell = Element::earth; }, 143},
        {"earth ground under the attacker only", [](Blow& b) { b.terrain = Element::earth; }, 110},
        {"an earth target on earth ground",
         [](Blow& b) {
             // The attacker is made fire so the wood-over-earth bonus drops out; an earth target
             // then takes nothing from earth ground.
             b.attacker.element = elementOf(Element::fire, Element::metal);
             b.target.element = elementOf(Element::earth, Element::water);
             b.targetCell = Element::earth;
         },
         110},
        {"a target with an earth ornament on earth ground",
         [](Blow& b) {
             b.target.ornament.element = Element::earth;
             b.targetCell = Element::earth;
         },
         110},
        {"both ground rules at once count once",
         [](Blow& b) {
             // The metal-ground rule and the earth-cell rule both apply, yet the blow is raised
             // only once.
             b.attacker.ornament.element = Element::metal;
             b.terrain = Element::metal;
             b.targetCell = Element::earth;
         },
         143},
        {"element and metal ground, each truncated: 113 → 146 → 189",
         [](Blow& b) {
             // 100 + 53 − 20 − 20 = 113; metal over wood gives 146; metal ground gives 189.
             b.attacker.weapon.attack = 53;
             b.attacker.element = elementOf(Element::metal, Element::wood);
             b.target.element = elementOf(Element::wood, Element::earth);
             b.terrain = Element::metal;
         },
         189},
        {"water ground holds back a wood attacker", [](Blow& b) { b.terrain = Element::water; },
         84},
        {"a water attacker on water ground",
         [](Blow& b) {
             // A water attacker escapes water ground's cut, and the wood target keeps the element
             // bonus out, since water overcomes fire.
             b.attacker.element = elementOf(Element::water, Element::fire);
             b.target.element = elementOf(Element::wood, Element::earth);
             b.terrain = Element::water;
         },
         110},
        {"a water ornament on water ground",
         [](Blow& b) {
             b.attacker.ornament.element = Element::water;
             b.terrain = Element::water;
         },
         110},
        {"special attack 3", [](Blow& b) { b.special = 3; }, 143},
        {"special attack 6", [](Blow& b) { b.special = 6; }, 165},
        {"special attack 8", [](Blow& b) { b.special = 8; }, 126},
        {"special attack 1 leaves the damage", [](Blow& b) { b.special = 1; }, 110},
        {"the martial bonuses count",
         [](Blow& b) {
             // 120 + 50 − 20 − 80 × 50% = 110: both bonuses are added to martial before the
             // percentages apply.
             b.attacker.martialBonus = 20;
             b.target.martialBonus = 40;
         },
         110},
        {"the element percentages count",
         [](Blow& b) {
             // 100 × 108% = 108 and 40 × 83% = 33 after truncation, so 108 + 50 − 20 − 33 = 105.
             b.attacker.element.attackPercent = 108;
             b.target.element.defencePercent = 83;
         },
         105},
        // Least damage: hpMax 300, toughness 0 gives 300 div 15 = 20, threshold 30.
        {"a blow of 31 against a threshold of 30 stays",
         [](Blow& b) {
             b.target.toughness = 0;
             // 100 + 50 − 99 − 20 = 31, one over the threshold of 30.
             b.target.clothing.defence = 99;
         },
         31},
        {"a blow of 30 is replaced by the least damage",
         [](Blow& b) {
             b.target.toughness = 0;
             // The blow of 30 equals the threshold and is replaced. With attacker level 0 the
             // least damage's draw adds nothing, giving 20 + 10 = 30.
             b.target.clothing.defence = 100;
         },
         30},
        {"a blow of 5 is replaced by the least damage",
         [](Blow& b) {
             b.target.toughness = 0;
             b.target.clothing.defence = 125;
         },
         30},
        {"in demon-god form the least damage halves: 300 div 30 + 10",
         [](Blow& b) {
             b.target.toughness = 0;
             // Form stages 1 and 2 both double the divisor: (0 + 15) × 2 = 30.
             b.target.formStage = 1;
             b.target.clothing.defence = 125;
         },
         20},
        {"in demon-god form a blow of 21 stays",
         [](Blow& b) {
             b.target.toughness = 0;
             b.target.formStage = 1;
             // 100 + 50 − 109 − 20 = 21, above the form's threshold of 20.
             b.target.clothing.defence = 109;
         },
         21},
        {"toughness 15 in demon-god form: 300 div 60 + 10",
         [](Blow& b) {
             b.target.formStage = 2;
             // 100 + 50 − 126 − 20 = 4, below the least damage of 15.
             b.target.clothing.defence = 126;
         },
         15},
        {"negative damage is raised like any low one",
         [](Blow& b) {
             // 100 + 0 − 300 − 20 = −220 stays negative after the element's 130 percent and is
             // replaced by the least damage 300 div 30 + 10 = 20.
             b.attacker.weapon.attack = 0;
             b.target.clothing.defence = 300;
             b.target.element = elementOf(Element::earth, Element::water);
         },
         20},
        {"the damage stops at the target's HP", [](Blow& b) { b.target.hp = 50; }, 50},
        {"a special attack is capped too",
         [](Blow& b) {
             // 110 × 150% = 165, cut to the 150 HP left.
             b.target.hp = 150;
             b.special = 6;
         },
         150},
    };
    for (const DamageCase& c : cases) {
        // A fresh Blow for each case keeps one case's changes out of the next.
        Blow blow;
        c.change(blow);
        const PhysicalAttackOutcome outcome = blow.resolve();
        ASSERT_TRUE(outcome.hit) << c.what;
        EXPECT_EQ(outcome.damage, c.damage) << c.what;
    }
}

TEST_F(ResolveBlowTest, AHitIsToldWithTheWeaponTheWoundAndItsSound) {
    Blow blow;
    PhysicalAttackOutcome outcome = blow.resolve();
    // 110 of the 300 HP left falls in the heavy band, so the words say 受了重伤 and the target yells
    // with its voice followed by yell.
    EXPECT_EQ(outcome.message, "怪蛇被孙悟空的木杖击中！\r\n怪蛇损失了110点体力，受了重伤。");
    EXPECT_EQ(outcome.hitSound, "staff2");
    EXPECT_EQ(outcome.yell, "snakeyell");
    EXPECT_EQ(outcome.stateText, "");
    EXPECT_EQ(outcome.bonusExperience, 5); // 9 div 3 + 2

    // Special 3 deals 143, which against 1000 HP is a milder band with no yell. The sound drops to
    // staff0, and level 30 gives 30 div 3 + 2 = 12.
    blow.special = 3;
    blow.target.level = 30;
    blow.target.hp = 1000; // the wound is measured against the HP left, not the maximum
    outcome = blow.resolve();
    EXPECT_EQ(outcome.message,
              "怪蛇被孙悟空的木杖一招堕击打中！\r\n怪蛇损失了143点体力，受了些伤。");
    EXPECT_EQ(outcome.hitSound, "staff0");
    EXPECT_EQ(outcome.yell, "");
    EXPECT_EQ(outcome.bonusExperience, 12);

    blow.special = 0;
    // HP equal to the plain blow: losing the whole HP is deadly and brings the yell back.
    blow.target.hp = 110;
    outcome = blow.resolve();
    EXPECT_EQ(outcome.damage, 110);
    EXPECT_EQ(outcome.message, "怪蛇被孙悟空的木杖击中！\r\n怪蛇损失了110点体力，受了致命伤。");
    EXPECT_EQ(outcome.yell, "snakeyell");
}

struct HitCase {
    const char* what;
    void (*change)(Blow&);
    bool hit;
};

TEST_F(ResolveBlowTest, FlagsAndRollsDecideTheHit) {
    const HitCase cases[] = {
        {"a sure blow", [](Blow&) {}, true},
        {"an attacker that cannot attack", [](Blow& b) { b.attacker.cannotAttack = 1; }, false},
        {"an invincible target", [](Blow& b) { b.target.invincible = 1; }, false},
        {"no weapon: accuracy 0", [](Blow& b) { b.attacker.weapon.accuracy = 0; }, false},
        {"a target with agility and bonus 0 or less dodges nothing",
         [](Blow& b) {
             b.attacker.agility = 2; // rolls 1 to 4
             b.target.agility = 5;
             b.target.agilityBonus = -10;
         },
         true},
        {"a special attack of power 0 never hits",
         [](Blow& b) {
             // Power 0 scales every hit roll to 0, which never beats a dodge of 0 or more.
             b.special = 5;
             b.attacker.weapon.weaponClass.specialPower = 0;
         },
         false},
    };
    for (const HitCase& c : cases) {
        // Each case is tried 20 times, since the rolls are drawn anew and a result that depended
        // on the draw would show up.
        for (int attempt = 0; attempt < 20; ++attempt) {
            Blow blow;
            c.change(blow);
            const PhysicalAttackOutcome outcome = blow.resolve();
            ASSERT_EQ(outcome.hit, c.hit) << c.what;
        }
    }
}

TEST_F(ResolveBlowTest, AMissChangesNothingAndSaysWhoDodgedWhom) {
    Blow blow;
    blow.attacker.weapon.paralysisTurns = 3;
    blow.attacker.weapon.poisonStrength = 40;
    blow.target.invincible = 1;
    blow.target.paralysisTurns = 1;
    blow.target.poisonStrength = 10;
    blow.target.poisonTurns = 2;
    blow.special = 1;
    const PhysicalAttackOutcome outcome = blow.resolve();
    // The target's agility is 0, so the dodge is 0 against a roll of at least 50; invincibility
    // alone makes the miss.
    EXPECT_GT(outcome.attackRoll, outcome.dodgeRoll); // both rolls are drawn all the same
    PhysicalAttackOutcome expected;
    expected.attackRoll = outcome.attackRoll;
    expected.dodgeRoll = outcome.dodgeRoll;
    // The states echo the target's own and mp keeps its 80: neither the weapon's paralysis and
    // poison nor the MP loss special takes hold.
    expected.paralysisTurns = 1;
    expected.poisonStrength = 10;
    expected.poisonTurns = 2;
    expected.mp = 80;
    expected.message = "怪蛇避开了孙悟空的攻击。";
    // Every other field stays at its default: no damage, no words of a wound, no sound, no yell
    // and no bonus.
    EXPECT_EQ(outcome, expected);
}

TEST_F(ResolveBlowTest, HitsOnlyWhenTheAttackRollBeatsTheDodge) {
    Blow blow;
    blow.attacker.agility = 10;
    // Low bound (10 + 30) × 100 div 200 = 20 and high bound 10 × 100 div 50 = 20, so the roll is
    // always 20.
    blow.attacker.agilityBonus = 30; // both bounds 20
    // The dodge spans 0 to 25. A tie at 20 misses, and so do 21 to 25, which makes misses
    // outnumber ties.
    blow.target.agility = 25;
    int ties = 0, hits = 0, misses = 0;
    for (int attempt = 0; attempt < 400; ++attempt) {
        const PhysicalAttackOutcome outcome = blow.resolve();
        ASSERT_EQ(outcome.attackRoll, 20);
        EXPECT_EQ(outcome.hit, outcome.attackRoll > outcome.dodgeRoll) << outcome.dodgeRoll;
        ties += outcome.dodgeRoll == 20;
        (outcome.hit ? hits : misses) += 1;
    }
    EXPECT_GT(ties, 0);
    EXPECT_GT(hits, 0);
    EXPECT_GT(misses, ties);
}

struct BoundsCase {
    std::int32_t agility, agilityBonus, accuracy, power;
    std::int32_t lowest, highest;
};

TEST_F(ResolveBlowTest, TheHitRollSpansAgilityWithBonusToAgilityAlone) {
    // The low bound is (agility + bonus) × accuracy div 200 and the high bound agility × accuracy
    // div 50: 100 × 100 div 200 = 50 and 100 × 100 div 50 = 200. With power 40 the drawn roll is
    // then scaled to 20 to 80.
    const BoundsCase cases[] = {
        {100, 0, 100, 100, 50, 200},
        {100, 100, 100, 100, 100, 200}, // the bonus raises the low bound only
        {10, 100, 100, 100, 20, 55},    // reversed bounds are exchanged
        {10, -100, 100, 100, 0, 20},    // a low bound below 0 counts as 0
        {50, 0, 70, 100, 17, 70},       // 50 × 70 div 200, 50 × 70 div 50
        {100, 0, 100, 40, 20, 80},      // a special attack scales the roll by its power
    };
    for (const BoundsCase& c : cases) {
        Blow blow;
        blow.attacker.agility = c.agility;
        blow.attacker.agilityBonus = c.agilityBonus;
        blow.attacker.weapon.accuracy = c.accuracy;
        if (c.power != 100) {
            blow.special = 3;
            blow.attacker.weapon.weaponClass.specialPower = c.power;
        }
        std::int32_t lowest = INT32_MAX, highest = INT32_MIN;
        // The extremes over 3000 draws are taken as the two bounds.
        for (int attempt = 0; attempt < 3000; ++attempt) {
            const std::int32_t roll = blow.resolve().attackRoll;
            lowest = std::min(lowest, roll);
            highest = std::max(highest, roll);
        }
        EXPECT_EQ(lowest, c.lowest) << c.agility << "+" << c.agilityBonus << " × " << c.accuracy;
        EXPECT_EQ(highest, c.highest) << c.agility << "+" << c.agilityBonus << " × " << c.accuracy;
    }
}

TEST_F(ResolveBlowTest, TheDodgeSpansTheTargetsAgilityWithItsBonus) {
    Blow blow;
    // The dodge is drawn from 0 to agility + bonus = 40, which is 41 values.
    blow.target.agility = 30;
    blow.target.agilityBonus = 10;
    std::set<std::int32_t> seen;
    for (int attempt = 0; attempt < 2000; ++attempt)
        seen.insert(blow.resolve().dodgeRoll);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 40);
    EXPECT_EQ(seen.size(), 41u);
}

// The draws of a blow, replayed from the same seed: the hit roll, the dodge, on a hit
// the damage's own draw, then the least damage's draw only when it is needed. The draw
// after the blow shows how many the blow took.
class DrawOrderTest : public ResolveBlowTest {
  protected:
    // Each seed is replayed once by hand and once through resolve.
    static constexpr std::uint64_t seeds[] = {1, 7, 42, 2026, 99991};
    // A wide draw taken after the blow; matching it shows that resolve took exactly the draws
    // replayed by hand.
    std::int32_t nextDraw() { return random(0, 1000000); }
};

TEST_F(DrawOrderTest, AHitDrawsRollDodgeAndDamageInThatOrder) {
    Blow blow;
    blow.attacker.level = 31; // damage draw 0 to 16, least damage draw 0 to 10
    // The hit roll is drawn from (100 + 20) × 100 div 200 = 60 up to 200, before the power-40
    // scaling; the dodge runs from 0 to 40 + 5 = 45.
    blow.attacker.agilityBonus = 20;
    blow.target.agility = 40;
    blow.target.agilityBonus = 5;
    blow.special = 3;
    blow.attacker.weapon.weaponClass.specialPower = 40;
    int hits = 0;
    for (const std::uint64_t seed : seeds) {
        fixRandomSeed(seed);
        const std::int32_t roll = random(60, 200) * 40 / 100;
        const std::int32_t dodge = random(0, 45);
        const std::int32_t extra = random(0, 16);
        const std::int32_t after = nextDraw();
        // Seeds whose roll misses are skipped, and the hits check the full order.
        if (roll <= dodge) continue;
        ++hits;

        fixRandomSeed(seed);
        const PhysicalAttackOutcome outcome = blow.resolve();
        EXPECT_EQ(outcome.attackRoll, roll) << seed;
        EXPECT_EQ(outcome.dodgeRoll, dodge) << seed;
        // The damage draw is added to the base 110 before special 3's 130 percent.
        EXPECT_EQ(outcome.damage, (110 + extra) * 130 / 100) << seed;
        EXPECT_EQ(nextDraw(), after) << seed;
    }
    EXPECT_GT(hits, 2);
}

TEST_F(DrawOrderTest, ALightHitDrawsTheLeastDamageLast) {
    Blow blow;
    blow.attacker.level = 31;
    // 100 + 50 − 200 − 20 plus at most 16 stays far below the threshold of 20.
    blow.target.clothing.defence = 200; // far below the threshold whatever the draw
    for (const std::uint64_t seed : seeds) {
        fixRandomSeed(seed);
        random(50, 200);
        // The target's agility is 0, so the dodge is drawn from 0 to 0 but still uses a draw.
        random(0, 0);
        random(0, 16);
        const std::int32_t least = random(0, 10);
        const std::int32_t after = nextDraw();

        fixRandomSeed(seed);
        const PhysicalAttackOutcome outcome = blow.resolve();
        ASSERT_TRUE(outcome.hit);
        // The least damage is 300 div (15 + 15) = 10, plus its draw, plus 10.
        EXPECT_EQ(outcome.damage, 10 + least + 10) << seed;
        EXPECT_EQ(nextDraw(), after) << seed;
    }
}

TEST_F(DrawOrderTest, ABlowOfExactlyTheThresholdDrawsTheLeastDamage) {
    Blow blow;
    blow.attacker.level = 31;
    blow.attacker.martial = 0;
    blow.target.martial = 0;
    blow.attacker.weapon.attack = 20;
    // The threshold is 300 div 30 + 10 = 20, so only a damage draw of 0 leaves the blow at the
    // threshold.
    blow.target.clothing.defence = 0; // 20 + the damage draw: 20 to 36, threshold 20
    int replaced = 0;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        fixRandomSeed(seed);
        random(50, 200);
        random(0, 0);
        const std::int32_t extra = random(0, 16);
        // The least damage is drawn only when the blow does not exceed the threshold; otherwise
        // the stream moves straight on to the next draw.
        const std::int32_t least = extra == 0 ? random(0, 10) : 0;
        const std::int32_t after = nextDraw();

        fixRandomSeed(seed);
        const PhysicalAttackOutcome outcome = blow.resolve();
        // A replaced blow becomes 10 + least + 10 = 20 + least; a kept one is 20 + extra.
        EXPECT_EQ(outcome.damage, extra == 0 ? 20 + least : 20 + extra) << seed;
        EXPECT_EQ(nextDraw(), after) << seed;
        replaced += extra == 0;
    }
    EXPECT_GT(replaced, 0);
}

TEST_F(DrawOrderTest, AMissDrawsOnlyTheTwoRolls) {
    Blow blow;
    blow.attacker.level = 31;
    // A unit that cannot attack still draws the hit roll and the dodge, but no damage.
    blow.attacker.cannotAttack = 1;
    for (const std::uint64_t seed : seeds) {
        fixRandomSeed(seed);
        const std::int32_t roll = random(50, 200);
        random(0, 0);
        const std::int32_t after = nextDraw();

        fixRandomSeed(seed);
        const PhysicalAttackOutcome outcome = blow.resolve();
        EXPECT_EQ(outcome.attackRoll, roll);
        EXPECT_FALSE(outcome.hit);
        EXPECT_EQ(nextDraw(), after) << seed;
    }
}

struct StateCase {
    const char* what;
    void (*change)(Blow&);
    const char* text;
    std::int32_t paralysis, seal, charm, poisonStrength, poisonTurns, mp;
};

// Before the blow the target is paralysed for 0, sealed 0, charmed 0, unpoisoned, 80 MP.
TEST_F(ResolveBlowTest, StatesTakeHoldUnlessTheGarmentOrTheFormKeepsThemOff) {
    // A weapon's state replaces the target's only when it is longer or stronger, yet the words
    // tell it either way. A special state lasts at least 1 turn. A garment guards once its level
    // reaches its guarding level.
    const StateCase cases[] = {
        {"no state", [](Blow&) {}, "", 0, 0, 0, 0, 0, 80},
        {"weapon paralysis", [](Blow& b) { b.attacker.weapon.paralysisTurns = 2; }, "同时被定身；",
         2, 0, 0, 0, 0, 80},
        {"a longer paralysis stays, and is told all the same",
         [](Blow& b) {
             b.attacker.weapon.paralysisTurns = 2;
             // The existing 5 turns beat the weapon's 2 and are kept.
             b.target.paralysisTurns = 5;
         },
         "同时被定身；", 5, 0, 0, 0, 0, 80},
        {"the paralysis special lasts at least 1", [](Blow& b) { b.special = 7; }, "同时被定身；",
         1, 0, 0, 0, 0, 80},
        {"the paralysis special keeps a longer one",
         [](Blow& b) {
             b.special = 7;
             b.target.paralysisTurns = 3;
         },
         "同时被定身；", 3, 0, 0, 0, 0, 80},
        {"a garment guards from its level",
         [](Blow& b) {
             b.attacker.weapon.paralysisTurns = 2;
             b.target.clothing.paralysisImmune = 1;
             // Garment level 1 meets guarding level 1, so it guards.
             b.target.clothing.paralysisImmuneLevel = 1;
         },
         "", 0, 0, 0, 0, 0, 80},
        {"a garment below its guarding level does not",
         [](Blow& b) {
             b.attacker.weapon.paralysisTurns = 2;
             b.target.clothing.paralysisImmune = 1;
             // Garment level 1 is below guarding level 2, so the paralysis lands.
             b.target.clothing.paralysisImmuneLevel = 2;
         },
         "同时被定身；", 2, 0, 0, 0, 0, 80},
        {"weapon seal", [](Blow& b) { b.attacker.weapon.sealTurns = 4; }, "同时被封住了法力；", 0,
         4, 0, 0, 0, 80},
        {"the seal special", [](Blow& b) { b.special = 4; }, "同时被封住了法力；", 0, 1, 0, 0, 0,
         80},
        {"a garment against seals",
         [](Blow& b) {
             b.special = 4;
             b.target.clothing.sealImmune = 1;
             b.target.clothing.sealImmuneLevel = 1;
         },
         "", 0, 0, 0, 0, 0, 80},
        {"weapon charm", [](Blow& b) { b.attacker.weapon.charmTurns = 3; }, "同时被魅惑；", 0, 0, 3,
         0, 0, 80},
        {"the charm special", [](Blow& b) { b.special = 2; }, "同时被魅惑；", 0, 0, 1, 0, 0, 80},
        {"a garment against charms",
         [](Blow& b) {
             b.attacker.weapon.charmTurns = 3;
             // Level 3 meets guarding level 3.
             b.target.clothing.level = 3;
             b.target.clothing.charmImmune = 1;
             b.target.clothing.charmImmuneLevel = 3;
         },
         "", 0, 0, 0, 0, 0, 80},
        {"weapon poison",
         [](Blow& b) {
             b.attacker.weapon.poisonStrength = 30;
             b.attacker.weapon.poisonTurns = 10;
         },
         "同时中毒了；", 0, 0, 0, 30, 10, 80},
        {"a stronger poison stays, and is told all the same",
         [](Blow& b) {
             b.attacker.weapon.poisonStrength = 30;
             b.attacker.weapon.poisonTurns = 10;
             b.target.poisonStrength = 40;
             b.target.poisonTurns = 2;
         },
         "同时中毒了；", 0, 0, 0, 40, 2, 80},
        {"the poison special at the attacker's level",
         [](Blow& b) {
             b.special = 5;
             // The special's poison has the attacker's level 50 as its strength and lasts 3 turns;
             // it replaces the weaker 40, dropping the 7 turns.
             b.attacker.level = 50;
             b.target.poisonStrength = 40;
             b.target.poisonTurns = 7;
         },
         "同时中毒了；", 0, 0, 0, 50, 3, 80},
        {"the poison special against a stronger poison",
         [](Blow& b) {
             b.special = 5;
             b.attacker.level = 50;
             b.target.poisonStrength = 60;
             b.target.poisonTurns = 7;
         },
         "同时中毒了；", 0, 0, 0, 60, 7, 80},
        {"the poison special against a poison as strong as the attacker's level",
         [](Blow& b) {
             b.special = 5;
             b.attacker.level = 50;
             // Equal strength does not replace, so the turns stay at 7.
             b.target.poisonStrength = 50;
             b.target.poisonTurns = 7;
         },
         "同时中毒了；", 0, 0, 0, 50, 7, 80},
        {"the poison special after the weapon's own poison",
         [](Blow& b) {
             b.special = 5;
             b.attacker.level = 50;
             // The weapon's 30 for 10 turns lands first, then the special's 50 replaces it with 3
             // turns.
             b.attacker.weapon.poisonStrength = 30;
             b.attacker.weapon.poisonTurns = 10;
         },
         "同时中毒了；", 0, 0, 0, 50, 3, 80},
        {"the poison special below the weapon's strength",
         [](Blow& b) {
             b.special = 5;
             // Level 20 is weaker than the weapon's 30, so the weapon's poison stands.
             b.attacker.level = 20;
             b.attacker.weapon.poisonStrength = 30;
             b.attacker.weapon.poisonTurns = 10;
         },
         "同时中毒了；", 0, 0, 0, 30, 10, 80},
        {"a garment against poison",
         [](Blow& b) {
             b.attacker.weapon.poisonStrength = 30;
             b.target.clothing.poisonImmune = 1;
             b.target.clothing.poisonImmuneLevel = 1;
         },
         "", 0, 0, 0, 0, 0, 80},
        {"MP loss: twice the attacker's level",
         [](Blow& b) {
             b.special = 1;
             // 80 − 2 × 30 = 20.
             b.attacker.level = 30;
         },
         "同时损伤了法力；", 0, 0, 0, 0, 0, 20},
        {"MP loss stops at 0",
         [](Blow& b) {
             b.special = 1;
             b.attacker.level = 30;
             // 10 − 60 stops at 0.
             b.target.mp = 10;
         },
         "同时损伤了法力；", 0, 0, 0, 0, 0, 0},
        {"no garment guards against MP loss",
         [](Blow& b) {
             b.special = 1;
             // 80 − 2 × 5 = 70, with every garment guard set.
             b.attacker.level = 5;
             b.target.clothing.paralysisImmune = b.target.clothing.sealImmune = 1;
             b.target.clothing.charmImmune = b.target.clothing.poisonImmune = 1;
         },
         "同时损伤了法力；", 0, 0, 0, 0, 0, 70},
        {"demon-god form keeps off paralysis, seal and charm but not poison",
         [](Blow& b) {
             // Form stage 1 blocks the three states, but the poison still lands.
             b.target.formStage = 1;
             b.attacker.weapon.paralysisTurns = 2;
             b.attacker.weapon.sealTurns = 2;
             b.attacker.weapon.charmTurns = 2;
             b.attacker.weapon.poisonStrength = 30;
             b.attacker.weapon.poisonTurns = 10;
         },
         "同时中毒了；", 0, 0, 0, 30, 10, 80},
        {"demon-god form loses MP",
         [](Blow& b) {
             // Form stage 3 still loses 2 × 10, leaving 60.
             b.target.formStage = 3;
             b.special = 1;
             b.attacker.level = 10;
         },
         "同时损伤了法力；", 0, 0, 0, 0, 0, 60},
        {"several states in the order of the table",
         [](Blow& b) {
             b.attacker.weapon.poisonStrength = 30;
             b.attacker.weapon.poisonTurns = 10;
             b.attacker.weapon.charmTurns = 1;
             b.attacker.weapon.sealTurns = 2;
             // Set in the reverse order, yet told in table order after a single 同时.
             b.attacker.weapon.paralysisTurns = 3;
         },
         "同时被定身；被封住了法力；被魅惑；中毒了；", 3, 2, 1, 30, 10, 80},
    };
    for (const StateCase& c : cases) {
        Blow blow;
        c.change(blow);
        const PhysicalAttackOutcome outcome = blow.resolve();
        // Every case keeps the fixture's sure hit, so the states are always put to the test.
        ASSERT_TRUE(outcome.hit) << c.what;
        EXPECT_EQ(outcome.stateText, c.text) << c.what;
        EXPECT_EQ(outcome.paralysisTurns, c.paralysis) << c.what;
        EXPECT_EQ(outcome.sealTurns, c.seal) << c.what;
        EXPECT_EQ(outcome.charmTurns, c.charm) << c.what;
        EXPECT_EQ(outcome.poisonStrength, c.poisonStrength) << c.what;
        EXPECT_EQ(outcome.poisonTurns, c.poisonTurns) << c.what;
        EXPECT_EQ(outcome.mp, c.mp) << c.what;
    }
}

} // namespace
