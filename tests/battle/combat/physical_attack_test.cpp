// A weapon blow played out on the field: the units written, the pieces trained and
// raised, the log, the sounds and boxes with battle info on and off, the defeat check.
#include <string>
#include <vector>

#include "battle/combat/combat.h"
#include "core/basics/random.h"
#include "core/window/input_lock.h"
#include "data/data_tables.h"
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// The box shows this text whole, while the log splits it at the line break into two lines, as the
// battle-info test below expects.
const std::string hitMessage = "小妖被孙悟空的如意金箍棒击中！\r\n小妖损失了30点体力，受了重伤。";

// 唐三藏 (warrior 101) and 孙悟空 (warrior 102, stick level 3) against 小妖 (enemy 201,
// arrow level 2, leather level 3).
class PhysicalAttackTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        // The weapon class sound is the stem of the hit sound: the resolve tests show the weapon
        // level added to it (staff2), or 0 for a special attack (staff0).
        game.weapons[1].weaponClass.sound = "staff";
        game.weapons[72].weaponClass.sound = "stick";
        game.weapons[48].weaponClass.sound = "arrow";
        join(monk, 10);
        join(disciple, 20);
        // The codes that deploy and enemy return are what applyPhysicalAttack takes. The ground
        // test below writes cells (3,2) and (4,2) as the hero's and the imp's.
        monkCode = deploy(1, 1, 2, 2);
        hero = deploy(2, 2, 3, 2);
        imp1 = enemy(imp, 1, 10, 4, 2);
        // The hero's stick starts at level 3, which needs 160 to rise, and his garment at level 2;
        // the rise tests below count from these.
        equipWeapon(hero, 72, 3, 0, 0);
        equipClothing(hero, 11, 2, 0, 0);
        forget();
    }

    // A hit that leaves the target's states as they are.
    PhysicalAttackOutcome hitOn(std::int32_t target, std::int32_t damage) {
        // Every state field is copied from the target as it stands, so applying the outcome writes
        // back the same values. Only HP, the damage counts and experience move unless a test
        // overrides a field; roll 90 over dodge 10 matches a hit.
        const CharacterRecord& t = unit(target);
        PhysicalAttackOutcome o;
        o.hit = true;
        o.attackRoll = 90;
        o.dodgeRoll = 10;
        o.damage = damage;
        o.paralysisTurns = t.paralysisTurns;
        o.sealTurns = t.sealTurns;
        o.charmTurns = t.charmTurns;
        o.poisonStrength = t.poisonStrength;
        o.poisonTurns = t.poisonTurns;
        o.mp = t.mp;
        o.message = hitMessage;
        o.hitSound = "stick3";
        o.bonusExperience = 5;
        return o;
    }

    // Hit stays false and no damage or sound is set. The miss test shows that applying this writes
    // nothing to the target, so the default state fields here never reach it.
    PhysicalAttackOutcome missOf(const std::string& line) {
        PhysicalAttackOutcome o;
        o.attackRoll = 10;
        o.dodgeRoll = 90;
        o.message = line;
        return o;
    }

    // Unit codes set by SetUp; unit(code) gives the live record behind each.
    std::int32_t monkCode = 0, hero = 0, imp1 = 0;
};

