// Making units from catalogue rows: growth through every level, starting spells, worn
// pieces by kind, placement and the welcome of a new party member.
#include <algorithm>

#include "game/story/story.h"
#include "support/unit_fixture.h"

namespace {

using namespace unit_fixture;

// Flattens a unit's spell list to its numbers, in list order, so that a test can compare the whole
// list at once and also check its order.
std::vector<std::int32_t> spellNumbers(const CharacterRecord& c) {
    std::vector<std::int32_t> numbers;
    for (const SpellRecord& s : c.spells)
        numbers.push_back(s.number);
    return numbers;
}
// Takes the spell levels in the same order as spellNumbers, so each level lines up with the number
// at the same index.
std::vector<std::int32_t> spellLevels(const CharacterRecord& c) {
    std::vector<std::int32_t> levels;
    for (const SpellRecord& s : c.spells)
        levels.push_back(s.level);
    return levels;
}

using UnitCreationTest = UnitsTest;

// A party member made at level 1 with loading off gets its full stat block, its starting spells
// and worn pieces, and exactly one welcome: the new-member effect and an information box showing
// its sheet.
TEST_F(UnitCreationTest, TheMonkAtLevelOneHasEveryValueOfHisSheet) {
    game.gameTitle = "云峰伏妖记";
    createUnit(monk, 1, 1, UnitKind::partyMember);

    // The party is indexed from 1, so the first member is read at index 1 once the length is 1.
    ASSERT_EQ(game.party.length(), 1);
    const CharacterRecord& m = game.party[1];
    EXPECT_EQ((std::vector<std::int32_t>{m.hpBase, m.mpBase, m.martialBase, m.magicBase,
                                         m.agilityBase, m.speedBase}),
              (std::vector<std::int32_t>{15, 20, 7, 9, 4, 6}));
    EXPECT_EQ((std::vector<std::int32_t>{m.hp, m.hpMax, m.mp, m.mpMax, m.martial, m.magic,
                                         m.agility, m.speed, m.moveRange, m.experienceNeeded}),
              (std::vector<std::int32_t>{190, 190, 216, 216, 77, 107, 72, 96, 3, 40}));
    EXPECT_EQ(m.side, Side::player);
    EXPECT_EQ(m.partyIndex, 1);
    // Joining also writes the party index back into the catalogue row, so the row records where
    // its member sits.
    EXPECT_EQ(game.catalogue[monk].partyIndex, 1);
    // Innate spells of level 1 first, then the element's; 260 needs level 15.
    EXPECT_EQ(spellNumbers(m), (std::vector<std::int32_t>{55, 59, 65, 70, 75, 1}));
    EXPECT_EQ(spellLevels(m), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1}));
    // Spell index 6 is the sixth and last entry, spell 1. It is at level 1, so it needs 10 × (1 +
    // 1)² = 40 experience, the same as the monk's own first level.
    EXPECT_EQ(m.spells[6].experienceNeeded, 40);
    EXPECT_EQ(m.spells[6].heal, 80);

    // Exactly one effect and one box: the welcome is not repeated for the worn pieces or the
    // spells.
    EXPECT_EQ(fake.effects, std::vector<std::string>{"newmember"});
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].title, "信息：");
    EXPECT_EQ(fake.boxes[0].buttons, Buttons::Ok);
    EXPECT_EQ(fake.boxes[0].text, "唐三藏\r\n"
                                  "五行属性：木，头衔：木灵童；\r\n"
                                  "等级：1；经验值：0/40；\r\n"
                                  "体力：190/190，法力：216/216；\r\n"
                                  "武功：77，魔法：107；\r\n"
                                  "轻功：72，速度：96；\r\n"
                                  "行动范围：3；\r\n"
                                  "武器：木杖；备用武器：；\r\n"
                                  "服装：布衣，备用服装：；\r\n"
                                  "饰品：；\r\n"
                                  "先天体格：70，正3星；\r\n"
                                  "先天灵性：98，正5星；\r\n"
                                  "先天悟性：90，正4星；\r\n"
                                  "先天身法：68，正2星；\r\n"
                                  "战况记录：\r\n"
                                  "歼敌总数：0人；\r\n"
                                  "攻击总数：0点；\r\n"
                                  "防御总数：0点；\r\n"
                                  "出场总数：0次；\r\n"
                                  "败退总数：0次；\r\n"
                                  "变身总数：0次；\r\n");
    // The worn pieces are made for level 1 before the sheet is shown.
    EXPECT_EQ(
        (std::vector<std::int32_t>{m.weapon.attack, m.weapon.minRange, m.weapon.maxRange,
                                   m.weapon.accuracy, m.clothing.defence, m.clothing.magicDefence}),
        (std::vector<std::int32_t>{15, 1, 1, 80, 10, 5}));
}

