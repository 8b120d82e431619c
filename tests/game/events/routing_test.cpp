// How a choice-list row's value is made and taken apart, kind by kind, edges included,
// and what Space on the choice list does with it.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "game/events/events.h"
#include "game/events/routing.h"
#include "support/game_fixture.h"

// A decoded row in a failure's message: its target and the numbers it names.
void PrintTo(const DecodedChoice& c, std::ostream* os) {
    *os << "{target " << static_cast<int>(c.target) << ", unitCode " << c.unitCode
        << ", enemyIndex " << c.enemyIndex << ", spellSlot " << c.spellSlot << ", partyIndex "
        << c.partyIndex << ", question " << c.question << ", answer " << c.answer << ", item "
        << c.item << ", deity " << c.deity << ", serviceNumber " << c.serviceNumber << "}";
}

namespace {

using T = ChoiceTarget;
namespace C = ChoiceCode;

// Each kind makes the very values the routing reads back into the handler's arguments:
// the value a row is given, from what the row names, and what Space does with it.
TEST(ChoiceCodeTest, EveryKindMakesTheValueTheRoutingReadsBack) {
    // Each case holds the value the ChoiceCode builder makes, the literal it must equal, and the
    // fields decodeChoice must read back out of it.
    struct Case {
        std::int32_t made;
        std::int32_t value;
        DecodedChoice expected;
    };
    // The kinds are decimal layouts. Answers are 2000 + question × 10 + answer, so answer 10 of
    // question 1 gives 2000 + 10 + 10 = 2020, which reads back as question 2, answer 0. Spell
    // targets are a base + slot × 1000 + unit code: 100000 + 3000 + 205 = 103205. An area attack
    // on unit 203 reads back as enemy index 3.
    const Case cases[] = {
        {C::deployMember.value(1), 1001, {.target = T::DeployMember, .partyIndex = 1}},
        {C::deployMember.value(49), 1049, {.target = T::DeployMember, .partyIndex = 49}},
        {C::autoDeploy, 1098, {.target = T::AutoDeploy}},
        {C::startBattle, 1099, {.target = T::StartBattle}},
        {C::answer.value(1, 1), 2011, {.target = T::Answer, .question = 1, .answer = 1}},
        {C::answer.value(13, 9), 2139, {.target = T::Answer, .question = 13, .answer = 9}},
        {C::answer.value(1, 10),
         2020,
         {.target = T::Answer, .question = 2, .answer = 0}}, // why a question has nine answers
        {C::unitDetails.value(101), 3101, {.target = T::UnitDetails, .unitCode = 101}},
        {C::unitDetails.value(399), 3399, {.target = T::UnitDetails, .unitCode = 399}},
        {C::attackTarget.value(201), 4201, {.target = T::AttackTarget, .unitCode = 201}},
        {C::attackTarget.value(299), 4299, {.target = T::AttackTarget, .unitCode = 299}},
        {C::spell.value(1), 5001, {.target = T::Spell, .spellSlot = 1}},
        {C::spell.value(99), 5099, {.target = T::Spell, .spellSlot = 99}},
        {C::item.value(1), 8001, {.target = T::Item, .item = 1}},
        {C::item.value(999), 8999, {.target = T::Item, .item = 999}},
        {C::deity.value(1), 9001, {.target = T::Deity, .deity = 1}},
        {C::deity.value(99), 9099, {.target = T::Deity, .deity = 99}},
        {C::backToCharacters, 50000, {.target = T::BackToCharacters}},
        {C::backToSpells, 190000, {.target = T::BackToSpells}},
        {C::shop.base, 51000, {.target = T::Shop, .serviceNumber = 0}},
        {C::shop.value(C::ware.value(WareKind::clothing, 5)),
         51305,
         {.target = T::Shop, .serviceNumber = 305}},
        {C::dojo.value(C::lesson.value(3, 0)), 52030, {.target = T::Dojo, .serviceNumber = 30}},
        {C::martialHall.value(C::training.value(2, 1)),
         53201,
         {.target = T::MartialHall, .serviceNumber = 201}},
        {C::temple.value(C::offer.value(6, 0)), 54600, {.target = T::Temple, .serviceNumber = 600}},
        {C::leaveTown.value(3), 55003, {.target = T::LeaveTown, .serviceNumber = 3}},
        {C::viewMembers.value(2), 56002, {.target = T::ViewMembers, .serviceNumber = 2}},
        {C::inventory.value(C::belonging.value(BelongingKind::spareClothing, 2)),
         57502,
         {.target = T::Inventory, .serviceNumber = 502}},
        {C::buyEquipment.value(C::ware.value(WareKind::saleWeapon, 12)),
         58512,
         {.target = T::BuyEquipment, .serviceNumber = 512}},
        {C::learnSpell.value(C::lesson.value(99, 9)),
         59999,
         {.target = T::LearnSpell, .serviceNumber = 999}},
        {C::attackSpell.value(3, 205),
         103205,
         {.target = T::AttackSpell, .unitCode = 205, .spellSlot = 3}},
        {C::attackSpell.value(89, 299),
         189299,
         {.target = T::AttackSpell, .unitCode = 299, .spellSlot = 89}},
        {C::supportSpell.value(2, 101),
         202101,
         {.target = T::SupportSpell, .unitCode = 101, .spellSlot = 2}},
        {C::supportSpell.value(7, 302),
         207302,
         {.target = T::SupportSpell, .unitCode = 302, .spellSlot = 7}},
        // An area attack names its centre by the enemy's place in the enemies' list.
        {C::areaAttackSpell.value(4, 203),
         1104203,
         {.target = T::AreaAttackSpell, .enemyIndex = 3, .spellSlot = 4}},
        {C::areaSupportSpell.value(5, 302),
         1205302,
         {.target = T::AreaSupportSpell, .unitCode = 302, .spellSlot = 5}}, // ally 2
        {C::areaSupportSpell.value(5, 102),
         1205102,
         {.target = T::AreaSupportSpell, .unitCode = 102, .spellSlot = 5}}, // warrior 2
    };
    // Two checks per case: the builder must give the literal, and decoding the literal must give
    // the expected fields. PrintTo above spells out those fields when a case fails.
    for (const Case& c : cases) {
        EXPECT_EQ(c.made, c.value);
        EXPECT_EQ(decodeChoice(c.value), c.expected) << c.value;
    }
}

// The rows only the selection reads, and the numbers the town services take apart.
TEST(ChoiceCodeTest, TheRowsOfDetailsAndTheServicesNumbersReadBackWhatTheyPack) {
    // These values fit 10000 + unit × 100 + part, with status as 0, weapon as 1 and spell as 10.
    // For example, unit 101 and the weapon part give 10000 + 10100 + 1 = 20101.
    EXPECT_EQ(C::characterPart.value(101, DetailPart::weapon), 20101);
    EXPECT_EQ(C::characterPart.value(1, DetailPart::status), 10100);
    EXPECT_EQ(C::characterPart.value(399, DetailPart::spell + 9), 49919);
    EXPECT_EQ(C::characterPart.split(20101), (C::Split{101, DetailPart::weapon}));
    EXPECT_EQ(decodeChoice(20101).target, T::None); // Space on a part does nothing
    // Wares, trainings, offers and belongings pack kind × 100 + number, while lessons pack a spell
    // number × 10 + a digit, so 12 and 3 give 123.
    EXPECT_EQ(C::ware.value(WareKind::saleOrnament, 99), 799);
    EXPECT_EQ(C::lesson.value(12, 3), 123);
    EXPECT_EQ(C::training.value(9, 4), 904);
    EXPECT_EQ(C::offer.value(5, 0), 500);
    // With a scale of 100, a number of 100 carries into the next kind: item kind 1 gives 100 + 100
    // = 200, while 199 still splits as item 99.
    EXPECT_EQ(C::belonging.value(BelongingKind::item, 100), 200); // an item's number fills
    EXPECT_EQ(C::belonging.split(199), (C::Split{BelongingKind::item, 99}));
}

// A kind of row as the check below reads it: its range, and a value rebuilt from what the
// kind reads out of it.
struct Kind {
    std::string name;
    std::int32_t first, last;
    // holds tells whether a value lies in the kind. rebuilt decodes a value and encodes it again,
    // so a value that reads back whole is returned unchanged.
    std::function<bool(std::int32_t)> holds;
    std::function<std::int32_t(std::int32_t)> rebuilt;
};
// A one-number kind is rebuilt by taking its number out and making the value again from it.
Kind one(const std::string& name, C::Offset k) {
    return {name, k.first, k.last, [k](std::int32_t v) { return k.holds(v); },
            [k](std::int32_t v) { return k.value(k.number(v)); }};
}
// A two-number kind is rebuilt from its split. A low part outside 0 to scale − 1 gives −1, which
// never equals a value in range, so such a value fails the round trip.
Kind two(const std::string& name, C::Pair k) {
    return {name, k.first, k.last, [k](std::int32_t v) { return k.holds(v); },
            [k](std::int32_t v) {
                const C::Split s = k.split(v);
                // Without the bound on low, value(high, low) would carry into high, as answer (1,
                // 10) makes 2020. The rebuilt value could then equal v even though the split had
                // read it wrongly.
                return s.low >= 0 && s.low < k.scale ? k.value(s.high, s.low) : -1;
            }};
}

// Every value of every kind is read back whole and belongs to that kind alone; the values
// just outside a kind are not its own.
TEST(ChoiceCodeTest, EveryValueBelongsToOneKindAndReadsBackWhole) {
    const std::vector<Kind> rowKinds = {one("deployMember", C::deployMember),
                                        two("answer", C::answer),
                                        one("unitDetails", C::unitDetails),
                                        one("attackTarget", C::attackTarget),
                                        one("spell", C::spell),
                                        one("item", C::item),
                                        one("deity", C::deity),
                                        two("characterPart", C::characterPart),
                                        one("shop", C::shop),
                                        one("dojo", C::dojo),
                                        one("martialHall", C::martialHall),
                                        one("temple", C::temple),
                                        one("leaveTown", C::leaveTown),
                                        one("viewMembers", C::viewMembers),
                                        one("inventory", C::inventory),
                                        one("buyEquipment", C::buyEquipment),
                                        one("learnSpell", C::learnSpell),
                                        two("attackSpell", C::attackSpell),
                                        two("supportSpell", C::supportSpell),
                                        two("areaAttackSpell", C::areaAttackSpell),
                                        two("areaSupportSpell", C::areaSupportSpell)};
    // Service numbers are the inner numbers the town rows wrap, so they are checked for a whole
    // round trip but not against the row ranges.
    const std::vector<Kind> serviceNumbers = {two("ware", C::ware), two("lesson", C::lesson),
                                              two("training", C::training), two("offer", C::offer),
                                              two("belonging", C::belonging)};
    for (const auto* kinds : {&rowKinds, &serviceNumbers})
        for (const Kind& kind : *kinds) {
            SCOPED_TRACE(kind.name);
            // The values one past each end of a range must fall outside the kind.
            EXPECT_FALSE(kind.holds(kind.first - 1));
            EXPECT_FALSE(kind.holds(kind.last + 1));
            // Every value in the range must both lie in the kind and read back whole. The loop
            // stops at the first failure, so a broken kind reports one line rather than thousands.
            for (std::int32_t v = kind.first; v <= kind.last; ++v) {
                if (kind.holds(v) && kind.rebuilt(v) == v) continue;
                ADD_FAILURE() << v << " does not read back";
                break;
            }
        }
    // The single values and the ranges of the rows never meet.
    for (const Kind& kind : rowKinds) {
        // The four single-value rows must lie outside every ranged kind, or decoding could not
        // tell them apart.
        for (const std::int32_t single :
             {C::autoDeploy, C::startBattle, C::backToCharacters, C::backToSpells})
            EXPECT_FALSE(kind.holds(single)) << kind.name << " holds " << single;
        // Every pair of row kinds is checked from both sides for disjoint ranges, so any overlap
        // is reported under both names.
        for (const Kind& other : rowKinds) {
            if (&other == &kind) continue;
            EXPECT_TRUE(other.last < kind.first || other.first > kind.last)
                << kind.name << " meets " << other.name;
        }
    }
}

// The values here lie in the gaps between ranges or just past their ends, such as 1050 after
// deployMember's 1049 and 3400 after unitDetails' 3399. Each must decode to no target.
TEST(ChoiceDecodingTest, ValuesOutsideEveryRangeDoNothing) {
    for (std::int32_t v : {0,     -1,    1000,   1050,   1097,    2000,    3000,   3100,  3400,
                           4200,  4300,  5000,   5100,   8000,    9000,    9100,   10001, 49999,
                           50001, 60000, 100000, 290000, 1100000, 1200000, 1300000})
        EXPECT_EQ(decodeChoice(v).target, T::None) << v;
}

} // namespace

