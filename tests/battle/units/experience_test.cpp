// Experience and the level-ups of characters.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

using ExperienceTest = UnitsTest;

// Each case sets a level and experience, adds an amount and checks the resulting level, leftover
// experience and need. The need at level L is 10·(L+1)², so level 1 needs 40, level 2 needs 90 and
// level 15 needs 2560. For example, 130 from level 1 pays 40 and then 90, which leaves level 3
// with 0 and a need of 160.
TEST_F(ExperienceTest, ExperienceBuysLevelsOnTheScaleAndKeepsTheRest) {
    struct Case {
        std::int32_t level, experience, amount;
        std::int32_t newLevel, newExperience, needed;
        const char* sound; // "" when no level is gained
    };
    const std::vector<Case> cases = {
        {1, 0, 39, 1, 39, 40, ""},
        {1, 0, 40, 2, 0, 90, "upgrade"},
        {1, 0, 130, 3, 0, 160, "upgrade"},
        {1, 45, 0, 2, 5, 90, "upgrade"}, // nothing gained, but enough already
        {3, 100, 100, 4, 40, 250, "upgrade"},
        {14, 0, 2250, 15, 0, 2560, "upclass"},
        {14, 0, 2250 + 2560, 16, 0, 2890, "upgrade"}, // the last level gained decides
        {29, 0, 9000, 30, 0, 9610, "upclass"},
        {44, 0, 20250, 45, 0, 21160, "upclass"},
        {45, 0, 21160, 46, 0, 22090, "upgrade"},
        {98, 0, 10000000, 99, 10000000 - 98010, 100000, "upgrade"},
        {99, 500, 1000, 99, 500, 100000, ""},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh party slot and empty fakes and log, so one case's
        // announcements cannot satisfy the next.
        game.party.clear();
        join(monk, c.level);
        game.party[1].experience = c.experience;
        fake.boxes.clear();
        fake.effects.clear();
        game.battleLog.clear();

        // The first argument names a party member and the second a warrior (0 here), so this
        // reward goes straight to party slot 1.
        gainExperience(1, 0, c.amount);

        const CharacterRecord& m = game.party[1];
        EXPECT_EQ((std::vector<std::int32_t>{m.level, m.experience, m.experienceNeeded}),
                  (std::vector<std::int32_t>{c.newLevel, c.newExperience, c.needed}))
            << "level " << c.level << " + " << c.amount;
        // An empty sound marks a call that gains no level, including the level-99 case where 1000
        // is added yet the experience stays 500.
        if (c.sound[0] == '\0') {
            EXPECT_TRUE(fake.boxes.empty());
            EXPECT_TRUE(fake.effects.empty());
            EXPECT_TRUE(game.battleLog.empty());
            continue;
        }
        // One announcement per call, with the final level.
        EXPECT_EQ(fake.effects, std::vector<std::string>{c.sound}) << "level " << c.level;
        // Even the two-level case from 14 to 16 shows one box, carrying the final level 16. Its
        // sound is "upgrade" because only the level-15, 30 and 45 rows give "upclass".
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"唐三藏升级了！目前等级为" +
                                                            std::to_string(c.newLevel) + "级！"});
        EXPECT_EQ(game.battleLog, "唐三藏升级。\r\n");
        // A level-up leaves the member at full hp and mp, whatever they were before.
        EXPECT_EQ(m.hp, m.hpMax);
        EXPECT_EQ(m.mp, m.mpMax);
    }
}

// From level 98 the 200000 pays 98010 for level 99. The remaining 101990 stays, and later gains at
// 99 add nothing.
TEST_F(ExperienceTest, AtTheTopLevelExperienceIsLostForGood) {
    join(monk, 98);
    gainExperience(1, 0, 200000);
    const std::int32_t kept = game.party[1].experience;
    EXPECT_EQ(kept, 200000 - 98010);
    gainExperience(1, 0, 50);
    EXPECT_EQ(game.party[1].experience, kept);
    EXPECT_EQ(game.party[1].level, 99);
    // Even the largest rewards do not wrap round.
    game.party[1].level = 50;
    // Stored experience plus this reward exceeds the int32 range. The test only requires the climb
    // to end at 99 with a positive remainder.
    game.party[1].experience = 2000000000;
    // With battle info off, the announcements go to the sound queue instead of boxes, so this
    // large jump needs no box handling.
    setBattleInfo(false);
    gainExperience(1, 0, 2000000000);
    EXPECT_EQ(game.party[1].level, 99);
    EXPECT_GT(game.party[1].experience, 0);
}

