// Spells cast on the field by any side: what they cost and who pays, what lands on the
// units (one record when a unit is its own target), the experience and rises, the log,
// the boxes and sounds with battle info on and off, and an action ended exactly once.
#include <string>
#include <vector>

#include "battle/combat/combat.h"
#include "core/basics/random.h"
#include "core/records/levels.h"
#include "core/window/input_lock.h"
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// Spell rows of this file's own, beside the fixture's 愈伤 (1) and 藤枝 (2).
constexpr std::int32_t heal = 1, vine = 2, drain = 5, whirl = 6, greatHeal = 10, lotus = 300,
                       thunder = 301;

// 唐三藏 (warrior 101, level 12) at (2,2), 孙悟空 (warrior 102, level 20) at (3,2), two
// imps (enemies 201, 202) at (5,2) and (6,2). Five turns wait in the order, none of them
// a unit's, so each end of an action shows as one step of turnIndex.
class SpellCastTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        game.spells[heal].sound = "recover1";
        SpellRecord& v = game.spells[vine];
        v.sound = "whip";
        v.power = 500; // every hit takes whatever HP a target has in these tests
        SpellRecord& d = spell(drain, "索命", 1);
        d.sound = "cast2";
        d.hpDrain = 100;
        d.mpDrain = 50;
        d.accuracy = 100;
        SpellRecord& w = spell(whirl, "叶龙卷", 1);
        w.sound = "wind2";
        w.area = 2;
        w.power = 500;
        w.accuracy = 100;
        w.mpCost = 200;
        SpellRecord& g = spell(greatHeal, "宏愈合", 1);
        g.target = SpellTarget::allies;
        g.sound = "recover2";
        g.area = 1;
        g.range = 2;
        g.heal = 100;
        g.mpCost = 300;
        SpellRecord& l = spell(lotus, "黑莲护身", 0);
        l.target = SpellTarget::self;
        l.sound = "recover8";
        l.mpCost = 0;
        l.talismanCost = 3;
        l.requiredFormStage = 2;
        l.hpFloor = 500;
        l.heal = 3000;
        SpellRecord& t = spell(thunder, "无法无天", 0);
        t.sound = "attack2";
        t.mpCost = 0;
        t.talismanCost = 5;
        t.requiredFormStage = 1;
        t.power = 500;
        t.accuracy = 1000;

        join(monk, 12);
        join(disciple, 20);
        monkCode = deploy(1, 1, 2, 2);
        hero = deploy(2, 2, 3, 2);
        imp1 = enemy(imp, 1, 10, 5, 2);
        imp2 = enemy(imp, 2, 10, 6, 2);
        for (std::int32_t code : {monkCode, hero, imp1, imp2}) {
            CharacterRecord& u = unit(code);
            u.agility = 100;
            u.agilityBonus = 0;
            u.mp = u.mpMax = 1000;
            u.experience = 0;
        }
        // The imps never dodge, and a hit takes all they have.
        for (std::int32_t code : {imp1, imp2}) {
            unit(code).agility = 0;
            unit(code).hp = 40;
        }
        game.turnOrder = {UnitCode::none, UnitCode::none, UnitCode::none, UnitCode::none,
                          UnitCode::none};
        game.turnIndex = 1;
        game.battleTalismans = 10;
        forget();
    }

    // Appends the table's spell to the unit's list at `level`; returns its slot.
    std::int32_t teach(std::int32_t code, std::int32_t number, std::int32_t level) {
        SpellRecord copy = game.spells[number];
        copy.level = level;
        workOutSpell(copy, game.spells[number]);
        unit(code).spells.append(copy);
        return unit(code).spells.length();
    }

    int actionsEnded() const { return game.turnIndex - 1; }

    std::int32_t monkCode = 0, hero = 0, imp1 = 0, imp2 = 0;
};

// Single attack spells.

