// Relations between catalogue rows: rows that repeat others, second rows of the same
// character, and the enemy doubles that copy their model.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "catalogue_test_fixture.h"

namespace {

// Compares catalogue rows with one another: repeated rows, soldier tiers, element sets by
// position, late gods against their earlier rows, false doubles against their models, the two Wu
// Tian rows and the spider sisters. Most tests take pairs or ranges of row numbers from local
// tables and compare chosen fields under SCOPED_TRACE of the row being checked. aptitudeTotal adds
// constitution, spirit, insight and deftness; tests use it to require rising strength across
// soldier tiers and a total of 400 for both Wu Tian rows. Only the element-name check depends on a
// rule table being filled.
std::int32_t aptitudeTotal(const CharacterRecord& c) {
    return c.constitution + c.spirit + c.insight + c.deftness;
}

TEST_F(CatalogueTest, Rows96To100RepeatTheTier2SoldiersWithoutTheirSecondVoice) {
    // k maps repeat row 96+k onto tier-2 row 76+k.
    for (std::int32_t k = 0; k < 5; ++k) {
        SCOPED_TRACE(96 + k);
        // The model must have a second voice, otherwise clearing it below would prove nothing.
        EXPECT_FALSE(row(76 + k).altVoice.empty());
        // Copying the model, renumbering it and clearing altVoice leaves a record that the repeat
        // must match field for field.
        CharacterRecord expected = row(76 + k);
        expected.number = 96 + k;
        expected.altVoice.clear();
        // Row 98 alone also differs in all four names, which are set to one shared string.
        if (96 + k == 98)
            expected.name = expected.battleName = expected.alias = expected.nickname = "铁锤手";
        EXPECT_EQ(row(96 + k), expected);
    }
}

TEST_F(CatalogueTest, SoldierTypesKeepTheirShapeThroughTheTiers) {
    for (std::int32_t position = 0; position < 5; ++position) {
        SCOPED_TRACE(66 + position);
        const CharacterRecord& tier1 = row(66 + position);
        // Tier 2 and tier 3 of a soldier type sit 10 and 20 rows after tier 1 at the same
        // position.
        for (const CharacterRecord* later : {&row(76 + position), &row(86 + position)}) {
            EXPECT_EQ(later->element, tier1.element);
            EXPECT_EQ(later->moveRange, tier1.moveRange);
            EXPECT_EQ(later->voice, tier1.voice);
            EXPECT_EQ(later->altVoice, tier1.altVoice);
        }
        // Aptitude totals must rise strictly from tier 1 to tier 2 to tier 3.
        EXPECT_LT(aptitudeTotal(tier1), aptitudeTotal(row(76 + position)));
        EXPECT_LT(aptitudeTotal(row(76 + position)), aptitudeTotal(row(86 + position)));
    }
    // The bandits speak and belong like the first three soldier types.
    for (std::int32_t k = 0; k < 3; ++k) {
        // Bandit rows 56 to 58 are matched with soldier rows 66 to 68.
        EXPECT_EQ(row(56 + k).voice, row(66 + k).voice);
        EXPECT_EQ(row(56 + k).element, row(66 + k).element);
    }
}

TEST_F(CatalogueTest, BeastAndMonsterSetsShareTheirElementsByPosition) {
    // Five sets of five rows; row first+position must share the element of row 51+position, so the
    // first set is compared with itself.
    const std::int32_t sets[] = {51, 61, 71, 81, 91};
    const char* const elementNames[] = {"水", "火", "土", "金", "木"};
    for (std::int32_t position = 0; position < 5; ++position) {
        for (std::int32_t first : sets) {
            SCOPED_TRACE(first + position);
            EXPECT_EQ(row(first + position).element, row(51 + position).element);
            // The element-name check runs only once the element table is filled; the equality
            // above runs regardless.
            if (elementsBuilt()) {
                EXPECT_EQ(row(first + position).element.name, elementNames[position]);
            }
        }
    }
}

// Each late row repeats the character of an earlier row: the same person, stronger gear.
TEST_F(CatalogueTest, LateGodsRepeatTheirEarlierRows) {
    const std::pair<std::int32_t, std::int32_t> lateAndEarlier[] = {
        {241, 39}, {242, 40}, {243, 115}, {244, 45}, {245, 46}, {246, 47}, {251, 15},  {252, 9},
        {253, 14}, {254, 20}, {255, 11},  {256, 10}, {257, 19}, {258, 7},  {259, 101},
    };
    // Only these four late rows take a battle name different from their earlier row.
    const std::set<std::int32_t> ownBattleName = {243, 252, 253, 259};
    for (const auto& [late, earlier] : lateAndEarlier) {
        SCOPED_TRACE(late);
        const CharacterRecord& a = row(late);
        const CharacterRecord& b = row(earlier);
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.alias, b.alias);
        EXPECT_EQ(a.nickname, b.nickname);
        EXPECT_EQ(a.voice, b.voice);
        EXPECT_EQ(a.element, b.element);
        EXPECT_EQ(a.constitution, b.constitution);
        EXPECT_EQ(a.spirit, b.spirit);
        EXPECT_EQ(a.insight, b.insight);
        EXPECT_EQ(a.deftness, b.deftness);
        EXPECT_EQ(a.moveRange, b.moveRange);
        EXPECT_EQ(a.allyLevelOffset, b.allyLevelOffset);
        EXPECT_EQ(a.joinLevelOffset, b.joinLevelOffset);
        EXPECT_EQ(a.innateSpells, b.innateSpells);
        EXPECT_EQ(a.formNames, b.formNames);
        EXPECT_EQ(a.formVoice, b.formVoice);
        EXPECT_EQ(a.formFlies, b.formFlies);
        EXPECT_EQ(a.canTransform, b.canTransform);
        // Comparing the two booleans enforces both directions: listed rows must differ in battle
        // name, and all other rows must not.
        EXPECT_EQ(a.battleName != b.battleName, ownBattleName.contains(late));
        // Rows 251 on come as enemies of their own strength.
        EXPECT_EQ(a.enemyLevelOffset != b.enemyLevelOffset, late >= 251);
        EXPECT_EQ(a.number, late);
    }
}

