// Revival, falls, demon-god form and leaving the field, and the pay of the attacker.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// Fixed middle of the transformation box: the transformation test expects the unit's name, then
// this text, then the line naming the new form, all as one box.
const std::string narration =
    "堪堪就要败下阵来，谁知突然间，他身周升起履履白雾，将整个身体笼罩在其中，接着只听得一声"
    "惊雷般的巨响，白雾中闪出一道金光，刺得人双眼难睁！\r\n待得白雾、金光散却，";

// Every test starts with the monk and his disciple deployed as warriors 1 and 2, an imp as enemy
// 1, the demon king as enemy 2 and a pig as ally 1. The numbers stored here are the codes used as
// checkDefeat's attacker and victim arguments.
class DefeatTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        join(monk, 10);
        join(disciple, 20);
        monkWarrior = deploy(1, 1, 2, 2);
        hero = deploy(2, 2, 3, 2);
        imp1 = enemy(imp, 1, 10, 5, 5);
        king = enemy(demonKing, 2, 14, 6, 6);
        friendPig = ally(pig, 1, 10, 7, 7);
        // The log is emptied after the setup so that logLines() returns only the lines written by
        // the test's own calls.
        game.battleLog.clear();
    }
    // Any hp at or below zero counts as a fall (the revival tests use 0). Minus twelve puts the
    // unit well under that line.
    void knockDown(std::int32_t code) { unit(code).hp = -12; }

    std::int32_t monkWarrior = 0, hero = 0, imp1 = 0, king = 0, friendPig = 0;
};

// With the victim still above zero, only the action's experience (the third argument, 5 here) is
// paid. The kill count stays the same and no box, sound or log line is produced.
TEST_F(DefeatTest, AUnitStillStandingOnlyPaysTheActionsExperience) {
    unit(imp1).hp = 1;
    const std::int32_t experience = unit(hero).experience;
    checkDefeat(hero, imp1, 5);
    EXPECT_EQ(unit(hero).experience, experience + 5);
    EXPECT_EQ(unit(hero).kills, 0);
    EXPECT_EQ(game.party[2].experience, experience + 5); // the warrior's party copy too
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(game.battleLog.empty());
    EXPECT_EQ(game.enemiesAlive, 2);
}

// A revival sets hp to a fifth of the maximum with integer division: 203 / 5 = 40. It clears
// reviveTurns even when more than one turn was left (2 here). The imp keeps its cell and still
// counts as alive, and the attacker is paid only the action's 5.
TEST_F(DefeatTest, ARevivedUnitStaysWithAFifthOfItsMaximum) {
    CharacterRecord& victim = unit(imp1);
    victim.hp = 0;
    victim.hpMax = 203;
    victim.reviveTurns = 2;
    const std::int32_t experience = unit(hero).experience;
    checkDefeat(hero, imp1, 5);
    EXPECT_EQ(victim.hp, 40);
    EXPECT_EQ(victim.reviveTurns, 0);
    EXPECT_EQ(game.battlefield[5][5].occupant, imp);
    EXPECT_EQ(game.enemiesAlive, 2);
    EXPECT_EQ(game.lootPending, 0);
    EXPECT_EQ(fake.effects, std::vector<std::string>{"reborn"});
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"小妖起死回生了！"});
    EXPECT_EQ(logLines(), std::vector<std::string>{"小妖起死回生了！"});
    EXPECT_EQ(unit(hero).experience, experience + 5);
    EXPECT_EQ(unit(hero).kills, 0);
}