TEST_F(PhysicalAttackTest, AHitWritesTheTargetAndTheAttacker) {
    CharacterRecord& target = unit(imp1);
    target.hp = 200;
    target.damageTaken = 7;
    target.poisonStrength = 5;
    target.poisonTurns = 1;
    const std::int32_t impWeaponExperience = target.weapon.experience;
    const std::int32_t impClothingExperience = target.clothing.experience;
    const std::int32_t experience = unit(hero).experience;
    unit(hero).damageDealt = 11;

    // These states differ from the target's own, so the checks below show apply copies each
    // outcome field straight onto the target: poison strength 30 replaces 5 with no comparison
    // made at this step.
    PhysicalAttackOutcome o = hitOn(imp1, 30);
    o.paralysisTurns = 2;
    o.sealTurns = 3;
    o.charmTurns = 4;
    o.poisonStrength = 30;
    o.poisonTurns = 10;
    o.mp = 0;
    applyPhysicalAttack(hero, imp1, o);

    // 200 − 30 = 170 and 7 + 30 = 37; the attacker's damageDealt below goes 11 + 30 = 41.
    EXPECT_EQ(target.hp, 170);
    EXPECT_EQ(target.damageTaken, 37);
    EXPECT_EQ((std::vector<std::int32_t>{target.paralysisTurns, target.sealTurns, target.charmTurns,
                                         target.poisonStrength, target.poisonTurns, target.mp}),
              (std::vector<std::int32_t>{2, 3, 4, 30, 10, 0}));
    EXPECT_EQ(target.weapon.experience, impWeaponExperience);
    EXPECT_EQ(target.clothing.experience, impClothingExperience); // an enemy's garment
    const CharacterRecord& attacker = unit(hero);
    EXPECT_EQ(attacker.damageDealt, 41);
    // A hit adds 2 to the attacker's weapon experience, here from 0 to 2.
    EXPECT_EQ(attacker.weapon.experience, 2);
    EXPECT_EQ(attacker.experience, experience + 5); // the blow's worth, paid by checkDefeat
    EXPECT_EQ(game.party[2].weapon.experience, 2);  // and the party copy follows
}

TEST_F(PhysicalAttackTest, AMissChangesNoUnitAndPaysNothing) {
    unit(imp1).paralysisTurns = 3;
    // Copied after the paralysis is set, so the whole-record comparison also shows that a miss
    // keeps a state the target already has.
    const CharacterRecord target = unit(imp1);
    const CharacterRecord attacker = unit(hero);
    applyPhysicalAttack(hero, imp1, missOf("小妖避开了孙悟空的攻击。"));
    EXPECT_EQ(unit(imp1), target);
    EXPECT_EQ(unit(hero).weapon, attacker.weapon);
    EXPECT_EQ(unit(hero).damageDealt, attacker.damageDealt);
    EXPECT_EQ(unit(hero).experience, attacker.experience);
}

// One row of the garment table: who is struck, in what form, and the garment's level and
// experience before and after the blow.
struct TrainingCase {
    const char* what;
    bool warriorTarget;
    std::int32_t targetForm, garmentLevel, garmentExperience;
    std::int32_t expectedGarmentExperience;
};

TEST_F(PhysicalAttackTest, OnlyAWarriorsGarmentLearnsFromTheBlowsItTakes) {
    // A warrior struck outside demon-god form gains 2 on the garment, stopping at 250 (248 → 250,
    // while 250 stays). A level 5 garment gains nothing, and neither does an enemy's.
    const TrainingCase cases[] = {
        {"a warrior's garment", true, 0, 2, 10, 12},
        {"a garment one hit from its top", true, 0, 4, 248, 250},
        {"a garment at 250", true, 0, 4, 250, 250},
        {"a garment at level 5", true, 0, 5, 0, 0},
        {"a warrior in demon-god form", true, 1, 2, 10, 10},
        {"an enemy's garment", false, 0, 2, 10, 10},
    };
    for (const TrainingCase& c : cases) {
        // Warrior cases put the hero under the imp's blow; the enemy case swaps the two.
        const std::int32_t target = c.warriorTarget ? hero : imp1;
        const std::int32_t attacker = c.warriorTarget ? imp1 : hero;
        CharacterRecord& t = unit(target);
        // 500 HP keeps a 5-point blow from felling anyone, so no defeat step runs.
        t.hp = 500;
        t.formStage = c.targetForm;
        t.mpMax = 0; // keeps a full garment from rising a level
        // Equipping again each round resets the garment before the case's experience is written.
        equipClothing(target, 11, c.garmentLevel, 0, 0);
        t.clothing.experience = c.garmentExperience;
        applyPhysicalAttack(attacker, target, hitOn(target, 5));
        EXPECT_EQ(unit(target).clothing.experience, c.expectedGarmentExperience) << c.what;
        EXPECT_EQ(unit(target).clothing.level, c.garmentLevel) << c.what;
    }
}

