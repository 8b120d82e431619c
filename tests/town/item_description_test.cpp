// An item's information text, as the battle's item list and the shop show it: one line
// per effect in a fixed order, the experience line and the note closing it.
#include <gtest/gtest.h>

#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "game/events/routing.h"
#include "support/game_fixture.h"
#include "town/town.h"

namespace {

using ItemDescriptionTest = TablesTest;

TEST_F(ItemDescriptionTest, TableItemsShowWhatTheyGive) {
    struct Case {
        std::int32_t item;
        const char* text;
    } cases[] = {
        {1, "金疮药：\r\n价格：40两银子；\r\n加体力：100；\r\n"},
        {20, "神奇果：\r\n价格：100两银子；\r\n加武功：50；\r\n加魔法：50；\r\n加轻功：50；\r\n"
             "加速度：50；\r\n"},
        // All HP by the cap alone, and the cures in the order poison, paralysis, seal, charm.
        {35, "通天彻地丹：\r\n价格：800两银子；\r\n加体力：9999；\r\n可解毒；\r\n可解麻弊；\r\n"
             "可解封印；\r\n可解魅惑；\r\n"},
        {30, "浮空丹：\r\n价格：1000两银子；\r\n辅助浮空；\r\n"},
        {59, "天地之果：\r\n价格：0两银子；\r\n提高1点先天体格；\r\n提高1点先天灵性；\r\n"
             "提高1点先天悟性；\r\n提高1点先天身法；\r\n"},
        {55, "盘古之果：\r\n价格：0两银子；\r\n提升经验值；"},
        // The whole level, the revive state and a key item show no line of their own.
        {60, "太极之果：\r\n价格：0两银子；\r\n"},
        {33, "复活丹：\r\n价格：5000两银子；\r\n"},
        {84, "东门钥匙：\r\n价格：0两银子；\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(describeItem(c.item), c.text) << "item " << c.item;
}

TEST_F(ItemDescriptionTest, TheNoteComesLastOnTheExperienceLineIfThereIsOne) {
    ItemRecord& item = game.items[40];
    item.name = "仙桃";
    item.price = 7;
    item.note = "王母所赐。";
    item.mpRestore = 30;
    EXPECT_EQ(describeItem(40), "仙桃：\r\n价格：7两银子；\r\n加法力：30；\r\n王母所赐。");
    item.halfLevel = 1;
    EXPECT_EQ(describeItem(40),
              "仙桃：\r\n价格：7两银子；\r\n加法力：30；\r\n提升经验值；王母所赐。");
    EXPECT_THROW(describeItem(101), FatalErrorThrown);
}

TEST_F(ItemDescriptionTest, OnlyTheItemRowsOfTheBattleListAreDescribed) {
    for (std::int32_t v : {8000, 9000}) {
        window().setText("旧的文字");
        describeChoice(v);
        EXPECT_EQ(window().text, "") << v;
    }
    window().textEnabled = false;
    describeChoice(8001);
    EXPECT_TRUE(window().textEnabled);
    EXPECT_EQ(window().text, describeItem(1));
    EXPECT_EQ(window().toSpeak.back(), describeItem(1));
    describeChoice(8100); // item 100: an empty slot still has its name and price line
    EXPECT_EQ(window().text, "：\r\n价格：0两银子；\r\n");
}

} // namespace
