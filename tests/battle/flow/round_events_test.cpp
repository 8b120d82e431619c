// The battlefield acting at a round start, played on open fields of the tests' own:
// passages opening in their rounds, a whirlpool striking whoever is near, a gourd
// pulling the first warrior its luck reaches, a fan blowing a warrior to the farthest
// free cell, the bamboo mist's drawn effects, and warriors felled or revived by a trap.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "battle/flow/battle_steps.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/sound.h"
#include "game/events/events.h"
#include "support/battle_fixture.h"
#include "support/field_fixture.h"

namespace {

using namespace battle_fixture;
using namespace field_fixture;

// The first seed from 1 whose draws satisfy `wanted`, which draws them itself.
std::uint64_t seedWhere(const std::function<bool()>& wanted) {
    for (std::uint64_t seed = 1; seed < 100000; ++seed) {
        fixRandomSeed(seed);
        if (wanted()) return seed;
    }
    ADD_FAILURE() << "no seed gives the draws";
    return 1;
}

class RoundEventsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        fake.effects.clear();
    }
    // What the round start showed is all that the fake then holds.
    void playToRound(std::int32_t round) { finishTurnsUntilRound(round, &fake); }
};

TEST_F(RoundEventsTest, PassagesAnnounceThemselvesInTheRoundsTheirPeriodDivides) {
    layOpenField(5, 3, {{1, 1, 1}}, 5, 3);
    const struct {
        std::int32_t x, y, period;
        const char* name;
    } passages[] = {{3, 1, 2, "云桥"}, {2, 3, 3, "浮桥"}, {2, 2, 2, "吊桥"}};
    for (const auto& p : passages) {
        game.battlefield[p.x][p.y].passagePeriod = p.period;
        game.battlefield[p.x][p.y].name = p.name;
    }
    beginOpenField();
    // Scanned column by column, each column from its south edge.
    const std::vector<std::string> expected[] = {
        /* round 2 */ {"现在可以通过吊桥了!", "现在可以通过云桥了!"},
        /* round 3 */ {"现在可以通过浮桥了!"},
        /* round 4 */ {"现在可以通过吊桥了!", "现在可以通过云桥了!"},
        /* round 5 */ {},
        /* round 6 */ {"现在可以通过吊桥了!", "现在可以通过浮桥了!", "现在可以通过云桥了!"},
    };
    for (std::int32_t round = 2; round <= 6; ++round) {
        playToRound(round);
        const std::vector<std::string>& texts = expected[round - 2];
        EXPECT_EQ(fake.boxTexts(), texts) << "round " << round;
        EXPECT_EQ(std::count(fake.effects.begin(), fake.effects.end(), "passage"),
                  static_cast<long>(texts.size()))
            << "round " << round;
    }
}

TEST_F(RoundEventsTest, AWhirlpoolStrikesEveryWarriorInItsReachWithoutADraw) {
    layOpenField(10, 8, {{1, 5, 7}, {2, 9, 5}}, 1, 1);
    beginOpenField();
    game.battlefield[5][5].trap = 2; // 大漩涡: always, 3 cells, 50 HP
    const std::int32_t monkHp = game.warriors[1].hp, wukongHp = game.warriors[2].hp;
    fixRandomSeed(6105);
    playToRound(2);

    EXPECT_EQ(game.warriors[1].hp, monkHp - 50);
    EXPECT_EQ(game.warriors[2].hp, wukongHp); // four cells away
    EXPECT_EQ(fake.effects.front(), "water2");
    EXPECT_EQ(fake.cues["water2"].kind, CueKind::Trap); // though a spell sounds so too
    EXPECT_EQ(fake.boxTexts(),
              std::vector<std::string>{"水中的大旋涡将人卷了进去，使之损耗了不少体力！"
                                       "\r\n大漩涡的魔力影响到了唐三藏！"});
    EXPECT_NE(game.battleLog.find("第2回合开始！\r\n大漩涡的魔力影响到了唐三藏！\r\n"),
              std::string::npos);
    // A trap that never misses draws nothing: the stream is where a fresh one starts.
    const std::int32_t next = random(0, 1 << 30);
    fixRandomSeed(6105);
    EXPECT_EQ(next, random(0, 1 << 30));
}