TEST_F(PhysicalAttackTest, EveryAttackersWeaponLearnsButOnlyAWarriorsRises) {
    struct Case {
        const char* what;
        bool warriorAttacker;
        std::int32_t attackerForm, experience;
        std::int32_t expectedLevel, expectedExperience;
    };
    // The hero's stick is at level 3 (160 to rise), the imp's arrow at level 2 (90).
    const Case cases[] = {
        {"a warrior's weapon", true, 0, 10, 3, 12},
        {"a warrior's weapon reaching its need", true, 0, 158, 4, 0},
        {"a warrior in demon-god form", true, 1, 158, 3, 160},
        {"an enemy's weapon", false, 0, 88, 2, 90},
        {"an enemy's weapon at 250", false, 0, 250, 2, 250},
    };
    // The stick at level 3 needs 160: 158 + 2 reaches it, so it rises to 4 and restarts at 0. In
    // demon-god form it reaches 160 and stays at 3. The imp's arrow reaches its need of 90 but
    // keeps level 2, and at 250 gains no more.
    for (const Case& c : cases) {
        const std::int32_t attacker = c.warriorAttacker ? hero : imp1;
        const std::int32_t target = c.warriorAttacker ? imp1 : hero;
        CharacterRecord& a = unit(attacker);
        a.formStage = c.attackerForm;
        // Equipping again each round keeps one case's rise from carrying into the next.
        equipWeapon(attacker, c.warriorAttacker ? 72 : 48, c.warriorAttacker ? 3 : 2, 0, 0);
        a.weapon.experience = c.experience;
        unit(target).hp = 500;
        applyPhysicalAttack(attacker, target, hitOn(target, 5));
        EXPECT_EQ(unit(attacker).weapon.level, c.expectedLevel) << c.what;
        EXPECT_EQ(unit(attacker).weapon.experience, c.expectedExperience) << c.what;
    }
}

TEST_F(PhysicalAttackTest, WithBattleInfoOnSoundsAndBoxesFollowTheBlow) {
    unit(hero).weapon.experience = 158; // the hit raises the stick
    // HP equal to the damage: the blow fells the imp, so the defeat steps run after the hit.
    unit(imp1).hp = 30;
    PhysicalAttackOutcome o = hitOn(imp1, 30);
    o.yell = "xyyell";
    o.stateText = "同时中毒了；";
    applyPhysicalAttack(hero, imp1, o);

    // The order is the hit sound, the target's yell, the rise sound and box, the hit box with its
    // state text, and then the fall sound and box.
    EXPECT_EQ(fake.transcriptSoFar(), (std::vector<std::string>{
                                          "sound: stick3",
                                          "sound: xyyell",
                                          "sound: upthing",
                                          "box 信息：: 孙悟空的如意金箍棒升级了,目前等级为4级！",
                                          "box 信息：: " + hitMessage + "同时中毒了；",
                                          "sound: xydie",
                                          "box 信息：: 小妖被孙悟空打败了！",
                                      }));
    // The piece's rise stands before the hit, whose line holds its own line break.
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "孙悟空的如意金箍棒升级了！",
                              "小妖被孙悟空的如意金箍棒击中！",
                              "小妖损失了30点体力，受了重伤。同时中毒了；",
                              "小妖败阵！",
                          }));
    // The fallen imp's slot goes back to the blank unit, the enemy count falls from 1 to 0, and
    // the hero's kills count the fall.
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.enemiesAlive, 0);
    EXPECT_EQ(unit(hero).kills, 1);
    // With battle info on, nothing waits: the busy timer stays stopped and all six sound-queue
    // slots are empty.
    EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::stopped);
    EXPECT_EQ(queued(), std::vector<std::string>(6));
}