// A party-join plot node made current and then advanced adds each listed joiner at the party's
// average level plus the joiner's offset, then moves to the next node.
TEST_F(UnitCreationTest, ADiscipleJoinsThroughTheStoryAtThePartysAverageLevel) {
    join(monk, 30);
    join(pig, 26); // average 28, and the disciple's offset is 2
    game.plotNodes[5].kind = PlotNodeKind::partyJoin;
    game.plotNodes[5].joiners = {disciple};
    game.plotNodes[6].text = "悟空拜师。";
    game.currentPlotIndex = 5;
    game.route = Route::holyMonk;
    fake.effects.clear();

    advanceStory();

    // The disciple is appended after the two earlier members, so it lands at index 3.
    ASSERT_EQ(game.party.length(), 3);
    const CharacterRecord& d = game.party[3];
    // 30 is the average of 30 and 26, which is 28, plus the offset of 2.
    EXPECT_EQ(d.level, 30);
    EXPECT_EQ(d.partyIndex, 3);
    EXPECT_EQ(game.catalogue[disciple].partyIndex, 3);
    // Grades 4, 3, 3, 5 against the metal norms: 30 levels of growth.
    EXPECT_EQ((std::vector<std::int32_t>{d.hpBase, d.mpBase, d.martialBase, d.magicBase,
                                         d.agilityBase, d.speedBase}),
              (std::vector<std::int32_t>{600, 360, 210, 180, 300, 240}));
    EXPECT_EQ((std::vector<std::int32_t>{d.hp, d.hpMax, d.mp, d.mpMax, d.martial, d.magic,
                                         d.agility, d.speed, d.experienceNeeded}),
              (std::vector<std::int32_t>{825, 825, 500, 500, 300, 250, 395, 325, 9610}));
    EXPECT_EQ(d.moveRange, 4 + 2);
    // 291 (from level 0): 30 div 10 + 1; 31 (level 1): 30 div 11 + 1; 32 (level 20): 2.
    EXPECT_EQ(spellNumbers(d), (std::vector<std::int32_t>{291, 31, 32}));
    EXPECT_EQ(spellLevels(d), (std::vector<std::int32_t>{4, 3, 2}));
    // A new member starts with level-1 pieces, whatever the catalogue row holds.
    EXPECT_EQ(d.weapon.level, 1);
    EXPECT_EQ((std::vector<std::int32_t>{d.weapon.attack, d.weapon.maxRange, d.weapon.accuracy}),
              (std::vector<std::int32_t>{30, 1, 110}));
    EXPECT_EQ(d.clothing.level, 1);
    EXPECT_EQ((std::vector<std::int32_t>{d.clothing.defence, d.clothing.magicDefence}),
              (std::vector<std::int32_t>{24, 2}));

    EXPECT_EQ(fake.effects.front(), "newmember");
    ASSERT_FALSE(fake.boxes.empty());
    // The welcome box shows the same sheet that describeUnit builds for party index 3.
    EXPECT_EQ(fake.boxes[0].text, describeUnit(3, 0));
    // The plot leaves the join node 5 and sits on node 6.
    EXPECT_EQ(game.currentPlotIndex, 6);
}

// A spare weapon is also built at its own level. At level 2 it needs 10 × 3² = 90 experience.
TEST_F(UnitCreationTest, TheSpareWeaponIsMadeForItsLevelSoItCanFightOnceSwappedIn) {
    join(disciple, 5);
    const WeaponRecord& spare = game.party[1].spareWeapon;
    EXPECT_EQ(spare.name, "木杖");
    EXPECT_EQ(spare.level, 2);
    EXPECT_EQ(spare.experienceNeeded, 90);
    EXPECT_EQ(
        (std::vector<std::int32_t>{spare.attack, spare.minRange, spare.maxRange, spare.accuracy}),
        (std::vector<std::int32_t>{20, 1, 1, 90}));
}

