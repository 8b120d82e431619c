// Spell slots worked out for their levels, and their level-ups.
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// Fixture with one monk whose spell list starts empty, so slots added by learn are numbered from
// 1.
class SpellSlotsTest : public UnitsTest {
  protected:
    void SetUp() override {
        UnitsTest::SetUp();
        join(monk, 1);
        game.party[1].spells.clear();
    }
    // Appends a copy of the spell's row at a level, as a skill school or a load does.
    std::int32_t learn(std::int32_t code, std::int32_t spell, std::int32_t level,
                       std::int32_t experience = 0) {
        // The slot starts as a copy of the spell's catalogue row. Only level and experience are
        // set, leaving every derived value for refreshSpellSlots to fill.
        SpellRecord slot = game.spells[spell];
        slot.level = level;
        slot.experience = experience;
        // findUnit resolves a unit code to its record, so the same helper serves party members,
        // warriors, enemies and allies.
        List<SpellRecord>& spells = findUnit(code)->spells;
        spells.append(slot);
        // Returns the 1-based index of the new slot.
        return spells.length();
    }
    SpellRecord& slot(std::int32_t code, std::int32_t k) { return findUnit(code)->spells[k]; }
};

// Heal follows 50+30·level and spell 2's power 30·(level+1). The need is 10·(level+1)², e.g. level
// 3 gives 160.
TEST_F(SpellSlotsTest, ASlotTakesTheValuesOfItsLevel) {
    struct Case {
        std::int32_t spell, level;
        std::int32_t needed, range, heal, power, accuracy, mpCost, curesParalysis;
    };
    const std::vector<Case> cases = {
        {1, 1, 40, 1, 80, 0, 0, 40, 0},     {1, 3, 160, 2, 140, 0, 0, 40, 0},
        {1, 5, 360, 3, 200, 0, 0, 40, 0},   {2, 2, 90, 0, 0, 90, 100, 10, 0},
        {2, 5, 360, 0, 0, 180, 115, 10, 0}, // nothing is capped: accuracy passes 100
        {3, 1, 40, 0, 0, 0, 0, 10, 1},
    };
    for (const Case& c : cases) {
        const std::int32_t k = learn(1, c.spell, c.level);
        // Slot index 0 asks for a refresh of the slots not yet worked out.
        refreshSpellSlots(1, 0);
        const SpellRecord& s = slot(1, k);
        EXPECT_EQ((std::vector<std::int32_t>{s.experienceNeeded, s.range, s.heal, s.power,
                                             s.accuracy, s.mpCost, s.curesParalysis}),
                  (std::vector<std::int32_t>{c.needed, c.range, c.heal, c.power, c.accuracy,
                                             c.mpCost, c.curesParalysis}))
            << game.spells[c.spell].name << " at level " << c.level;
        EXPECT_EQ(s.level, c.level);
        EXPECT_EQ(s.name, game.spells[c.spell].name);
    }
}

TEST_F(SpellSlotsTest, ACureWorksFromItsLevelAndIsNeverTakenAway) {
    // Spell 4's cure starts at level 3, so levels 1 and 2 leave it off.
    const std::int32_t k = learn(1, 4, 1); // cures poison from level 3
    refreshSpellSlots(1, 0);
    EXPECT_EQ(slot(1, k).curesPoison, 0);
    slot(1, k).level = 2;
    refreshSpellSlots(1, k);
    EXPECT_EQ(slot(1, k).curesPoison, 0);
    slot(1, k).level = 3;
    refreshSpellSlots(1, k);
    EXPECT_EQ(slot(1, k).curesPoison, 1);
    // Lowering the level and refreshing again leaves the cure flag at 1.
    slot(1, k).level = 1;
    refreshSpellSlots(1, k);
    EXPECT_EQ(slot(1, k).curesPoison, 1);
    // A from-level of 0 never cures.
    const std::int32_t heal = learn(1, 1, 5);
    refreshSpellSlots(1, 0);
    EXPECT_EQ((std::vector<std::int32_t>{slot(1, heal).curesPoison, slot(1, heal).curesParalysis,
                                         slot(1, heal).curesSeal, slot(1, heal).curesCharm}),
              (std::vector<std::int32_t>{0, 0, 0, 0}));
}

