// Elements: growth grades against the norms, titles by level band, movement by level.
#include <gtest/gtest.h>

#include "core/records/element.h"

namespace {

// Builds a fire element with the four norms given, so tests can vary them; the movement bonuses
// are fixed at 1, 2, 3.
ElementRecord element(std::int32_t c, std::int32_t s, std::int32_t i, std::int32_t d) {
    ElementRecord e;
    e.name = "火";
    e.number = Element::fire;
    e.titles = {"火精灵", "火星司", "火焱神", "太玄火灵尊神"};
    e.moveRangeBonus = {1, 2, 3};
    e.constitutionNorm = c;
    e.spiritNorm = s;
    e.insightNorm = i;
    e.deftnessNorm = d;
    return e;
}

// The grade never strays more than one from the norm, and the mark names the direction: 降 for
// down, 正 for level, 升 for up. For norm 4, aptitude 61 gives 3, 85 and 95 give 4, and 100 gives 5.
// Norm 1 rises to 2 at 70, and norm 6 stays at 6 even at 100.
TEST(GrowthGrade, StaysWithinOneOfTheNormAndMarksTheDirection) {
    struct Case {
        std::int32_t aptitude, norm, grade;
        const char* mark;
    };
    const Case cases[] = {
        {61, 4, 3, "降"}, {85, 4, 4, "正"}, {95, 4, 4, "正"},  {100, 4, 5, "升"}, {49, 3, 2, "降"},
        {70, 3, 3, "正"}, {80, 3, 3, "正"}, {90, 3, 4, "升"},  {100, 3, 4, "升"}, {50, 1, 1, "正"},
        {69, 1, 1, "正"}, {70, 1, 2, "升"}, {100, 6, 6, "正"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "aptitude " << c.aptitude << " norm " << c.norm);
        EXPECT_EQ(growthGrade(c.aptitude, c.norm), c.grade);
        EXPECT_STREQ(growthMark(c.aptitude, c.norm), c.mark);
    }
}

// The bands are 1–14, 15–29, 30–44 and 45 onward; levels past 59 keep the fourth title instead of
// running off the list.
TEST(ElementTitles, FollowTheFifteenLevelBandsAndKeepTheLastPastFiftyNine) {
    const ElementRecord fire = element(4, 3, 4, 3);
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "火精灵"},        {14, "火精灵"},       {15, "火星司"},       {29, "火星司"},
        {30, "火焱神"},       {44, "火焱神"},       {45, "太玄火灵尊神"}, {59, "太玄火灵尊神"},
        {60, "太玄火灵尊神"}, {99, "太玄火灵尊神"},
    };
    for (const auto& [level, title] : cases)
        EXPECT_EQ(titleAtLevel(fire, level), title) << level;
}

// The base range 4 holds through level 14; from there the band's bonus is added, giving 5, 6 and
// then 7 from level 45 onward.
TEST(ElementMovement, AddsTheBandBonusFromLevelFifteen) {
    const ElementRecord fire = element(4, 3, 4, 3); // bonuses 1, 2, 3
    const std::pair<std::int32_t, std::int32_t> cases[] = {
        {1, 4}, {14, 4}, {15, 5}, {29, 5}, {30, 6}, {44, 6}, {45, 7}, {99, 7},
    };
    for (const auto& [level, range] : cases)
        EXPECT_EQ(moveRangeAtLevel(fire, 4, level), range) << level;
}

// A blank element has empty titles and zero bonuses but no spells at all, unlike the fixed-length
// lists.
TEST(ElementRecordValue, StartsWithFourTitlesThreeBonusesAndNoSpells) {
    const ElementRecord blank;
    EXPECT_EQ(blank.titles.length(), 4);
    EXPECT_EQ(blank.moveRangeBonus.length(), 3);
    EXPECT_EQ(blank.spells.length(), 0);
    for (const std::string& t : blank.titles)
        EXPECT_TRUE(t.empty());
    for (std::int32_t b : blank.moveRangeBonus)
        EXPECT_EQ(b, 0);
}

// Lists are copied with the record, so changing a title or appending a spell to the copy leaves
// the row as it was and makes the two unequal.
TEST(ElementRecordValue, ACopyKeepsItsOwnTitlesAndSpells) {
    ElementRecord row = element(4, 3, 4, 3);
    row.spells = {11, 12, 13};
    ElementRecord copy = row;
    copy.titles[1] = "changed";
    copy.spells.append(14);
    EXPECT_EQ(row.titles[1], "火精灵");
    EXPECT_EQ(row.spells.length(), 3);
    EXPECT_NE(copy, row);
}

} // namespace