// Starting spell levels come from the unit's level divided by each spell's required level plus a
// divisor that depends on the kind, plus 1, and capped at 5. Party members use +10 and the
// computer's units use +6. For example, an enemy at 30 with spell 31 gets 30 div 7 + 1 = 5.
TEST_F(UnitCreationTest, StartingSpellLevelsByKindAndLevel) {
    // Two innate talismans are given, so the cases can show that 290 stays at level 1 while 291
    // grows.
    game.catalogue[disciple].innateSpells = {291, 290};
    struct Case {
        std::int32_t kind;
        std::int32_t level;
        std::vector<std::int32_t> numbers;
        std::vector<std::int32_t> levels; // of 291, 290 (talismans), 31, 32 as present
    };
    const std::vector<Case> cases = {
        // A party member or warrior divides by the required level + 10.
        {UnitKind::partyMember, 1, {291, 290, 31}, {1, 1, 1}},
        {UnitKind::partyMember, 30, {291, 290, 31, 32}, {4, 1, 3, 2}},
        {UnitKind::warrior, 30, {291, 290, 31, 32}, {4, 1, 3, 2}},
        // The computer's units by the required level + 6.
        {UnitKind::enemy, 30, {291, 290, 31, 32}, {5, 1, 5, 2}},
        {UnitKind::ally, 30, {291, 290, 31, 32}, {5, 1, 5, 2}},
        // 60 div 11 + 1 is 6, kept at 5; a talisman skill always starts at 1.
        {UnitKind::partyMember, 60, {291, 290, 31, 32}, {5, 1, 5, 3}},
    };
    for (const Case& c : cases) {
        game.party.clear();
        // The party is cleared first, so the only slot a party member may take is 1. Field units
        // use slot 2.
        const std::int32_t slot = c.kind == UnitKind::partyMember ? 1 : 2;
        // With loading on, no welcome box is raised on each pass.
        game.loadingGame = 1;
        createUnit(disciple, slot, c.level, c.kind);
        // A unit code is the kind's hundred plus the slot: 1 for the party, 102, 202 or 302 on the
        // field.
        const CharacterRecord& u = *findUnit(c.kind == UnitKind::partyMember ? 1
                                             : c.kind == UnitKind::warrior   ? 102
                                             : c.kind == UnitKind::enemy     ? 202
                                                                             : 302);
        EXPECT_EQ(spellNumbers(u), c.numbers) << "kind " << c.kind << " level " << c.level;
        EXPECT_EQ(spellLevels(u), c.levels) << "kind " << c.kind << " level " << c.level;
        // Every starting spell's experience need follows 10 × (level + 1)². For example, level 4
        // needs 250.
        for (const SpellRecord& s : u.spells)
            EXPECT_EQ(s.experienceNeeded, 10 * (s.level + 1) * (s.level + 1));
    }
}

// A warrior's pieces are remade from the unit's level. The table shows clothing stepping up at 30,
// 45, 60 and 75, and the weapon at 40, 60 and 80. Both stop at 4 and 5.
TEST_F(UnitCreationTest, WornPieceLevelsByKind) {
    struct Case {
        std::int32_t kind;
        std::int32_t level;
        std::int32_t weaponLevel;
        std::int32_t clothingLevel;
    };
    const std::vector<Case> cases = {
        {UnitKind::warrior, 1, 1, 1},
        {UnitKind::warrior, 29, 1, 1},
        {UnitKind::warrior, 30, 1, 2},
        {UnitKind::warrior, 39, 1, 2},
        {UnitKind::warrior, 40, 2, 2},
        {UnitKind::warrior, 45, 2, 3},
        {UnitKind::warrior, 60, 3, 4},
        {UnitKind::warrior, 75, 3, 5},
        {UnitKind::warrior, 80, 4, 5},
        {UnitKind::warrior, 90, 4, 5},
        {UnitKind::warrior, 99, 4, 5},
        // The computer's units keep the catalogue's levels (row: weapon 2, clothing 3).
        {UnitKind::enemy, 1, 2, 3},
        {UnitKind::ally, 90, 2, 3},
    };
    for (const Case& c : cases) {
        // Slot 3 is reused by every case, so each creation replaces the last one.
        createUnit(imp, 3, c.level, c.kind);
        const CharacterRecord& u = *findUnit((c.kind == UnitKind::warrior ? 100
                                              : c.kind == UnitKind::enemy ? 200
                                                                          : 300) +
                                             3);
        EXPECT_EQ(u.weapon.level, c.weaponLevel) << "kind " << c.kind << " level " << c.level;
        EXPECT_EQ(u.clothing.level, c.clothingLevel) << "kind " << c.kind << " level " << c.level;
        EXPECT_EQ(u.weapon.experience, 0);
        EXPECT_EQ(u.clothing.experience, 0);
        // For example, weapon level 4 gives 10 × 5² = 250.
        EXPECT_EQ(u.weapon.experienceNeeded, 10 * (c.weaponLevel + 1) * (c.weaponLevel + 1));
    }
    // The enemy's level-2 arrow fights with its level's reach and poison.
    createUnit(imp, 1, 10, UnitKind::enemy);
    EXPECT_EQ(game.enemies[1].weapon.minRange, 2);
    EXPECT_EQ(game.enemies[1].weapon.maxRange, 4);
    EXPECT_EQ(game.enemies[1].weapon.attack, 220);
}