// A plain refresh derives only new slots. A named index forces that one slot to be re-derived.
TEST_F(SpellSlotsTest, OnlyNewSlotsAndTheNamedOneAreWorkedOut) {
    const std::int32_t first = learn(1, 1, 1);
    const std::int32_t second = learn(1, 2, 2);
    refreshSpellSlots(1, 0);
    // Raising levels directly changes no derived value, so the next refresh shows which slots it
    // touches.
    slot(1, first).level = 4; // raised without a refresh
    slot(1, second).level = 4;
    const std::int32_t third = learn(1, 1, 2);

    // Only the third slot, new at level 2, is derived, giving heal 50+30·2 = 110.
    refreshSpellSlots(1, 0);
    EXPECT_EQ(slot(1, first).heal, 80); // still its old level's values
    EXPECT_EQ(slot(1, first).experienceNeeded, 40);
    EXPECT_EQ(slot(1, third).heal, 110);

    refreshSpellSlots(1, 99); // past the end: no error, nothing more
    EXPECT_EQ(slot(1, first).heal, 80);

    // Slot 1 at level 4 now gets heal 170 and need 10·5² = 250.
    refreshSpellSlots(1, first);
    EXPECT_EQ(slot(1, first).heal, 170);
    EXPECT_EQ(slot(1, first).experienceNeeded, 250);
    EXPECT_EQ(slot(1, second).power, 90); // derived before, not named

    // Repeating either kind of refresh on slots already derived changes nothing in the record.
    const CharacterRecord once = game.party[1];
    refreshSpellSlots(1, first);
    refreshSpellSlots(1, 0);
    EXPECT_EQ(game.party[1], once);
}

// A slot loaded at level 4 with 120 experience keeps that experience. Its need and power are
// derived from level 4.
TEST_F(SpellSlotsTest, ARestoredSlotKeepsItsExperience) {
    join(monk, 10);
    game.party[2].spells.clear();
    const std::int32_t k = learn(2, 2, 4, 120);
    refreshSpellSlots(2, k);
    EXPECT_EQ(slot(2, k).experienceNeeded, 250);
    EXPECT_EQ(slot(2, k).experience, 120);
    EXPECT_EQ(slot(2, k).power, 150);
}

TEST_F(SpellSlotsTest, EveryKindOfUnitIsRefreshedInItsOwnList) {
    createUnit(imp, 2, 10, UnitKind::enemy);
    createUnit(pig, 3, 10, UnitKind::ally);
    createUnit(pig, 4, 10, UnitKind::warrior);
    // The hundreds digit picks the list (1 warriors, 2 enemies, 3 allies), and the rest is the
    // index in it.
    for (const std::int32_t code : {202, 303, 104}) {
        const std::int32_t k = learn(code, 1, 3);
        refreshSpellSlots(code, 0);
        EXPECT_EQ(slot(code, k).heal, 140) << code;
    }
}

TEST_F(SpellSlotsTest, ASlotOfNoSpellOrAMissingUnitIsFatal) {
    learn(1, 1, 1);
    // A slot numbered 401 makes the refresh fail fatally.
    slot(1, 1).number = 401;
    EXPECT_THROW(refreshSpellSlots(1, 0), FatalErrorThrown);
    // Party member 2 was never joined.
    EXPECT_THROW(refreshSpellSlots(2, 0), FatalErrorThrown);
    // Code 100 means warrior index 0.
    EXPECT_THROW(refreshSpellSlots(100, 0), FatalErrorThrown);
}

// --- Spell level-ups ----------------------------------------------------------------------