TEST_F(PhysicalAttackTest, WithBattleInfoOnAMissIsToldAfterThePiecesThatRise) {
    // A garment whose rise was held back rises when the next blow, even a miss, comes.
    CharacterRecord& target = unit(hero);
    // Experience is set exactly at the garment's need. The blow misses and adds nothing, yet the
    // garment still rises.
    target.clothing.experience = target.clothing.experienceNeeded;
    applyPhysicalAttack(imp1, hero, missOf("孙悟空避开了小妖的攻击。"));

    EXPECT_EQ(fake.transcriptSoFar(), (std::vector<std::string>{
                                          "sound: dodge1",
                                          "sound: upthing",
                                          "box 信息：: 孙悟空的皮甲升级了,目前等级为3级！",
                                          "box 信息：: 孙悟空避开了小妖的攻击。",
                                      }));
    // In the log the miss stands before the garment's rise, the reverse of the hit case above,
    // while the boxes put the rise first in both.
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"孙悟空避开了小妖的攻击。", "孙悟空的皮甲升级了！"}));
    // Level 2 from setup, plus one rise on the miss.
    EXPECT_EQ(unit(hero).clothing.level, 3);
}

TEST_F(PhysicalAttackTest, WithBattleInfoOffTheSoundsWaitForTheBusyTimer) {
    setBattleInfo(false);
    unit(imp1).hp = 200;
    PhysicalAttackOutcome o = hitOn(imp1, 30);
    o.yell = "xyyell";
    applyPhysicalAttack(hero, imp1, o);

    EXPECT_TRUE(fake.boxes.empty());
    // The one sound played at once is the attacker's shout, named after the attacker (swkshout for
    // the hero, tsshout for the monk below).
    EXPECT_EQ(fake.effects, std::vector<std::string>{"swkshout"});
    // The voice slot (index 0) takes the hit sound and the outcome slot (index 1) takes the yell;
    // the other four stay empty.
    EXPECT_EQ(queued(), (std::vector<std::string>{"stick3", "xyyell", "", "", "", ""}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"小妖被孙悟空的如意金箍棒击中！",
                                                    "小妖损失了30点体力，受了重伤。"}));
    // The busy timer period of 800 and the locked input are what the queued sounds wait on.
    EXPECT_EQ(win().busyTimerPeriod, 800);
    EXPECT_TRUE(inputLocked());
}

TEST_F(PhysicalAttackTest, WithBattleInfoOffAMissQueuesTheDodge) {
    setBattleInfo(false);
    // The voice slot starts empty, and after the miss the queue holds only the dodge, in the
    // outcome slot.
    game.soundQueue[voiceSlot] = "";
    applyPhysicalAttack(monkCode, imp1, missOf("小妖避开了唐三藏的攻击。"));

    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"tsshout"});
    EXPECT_EQ(queued(), (std::vector<std::string>{"", "dodge1", "", "", "", ""}));
    EXPECT_EQ(logLines(), std::vector<std::string>{"小妖避开了唐三藏的攻击。"});
    EXPECT_EQ(win().busyTimerPeriod, 800);
    EXPECT_TRUE(inputLocked());
}

TEST_F(PhysicalAttackTest, WithBattleInfoOffAFallTakesTheOutcomeSlotAfterTheYell) {
    setBattleInfo(false);
    unit(imp1).hp = 30;
    PhysicalAttackOutcome o = hitOn(imp1, 30);
    o.yell = "xyyell";
    applyPhysicalAttack(hero, imp1, o);
    // The fall sound takes the outcome slot where a surviving target's yell would stand.
    EXPECT_EQ(queued(), (std::vector<std::string>{"stick3", "xydie", "", "", "", ""}));
    EXPECT_EQ(fake.effects, std::vector<std::string>{"swkshout"});
}