TEST_F(RoundEventsTest, AGourdPullsTheFirstWarriorItsLuckReachesAndHoldsHim) {
    // 宝葫芦 at (5,5): pulls within 5 cells on a draw above 25 of 0..60, 30 HP, bound 3.
    layOpenField(10, 10, {{1, 5, 8}, {2, 7, 5}, {5, 3, 4}}, 10, 10);
    beginOpenField();
    game.battlefield[5][5].trap = 1;
    // Two draws a warrior, the pull's first: the monk's misses, the other two hit.
    const std::uint64_t seed = seedWhere([] {
        std::int32_t d[6];
        for (std::int32_t& v : d)
            v = random(0, 60);
        return d[0] <= 25 && d[2] > 25 && d[4] > 25;
    });
    const CharacterRecord& wukong = game.warriors[2];
    const std::int32_t hp = wukong.hp;
    const std::int32_t others[] = {game.warriors[1].hp, game.warriors[3].hp};
    fixRandomSeed(seed);
    playToRound(2);

    ASSERT_GE(fake.effects.size(), 2u);
    EXPECT_EQ(fake.effects[0], "suck");
    EXPECT_EQ(fake.effects[1], "trap1");
    EXPECT_EQ(fake.boxTexts(),
              (std::vector<std::string>{
                  "一道金光闪过，宝葫芦已将孙悟空收入了其中！",
                  "宝葫芦开始吸取被禁之人的体力！\r\n宝葫芦的魔力影响到了孙悟空！"}));
    EXPECT_EQ(std::pair(wukong.positionX, wukong.positionY), std::pair(5, 5));
    EXPECT_EQ(wukong.hp, hp - 30);
    EXPECT_GE(wukong.paralysisTurns, 2); // bound for 3, one gone with his first turn
    EXPECT_EQ(game.battlefield[7][5].occupant, 0);
    EXPECT_EQ(game.battlefield[7][5].occupantSlots[1], 0);
    EXPECT_EQ(game.battlefield[5][5].occupant, 2);
    EXPECT_EQ(game.battlefield[5][5].occupantSlots[1], 2);
    // The gourd is taken: the dragon girl, whose draw hit as well, stays where she was.
    EXPECT_EQ(std::pair(game.warriors[3].positionX, game.warriors[3].positionY), std::pair(3, 4));
    EXPECT_EQ(game.warriors[1].hp, others[0]);
    EXPECT_EQ(game.warriors[3].hp, others[1]);

    // Held in it, he loses 30 again at the next round start, without a second pull.
    playToRound(3);
    EXPECT_EQ(wukong.hp, hp - 60);
    EXPECT_FALSE(saw(fake.effects, "suck"));
    EXPECT_EQ(fake.boxTexts().size(), 1u);
}

