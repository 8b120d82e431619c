// How a choice-list row's value is taken apart, range by range, edges included, and
// what Space on the choice list does with it.
#include <gtest/gtest.h>

#include "game/events/events.h"
#include "game/events/routing.h"
#include "support/game_fixture.h"

namespace {

using T = ChoiceTarget;

TEST(ChoiceDecodingTest, EveryRangeAndItsArguments) {
    struct Case {
        std::int32_t value;
        DecodedChoice expected;
    };
    const Case cases[] = {
        {1001, {T::DeployMember, 1}},
        {1049, {T::DeployMember, 49}},
        {1098, {T::AutoDeploy}},
        {1099, {T::StartBattle}},
        {2011, {T::Answer, 1, 1}},
        {2139, {T::Answer, 13, 9}},
        {2020, {T::Answer, 2, 0}}, // answer 10 of question 1 would read as this
        {3101, {T::UnitDetails, 101}},
        {3399, {T::UnitDetails, 399}},
        {4201, {T::AttackTarget, 201}},
        {4299, {T::AttackTarget, 299}},
        {5001, {T::Spell, 1}},
        {5099, {T::Spell, 99}},
        {8001, {T::Item, 1}},
        {8999, {T::Item, 999}},
        {9001, {T::Deity, 1}},
        {9099, {T::Deity, 99}},
        {50000, {T::BackToCharacters}},
        {190000, {T::BackToSpells}},
        {51000, {T::Shop, 0}},
        {51305, {T::Shop, 305}},
        {52030, {T::Dojo, 30}},
        {53201, {T::MartialHall, 201}},
        {54600, {T::Temple, 600}},
        {55003, {T::LeaveTown, 3}},
        {56002, {T::ViewMembers, 2}},
        {57402, {T::Inventory, 402}},
        {58512, {T::BuyEquipment, 512}},
        {59999, {T::LearnSpell, 999}},
        {103205, {T::AttackSpell, 205, 3}},
        {189299, {T::AttackSpell, 299, 89}},
        {202101, {T::SupportSpell, 101, 2}},
        {207302, {T::SupportSpell, 302, 7}},
        {1104203, {T::AreaAttackSpell, 3, 4}},
        {1205302, {T::AreaSupportSpell, 302, 5}}, // centred on ally 2
        {1205102, {T::AreaSupportSpell, 102, 5}}, // centred on warrior 2
    };
    for (const Case& c : cases) {
        const DecodedChoice d = decodeChoice(c.value);
        EXPECT_EQ(d.target, c.expected.target) << c.value;
        EXPECT_EQ(d.first, c.expected.first) << c.value;
        EXPECT_EQ(d.second, c.expected.second) << c.value;
    }
}

TEST(ChoiceDecodingTest, ValuesOutsideEveryRangeDoNothing) {
    for (std::int32_t v : {0,     -1,    1000,   1050,   1097,    2000,    3000,   3100,  3400,
                           4200,  4300,  5000,   5100,   8000,    9000,    9100,   10001, 49999,
                           50001, 60000, 100000, 290000, 1100000, 1200000, 1300000})
        EXPECT_EQ(decodeChoice(v).target, T::None) << v;
}

} // namespace

namespace {

using RoutingTest = GameTest;

TEST_F(RoutingTest, ARowOpeningDetailsOrSpellsRemembersItsPosition) {
    game.actingWarrior = 1; // a blank warrior: its blank spell slot does nothing
    ListBoxModel& list = window().choiceList;
    list.addRow("标题");
    list.addRow("悟空", 3102);
    list.addRow("法术", 5003);
    list.selected = 1;
    dispatchChoice();
    EXPECT_EQ(game.savedChoice, 1);
    // The details have replaced the rows: the list again, for the spell row.
    list.clear();
    list.addRow("标题");
    list.addRow("悟空", 3102);
    list.addRow("法术", 5003);
    list.selected = 2;
    dispatchChoice();
    EXPECT_EQ(game.savedChoice, 2);
}

TEST_F(RoutingTest, SpaceOnAListWithoutASelectedRowDoesNothing) {
    ListBoxModel& list = window().choiceList;
    list.addRow("悟空", 3102);
    game.savedChoice = 7;
    events::choiceListKey(Key::Space, Modifier::none);
    EXPECT_EQ(game.savedChoice, 7);
    list.selected = 0;
    events::choiceListKey(Key::Space, Modifier::shift);
    EXPECT_EQ(game.savedChoice, 7);
    events::choiceListKey(Key::Space, Modifier::none);
    EXPECT_EQ(game.savedChoice, 0);
}

} // namespace
