// The battle-info setting decides only how the units' events are shown: a box and its
// sound at once, or the sound in its queue slot. What happens is the same either way.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

struct Outcome {
    List<CharacterRecord> party, warriors, enemies, allies;
    CharacterRecord lastDefeated;
    std::vector<std::int32_t> counters;
    std::string battleLog;
    bool operator==(const Outcome&) const = default;
};

class BattleInfoTest : public UnitsTest {
  protected:
    // A short battle's worth of events: level-ups of pieces and spells, a revival, a
    // transformation, falls to an attacker and to a trap, and a level-up after the
    // battle from a question's reward.
    Outcome play(bool battleInfo) {
        UnitsTest::SetUp();
        setBattleInfo(battleInfo);
        join(monk, 10);
        join(disciple, 20);
        deploy(1, 1, 2, 2);
        deploy(2, 2, 3, 2);
        enemy(imp, 1, 10, 5, 5);
        enemy(demonKing, 2, 14, 6, 6);
        enemy(shapeShifter, 3, 40, 7, 7);
        ally(pig, 1, 10, 8, 8);
        game.battleLog = "战斗开始！\r\n";

        game.warriors[2].weapon.experience = 40;
        levelUpWeapon(102);
        game.warriors[2].clothing.experience = 45;
        levelUpClothing(102);
        game.warriors[1].spells[1].experience = 95;
        levelUpSpell(101, 1);
        levelUpSpell(101, 1);

        game.enemies[1].hp = 0;
        game.enemies[1].reviveTurns = 1;
        checkDefeat(102, 201, 2);
        game.enemies[1].hp = -5;
        game.warriors[2].experience = 4400;
        checkDefeat(102, 201, 2); // pays enough for a level
        game.enemies[2].hp = 0;
        checkDefeat(101, 202, 1);
        game.enemies[3].hp = 0;
        checkDefeat(0, 203, 0);
        game.warriors[1].hp = 0;
        checkDefeat(0, 101, 0);
        game.allies[1].hp = -1;
        checkDefeat(203, 301, 0);

        returnWarriorToParty(2);
        gainExperience(2, 0, 5000);

        return {game.party,
                game.warriors,
                game.enemies,
                game.allies,
                game.lastDefeated,
                {game.warriorsAlive, game.enemiesAlive, game.alliesAlive, game.targetsDefeated,
                 game.lootPending, game.monkFallen, game.protectedFallen},
                game.battleLog};
    }
};

TEST_F(BattleInfoTest, TheSameEventsGiveTheSameGameEitherWay) {
    const Outcome shown = play(true);
    const std::vector<std::string> shownBoxes = fake.boxTexts();
    const std::vector<std::string> shownQueue = queued();
    fake.boxes.clear();
    fake.effects.clear();

    const Outcome queuedOnly = play(false);
    EXPECT_TRUE(shown == queuedOnly);
    EXPECT_EQ(shown.battleLog, queuedOnly.battleLog);
    EXPECT_EQ(shown.party, queuedOnly.party);

    // Shown: a box for every event, nothing left for the busy timer.
    EXPECT_EQ(shownBoxes.size(), 13u);
    EXPECT_EQ(shownQueue, std::vector<std::string>(6));
    // Queued: no box and no sound now; the last key of each slot waits.
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(queued(), (std::vector<std::string>{"", "zbjdie", "upgrade", "upskill", "tsdie",
                                                  "changegiant"}));
}

} // namespace