namespace {

using RoutingTest = GameTest;

// Dispatching a unit-details or spell row stores the selected row's index in savedChoice, so the
// list can come back on that row later. Row value 3102 names unit 102, and row value 5003 names
// spell slot 3.
TEST_F(RoutingTest, ARowOpeningDetailsOrSpellsRemembersItsPosition) {
    game.actingWarrior = 1; // a blank warrior: its blank spell slot does nothing
    ListBoxModel& list = window().choiceList;
    list.addRow("标题");
    list.addRow("悟空", 3102);
    list.addRow("法术", 5003);
    list.selected = 1;
    // The first dispatch is on row 1, the unit-details row, so savedChoice becomes 1.
    dispatchChoice();
    EXPECT_EQ(game.savedChoice, 1);
    // The details have replaced the rows: the list again, for the spell row.
    list.clear();
    list.addRow("标题");
    list.addRow("悟空", 3102);
    list.addRow("法术", 5003);
    list.selected = 2;
    // The second dispatch is on row 2, the spell row of a blank warrior, which does nothing else
    // but still records its position.
    dispatchChoice();
    EXPECT_EQ(game.savedChoice, 2);
}

// Space reaches dispatch only when a row is selected and no modifier is held.
TEST_F(RoutingTest, SpaceOnAListWithoutASelectedRowDoesNothing) {
    ListBoxModel& list = window().choiceList;
    list.addRow("悟空", 3102);
    // The value 7 is a marker: it is not the index of any row here, so any dispatch would
    // overwrite it.
    game.savedChoice = 7;
    events::choiceListKey(Key::Space, Modifier::none);
    EXPECT_EQ(game.savedChoice, 7);
    list.selected = 0;
    events::choiceListKey(Key::Space, Modifier::shift);
    EXPECT_EQ(game.savedChoice, 7);
    // Plain Space on the selected row 0, a unit-details row, dispatches it and stores its index 0.
    events::choiceListKey(Key::Space, Modifier::none);
    EXPECT_EQ(game.savedChoice, 0);
}

} // namespace