// Here the maximum is 4, so 4 / 5 = 0 and the revived unit is still down. The same call then runs
// the fall: two boxes, two sounds and two log lines, in that order. The snapshot in lastDefeated
// is taken after reviveTurns was cleared.
TEST_F(DefeatTest, ARevivalToNothingIsFollowedByTheFallInTheSameCall) {
    CharacterRecord& victim = unit(imp1);
    victim.hp = 0;
    victim.hpMax = 4;
    victim.reviveTurns = 3;
    checkDefeat(hero, imp1, 0);
    EXPECT_EQ(fake.boxTexts(),
              (std::vector<std::string>{"小妖起死回生了！", "小妖被孙悟空打败了！"}));
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"reborn", "xydie"}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"小妖起死回生了！", "小妖败阵！"}));
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.lastDefeated.reviveTurns, 0);
}

// The cases fit (victim level + 5 - difficulty)^2 / 2 with integer division, plus the action's 7.
// For example, level 10 at difficulty 2 gives 13 * 13 / 2 = 84, and level 1 at difficulty 3 gives
// 3 * 3 / 2 = 4.
TEST_F(DefeatTest, TheDefeatExperienceGrowsWithTheVictimsLevelAndShrinksWithDifficulty) {
    struct Case {
        std::int32_t victimLevel, difficulty, experience;
    };
    for (const Case& c :
         std::vector<Case>{{10, 1, 98}, {10, 2, 84}, {10, 3, 72}, {1, 3, 4}, {1, 1, 12}}) {
        // Each pass makes the third enemy (code 203) again, because the previous pass's defeat
        // blanked that slot.
        enemy(imp, 3, c.victimLevel, 8, 8);
        game.difficulty = c.difficulty;
        knockDown(203);
        const CharacterRecord before = unit(hero);
        checkDefeat(hero, 203, 7);
        EXPECT_EQ(unit(hero).experience - before.experience, c.experience + 7)
            << "level " << c.victimLevel << ", difficulty " << c.difficulty;
        EXPECT_EQ(unit(hero).kills, before.kills + 1);
    }
}

// A defeated enemy is copied into lastDefeated before its slot is blanked. It leaves one loot
// pending and adds its stage targets to the count. Its cell and side slot are cleared. Only the
// slot is blanked, so the other enemies keep their codes.
TEST_F(DefeatTest, ADefeatedEnemyLeavesItsCellAndSlotAndLeavesItsLoot) {
    game.targetsDefeated = 1;
    knockDown(imp1);
    const CharacterRecord fallen = unit(imp1);
    checkDefeat(hero, imp1, 0);
    EXPECT_EQ(game.lastDefeated, fallen);
    EXPECT_EQ(game.lootPending, 1);
    EXPECT_EQ(game.targetsDefeated, 1 + 2); // its target stages are [12, 12]
    EXPECT_EQ(game.enemiesAlive, 1);
    EXPECT_EQ(game.battlefield[5][5].occupant, 0);
    EXPECT_EQ(game.battlefield[5][5].occupantSlots[Side::enemy], 0);
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.enemies.length(), 30); // the list keeps its length and codes
    EXPECT_EQ(game.enemies[2].name, "魔王");
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"小妖被孙悟空打败了！"});
    EXPECT_EQ(fake.effects.front(), "xydie");
    EXPECT_EQ(logLines().front(), "小妖败阵！");
    EXPECT_EQ(unit(hero).kills, 1);
}

// Attacker 0 stands for no unit, such as a trap, so the 10 points of experience go to nobody. The
// monk's fall sets monkFallen. The party copy gains a retreat, keeps the experience earned in
// battle, is healed to full and loses its position.
TEST_F(DefeatTest, AWarriorFallingToATrapGoesBackToThePartyAndNobodyIsPaid) {
    game.party[1].kills = 0;
    knockDown(monkWarrior);
    unit(monkWarrior).experience = 33;
    const auto heroBefore = unit(hero);
    checkDefeat(0, monkWarrior, 10);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"唐三藏败阵！"});
    EXPECT_EQ(fake.effects, std::vector<std::string>{"tsdie"});
    EXPECT_EQ(game.monkFallen, 1);
    EXPECT_EQ(game.warriorsAlive, 1);
    EXPECT_EQ(game.warriors[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.battlefield[2][2].occupant, 0);
    EXPECT_EQ(game.battlefield[2][2].occupantSlots[Side::player], 0);
    const CharacterRecord& member = game.party[1];
    EXPECT_EQ(member.retreats, 1);
    EXPECT_EQ(member.experience, 33);
    EXPECT_EQ(member.hp, member.hpMax);
    EXPECT_EQ(member.positionX, 0);
    EXPECT_EQ(unit(hero), heroBefore);
    EXPECT_EQ(game.lootPending, 0);
}