// Grades taken from the cases: below 70 gives 2, 70 to 89 gives 3, and 90 or more gives 4. Each
// level adds 5·grade to hpBase and grade+4 to martialBase, where 4 is the insight grade.
TEST_F(ExperienceTest, EachLevelGrowsTheBasesByTheGradesOfTheAptitudes) {
    // The monk's constitution against the wood norm 3: the grade is 2, 3 or 4.
    struct Case {
        std::int32_t constitution, grade;
    };
    for (const Case& c : std::vector<Case>{
             {49, 2}, {69, 2}, {70, 3}, {80, 3}, {89, 3}, {90, 4}, {100, 4}, {120, 4}}) {
        game.party.clear();
        join(monk, 5);
        CharacterRecord& m = game.party[1];
        // Setting only the aptitude keeps every other grade at the monk's own, so only hp and
        // martial growth vary between cases.
        m.constitution = c.constitution;
        const CharacterRecord before = m;
        // 360 is level 5's need (10·6²) and 490 is level 6's (10·7²), so two level-ups happen and
        // every base delta is doubled.
        gainExperience(1, 0, 360 + 490); // levels 6 and 7
        EXPECT_EQ(m.level, 7);
        // A constitution of 120 is cut to 100, while the grade still comes out 4.
        EXPECT_EQ(m.constitution, std::min(c.constitution, 100));
        EXPECT_EQ(m.hpBase - before.hpBase, 2 * 5 * c.grade) << c.constitution;
        EXPECT_EQ(m.martialBase - before.martialBase, 2 * (c.grade + 4)) << c.constitution;
        // The other grades: spirit 5, insight 4, deftness 2.
        EXPECT_EQ(m.mpBase - before.mpBase, 2 * 4 * 5);
        EXPECT_EQ(m.magicBase - before.magicBase, 2 * (5 + 4));
        EXPECT_EQ(m.agilityBase - before.agilityBase, 2 * 2 * 2);
        EXPECT_EQ(m.speedBase - before.speedBase, 2 * (4 + 2));
        // The values follow the capped aptitudes and the grown bases.
        EXPECT_EQ(m.hpMax, m.constitution * 5 / 2 + m.hpBase);
        EXPECT_EQ(m.martial, m.constitution + m.martialBase);
        EXPECT_EQ(m.speed, m.insight + m.speedBase);
        // Bonuses are left alone.
        EXPECT_EQ(m.martialBonus, before.martialBonus);
    }
}

// A call with 0 experience still clamps aptitudes to 100. The derived maxima stay as they were
// until a level is gained.
TEST_F(ExperienceTest, AptitudesAreCappedOnEveryCallButValuesWaitForALevel) {
    join(monk, 5);
    CharacterRecord& m = game.party[1];
    m.spirit = 130;
    m.deftness = 101;
    const std::int32_t mpMax = m.mpMax;
    gainExperience(1, 0, 0);
    EXPECT_EQ(m.spirit, 100);
    EXPECT_EQ(m.deftness, 100);
    EXPECT_EQ(m.mpMax, mpMax);
    EXPECT_EQ(m.level, 5);
}

// Levels 14 to 29 give range 5 and levels from 30 give 6, per the cases. 1960 from 13 reaches only
// 14, under the first band.
TEST_F(ExperienceTest, TheMovementRangeFollowsTheBandOfTheLevelsGained) {
    struct Case {
        std::int32_t level, amount, moveRange;
    };
    // The disciple is metal: catalogue range 4, +1 from 15, +2 from 30 and 45.
    for (const Case& c : std::vector<Case>{
             {13, 1960, 4}, {14, 2250, 5}, {14, 2250 + 2560, 5}, {29, 9000, 6}, {44, 20250, 6}}) {
        game.party.clear();
        join(disciple, c.level);
        // The sentinel 1 shows whether the call wrote the range at all. Below 15 it survives, and
        // from 15 the band value replaces it.
        game.party[1].moveRange = 1; // the band's value replaces whatever it was
        gainExperience(1, 0, c.amount);
        EXPECT_EQ(game.party[1].moveRange, c.level + 1 < 15 ? 1 : c.moveRange) << c.level;
    }
}

// The element spell 2 is learnt at level 2 and is added after the spells already known.
TEST_F(ExperienceTest, ALevelUpTeachesTheSpellsItReachesOnceAtLevelOne) {
    game.catalogue[monk].innateSpells = {55, 59, 65, 70, 75, 260, 2}; // 2 is an element spell too
    join(monk, 1);
    CharacterRecord& m = game.party[1];
    const std::int32_t known = m.spells.length();
    gainExperience(1, 0, 30); // no level: nothing learnt
    EXPECT_EQ(m.spells.length(), known);

    gainExperience(1, 0, 10); // level 2 reaches spell 2
    ASSERT_EQ(m.spells.length(), known + 1);
    // Spell lists are indexed from 1, so the new slot is at known + 1.
    const SpellRecord& vine = m.spells[known + 1];
    EXPECT_EQ(vine.number, 2);
    EXPECT_EQ(vine.level, 1);
    EXPECT_EQ(vine.experience, 0);
    // 40 is 10·(1+1)², derived by the slot refresh that the level-up triggers.
    EXPECT_EQ(vine.experienceNeeded, 40); // worked out by the refresh
    EXPECT_EQ(vine.power, 60);

    // A spell already reached but missing is learnt at the next call that gains a level.
    m.spells.clear();
    // A call that gains no level learns nothing, even though the list is empty.
    gainExperience(1, 0, 0);
    EXPECT_TRUE(m.spells.empty());
    // 90 from level 2 reaches level 3, which relearns every spell reached so far. They come back
    // in the order shown, with the element spells last.
    gainExperience(1, 0, 90);
    std::vector<std::int32_t> numbers;
    for (const SpellRecord& s : m.spells)
        numbers.push_back(s.number);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{55, 59, 65, 70, 75, 2, 1}));
}