TEST_F(CatalogueTest, FalsePilgrimsMirrorThePilgrims) {
    const std::pair<std::int32_t, std::int32_t> fakeAndModel[] = {
        {159, 2}, {160, 1}, {161, 3}, {162, 4}, {163, 5}};
    for (const auto& [fake, model] : fakeAndModel) {
        SCOPED_TRACE(fake);
        const CharacterRecord& f = row(fake);
        const CharacterRecord& m = row(model);
        // aptitudeSource holds the model's row number itself.
        EXPECT_EQ(f.aptitudeSource, model);
        EXPECT_EQ(f.element, m.element);
        EXPECT_EQ(f.voice, m.voice);
        EXPECT_EQ(f.moveRange, m.moveRange);
        // The invincibility list must be exactly the single stage 33.
        EXPECT_EQ(f.invincibleStages, (List<std::int32_t>{33}));
        // Row 160 models row 1 and skips the transformation fields; its canTransform of 0 is
        // checked after the loop.
        if (fake != 160) {
            EXPECT_EQ(f.formVoice, m.formVoice);
            EXPECT_EQ(f.innateSpells, m.innateSpells);
            EXPECT_EQ(f.canTransform, 1);
        }
        // Form names and flying are compared only for 161 to 163. Weapons are compared only for
        // 159 to 162, as the model's weapon at level 4.
        if (fake >= 161) {
            EXPECT_EQ(f.formNames, m.formNames);
            EXPECT_EQ(f.formFlies, m.formFlies);
        }
        if (fake <= 162) {
            WeaponRecord pilgrimsWeapon = m.weapon;
            pilgrimsWeapon.level = 4;
            EXPECT_EQ(f.weapon, pilgrimsWeapon);
        }
    }
    // The false monk, like the monk, never transforms.
    EXPECT_EQ(row(160).canTransform, 0);
    // written is false only when every entry equals a default value.
    EXPECT_FALSE(written(row(160).formNames));
    // Row 159 must not copy its model's form names, which is why the form check above starts at
    // 161.
    EXPECT_NE(row(159).formNames, row(2).formNames);
}

