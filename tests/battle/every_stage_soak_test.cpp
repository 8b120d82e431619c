// Every battle of the game fought on its own map by the computer on both sides: the story
// stages 1-49, the two final stages and the fifteen practices of the martial halls, each
// with a fixed seed, the field checked at every tick. Once with the warriors charmed, to
// the battle's end; once with the warriors played for their own side, for forty rounds.
#include <gtest/gtest.h>

#include "support/battle_fixture.h"
#include "support/battle_soak.h"
#include "support/play/stages.h"

namespace {

class EveryStageSoak : public BattleTest, public ::testing::WithParamInterface<std::int32_t> {};

TEST_P(EveryStageSoak, FoughtToItsEndByTheComputerOnBothSides) {
    const std::int32_t stage = GetParam();
    const bool practice = stage > 50 && stage < 80;
    // Strong enough to last in the later stages; the enemies rise with the party anyway.
    const std::int32_t level = practice ? 20 : 10 + stage;
    const battle_soak::SoakResult r = practice ? battle_soak::soakPractice(stage, level)
                                               : battle_soak::soakStoryBattle(stage, level);
    EXPECT_EQ(r.broken, "");
    EXPECT_FALSE(r.stalled) << "the battle stands still in round " << r.rounds;
    EXPECT_GT(r.actions, 0);
    // 黄袍怪 waits in his cave behind a stone gate that only a warrior operating the
    // mechanism opens; the computer never operates locations, so only there the battle
    // stays undecided (and the field stays sound) for all its rounds.
    if (stage == 11)
        EXPECT_FALSE(r.over);
    else
        EXPECT_TRUE(r.over) << "undecided after round " << r.rounds;
}

// The warriors played by the computer's tactics for the player's side, with every spell,
// form and skill they have: many of these battles are lost or still undecided after forty
// rounds (enemies waiting behind walls), so only the field's soundness is asked.
TEST_P(EveryStageSoak, PlayedForTheWarriorsSideFortyRoundsKeepsTheFieldSound) {
    const std::int32_t stage = GetParam();
    const bool practice = stage > 50 && stage < 80;
    const std::int32_t level = practice ? 20 : 10 + stage;
    const auto side = battle_soak::Warriors::forTheirSide;
    const battle_soak::SoakResult r =
        practice ? battle_soak::soakPractice(stage, level, side, 200000, 40)
                 : battle_soak::soakStoryBattle(stage, level, side, 200000, 40);
    EXPECT_EQ(r.broken, "");
    EXPECT_FALSE(r.stalled) << "the battle stands still in round " << r.rounds;
    EXPECT_GT(r.actions, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStageSoak, ::testing::ValuesIn(play::mappedStages()),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

} // namespace