TEST_F(SpellCastTest, ASingleHitWithBattleInfoOnIsHeardThenRisesThenToldThenSettled) {
    const std::int32_t slot = teach(monkCode, vine, 2);
    unit(monkCode).spells[slot].experience = 89; // the hit raises it to level 3
    const std::int32_t mp = unit(monkCode).mp;
    castAttackSpell(monkCode, imp1, slot, Element::none);

    const std::string hit = "小妖被唐三藏的一招藤枝击中！\r\n小妖损失了40点体力，受了致命伤。";
    EXPECT_EQ(fake.transcriptSoFar(), (std::vector<std::string>{
                                          "sound: whip",
                                          "sound: xyyell",
                                          "sound: upskill",
                                          "box 信息：: 唐三藏的藤枝升级了,目前等级为3级！",
                                          "box 信息：: " + hit,
                                          "sound: xydie",
                                          "box 信息：: 小妖被唐三藏打败了！",
                                      }));
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"唐三藏的藤枝升级了！", "小妖被唐三藏的一招藤枝击中！",
                                        "小妖损失了40点体力，受了致命伤。", "小妖败阵！"}));
    const CharacterRecord& caster = unit(monkCode);
    EXPECT_EQ(caster.mp, mp - 10);
    EXPECT_EQ(caster.spells[slot].level, 3);
    EXPECT_EQ(caster.damageDealt, 40);
    EXPECT_EQ(caster.kills, 1);
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.pendingLoot.length(), 1);
    EXPECT_EQ(actionsEnded(), 1);
    EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::stopped);
}

TEST_F(SpellCastTest, ASingleHitWithBattleInfoOffShoutsAndLeavesItsSoundsToTheTimer) {
    setBattleInfo(false);
    unit(imp1).hp = 10000; // a light wound: no yell
    const std::int32_t slot = teach(monkCode, vine, 2);
    castAttackSpell(monkCode, imp1, slot, Element::none);

    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"tsshout"});
    EXPECT_EQ(queued(), (std::vector<std::string>{"whip", "", "", "", "", ""}));
    EXPECT_EQ(logLines().size(), 2u);
    EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::action);
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(actionsEnded(), 0); // the timer ends it
    EXPECT_EQ(unit(monkCode).spells[slot].experience, 1);
}

TEST_F(SpellCastTest, AMissIsPaidLoggedOnceAndStillLetsAHeldBackRiseHappen) {
    const std::int32_t slot = teach(monkCode, vine, 2);
    unit(monkCode).spells[slot].experience = 90; // due, held back until looked at again
    unit(monkCode).cannotAttack = 1;
    const std::int32_t mp = unit(monkCode).mp;
    castAttackSpell(monkCode, imp1, slot, Element::none);

    EXPECT_EQ(fake.transcriptSoFar(), (std::vector<std::string>{
                                          "sound: dodge2",
                                          "sound: upskill",
                                          "box 信息：: 唐三藏的藤枝升级了,目前等级为3级！",
                                          "box 信息：: 小妖避开了唐三藏的魔法。",
                                      }));
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"小妖避开了唐三藏的魔法。", "唐三藏的藤枝升级了！"}));
    EXPECT_EQ(unit(monkCode).mp, mp - 10);
    EXPECT_EQ(unit(monkCode).spells[slot].experience, 0);
    EXPECT_EQ(unit(imp1).hp, 40);
    EXPECT_EQ(actionsEnded(), 1);

    setBattleInfo(false);
    forget();
    castAttackSpell(monkCode, imp1, slot, Element::none);
    EXPECT_EQ(queued(), (std::vector<std::string>{"", "dodge2", "", "", "", ""}));
    EXPECT_EQ(fake.effects, std::vector<std::string>{"tsshout"});
}