TEST_F(CatalogueTest, FalseGodsMirrorTheirModels) {
    const std::pair<std::int32_t, std::int32_t> fakeAndModel[] = {
        {213, 13}, {214, 6}, {215, 9}, {216, 15}, {217, 18}};
    for (const auto& [fake, model] : fakeAndModel) {
        SCOPED_TRACE(fake);
        const CharacterRecord& f = row(fake);
        const CharacterRecord& m = row(model);
        EXPECT_EQ(f.aptitudeSource, model);
        EXPECT_EQ(f.element, m.element);
        EXPECT_EQ(f.voice, m.voice);
        EXPECT_EQ(f.moveRange, m.moveRange);
        EXPECT_EQ(f.formNames, m.formNames);
        EXPECT_EQ(f.formVoice, m.formVoice);
        EXPECT_EQ(f.innateSpells, m.innateSpells);
        // The doubles carry level-4 gear whatever levels their models have.
        EXPECT_EQ(f.weapon.level, 4);
        EXPECT_EQ(f.clothing.level, 4);
    }
    // Only these doubles are required to share their model's nickname or alias.
    EXPECT_EQ(row(214).nickname, row(6).nickname);
    EXPECT_EQ(row(215).alias, row(9).alias);
    EXPECT_EQ(row(215).nickname, row(9).nickname);
}

TEST_F(CatalogueTest, TheTwoRowsOfWuTianShareTheirFightingShape) {
    const CharacterRecord& leader = row(220);
    const CharacterRecord& finalBoss = row(237);
    EXPECT_EQ(leader.name, finalBoss.name);
    EXPECT_EQ(leader.voice, finalBoss.voice);
    EXPECT_EQ(leader.element, finalBoss.element);
    // Both rows must total exactly 400 across the four aptitudes.
    EXPECT_EQ(aptitudeTotal(leader), 400);
    EXPECT_EQ(aptitudeTotal(finalBoss), 400);
    EXPECT_EQ(leader.moveRange, finalBoss.moveRange);
    EXPECT_EQ(leader.weapon, finalBoss.weapon);
    EXPECT_EQ(leader.clothing, finalBoss.clothing);
    EXPECT_EQ(leader.ornament, finalBoss.ornament);
    EXPECT_EQ(leader.enemyLevelOffset, finalBoss.enemyLevelOffset);
    EXPECT_EQ(leader.hpPercent, finalBoss.hpPercent);
    EXPECT_EQ(leader.mpPercent, finalBoss.mpPercent);
    // Only the final boss transforms and counts as the finale's target; only the
    // leader of stage 43 needs two operated locations to lose its invincibility.
    EXPECT_EQ(leader.canTransform, 0);
    EXPECT_EQ(finalBoss.canTransform, 1);
    EXPECT_FALSE(written(leader.targetStages));
    EXPECT_EQ(finalBoss.targetStages, (List<std::int32_t>{81}));
    EXPECT_EQ(leader.invincibilityLocks, 2);
    EXPECT_EQ(finalBoss.invincibilityLocks, 0);
    // The leader's list must hold exactly two entries before entries 1 and 2 are read; entries are
    // indexed from 1.
    ASSERT_EQ(leader.innateSpells.length(), 2);
    EXPECT_EQ(leader.innateSpells[1], finalBoss.innateSpells[1]);
    EXPECT_EQ(leader.innateSpells[2], finalBoss.innateSpells[2]);
}

TEST_F(CatalogueTest, SpiderSistersShareOnePattern) {
    const CharacterRecord& first = row(164);
    std::set<std::string> voices;
    // Rows 164 to 170 are the seven sisters; their voices go into a set, and a size of 7 means no
    // two share one.
    for (std::int32_t i = 164; i <= 170; ++i) {
        SCOPED_TRACE(i);
        const CharacterRecord& sister = row(i);
        EXPECT_EQ(sister.formNames, first.formNames);
        EXPECT_EQ(sister.formVoice, first.formVoice);
        EXPECT_EQ(sister.innateSpells, first.innateSpells);
        EXPECT_EQ(sister.targetStages, first.targetStages);
        EXPECT_EQ(sister.enemyLevelOffset, first.enemyLevelOffset);
        EXPECT_EQ(sister.hpPercent, first.hpPercent);
        EXPECT_EQ(sister.mpPercent, first.mpPercent);
        EXPECT_EQ(sister.clothing, first.clothing);
        EXPECT_EQ(sister.canTransform, 1);
        voices.insert(sister.voice);
    }
    EXPECT_EQ(voices.size(), 7u);
}

TEST_F(CatalogueTest, AptitudeSourcesNameCharactersWhoJoinTheParty) {
    for (std::int32_t i : builtInRows()) {
        const std::int32_t source = row(i).aptitudeSource;
        // A source of 0 means none. Any other source must lie in rows 1 to 33 and pass
        // holdsCharacter.
        if (source == 0) continue;
        SCOPED_TRACE(i);
        EXPECT_GE(source, 1);
        EXPECT_LE(source, 33);
        EXPECT_TRUE(holdsCharacter(row(source)));
    }
}

} // namespace