TEST_F(UnitCreationTest, MovementRangeFollowsTheLevelBand) {
    // The disciple is metal: +1 from level 15, +2 from 30 and from 45.
    for (const auto& [level, range] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {1, 4}, {14, 4}, {15, 5}, {29, 5}, {30, 6}, {44, 6}, {45, 6}, {99, 6}}) {
        createUnit(disciple, 1, level, UnitKind::enemy);
        EXPECT_EQ(game.enemies[1].moveRange, range) << "level " << level;
    }
}

// Field units overwrite the given slot in place, take their side from their kind and record the
// slot, and start at full health with no welcome.
TEST_F(UnitCreationTest, FieldUnitsReplaceTheirSlotWithSideAndSlotSet) {
    game.warriors[4].name = "旧";
    createUnit(pig, 4, 5, UnitKind::warrior);
    createUnit(imp, 7, 5, UnitKind::enemy);
    createUnit(pig, 2, 5, UnitKind::ally);
    for (const auto& [code, side] : std::vector<std::pair<std::int32_t, std::int32_t>>{
             {104, Side::player}, {207, Side::enemy}, {302, Side::ally}}) {
        const CharacterRecord& u = *findUnit(code);
        EXPECT_EQ(u.side, side);
        // Code 104 leaves fieldSlot 4, 207 leaves 7 and 302 leaves 2.
        EXPECT_EQ(u.fieldSlot, code % 100);
        EXPECT_EQ(u.level, 5);
        EXPECT_EQ(u.hp, u.hpMax);
    }
    EXPECT_EQ(game.warriors[4].name, "猪八戒");
    // The list lengths of 10 and 30 are unchanged, which shows that the slot was replaced and
    // nothing was appended.
    EXPECT_EQ(game.warriors.length(), 10); // nothing appended
    EXPECT_EQ(game.enemies.length(), 30);
    EXPECT_TRUE(game.party.empty());
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_TRUE(fake.effects.empty());
}

// Joining and field creation work on copies. Changing the copies afterwards must leave the
// catalogue row untouched, apart from the party index that the join writes.
TEST_F(UnitCreationTest, TheCatalogueRowIsCopiedNotChanged) {
    const CharacterRecord before = game.catalogue[disciple];
    join(disciple, 40);
    createUnit(disciple, 1, 40, UnitKind::enemy);
    // These edits go to the copies only. If a copy shared storage with the row, this would change
    // the row and the check below would catch it.
    game.party[1].spells[1].level = 3;
    game.enemies[1].weapon.name = "改";
    CharacterRecord expected = before;
    expected.partyIndex = 1; // the one field a join writes
    EXPECT_EQ(game.catalogue[disciple], expected);
}

// A false monk made while the real monk is in the party takes the member's current aptitudes, not
// the catalogue's, and grows its stats with them.
TEST_F(UnitCreationTest, AFalsePilgrimFightsWithTheRealOnesAptitudes) {
    createUnit(falseMonk, 1, 10, UnitKind::enemy);
    EXPECT_EQ(game.enemies[1].constitution, 50); // the monk has not joined: its own
    join(monk, 1);
    // The raised values are taken up by the second creation below, which shows that the member's
    // live record is read.
    game.party[1].constitution = 100; // raised by rewards
    game.party[1].deftness = 99;
    createUnit(falseMonk, 1, 10, UnitKind::enemy);
    const CharacterRecord& f = game.enemies[1];
    EXPECT_EQ((std::vector<std::int32_t>{f.constitution, f.spirit, f.insight, f.deftness}),
              (std::vector<std::int32_t>{100, 98, 90, 99}));
    // Grown with the grades of those aptitudes: constitution 100 is grade 4 for wood.
    EXPECT_EQ(f.hpBase, 10 * 5 * 4);
    // hpMax rests on the hpBase just checked.
    EXPECT_EQ(f.hpMax, 250 + 200);
}