TEST_F(RoundEventsTest, AFanBlowsAWarriorToTheFarthestFreeCellOfItsLine) {
    // 芭蕉扇 at (6,11) blows toward larger x, within 5 cells, to land 16 down to 5 cells
    // away; the draw above 25 of 0..35 comes first.
    const std::uint64_t seed = seedWhere([] { return random(0, 35) > 25; });
    const struct Case {
        const char* what;
        std::function<void()> lay;
        std::int32_t landX; // 0: stays
    } cases[] = {
        {"the far end taken, the next cell walled", [] { game.battlefield[21][11].blocking = 2; },
         20},
        {"a closed passage is no bar to landing",
         [] {
             game.battlefield[21][11].blocking = 2;
             game.battlefield[20][11].passagePeriod = 7;
         },
         20},
        {"nowhere free",
         [] {
             for (std::int32_t x = 11; x <= 21; ++x)
                 game.battlefield[x][11].blocking = 1;
         },
         0},
        {"the monk in another zone", [] { game.battlefield[6][8].zone = 1; }, 0},
        // Last: the row stays changed.
        {"a period of 3 keeps the fan still in round 2", [] { game.traps[11].period = 3; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layOpenField(22, 12, {{1, 6, 8}, {2, 22, 11}}, 1, 1);
        c.lay();
        beginOpenField();
        game.battlefield[6][11].trap = 11;
        fixRandomSeed(seed);
        playToRound(2);

        const CharacterRecord& monk = game.warriors[1];
        if (c.landX == 0) {
            EXPECT_EQ(std::pair(monk.positionX, monk.positionY), std::pair(6, 8));
            EXPECT_TRUE(fake.boxTexts().empty());
            EXPECT_FALSE(saw(fake.effects, "blow"));
            continue;
        }
        EXPECT_EQ(std::pair(monk.positionX, monk.positionY), std::pair(c.landX, 11));
        EXPECT_EQ(fake.effects.front(), "blow");
        EXPECT_EQ(fake.boxTexts(),
                  std::vector<std::string>{"一阵狂风过处，芭蕉扇已将唐三藏卷到空中！\r\n待得落地，"
                                           "唐三藏已身在远处的平地了！"});
        EXPECT_EQ(game.battlefield[6][8].occupant, 0);
        EXPECT_EQ(game.battlefield[c.landX][11].occupantSlots[1], 1);
        // 3 from the landing, faded by the round start (孙悟空 acts first, the monk waits).
        EXPECT_EQ(game.battlefield[c.landX][11].trail, 2);
        EXPECT_GE(monk.paralysisTurns, 1); // bound for 2, one gone with his first turn
    }
}

TEST_F(RoundEventsTest, TheBambooMistDrawsOneOfItsSixEffects) {
    // 紫竹林迷雾, power 2, on the monk's own cell: a pull draw, a hit draw above 25 of
    // 0..50, then the effect's draw.
    layOpenField(4, 4, {{1, 2, 2}}, 4, 4);
    beginOpenField();
    CharacterRecord& monk = game.warriors[1];
    const struct {
        std::int32_t kind;
        std::function<bool()> took;
    } cases[] = {
        {1, [&] { return monk.hp == 800 && monk.mp == 1000; }},
        {2, [&] { return monk.mp == 800 && monk.hp == 1000; }},
        {3, [&] { return monk.poisonStrength == 50 && monk.poisonTurns == 6; }},
        {4, [&] { return monk.sealTurns == 5; }},
        {5, [&] { return monk.paralysisTurns == 3; }},
        {6, [&] { return monk.charmTurns == 2; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const std::uint64_t seed = seedWhere([&] {
            random(0, 50);
            return random(0, 50) > 25 && random(1, 6) == c.kind;
        });
        monk.hp = monk.hpMax = monk.mp = monk.mpMax = 1000;
        monk.poisonStrength = monk.poisonTurns = monk.sealTurns = 0;
        monk.paralysisTurns = monk.charmTurns = 0;
        fixRandomSeed(seed);
        fake.boxes.clear();
        triggerTrap(56, 2, 2);
        EXPECT_TRUE(c.took());
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{
                                       "紫竹林中迷漫着一股雾气，那正是观音所做迷阵之雾，使人晕眩"
                                       "难当，不知所措！\r\n紫竹林迷雾的魔力影响到了唐三藏！"});
    }
}

// 孙悟空 (10 HP left) and the dragon girl (10 HP, sure to revive) stand in the whirlpool's
// reach; the monk stands beside the enemy, out of it.
class TrapFallTest : public RoundEventsTest {
  protected:
    void SetUp() override {
        RoundEventsTest::SetUp();
        layOpenField(8, 4, {{1, 7, 1}, {2, 2, 2}, {5, 3, 3}}, 8, 1);
        beginOpenField();
        game.battlefield[2][3].trap = 2;
        game.warriors[2].hp = 10;
        game.warriors[3].hp = 10;
        game.warriors[3].reviveTurns = 2;
    }
};

TEST_F(TrapFallTest, AWarriorFelledByATrapLeavesBeforeTheTurnsAndARevivedOneStays) {
    playToRound(2);
    const std::vector<std::string> boxes = fake.boxTexts();
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[1], "孙悟空败阵！");
    EXPECT_EQ(boxes[3], "龙玲儿起死回生了！");
    EXPECT_TRUE(saw(fake.effects, "zqzdie"));
    EXPECT_TRUE(saw(fake.effects, "reborn"));
    EXPECT_EQ(game.warriors[2].hp, 0);
    EXPECT_TRUE(game.warriors[2].name.empty());
    EXPECT_EQ(game.battlefield[2][2].occupant, 0);
    EXPECT_EQ(game.warriorsAlive, 2);
    EXPECT_EQ(game.party[2].retreats, 1);
    EXPECT_EQ(game.warriors[3].hp, game.warriors[3].hpMax / 5);
    EXPECT_FALSE(game.turnOrder.contains(UnitCode::warrior + 2));
    EXPECT_TRUE(game.turnOrder.contains(UnitCode::warrior + 3));
}

TEST_F(TrapFallTest, WithBattleBoxesOffTheRoundStartsFallAndRevivalAreNotHeardInTheNextAction) {
    setBattleInfo(false);
    playToRound(2);
    // Only the trap's own boxes: they show whatever the setting.
    EXPECT_EQ(fake.boxTexts().size(), 2u);
    while (game.warriors[game.actingWarrior].number != 1)
        menu(MenuItem::FinishAction);
    for (const std::string& slot : game.soundQueue)
        EXPECT_TRUE(slot.empty());

    fake.effects.clear();
    ASSERT_TRUE(strikeEnemy(1)); // the monk's blow, played out by the timer
    while (window().busyTimerPeriod != 0)
        events::busyTimer();
    EXPECT_FALSE(saw(fake.effects, "zqzdie"));
    EXPECT_FALSE(saw(fake.effects, "reborn"));
    EXPECT_GE(fake.effects.size(), 2u);
}

} // namespace