TEST_F(SpellSlotsTest, ASlotRisesOneLevelPerCallWhenItsExperienceCoversTheNeed) {
    // The experience in each pair is what remains after the level's need is paid. At the top level
    // 5 a call clears the experience without rising.
    struct Case {
        std::int32_t level, experience;
        std::vector<std::pair<std::int32_t, std::int32_t>> afterEachCall; // level, experience
        std::vector<std::string> log;
    };
    // For example, 500 at level 1 pays 40 and then 90 over two calls, leaving 460 and then 370.
    const std::vector<Case> cases = {
        {1, 39, {{1, 39}}, {}},
        {1, 40, {{2, 0}}, {"唐三藏的愈伤升级了！"}},
        {1, 41, {{2, 1}}, {"唐三藏的愈伤升级了！"}},
        {1, 500, {{2, 460}, {3, 370}}, {"唐三藏的愈伤升级了！", "唐三藏的愈伤升级了！"}},
        {4, 251, {{5, 1}, {5, 0}}, {"唐三藏的愈伤升级了！"}},
        {5, 77, {{5, 0}}, {}},
    };
    // Battle info is off, so the rises appear only in the log checked below.
    setBattleInfo(false);
    for (const Case& c : cases) {
        game.party[1].spells.clear();
        game.battleLog.clear();
        learn(1, 1, c.level);
        refreshSpellSlots(1, 0);
        slot(1, 1).experience = c.experience;
        for (const auto& [level, experience] : c.afterEachCall) {
            levelUpSpell(1, 1);
            EXPECT_EQ(std::pair(slot(1, 1).level, slot(1, 1).experience),
                      std::pair(level, experience))
                << "from level " << c.level << " with " << c.experience;
            // The need is re-derived after every rise: after reaching level 2 it is 10·3² = 90.
            EXPECT_EQ(slot(1, 1).experienceNeeded, 10 * (level + 1) * (level + 1));
            EXPECT_EQ(slot(1, 1).heal, 50 + 30 * level);
        }
        // The log gets a line only on calls that actually raise the level.
        EXPECT_EQ(logLines(), c.log) << "from level " << c.level << " with " << c.experience;
    }
}

// With battle info on, as set by the fixture, a rise shows a box with the new level and plays
// "upskill" directly, leaving all six queue positions empty.
TEST_F(SpellSlotsTest, BattleInfoDecidesBetweenTheBoxAndTheQueue) {
    learn(1, 1, 4, 251);
    refreshSpellSlots(1, 0);
    game.gameTitle = "云峰伏妖记";
    levelUpSpell(1, 1);
    EXPECT_EQ(logLines(), std::vector<std::string>{"唐三藏的愈伤升级了！"});
    EXPECT_EQ(fake.effects, std::vector<std::string>{"upskill"});
    EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{"唐三藏的愈伤升级了,目前等级为5级！"});
    EXPECT_EQ(queued(), std::vector<std::string>(6));

    fake.boxes.clear();
    fake.effects.clear();
    setBattleInfo(false);
    // 90 experience at level 2 exactly covers the need of 90, so the slot rises to 3.
    learn(1, 2, 2, 90);
    refreshSpellSlots(1, 0);
    game.soundQueue[voiceSlot] = "tsshout";
    game.soundQueue[pieceUpSlot] = "upthing";
    levelUpSpell(1, 2);
    // "upskill" takes the position that held "upthing", replacing it, while the voice entry stays.
    EXPECT_EQ(queued(), (std::vector<std::string>{"tsshout", "", "", "upskill", "", ""}));
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_EQ(slot(1, 2).level, 3);
}

TEST_F(SpellSlotsTest, EnemiesAlliesAndFormsRiseUnderTheNameTheyBear) {
    createUnit(demonKing, 1, 10, UnitKind::enemy);
    createUnit(pig, 1, 10, UnitKind::ally);
    // The log uses the name the enemy currently bears, not its catalogue name.
    game.enemies[1].name = "魔王一"; // in demon-god form
    setBattleInfo(false);
    for (const std::int32_t code : {201, 301}) {
        // 45 experience at level 1 pays the need of 40, leaving 5 at level 2.
        const std::int32_t k = learn(code, 2, 1, 45);
        refreshSpellSlots(code, 0);
        levelUpSpell(code, k);
        EXPECT_EQ(slot(code, k).level, 2) << code;
        EXPECT_EQ(slot(code, k).experience, 5) << code;
    }
    EXPECT_EQ(logLines(),
              (std::vector<std::string>{"魔王一的藤枝升级了！", "猪八戒的藤枝升级了！"}));
}

TEST_F(SpellSlotsTest, ASlotOutsideTheListIsFatal) {
    // The monk's list is empty, so even slot 1 is outside it.
    EXPECT_THROW(levelUpSpell(1, 1), FatalErrorThrown);
    EXPECT_THROW(levelUpSpell(1, 0), FatalErrorThrown);
    EXPECT_THROW(levelUpSpell(0, 1), FatalErrorThrown);
}

} // namespace