// Creating a unit straight at a level must give the same stats and spells as joining at 1 and
// earning every level's experience.
TEST_F(UnitCreationTest, MadeAtALevelEqualsGainingEveryLevelFromOne) {
    for (const std::int32_t level : {2, 14, 15, 16, 30, 47, 99}) {
        game.party.clear();
        join(monk, 1);
        std::int32_t amount = 0;
        // This sums each level's need from 1 up to level − 1. For example, level 2 gets 10 × 2² =
        // 40, exactly enough for one level-up.
        for (std::int32_t l = 1; l < level; ++l)
            amount += 10 * (l + 1) * (l + 1);
        setBattleInfo(false);
        gainExperience(1, 0, amount);
        // The directly made copy is appended, so it sits at index 2 beside the grown one at 1.
        join(monk, level);
        const CharacterRecord& grown = game.party[1];
        const CharacterRecord& made = game.party[2];
        ASSERT_EQ(grown.level, level);
        EXPECT_EQ(grown.experience, 0);
        EXPECT_EQ(
            (std::vector<std::int32_t>{grown.hpBase, grown.mpBase, grown.martialBase,
                                       grown.magicBase, grown.agilityBase, grown.speedBase,
                                       grown.moveRange, grown.hpMax, grown.mpMax, grown.speed}),
            (std::vector<std::int32_t>{made.hpBase, made.mpBase, made.martialBase, made.magicBase,
                                       made.agilityBase, made.speedBase, made.moveRange, made.hpMax,
                                       made.mpMax, made.speed}))
            << "level " << level;
        std::vector<std::int32_t> learnt = spellNumbers(grown), given = spellNumbers(made);
        // Learnt and starting spells can come in different orders, so only the sets are compared.
        std::sort(learnt.begin(), learnt.end());
        std::sort(given.begin(), given.end());
        EXPECT_EQ(learnt, given) << "level " << level;
    }
}

// While a game loads, a party member is still added but gets no effect and no box.
TEST_F(UnitCreationTest, NoWelcomeWhileAGameIsLoading) {
    game.loadingGame = 1;
    createUnit(monk, 1, 1, UnitKind::partyMember);
    EXPECT_EQ(game.party.length(), 1);
    EXPECT_TRUE(fake.effects.empty());
    EXPECT_TRUE(fake.boxes.empty());
}

// Kinds 0, 5 and −1 match no list, so createUnit leaves every list's length, the blank first slots
// and the catalogue row as they were, and shows no box.
TEST_F(UnitCreationTest, AnUnknownKindChangesNoList) {
    const auto before = [] {
        return std::vector<std::int32_t>{game.party.length(), game.warriors.length(),
                                         game.enemies.length(), game.allies.length()};
    };
    const auto lengths = before();
    const CharacterRecord catalogueRow = game.catalogue[monk];
    for (const std::int32_t kind : {0, 5, -1})
        createUnit(monk, 1, 10, kind);
    EXPECT_EQ(before(), lengths);
    EXPECT_EQ(game.warriors[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.enemies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.catalogue[monk], catalogueRow);
    EXPECT_TRUE(fake.boxes.empty());
}

// A catalogue row past the catalogue, a slot past the ten warriors or a slot 0 raises the fatal
// error. Loading is on, so no welcome runs before the check.
TEST_F(UnitCreationTest, RowsAndSlotsOutsideTheirListsAreFatal) {
    game.loadingGame = 1;
    EXPECT_THROW(createUnit(401, 1, 1, UnitKind::enemy), FatalErrorThrown);
    EXPECT_THROW(createUnit(monk, 11, 1, UnitKind::warrior), FatalErrorThrown);
    // The party is empty, so only slot 1 would be its new end, and 3 is refused.
    EXPECT_THROW(createUnit(monk, 0, 1, UnitKind::ally), FatalErrorThrown);
    // A party member lands at the new end of the party, nowhere else.
    EXPECT_THROW(createUnit(monk, 3, 1, UnitKind::partyMember), FatalErrorThrown);
}

} // namespace