// A unit that strikes itself is one record: what the blow gives the attacker and what
// it does to the target both stay.
TEST_F(PhysicalAttackTest, AUnitStrikingItselfKeepsBothSidesOfTheBlow) {
    CharacterRecord& self = unit(hero);
    self.hp = 400;
    self.damageDealt = 3;
    self.damageTaken = 4;
    self.weapon.experience = 10;
    self.clothing.experience = 20;
    const std::int32_t experience = self.experience;
    // hitOn copies the hero's own states, so only the poison set here changes them.
    PhysicalAttackOutcome o = hitOn(hero, 30);
    o.poisonStrength = 30;
    o.poisonTurns = 10;
    applyPhysicalAttack(hero, hero, o);

    const CharacterRecord& after = unit(hero);
    // Both sides of the blow land on the one record: 400 − 30, damageDealt 3 + 30, damageTaken 4 +
    // 30, weapon 10 + 2 and, since the target is a warrior, garment 20 + 2.
    EXPECT_EQ(after.hp, 370);
    EXPECT_EQ(after.damageDealt, 33);
    EXPECT_EQ(after.damageTaken, 34);
    EXPECT_EQ(after.weapon.experience, 12);
    EXPECT_EQ(after.clothing.experience, 22);
    EXPECT_EQ(after.poisonStrength, 30);
    EXPECT_EQ(after.experience, experience + 5);
}

TEST_F(PhysicalAttackTest, AUnitFellingItselfStillShoutsWithItsOwnVoice) {
    setBattleInfo(false);
    unit(hero).hp = 30;
    applyPhysicalAttack(hero, hero, hitOn(hero, 30));
    // The hero's field slot is blanked and two warriors become one, yet his shout still plays.
    EXPECT_EQ(game.warriors[2], PartyBattleState::blankUnit);
    EXPECT_EQ(game.warriorsAlive, 1);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"swkshout"});
    EXPECT_EQ(game.party[2].damageDealt, 30); // the fallen warrior's record went home whole
    EXPECT_EQ(game.party[2].weapon.experience, 2);
}

TEST_F(PhysicalAttackTest, ABlowOnTheFieldReadsTheTargetsGround) {
    // The same seed, resolved by hand with the ground of each cell.
    CharacterRecord& target = unit(imp1);
    target.agility = target.agilityBonus = 0; // every blow lands
    target.hp = 5000;
    target.hpMax = 30;                               // a least damage of 12,
    unit(hero).martialBonus = 200;                   // far below the hero's blow
    game.battlefield[3][2].element = Element::water; // under the hero
    game.battlefield[4][2].element = Element::earth; // under the imp

    fixRandomSeed(77);
    // The earth outcome is resolved from the same seed as the field blow below. The water outcome
    // beside it shows that the target's ground changes the damage.
    const PhysicalAttackOutcome expected =
        resolvePhysicalAttack(unit(hero), target, Element::water, Element::earth, 0);
    fixRandomSeed(77);
    const PhysicalAttackOutcome elsewhere =
        resolvePhysicalAttack(unit(hero), target, Element::water, Element::water, 0);
    ASSERT_TRUE(expected.hit);
    // If both grounds gave the same damage, the test could not tell which cell the field blow
    // read.
    ASSERT_NE(expected.damage, elsewhere.damage);

    fixRandomSeed(77);
    // Only the attacker's ground is passed in; matching the earth outcome shows that
    // performPhysicalAttack reads the target's ground from the imp's cell.
    performPhysicalAttack(hero, imp1, Element::water, 0);
    EXPECT_EQ(unit(imp1).hp, 5000 - expected.damage);
    // The log keeps the part after the line break, with the state text added to its end.
    EXPECT_EQ(logLines().back(),
              expected.message.substr(expected.message.find("\r\n") + 2) + expected.stateText);
    EXPECT_EQ(fake.boxTexts().front(), expected.message + expected.stateText);
}

