// Character counts, display columns and the saved game's GBK encoding.
#include <gtest/gtest.h>

#include "core/basics/text.h"

namespace {

TEST(TextTest, CountsCharactersNotBytes) {
    struct Case {
        std::string text;
        int characters, width;
    };
    for (const Case& c : {Case{"", 0, 0}, Case{"abc", 3, 3}, Case{"孙悟空", 3, 6},
                          Case{"（测试版1.84）", 9, 14}, Case{"HP：12", 5, 6}})
        EXPECT_EQ(characterCount(c.text), c.characters) << c.text;
    for (const Case& c :
         {Case{"孙悟空", 3, 6}, Case{"（测试版1.84）", 9, 14}, Case{"HP：12", 5, 6}})
        EXPECT_EQ(displayWidth(c.text), c.width) << c.text;
}

TEST(TextTest, FirstCharactersNeverCutsACharacter) {
    EXPECT_EQ(firstCharacters("云峰伏妖记", 2), "云峰");
    EXPECT_EQ(firstCharacters("云峰", 5), "云峰");
    EXPECT_EQ(firstCharacters("a云b", 2), "a云");
    EXPECT_EQ(firstCharacters("云峰", 0), "");
}

TEST(TextTest, ColumnsCountCjkAsTwo) {
    EXPECT_EQ(padLeft("12", 4), "  12");
    EXPECT_EQ(padLeft("悟空", 6), "  悟空");
    EXPECT_EQ(padRight("悟空", 6), "悟空  ");
    EXPECT_EQ(padLeft("孙悟空", 4), "孙悟空");
}

TEST(TextTest, GbkRoundTripAndRefusal) {
    const std::string text = "云峰伏妖记=1\r\n唐僧";
    auto gbk = utf8ToGbk(text);
    ASSERT_TRUE(gbk);
    EXPECT_EQ(gbk->size(), 18u); // 7 Chinese characters of two bytes, 4 ASCII bytes
    EXPECT_EQ(gbkToUtf8(*gbk), text);
    EXPECT_FALSE(utf8ToGbk("\xF0\x9F\x98\x80")); // an emoji has no GBK form
    EXPECT_FALSE(gbkToUtf8("\x81"));             // a lead byte cut short
}

} // namespace
