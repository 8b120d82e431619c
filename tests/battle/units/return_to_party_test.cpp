// Warriors going back to their party slots, after a fall and after a won battle.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

class ReturnToPartyTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        join(monk, 10);
        join(disciple, 20);
        join(pig, 12);
        deploy(1, 1, 2, 2);
        deploy(2, 2, 3, 2);
        deploy(3, 3, 4, 2);
    }
    // What the prize does for a won battle: every standing warrior goes home, then
    // receives the stage's experience in its party slot.
    void winBattle(std::int32_t rewardExperience) {
        for (std::int32_t i = 1; i <= game.warriors.length(); ++i) {
            if (game.warriors[i].hp <= 0) continue;
            returnWarriorToParty(i);
            gainExperience(game.warriors[i].partyIndex, 0, rewardExperience);
        }
    }
};

TEST_F(ReturnToPartyTest, ABattleOnlyStateIsClearedAndEverythingGainedIsKept) {
    CharacterRecord& w = game.warriors[2];
    w.experience = 77;
    w.kills = 3;
    w.damageDealt = 900;
    w.hp = 5;
    w.mp = 1;
    w.paralysisTurns = w.sealTurns = w.poisonTurns = w.charmTurns = w.floatTurns = 2;
    w.poisonStrength = 40;
    w.cannotAttack = w.invincible = 1;
    w.reviveTurns = 2;
    w.martialBonus = 20;
    w.turnStartX = 1;
    w.turnStartY = 9;
    w.occupiedX = 4;
    w.occupiedY = 4;
    w.invincibilityLocks = 1;
    equipWeapon(102, 72, 3, 12, 0);
    w.spells[1].level = 4;

    returnWarriorToParty(2);

    CharacterRecord expected = w;
    expected.hp = expected.hpMax;
    expected.mp = expected.mpMax;
    expected.positionX = expected.positionY = expected.turnStartX = expected.turnStartY = 0;
    expected.paralysisTurns = expected.sealTurns = expected.poisonTurns = expected.charmTurns = 0;
    expected.floatTurns = expected.poisonStrength = 0;
    expected.cannotAttack = expected.invincible = 0;
    EXPECT_EQ(game.party[2], expected);
    EXPECT_EQ(game.party[2].reviveTurns, 2);
    EXPECT_EQ(game.party[2].martialBonus, 20);
    EXPECT_EQ(game.party[2].weapon.level, 3);
    // The warrior itself is not touched, so a second return gives the same member.
    EXPECT_EQ(w.hp, 5);
    returnWarriorToParty(2);
    EXPECT_EQ(game.party[2], expected);
}

TEST_F(ReturnToPartyTest, ADemonGodFormEndsWithHalfTheMaximum) {
    CharacterRecord& w = game.warriors[2];
    w.formStage = 3;
    w.name = "齐天大圣";
    w.voice = "giant0";
    w.hpMax = 2001;
    w.hp = 17;
    returnWarriorToParty(2);
    const CharacterRecord& m = game.party[2];
    EXPECT_EQ(m.formStage, 0);
    EXPECT_EQ(m.name, "孙悟空");
    EXPECT_EQ(m.voice, "swk");
    EXPECT_EQ(m.hpMax, 1000);
    EXPECT_EQ(m.hp, 1000);

    // In its normal form a warrior keeps its own name, voice and maximum.
    CharacterRecord& pigWarrior = game.warriors[3];
    pigWarrior.name = "猪悟能";
    pigWarrior.hpMax = 2001;
    returnWarriorToParty(3);
    EXPECT_EQ(game.party[3].name, "猪悟能");
    EXPECT_EQ(game.party[3].voice, "zbj");
    EXPECT_EQ(game.party[3].hpMax, 2001);
}

TEST_F(ReturnToPartyTest, OnlyTheMonksDeitiesAreReadyAgain) {
    game.warriors[1].deitiesSummoned = {1, 0, 1, 1, 0, 0, 0, 1};
    game.warriors[2].deitiesSummoned = {1, 0, 1, 1, 0, 0, 0, 1};
    returnWarriorToParty(1);
    returnWarriorToParty(2);
    EXPECT_EQ(game.party[1].deitiesSummoned, List<std::int32_t>(8));
    EXPECT_EQ(game.party[2].deitiesSummoned, (List<std::int32_t>{1, 0, 1, 1, 0, 0, 0, 1}));
}

TEST_F(ReturnToPartyTest, AFallenWarriorComesHomeAtFullStrengthUnplaced) {
    game.warriors[3].hp = -30;
    game.warriors[3].mp = 0;
    checkDefeat(0, 103, 0);
    const CharacterRecord& m = game.party[3];
    EXPECT_EQ(m.hp, m.hpMax);
    EXPECT_EQ(m.mp, m.mpMax);
    EXPECT_EQ(m.positionX, 0);
    EXPECT_EQ(m.positionY, 0);
    EXPECT_EQ(m.retreats, 1);
    EXPECT_EQ(game.warriors[3], PartyBattleState::blankUnit);
}

TEST_F(ReturnToPartyTest, AfterAWinEveryStandingWarriorGoesHomeAndGetsThePrize) {
    setBattleInfo(false);
    // The disciple fell during the battle; the others fought on.
    game.warriors[2].hp = 0;
    checkDefeat(0, 102, 0);
    game.warriors[1].kills = 2;
    game.warriors[1].spells[1].level = 3;
    game.warriors[1].experience = 100;
    game.warriors[1].positionX = 8;
    game.warriors[3].formStage = 1;
    game.warriors[3].hpMax *= 2;
    game.warriors[3].name = "天蓬元帅";
    const std::int32_t pigHpMax = game.party[3].hpMax;
    const CharacterRecord fallen = game.party[2];

    winBattle(50);

    const CharacterRecord& m = game.party[1];
    EXPECT_EQ(m.kills, 2);
    EXPECT_EQ(m.spells[1].level, 3);
    EXPECT_EQ(m.experience, 150); // the battle's experience, then the prize on top
    EXPECT_EQ(m.positionX, 0);
    EXPECT_EQ(game.party[3].name, "猪八戒");
    EXPECT_EQ(game.party[3].hpMax, pigHpMax);
    EXPECT_EQ(game.party[3].experience, 50);
    EXPECT_EQ(game.party[2], fallen); // skipped: its slot is empty
}

TEST_F(ReturnToPartyTest, AWarriorOutsideTheListOrWithoutAPartySlotIsFatal) {
    EXPECT_THROW(returnWarriorToParty(0), FatalErrorThrown);
    EXPECT_THROW(returnWarriorToParty(11), FatalErrorThrown);
    EXPECT_THROW(returnWarriorToParty(4), FatalErrorThrown); // an empty slot: party slot 0
}

} // namespace
