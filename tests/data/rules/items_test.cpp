// The items, fruits and key items.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "rule_tables_fixture.h"

namespace {

using ItemTableTest = RuleTablesTest;

// Fingerprints all 100 item rows. The named rows are 1 to 35, 51 to 60 and 81 to 89, 54 in all.
// Every row carries its number and one of two sounds. Sums and sets then pin prices, eat sounds,
// key items, effect messages and which rows are priced.
TEST_F(ItemTableTest, Fingerprint) {
    const std::set<std::int32_t> filled = rowsIn({{1, 35}, {51, 60}, {81, 89}});
    EXPECT_EQ(namedRows(game.items), filled);
    EXPECT_EQ(filled.size(), 54u);
    std::int32_t price = 0, eaten = 0;
    std::set<std::int32_t> keys, messages, priced;
    for (std::int32_t i = 1; i <= 100; ++i) {
        const ItemRecord& item = game.items[i];
        EXPECT_EQ(item.number, i);
        EXPECT_TRUE(item.sound == "swallow" || item.sound == "eat") << i;
        EXPECT_EQ(item.count, 0) << i;
        EXPECT_EQ(item.hiddenFromUseList, 0) << i;
        EXPECT_TRUE(item.note.empty()) << i;
        price += item.price;
        // A bool adds as 0 or 1, so this counts the rows whose sound is "eat", which must be 11.
        eaten += item.sound == "eat";
        if (item.keyItem) keys.insert(i);
        if (!item.effectMessage.empty()) messages.insert(i);
        if (item.price > 0) priced.insert(i);
    }
    EXPECT_EQ(price, 16830);
    EXPECT_EQ(eaten, 11);
    EXPECT_EQ(keys, rowsIn({{81, 89}}));
    // Rows 51 to 60 carry messages but no price, and key items 81 to 89 carry neither.
    EXPECT_EQ(messages, rowsIn({{1, 35}, {51, 60}}));
    EXPECT_EQ(priced, rowsIn({{1, 35}}));
}

// An unnamed row is not blank: it still carries its number and the "swallow" sound, with every
// other field at its default.
TEST_F(ItemTableTest, AnEmptySlotIsNumberedAndSwallowed) {
    ItemRecord expected;
    expected.number = 36;
    expected.sound = "swallow";
    EXPECT_EQ(game.items[36], expected);
    EXPECT_EQ(game.items[5].sound, "eat");
    EXPECT_EQ(game.items[3].sound, "swallow");
    EXPECT_TRUE(game.items[81].effectMessage.empty());
    EXPECT_EQ(game.items[81].price, 0);
}

// Who alone carries an effect, counted over the whole table.
TEST_F(ItemTableTest, EffectsAndTheRowsThatCarryThem) {
    // Each entry pairs a label with a pointer to an int field of ItemRecord and the exact set of
    // rows where that field is nonzero.
    struct Only {
        const char* what;
        std::int32_t ItemRecord::*field;
        std::set<std::int32_t> rows;
    };
    const Only only[] = {
        {"revive", &ItemRecord::reviveTurns, {33}},
        {"float", &ItemRecord::floatTurns, {30, 31, 32}},
        {"half level", &ItemRecord::halfLevel, {55}},
        {"full level", &ItemRecord::fullLevel, {60}},
        {"constitution", &ItemRecord::constitutionGain, {51, 56, 59}},
        {"spirit", &ItemRecord::spiritGain, {52, 57, 59}},
        {"insight", &ItemRecord::insightGain, {53, 56, 57, 58, 59}},
        {"deftness", &ItemRecord::deftnessGain, {54, 58, 59}},
        {"cure charm", &ItemRecord::cureCharm, {14, 34, 35}},
    };
    for (const Only& o : only) {
        std::set<std::int32_t> rows;
        for (std::int32_t i = 1; i <= 100; ++i)
            if (game.items[i].*o.field != 0) rows.insert(i);
        EXPECT_EQ(rows, o.rows) << o.what;
    }
    // Row 35 restores 9999 HP and no MP, and its four cure fields add up to 4.
    const ItemRecord& all = game.items[35];
    EXPECT_EQ(all.hpRestore, 9999);
    EXPECT_EQ(all.mpRestore, 0);
    EXPECT_EQ(all.curePoison + all.cureParalysis + all.cureCharm + all.cureSeal, 4);
    EXPECT_EQ(game.items[23].effectMessage, "的体力得到了极大恢复。");
}

} // namespace