TEST_F(ExperienceTest, SpellsAlreadyKnownKeepTheirLevelsAndExperience) {
    join(monk, 14);
    CharacterRecord& m = game.party[1];
    m.spells[1].level = 3;
    m.spells[1].experience = 17;
    // Slot 1 is re-derived for its raised level, so the snapshot holds the values a level-up must
    // preserve.
    refreshSpellSlots(1, 1);
    const SpellRecord raised = m.spells[1];
    setBattleInfo(false);
    // 2250 takes the monk from 14 to 15. That appends spell 260 without rebuilding the existing
    // slot.
    gainExperience(1, 0, 2250);
    EXPECT_EQ(m.spells[1], raised);
    EXPECT_EQ(m.spells[m.spells.length()].number, 260); // its own spell of level 15
}

TEST_F(ExperienceTest, AWarriorIsCopiedOverItsPartySlotBattleStateAndAll) {
    join(monk, 1);
    join(disciple, 20);
    // Unit codes for warriors are 100 plus the warrior index, so code - 100 gives the index passed
    // as the second argument.
    const std::int32_t code = deploy(2, 1, 5, 6);
    CharacterRecord& w = game.warriors[1];
    w.hp = 10;
    w.poisonTurns = 3;
    w.martialBonus = 30;
    // Member index 0 selects the warrior path. The warrior is then copied whole, hp, poison and
    // bonuses included, over party slot 2.
    gainExperience(0, code - 100, 5);
    EXPECT_EQ(w.experience, 5);
    EXPECT_EQ(game.party[2], w);
    EXPECT_EQ(game.party[2].positionX, 5);
    EXPECT_EQ(game.party[1].level, 1); // the member index is not read

    // At level 99 the 1000 is lost, but the copy over the party slot still happens.
    w.level = 99;
    w.poisonTurns = 1;
    gainExperience(0, 1, 1000);
    EXPECT_EQ(game.party[2], w);
}

TEST_F(ExperienceTest, AWarriorInDemonGodFormGetsTwiceItsMaximum) {
    join(disciple, 20);
    deploy(1, 1, 2, 2);
    CharacterRecord& w = game.warriors[1];
    // formStage 1 doubles the maximum: twice the constitution·5/2 + hpBase sum that the normal
    // form uses.
    w.formStage = 1;
    w.hp = 5;
    // Exactly the warrior's need buys one level, from 20 to 21.
    gainExperience(0, 1, w.experienceNeeded);
    EXPECT_EQ(w.level, 21);
    EXPECT_EQ(w.hpMax, 2 * (w.constitution * 5 / 2 + w.hpBase));
    EXPECT_EQ(w.hp, w.hpMax);
}

TEST_F(ExperienceTest, WithBattleInfoOffTheSoundIsQueuedAndTheLogStillWritten) {
    join(monk, 14);
    setBattleInfo(false);
    game.battleLog = "战斗开始！\r\n";
    // The level sound is written into the third queue position, while the pieceUpSlot entry
    // already there survives.
    game.soundQueue[pieceUpSlot] = "upthing";
    gainExperience(1, 0, 2250);
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(queued(), (std::vector<std::string>{"", "", "upclass", "upthing", "", ""}));
    // The log line is appended to an existing log, not written in its place.
    EXPECT_EQ(game.battleLog, "战斗开始！\r\n唐三藏升级。\r\n");
}

TEST_F(ExperienceTest, MembersAndWarriorsOutsideTheirListsAreFatal) {
    join(monk, 1);
    // Only one member has joined, so member 2 is outside the party.
    EXPECT_THROW(gainExperience(2, 0, 10), FatalErrorThrown);
    // Both indices 0 name neither a member nor a warrior.
    EXPECT_THROW(gainExperience(0, 0, 10), FatalErrorThrown);
    // Warrior 11 is outside the warrior list.
    EXPECT_THROW(gainExperience(0, 11, 10), FatalErrorThrown);
    // An emptied warrior slot has no party slot to go back to.
    EXPECT_THROW(gainExperience(0, 3, 10), FatalErrorThrown);
}

} // namespace
