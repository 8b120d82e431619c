// The deities and the lessons of their skill schools.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using DeityTableTest = RuleTablesTest;

// Fingerprints the deity table: only rows 1 to 6 are named, and each deity's spells, levels, costs
// and elements lists all have that deity's lesson count. The costs of every lesson together must
// come to 5080, so changing any single lesson's cost moves the sum.
TEST_F(DeityTableTest, Fingerprint) {
    EXPECT_EQ(namedRows(game.deities), rowsIn({{1, 6}}));
    // lessons[d - 1] is the lesson count of deity d: deity 1 teaches 4 lessons and deity 6 teaches
    // 2, 21 in all.
    const std::int32_t lessons[] = {4, 3, 4, 4, 4, 2};
    std::int32_t costs = 0;
    for (std::int32_t d = 1; d <= 6; ++d) {
        const DeityRecord& deity = game.deities[d];
        EXPECT_EQ(deity.spells.length(), lessons[d - 1]) << d;
        EXPECT_EQ(deity.spellLevels.length(), lessons[d - 1]) << d;
        EXPECT_EQ(deity.spellCosts.length(), lessons[d - 1]) << d;
        EXPECT_EQ(deity.spellElements.length(), lessons[d - 1]) << d;
        for (std::int32_t c : deity.spellCosts)
            costs += c;
    }
    EXPECT_EQ(costs, 5080);
    // Row 7 compares equal to a default record, yet its spells list still has length 10, so an
    // unfilled row keeps a list of that length.
    EXPECT_EQ(game.deities[7], DeityRecord{});
    EXPECT_EQ(game.deities[7].spells.length(), 10);
}

// Each lesson teaches a filled spell row, to the elements its digits name, and asks
// the spell's own level except in two lessons.
TEST_F(DeityTableTest, LessonsTeachFilledSpells) {
    for (std::int32_t d = 1; d <= 6; ++d) {
        const DeityRecord& deity = game.deities[d];
        for (std::int32_t i = 1; i <= deity.spells.length(); ++i) {
            SCOPED_TRACE(testing::Message() << "deity " << d << ", lesson " << i);
            // deity.spells[i] is a spell row number, and the lists index from 1, as the loop
            // bounds 1..length show.
            const SpellRecord& spell = game.spells[deity.spells[i]];
            EXPECT_FALSE(spell.name.empty());
            EXPECT_EQ(spell.requiredFormStage, 0);
            // Exactly two lessons may ask a level other than the spell's own: deity 5's lesson 3
            // and deity 6's lesson 2. A mismatch anywhere else fails, and so does a match in
            // either of these two.
            const bool differs = (d == 5 && i == 3) || (d == 6 && i == 2);
            EXPECT_EQ(deity.spellLevels[i] != spell.requiredLevel, differs);
            EXPECT_FALSE(deity.spellElements[i].empty());
            // Every character of the element string must be an element number from 1 to 5.
            for (char digit : deity.spellElements[i]) {
                EXPECT_GE(digit, '1');
                EXPECT_LE(digit, '5');
            }
        }
    }
    // Pins the levels behind the exceptions by number, so a change to them is caught by value and
    // not only by the differs check.
    EXPECT_EQ(game.deities[5].spellLevels[3], 15);
    EXPECT_EQ(game.spells[73].requiredLevel, 30);
    EXPECT_EQ(game.deities[6].spellLevels[2], 30);
}

// A spell that waits for a summoned deity names one of the deities.
TEST_F(DeityTableTest, SpellsNeedOnlyDeitiesThatExist) {
    for (std::int32_t i = 1; i <= 400; ++i) {
        const std::int32_t d = game.spells[i].requiredDeity;
        if (d == 0) continue;
        // The assert ends the test before an out-of-range deity number is used as an index.
        ASSERT_LE(d, 20) << i;
        EXPECT_FALSE(game.deities[d].name.empty()) << "spell " << i << " needs deity " << d;
    }
}

// Each case pairs one deity's lesson with one element and whether lessonOpenToElement lets that
// element take it. The cases cover both answers, and deity 1's lesson 2 opens to both element 3
// and element 5.
TEST_F(DeityTableTest, LessonsOpenToTheirElements) {
    struct Case {
        std::int32_t deity, lesson, element;
        bool open;
    };
    const Case cases[] = {{1, 2, 3, true},  {1, 1, 3, false}, {5, 4, 4, true},
                          {5, 2, 4, false}, {1, 2, 5, true},  {4, 3, 3, true}};
    for (const Case& c : cases)
        EXPECT_EQ(lessonOpenToElement(game.deities[c.deity].spellElements[c.lesson], c.element),
                  c.open)
            << "deity " << c.deity << ", lesson " << c.lesson << ", element " << c.element;
}

} // namespace