TEST_F(SpellCastTest, AWarriorsGarmentLearnsFromTheSpellsThatHitIt) {
    // An imp strikes the hero: the garment trains, the imp's spell does not rise.
    const std::int32_t slot = teach(imp1, vine, 2);
    unit(imp1).spells[slot].experience = 89;
    unit(imp1).agility = 100;
    unit(hero).agility = 0;
    unit(hero).hp = 5000;
    const std::int32_t garment = unit(hero).clothing.experience;
    castAttackSpell(imp1, hero, slot, Element::none);
    EXPECT_EQ(unit(hero).clothing.experience, garment + 2);
    EXPECT_EQ(unit(imp1).spells[slot].experience, 90);
    EXPECT_EQ(unit(imp1).spells[slot].level, 2);

    // Not in demon-god form.
    unit(hero).formStage = 1;
    castAttackSpell(imp1, hero, slot, Element::none);
    EXPECT_EQ(unit(hero).clothing.experience, garment + 2);
}

// A unit that is its own target is one record: what it pays, loses and drains back all
// land on it.
TEST_F(SpellCastTest, AUnitStrikingItselfKeepsEveryPartOfTheCast) {
    const std::int32_t slot = teach(imp1, drain, 1);
    CharacterRecord& self = unit(imp1);
    self.agility = 100;
    self.agilityBonus = -100; // its own roll: 0 to 200; its dodge: 0
    self.hp = 300;
    self.hpMax = 400;
    self.mp = 80;
    self.mpMax = 90;
    self.damageDealt = 3;
    self.damageTaken = 4;
    fixRandomSeed(5);
    castAttackSpell(imp1, imp1, slot, Element::none);

    const CharacterRecord& after = unit(imp1);
    ASSERT_EQ(after.damageTaken, 104) << "the seed must give a hit";
    EXPECT_EQ(after.damageDealt, 103);
    EXPECT_EQ(after.hp, 300);     // 100 lost, 100 drained back
    EXPECT_EQ(after.mp, 80 - 10); // the cost; the 50 drained come back to it
    EXPECT_EQ(after.spells[slot].experience, 1);
    EXPECT_EQ(fake.boxTexts().back(),
              "小妖被小妖的一招索命击中！\r\n小妖损失了100点体力，受了重伤。"
              "同时小妖的体力增加了！\r\n小妖的法力增加了！\r\n");
}

TEST_F(SpellCastTest, DrainsFillTheCasterUpToItsMaximums) {
    const std::int32_t slot = teach(monkCode, drain, 1);
    CharacterRecord& caster = unit(monkCode);
    caster.hp = caster.hpMax - 30;
    caster.mp = caster.mpMax - 10;
    unit(imp1).hp = 60;
    unit(imp1).mp = 20;
    castAttackSpell(monkCode, imp1, slot, Element::none);
    EXPECT_EQ(unit(monkCode).hp, unit(monkCode).hpMax);
    EXPECT_EQ(unit(monkCode).mp, unit(monkCode).mpMax); // paid 10, drained 20
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
}

// Who pays a talisman skill: a warrior, in battle talismans; anyone else, its MP cost.
TEST_F(SpellCastTest, OnlyAWarriorSpendsTalismans) {
    struct Case {
        const char* what;
        std::int32_t caster, target, number;
        bool attack;
        std::int32_t talismansLeft, mpPaid;
    };
    const Case cases[] = {
        {"an enemy demon-god heals itself", 201, 201, lotus, false, 10, 0},
        {"an enemy demon-god strikes", 201, 102, thunder, true, 10, 0},
        {"a warrior demon-god heals itself", 102, 102, lotus, false, 7, 0},
        {"a warrior demon-god strikes", 102, 201, thunder, true, 5, 0},
        {"a warrior's ordinary spell", 101, 201, vine, true, 10, 10},
        {"an enemy's ordinary spell", 201, 101, vine, true, 10, 10},
    };
    for (const Case& c : cases) {
        game.battleTalismans = 10;
        game.turnIndex = 1;
        const bool skill = c.number == lotus || c.number == thunder;
        unit(c.caster).formStage = skill ? 2 : 0;
        unit(c.target).hp = 5000;
        unit(c.target).agility = 0;
        const std::int32_t slot = teach(c.caster, c.number, 1);
        const std::int32_t mp = unit(c.caster).mp;
        if (c.attack)
            castAttackSpell(c.caster, c.target, slot, Element::none);
        else
            castSupportSpell(c.caster, c.target, slot);
        EXPECT_EQ(game.battleTalismans, c.talismansLeft) << c.what;
        EXPECT_EQ(unit(c.caster).mp, mp - c.mpPaid) << c.what;
        EXPECT_EQ(actionsEnded(), 1) << c.what;
    }
}