// When an enemy fells a warrior, the box names the enemy, the log names only the warrior, and the
// enemy's record is left exactly as it was.
TEST_F(DefeatTest, AnEnemyThatDefeatsAWarriorIsNamedAndGainsNothing) {
    knockDown(hero);
    const CharacterRecord impBefore = unit(imp1);
    checkDefeat(imp1, hero, 9);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"孙悟空被小妖打败了！"});
    EXPECT_EQ(logLines(), std::vector<std::string>{"孙悟空败阵！"});
    EXPECT_EQ(unit(imp1), impBefore);
    EXPECT_EQ(game.party[2].retreats, 1);
    EXPECT_EQ(game.monkFallen, 0);
}

// The form stage follows the level: 1 up to level 14, 2 from 15 to 29, and 3 from 30. The maximum
// hp doubles and hp is refilled. Seal, charm and paralysis are cleared, but poison and floating
// carry over. The unit keeps its field slot.
TEST_F(DefeatTest, AnEnemyTakesTheFormStageOfItsLevel) {
    for (const auto& [level, stage] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {1, 1}, {14, 1}, {15, 2}, {29, 2}, {30, 3}, {60, 3}}) {
        // The second enemy is made again at each level, and stand puts it back on its cell, so
        // that every pass starts from stage 0.
        createUnit(demonKing, 2, level, UnitKind::enemy);
        stand(king, 6, 6);
        CharacterRecord& k = unit(king);
        const std::int32_t hpMax = k.hpMax;
        k.hp = 0;
        k.sealTurns = k.charmTurns = k.paralysisTurns = 2;
        k.poisonTurns = 4;
        k.poisonStrength = 30;
        k.floatTurns = 1;
        checkDefeat(hero, king, 0);
        EXPECT_EQ(k.formStage, stage) << "level " << level;
        EXPECT_EQ(k.name, game.catalogue[demonKing].formNames[stage]);
        EXPECT_EQ(k.voice, "giant1");
        EXPECT_EQ(k.hpMax, 2 * hpMax);
        EXPECT_EQ(k.hp, k.hpMax);
        EXPECT_EQ((std::vector<std::int32_t>{k.sealTurns, k.charmTurns, k.paralysisTurns,
                                             k.poisonTurns, k.poisonStrength, k.floatTurns}),
                  (std::vector<std::int32_t>{0, 0, 0, 4, 30, 1}));
        EXPECT_EQ(k.fieldSlot, 2);
    }
}

// The fall is announced first, with its own sound, then the narration box and the change sound.
// The unit stays on its cell and counts as neither defeated nor looted. The attacker is still
// paid: at level 14 and difficulty 1 that is 18 * 18 / 2 = 162, plus the action's 2.
TEST_F(DefeatTest, ATransformationIsTheFallThenTheNarration) {
    knockDown(king);
    const std::int32_t experience = unit(hero).experience;
    game.targetsDefeated = 0;
    checkDefeat(hero, king, 2);
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"mwdie", "changegiant"}));
    EXPECT_EQ(fake.boxTexts(),
              (std::vector<std::string>{"魔王被孙悟空打败了！",
                                        "魔王" + narration + "魔王已经摇身化作了魔王一！"}));
    EXPECT_EQ(logLines(), (std::vector<std::string>{"魔王败阵！", "魔王变身为魔王一。"}));
    // Still on the field, not counted, no loot; the attacker is paid for the fall.
    EXPECT_EQ(game.battlefield[6][6].occupant, demonKing);
    EXPECT_EQ(game.enemiesAlive, 2);
    EXPECT_EQ(game.targetsDefeated, 0);
    EXPECT_EQ(game.lootPending, 0);
    EXPECT_EQ(unit(hero).kills, 1);
    EXPECT_EQ(unit(hero).experience, experience + (14 + 5 - 1) * (14 + 5 - 1) / 2 + 2);

    // Without repeats, the next fall defeats it.
    knockDown(king);
    checkDefeat(hero, king, 0);
    EXPECT_EQ(game.enemies[2], PartyBattleState::blankUnit);
    EXPECT_EQ(game.lastDefeated.name, "魔王一");
    EXPECT_EQ(game.enemiesAlive, 1);
}