// The monk of the built tables strikes the snake of stage 1.
class TableAttackTest : public GameTest {
  protected:
    // Builds the game from the tables and fields the monk and snake 51. The third createUnit
    // argument is the level the checks below use: 15 in the MP loss and 3 in the experience.
    void SetUp() override {
        GameTest::SetUp();
        buildDataTables();
        game.party.clear();
        game.currentStage = 1;
        game.difficulty = Difficulty::beginner;
        game.loadingGame = 1;
        createUnit(1, 1, 15, UnitKind::partyMember);
        game.loadingGame = 0;
        // The monk's field record is copied from his party record after creation and given field
        // slot 1.
        game.warriors[1] = game.party[1];
        game.warriors[1].fieldSlot = 1;
        game.warriorsAlive = 1;
        place(101, 7, 2);
        createUnit(snake, 1, 3, UnitKind::enemy);
        game.enemiesAlive = 1;
        place(201, 7, 1);
        CharacterRecord& s = game.enemies[1];
        s.agility = s.agilityBonus = 0; // every blow lands
        s.hp = s.hpMax = 5000;          // and none fells it
        // The monk's turn: the blow ends his action.
        game.turnOrder = {101};
        game.turnIndex = 1;
        // Cleared so that the checks see only what the blow plays and shows.
        fake.effects.clear();
        fake.boxes.clear();
    }

    void place(std::int32_t code, std::int32_t x, std::int32_t y) {
        // The code must name an existing unit, since findUnit's result is dereferenced without a
        // check. The cell stores the unit's number and, for its side, its field slot.
        CharacterRecord& u = *findUnit(code);
        u.positionX = x;
        u.positionY = y;
        game.battlefield[x][y].occupant = u.number;
        game.battlefield[x][y].occupantSlots[u.side] = u.fieldSlot;
    }

    static constexpr std::int32_t snake = 51;
};

TEST_F(TableAttackTest, TheMonksStaffStrikesTheSnake) {
    const std::int32_t hp = game.enemies[1].hp;
    const std::int32_t experience = game.warriors[1].experience;
    performPhysicalAttack(101, 201, Element::none, 0);

    const CharacterRecord& monk = game.warriors[1];
    ASSERT_FALSE(fake.boxes.empty());
    const std::string told = fake.boxes.front().text;
    const std::string opening = "怪蛇被唐三藏的" + monk.weapon.name + "击中！\r\n怪蛇损失了";
    EXPECT_EQ(told.substr(0, opening.size()), opening);
    // The hit sound is the weapon class stem followed by the monk's weapon level.
    EXPECT_EQ(fake.effects.front(), "staff" + std::to_string(monk.weapon.level));
    EXPECT_EQ(monk.weapon.experience, 2);
    // 3 div 3 + 2 = 3: the bonus comes from the snake's level of 3.
    EXPECT_EQ(monk.experience, experience + 3 / 3 + 2);
    // The HP the snake lost is counted on both sides, as dealt and as taken.
    EXPECT_EQ(monk.damageDealt, hp - game.enemies[1].hp);
    EXPECT_EQ(game.enemies[1].damageTaken, monk.damageDealt);
}

TEST_F(TableAttackTest, TheStaffsSpecialAttackDrainsMagic) {
    game.enemies[1].mp = game.enemies[1].mpMax = 100;
    game.warriors[1].agility = 200; // power 45 still outrolls a dodge of 0
    performPhysicalAttack(101, 201, Element::none, WeaponClass::staff);

    const std::string told = fake.boxes.front().text;
    // The special attack names its move and says 打中 where a plain hit says 击中.
    EXPECT_EQ(told.substr(0, told.find("\r\n")),
              "怪蛇被唐三藏的" + game.warriors[1].weapon.name + "一招堕击打中！");
    EXPECT_EQ(told.substr(told.size() - std::string("同时损伤了法力；").size()),
              "同时损伤了法力；");
    // A special attack's sound ends in 0, not in the weapon level.
    EXPECT_EQ(fake.effects.front(), "staff0");
    // 100 − 2 × 15 = 70: the loss is twice the monk's level of 15.
    EXPECT_EQ(game.enemies[1].mp, 100 - 2 * 15);
}

} // namespace