// Single support spells.

TEST_F(SpellCastTest, AHealOnAnotherWarriorRisesThenSoundsThenIsToldThenEnds) {
    const std::int32_t slot = teach(monkCode, heal, 3); // heals 140
    unit(monkCode).spells[slot].experience = 158;       // 160 to rise
    unit(monkCode).experience = experienceNeededAt(12) - 9;
    unit(hero).hp = unit(hero).hpMax - 100;
    castSupportSpell(monkCode, hero, slot);

    EXPECT_EQ(fake.transcriptSoFar(),
              (std::vector<std::string>{
                  "sound: upskill",
                  "box 信息：: 唐三藏的愈伤升级了,目前等级为4级！",
                  "sound: upgrade",
                  "box 信息：: 唐三藏升级了！目前等级为13级！",
                  "sound: recover1",
                  "box 信息：: 唐三藏对孙悟空使用了愈伤的魔法！\r\n孙悟空恢复了100点体力。",
              }));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"唐三藏的愈伤升级了！", "唐三藏升级。",
                                                    "唐三藏对孙悟空使用了愈伤的魔法！"}));
    EXPECT_EQ(unit(hero).hp, unit(hero).hpMax);
    EXPECT_EQ(unit(monkCode).spells[slot].level, 4);
    EXPECT_EQ(unit(monkCode).level, 13);
    EXPECT_EQ(actionsEnded(), 1);
}

TEST_F(SpellCastTest, ASelfCastPaysFirstAndIsToldWithoutTheTarget) {
    SpellRecord& restore = spell(7, "回气", 1);
    restore.target = SpellTarget::self;
    restore.sound = "recover4";
    restore.mpCost = 10;
    restore.mpRestore = 30;
    const std::int32_t slot = teach(monkCode, 7, 1);
    CharacterRecord& self = unit(monkCode);
    self.mp = 95;
    self.mpMax = 100;
    const std::int32_t experience = self.experience;
    castSupportSpell(monkCode, monkCode, slot);

    EXPECT_EQ(unit(monkCode).mp, 100);
    EXPECT_EQ(fake.boxTexts().back(), "唐三藏使用了回气的魔法！\r\n唐三藏恢复了15点法力。");
    EXPECT_EQ(logLines().back(), "唐三藏使用了回气的魔法！");
    EXPECT_EQ(unit(monkCode).spells[slot].experience, 2); // counted once
    EXPECT_EQ(unit(monkCode).experience, experience + 12 / 2 + 3);
    EXPECT_EQ(actionsEnded(), 1);
}

TEST_F(SpellCastTest, ASupportWithBattleInfoOffSoundsAtOnceAndWaitsForTheTimer) {
    setBattleInfo(false);
    const std::int32_t slot = teach(monkCode, heal, 1);
    castSupportSpell(monkCode, hero, slot);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"recover1"});
    EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::action);
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(actionsEnded(), 0);
    EXPECT_EQ(logLines(), std::vector<std::string>{"唐三藏对孙悟空使用了愈伤的魔法！"});
}

TEST_F(SpellCastTest, AnEnemyHealingItsFellowPaysAndLearnsAlone) {
    const std::int32_t slot1 = teach(imp1, heal, 1);
    const std::int32_t slot2 = teach(imp2, heal, 1);
    const CharacterRecord before = unit(imp2);
    castSupportSpell(imp1, imp2, slot1);
    EXPECT_EQ(unit(imp1).mp, 1000 - 40);
    EXPECT_EQ(unit(imp1).spells[slot1].experience, 2);
    EXPECT_EQ(unit(imp2).mp, before.mp);
    EXPECT_EQ(unit(imp2).spells[slot2].experience, 0);
    EXPECT_EQ(unit(imp2).hp, std::min(before.hp + 80, before.hpMax));
    EXPECT_EQ(unit(imp1).experience, 0); // no character experience for an enemy
}