// A repeating form climbs one stage per fall and takes that stage's name. It doubles its maximum
// only on entering stage 1 (300 to 600), and later stages refill hp to that same 600. A fall at
// stage 3 defeats it.
TEST_F(DefeatTest, ARepeatingFormClimbsAStagePerFallThenFalls) {
    const std::int32_t shifter = enemy(shapeShifter, 3, 40, 9, 9);
    unit(shifter).hpMax = 300;
    for (const auto& [stage, name] :
         std::vector<std::pair<std::int32_t, std::string>>{{1, "一变"}, {2, "二变"}, {3, "三变"}}) {
        knockDown(shifter);
        checkDefeat(0, shifter, 0);
        EXPECT_EQ(unit(shifter).formStage, stage);
        EXPECT_EQ(unit(shifter).name, name);
        EXPECT_EQ(unit(shifter).hpMax, 600); // doubled only on entering the first stage
        EXPECT_EQ(unit(shifter).hp, 600);
    }
    knockDown(shifter);
    checkDefeat(0, shifter, 0);
    EXPECT_EQ(game.enemies[3], PartyBattleState::blankUnit);
    EXPECT_EQ(game.lastDefeated.name, "三变");
}

// With battle info off, nothing is shown and each sound goes into a slot of a six-slot queue. The
// fall sound lands in slot 1 when the attacker is a unit, and in slot 4 when there is no attacker
// or the code names no unit. The change sound always lands in slot 5, and a revival's sound in
// slot 1.
TEST_F(DefeatTest, WithBattleInfoOffTheSoundsTakeTheirSlots) {
    setBattleInfo(false);
    struct Case {
        std::int32_t attacker;
        std::vector<std::string> queue;
    };
    for (const Case& c : std::vector<Case>{
             {hero, {"", "mwdie", "", "", "", "changegiant"}},
             {0, {"", "", "", "", "mwdie", "changegiant"}},
             {999, {"", "", "", "", "mwdie", "changegiant"}}, // no unit: no name
         }) {
        createUnit(demonKing, 2, 14, UnitKind::enemy);
        stand(king, 6, 6);
        // The queue is emptied before each case so that it holds only that case's sounds.
        game.soundQueue.clear();
        knockDown(king);
        checkDefeat(c.attacker, king, 0);
        EXPECT_EQ(queued(), c.queue) << "attacker " << c.attacker;
        EXPECT_EQ(unit(king).formStage, 1);
    }
    knockDown(imp1);
    unit(imp1).reviveTurns = 1;
    game.soundQueue.clear();
    checkDefeat(hero, imp1, 0);
    EXPECT_EQ(queued(), (std::vector<std::string>{"", "reborn", "", "", "", ""}));
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
}

// The disciple can transform as a catalogue unit, yet as a warrior or as an ally it simply falls
// and its slot is blanked. The party copy keeps form stage 0.
TEST_F(DefeatTest, OnlyEnemiesTakeDemonGodForm) {
    ASSERT_EQ(unit(hero).canTransform, 1);
    knockDown(hero);
    checkDefeat(imp1, hero, 0);
    EXPECT_EQ(game.warriors[2], PartyBattleState::blankUnit);
    EXPECT_EQ(game.party[2].formStage, 0);

    const std::int32_t friendMonkey = ally(disciple, 2, 20, 8, 1);
    knockDown(friendMonkey);
    checkDefeat(imp1, friendMonkey, 0);
    EXPECT_EQ(game.allies[2], PartyBattleState::blankUnit);
    EXPECT_EQ(game.alliesAlive, 1);
}

