// The words of a wound and the yell of a heavy one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/combat/combat.h"
#include "core/state/game_state.h"
#include "core/window/sound.h"
#include "support/game_fixture.h"

namespace {

struct WordingCase {
    std::int32_t damage, referenceHp;
    const char* text;
    bool yells;
};

TEST(DamageWords, TheFirstBandBelowTheReferenceHpNamesTheWound) {
    const WordingCase cases[] = {
        // Against 100 HP: each band from its first to its last damage.
        {1, 100, "损失了1点体力，受了些轻伤。", false},
        {9, 100, "损失了9点体力，受了些轻伤。", false},
        {10, 100, "损失了10点体力，受了些伤。", false},
        {19, 100, "损失了19点体力，受了些伤。", false},
        {20, 100, "损失了20点体力，受伤不轻。", false},
        {32, 100, "损失了32点体力，受伤不轻。", false},
        {33, 100, "损失了33点体力，受了重伤。", true},
        {49, 100, "损失了49点体力，受了重伤。", true},
        {50, 100, "损失了50点体力，受了致命伤。", true},
        {250, 100, "损失了250点体力，受了致命伤。", true},
        // No damage: the words alone.
        {0, 100, "没有受伤。", false},
        {0, 0, "没有受伤。", false},
        // A killing blow, capped at the HP left, is deadly down to 1 HP.
        {1, 1, "损失了1点体力，受了致命伤。", true},
        {2, 2, "损失了2点体力，受了致命伤。", true},
        {7, 7, "损失了7点体力，受了致命伤。", true},
        {1234, 1234, "损失了1234点体力，受了致命伤。", true},
        // A low reference HP pushes a small wound up: 9 div 10 = 0, 9 div 5 = 1.
        {1, 9, "损失了1点体力，受伤不轻。", false},
        {1, 4, "损失了1点体力，受了重伤。", true},
        // Below every threshold, but no HP lost: no number.
        {-5, 100, "受了些轻伤。", false},
        {-1, 0, "受了些轻伤。", false},
    };
    for (const WordingCase& c : cases) {
        EXPECT_EQ(damageWords(c.damage, c.referenceHp), (DamageWords{c.text, c.yells}))
            << c.damage << " of " << c.referenceHp;
    }
}

class DescribeDamageTest : public GameTest {
  protected:
    std::vector<std::string> queued() const {
        return {game.soundQueue.begin(), game.soundQueue.end()};
    }
};

TEST_F(DescribeDamageTest, WithBattleInfoOnAHeavyWoundYellsAtOnce) {
    EXPECT_EQ(describeDamage(40, 100, "snakeyell"), "损失了40点体力，受了重伤。");
    EXPECT_EQ(describeDamage(77, 77, "dogyell"), "损失了77点体力，受了致命伤。");
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"snakeyell", "dogyell"}));
    EXPECT_EQ(queued(), std::vector<std::string>(6));
}

TEST_F(DescribeDamageTest, WithBattleInfoOffTheYellTakesTheOutcomeSlot) {
    setBattleInfo(false);
    game.soundQueue[voiceSlot] = "staff1";
    game.soundQueue[outcomeSlot] = "dodge1";
    EXPECT_EQ(describeDamage(60, 100, "snakeyell"), "损失了60点体力，受了致命伤。");
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(queued(), (std::vector<std::string>{"staff1", "snakeyell", "", "", "", ""}));
}

TEST_F(DescribeDamageTest, ALighterWoundIsSilentWhateverTheSetting) {
    for (const bool on : {true, false}) {
        setBattleInfo(on);
        game.soundQueue[outcomeSlot] = "dodge1";
        EXPECT_EQ(describeDamage(32, 100, "snakeyell"), "损失了32点体力，受伤不轻。");
        EXPECT_EQ(describeDamage(0, 100, "snakeyell"), "没有受伤。");
        EXPECT_EQ(describeDamage(-3, 100, "snakeyell"), "受了些轻伤。");
        EXPECT_TRUE(fake.effects.empty()) << on;
        EXPECT_EQ(game.soundQueue[outcomeSlot], "dodge1") << on;
    }
}

} // namespace