TEST_F(SpellCastTest, AWarriorInDemonGodFormRaisesTheSkillButNotItself) {
    const std::int32_t slot = teach(hero, lotus, 1);
    unit(hero).formStage = 2;
    unit(hero).spells[slot].experience = 38; // 40 to rise at level 1
    unit(hero).hp = 600;
    castSupportSpell(hero, hero, slot);
    EXPECT_EQ(unit(hero).spells[slot].level, 2);
    EXPECT_EQ(unit(hero).experience, 0);
    EXPECT_EQ(game.battleTalismans, 7);
}

// Area spells.

TEST_F(SpellCastTest, AnAreaAttackIsPaidOnceAndSweepsTheEnemiesInReachInOrder) {
    // Reach 8 round (4,2): imp 1 at 1, imp 2 at exactly 8, imp 3 at 9; the blank slots of
    // the list lie at (0,0), 6 away, and are passed over.
    stand(imp2, 12, 2);
    const std::int32_t imp3 = enemy(imp, 3, 10, 13, 2);
    unit(imp3).agility = 0;
    const std::int32_t slot = teach(monkCode, whirl, 1);
    unit(monkCode).spells[slot].area = 8;
    unit(monkCode).spells[slot].experience = 40; // due before the cast
    const std::int32_t mp = unit(monkCode).mp;
    castAreaAttackSpell(monkCode, 1, 4, 2, slot);
    EXPECT_EQ(fake.transcriptSoFar(), (std::vector<std::string>{
                                          "sound: wind2",
                                          "box 信息：: 唐三藏使用了叶龙卷的魔法！",
                                          "sound: xyyell",
                                          "box 信息：: 唐三藏对小妖使用了叶龙卷的魔法！",
                                          "sound: xydie",
                                          "box 信息：: 小妖被唐三藏打败了！",
                                          "sound: xyyell",
                                          "box 信息：: 唐三藏对小妖使用了叶龙卷的魔法！",
                                          "sound: xydie",
                                          "box 信息：: 小妖被唐三藏打败了！",
                                          "sound: upskill",
                                          "box 信息：: 唐三藏的叶龙卷升级了,目前等级为2级！",
                                      }));
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "小妖被唐三藏的一招叶龙卷击中！",
                              "小妖损失了40点体力，受了致命伤。",
                              "小妖败阵！",
                              "小妖被唐三藏的一招叶龙卷击中！",
                              "小妖损失了40点体力，受了致命伤。",
                              "小妖败阵！",
                              "唐三藏使用了叶龙卷的魔法！",
                              "唐三藏的叶龙卷升级了！",
                          }));
    EXPECT_EQ(unit(monkCode).mp, mp - 200);
    EXPECT_EQ(unit(monkCode).spells[slot].experience, 0); // the cast adds none
    EXPECT_EQ(unit(imp3).hp, unit(imp3).hpMax);
    // Both fallen imps wait for the loot of the warrior whose action ends.
    EXPECT_EQ(game.pendingLoot.length(), 2);
    EXPECT_EQ(actionsEnded(), 1);
}

TEST_F(SpellCastTest, AnAreaAttackWithBattleInfoOffQueuesAndWaits1200) {
    setBattleInfo(false);
    unit(imp2).hp = 5000;
    const std::int32_t slot = teach(monkCode, whirl, 1);
    castAreaAttackSpell(monkCode, 1, 5, 2, slot);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.effects, std::vector<std::string>{"wind2"});
    // Each slot keeps the last key written to it.
    EXPECT_EQ(queued(), (std::vector<std::string>{"", "xydie", "", "", "", ""}));
    EXPECT_EQ(win().busyTimerPeriod, BusyPeriod::areaSpell);
    EXPECT_TRUE(inputLocked());
    EXPECT_EQ(actionsEnded(), 0);
}