// On a practice stage the monk's fall neither loses the battle nor counts as a retreat, but he
// still leaves the field.
TEST_F(DefeatTest, TheMonksFallLosesOnlyOutsidePractice) {
    game.stages[12].practice = 1;
    knockDown(monkWarrior);
    checkDefeat(0, monkWarrior, 0);
    EXPECT_EQ(game.monkFallen, 0);
    EXPECT_EQ(game.party[1].retreats, 0);
    EXPECT_EQ(game.warriorsAlive, 1);
}

// The protected list holds catalogue rows. A fall counts only for a warrior or an ally of a listed
// row, never for an enemy of the same row. The ally still leaves its cell.
TEST_F(DefeatTest, ProtectedCharactersAreWarriorsAndAlliesNotEnemies) {
    game.stages[12].protectedCharacters = {0, pig};
    const std::int32_t enemyPig = enemy(pig, 4, 10, 9, 1);
    knockDown(enemyPig);
    checkDefeat(hero, enemyPig, 0);
    EXPECT_EQ(game.protectedFallen, 0);
    knockDown(friendPig);
    checkDefeat(imp1, friendPig, 0);
    EXPECT_EQ(game.protectedFallen, 1);
    EXPECT_EQ(game.alliesAlive, 0);
    EXPECT_EQ(game.battlefield[7][7].occupant, 0);
    EXPECT_EQ(game.battlefield[7][7].occupantSlots[Side::ally], 0);

    game.protectedFallen = 0;
    game.stages[12].protectedCharacters = {disciple};
    knockDown(hero);
    checkDefeat(0, hero, 0);
    EXPECT_EQ(game.protectedFallen, 1);
}

// A warrior in a transformed form gets neither experience nor a kill, although its victim still
// falls.
TEST_F(DefeatTest, AWarriorInDemonGodFormIsNotPaid) {
    unit(hero).formStage = 1;
    knockDown(imp1);
    const CharacterRecord before = unit(hero);
    checkDefeat(hero, imp1, 4);
    EXPECT_EQ(unit(hero), before);
    EXPECT_EQ(game.enemiesAlive, 1);
}

// A unit that fells itself is named as both victim and attacker. It goes back to the party with
// its experience and kills as they were, without the action's 7.
TEST_F(DefeatTest, AWarriorFelledByItsOwnBlowGoesHomeUnpaid) {
    knockDown(hero);
    unit(hero).experience = 21;
    unit(hero).kills = 2;
    checkDefeat(hero, hero, 7);
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"孙悟空被孙悟空打败了！"});
    EXPECT_EQ(game.warriors[2], PartyBattleState::blankUnit);
    EXPECT_EQ(game.warriorsAlive, 1);
    EXPECT_EQ(game.party[2].experience, 21);
    EXPECT_EQ(game.party[2].kills, 2);
}

// The fatal victims are: code 0, slot 0 of each list, code 400, which no list answers to, slots
// past the warrior list (111) and the enemy list (231), and code 2, which the party list holds but
// no side on the field does. An attacker code past its list is fatal as well.
TEST_F(DefeatTest, VictimsAndAttackersMustExist) {
    for (const std::int32_t victim : {0, 100, 200, 300, 400, 111, 231, 2})
        EXPECT_THROW(checkDefeat(0, victim, 0), FatalErrorThrown) << victim;
    knockDown(imp1);
    EXPECT_THROW(checkDefeat(111, imp1, 0), FatalErrorThrown); // a warrior slot past the list
}

} // namespace