TEST_F(SpellCastTest, AnEnemysAreaAttackSweepsTheWarriorsThenTheAllies) {
    const std::int32_t friendUnit = ally(pig, 1, 10, 2, 3);
    for (std::int32_t code : {monkCode, hero, friendUnit}) {
        unit(code).agility = 0;
        unit(code).hp = 5000;
    }
    const std::int32_t slot = teach(imp1, whirl, 1);
    unit(imp1).agility = 100;
    castAreaAttackSpell(imp1, 0, 2, 2, slot);
    const std::vector<std::string> boxes = fake.boxTexts();
    EXPECT_EQ(boxes, (std::vector<std::string>{
                         "小妖使用了叶龙卷的魔法！", "小妖对唐三藏使用了叶龙卷的魔法！",
                         "小妖对孙悟空使用了叶龙卷的魔法！", "小妖对猪八戒使用了叶龙卷的魔法！"}));
    EXPECT_EQ(unit(imp1).mp, 1000 - 200); // an enemy pays MP
    EXPECT_EQ(actionsEnded(), 1);
}

// A charmed unit's area attack strikes its own side, itself included. When it falls by
// its own spell the sweep stops there, nothing is paid to or raised in its blank slot,
// and the action still ends once.
TEST_F(SpellCastTest, ACasterFellingItselfStopsItsSweep) {
    const std::int32_t slot = teach(imp1, thunder, 1);
    CharacterRecord& caster = unit(imp1);
    caster.formStage = 1;
    caster.charmTurns = 3;
    caster.hp = 1;
    caster.agility = 100; // its roll of 500 to 2000 beats every dodge
    caster.spells[slot].area = 20;
    caster.spells[slot].experience = 40; // due
    unit(imp2).hp = 5000;
    const std::int32_t imp3 = enemy(imp, 3, 10, 4, 4);

    ASSERT_NO_THROW(castAreaAttackSpell(imp1, 1, 5, 2, slot));
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(unit(imp2).hp, 5000);
    EXPECT_EQ(unit(imp3).hp, unit(imp3).hpMax);
    EXPECT_EQ(fake.boxTexts(),
              (std::vector<std::string>{"小妖使用了无法无天的魔法！",
                                        "小妖对小妖使用了无法无天的魔法！", "小妖被小妖打败了！"}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"小妖被小妖的一招无法无天击中！",
                                                    "小妖损失了1点体力，受了致命伤。", "小妖败阵！",
                                                    "小妖使用了无法无天的魔法！"}));
    EXPECT_EQ(game.battleTalismans, 10);
    EXPECT_EQ(actionsEnded(), 1);
}

TEST_F(SpellCastTest, ACharmedWarriorFellingItselfGoesHomeUnpaid) {
    // The hero fights for the enemies: its spell sweeps the warriors, then the allies.
    const std::int32_t friendUnit = ally(pig, 1, 10, 3, 3);
    stand(monkCode, 10, 2); // out of reach: the hero is the first warrior struck
    const std::int32_t slot = teach(hero, whirl, 1);
    CharacterRecord& caster = unit(hero);
    caster.charmTurns = 3;
    caster.hp = 1;
    caster.spells[slot].accuracy = 1000; // a roll of 500 to 2000 beats its own dodge
    caster.spells[slot].experience = 40; // due
    const std::int32_t pigHp = unit(friendUnit).hp;

    ASSERT_NO_THROW(castAreaAttackSpell(hero, 0, 3, 2, slot));
    EXPECT_EQ(game.warriors[2], PartyBattleState::blankUnit);
    EXPECT_EQ(game.warriorsAlive, 1);
    EXPECT_EQ(unit(friendUnit).hp, pigHp);
    const CharacterRecord& home = game.party[2];
    EXPECT_EQ(home.damageDealt, 1);
    EXPECT_EQ(home.damageTaken, 1);
    EXPECT_EQ(home.experience, 0); // nothing paid for its own fall
    EXPECT_EQ(home.kills, 0);
    EXPECT_EQ(home.spells[slot].level, 1);
    EXPECT_EQ(fake.boxTexts(), (std::vector<std::string>{"孙悟空使用了叶龙卷的魔法！",
                                                         "孙悟空对孙悟空使用了叶龙卷的魔法！",
                                                         "孙悟空被孙悟空打败了！"}));
    EXPECT_EQ(logLines().back(), "孙悟空使用了叶龙卷的魔法！");
    EXPECT_EQ(actionsEnded(), 1);
}

TEST_F(SpellCastTest, AnAreaSupportHelpsEachFriendInReachWithItsOwnSoundAndBox) {
    const std::int32_t friendUnit = ally(pig, 1, 10, 2, 3);
    const std::int32_t slot = teach(monkCode, greatHeal, 1);
    unit(monkCode).spells[slot].experience = 38; // 40 to rise: 2 for each unit helped
    unit(monkCode).hp = unit(monkCode).hpMax - 10;
    unit(hero).hp = unit(hero).hpMax - 50;
    unit(friendUnit).hp = unit(friendUnit).hpMax - 200;
    const std::int32_t mp = unit(monkCode).mp;
    castAreaSupportSpell(monkCode, 1, 2, 2, slot); // the monk's cell, reach 1

    EXPECT_EQ(fake.transcriptSoFar(),
              (std::vector<std::string>{
                  "box 信息：: 唐三藏使用了宏愈合的魔法！",
                  "sound: recover2",
                  "box 信息：: 唐三藏对唐三藏使用了宏愈合的魔法！\r\n唐三藏恢复了10点体力。",
                  "sound: recover2",
                  "box 信息：: 唐三藏对孙悟空使用了宏愈合的魔法！\r\n孙悟空恢复了50点体力。",
                  "sound: recover2",
                  "box 信息：: 唐三藏对猪八戒使用了宏愈合的魔法！\r\n猪八戒恢复了100点体力。",
                  "sound: upskill",
                  "box 信息：: 唐三藏的宏愈合升级了,目前等级为2级！",
              }));
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"唐三藏的宏愈合升级了！", "唐三藏使用了宏愈合的魔法！"}));
    EXPECT_EQ(unit(monkCode).mp, mp - 300);
    EXPECT_EQ(unit(monkCode).spells[slot].experience, 38 + 6 - 40);
    EXPECT_EQ(unit(monkCode).experience, 3 * (12 / 2 + 3));
    EXPECT_EQ(unit(friendUnit).hp, unit(friendUnit).hpMax - 100);
    EXPECT_EQ(actionsEnded(), 1);
}

TEST_F(SpellCastTest, AnEnemysAreaSupportHelpsTheEnemiesInListOrder) {
    const std::int32_t slot = teach(imp2, greatHeal, 1);
    castAreaSupportSpell(imp2, 0, 6, 2, slot); // imp 2's cell; imp 1 stands next to it
    EXPECT_EQ(fake.boxTexts(), (std::vector<std::string>{
                                   "小妖使用了宏愈合的魔法！",
                                   "小妖对小妖使用了宏愈合的魔法！\r\n小妖恢复了100点体力。",
                                   "小妖对小妖使用了宏愈合的魔法！\r\n小妖恢复了100点体力。"}));
    EXPECT_EQ(unit(imp1).hp, 140);
    EXPECT_EQ(unit(imp2).hp, 140);
    EXPECT_EQ(unit(imp2).mp, 1000 - 300);
    EXPECT_EQ(unit(imp2).spells[slot].experience, 4);
    EXPECT_EQ(unit(monkCode).hp, unit(monkCode).hpMax); // not its side
}

} // namespace
