// Rows 241-259: second rows of gods and heroes, in their stronger shape of the last
// chapters. Rows 247-250 stay empty.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

// Five names per row; completeCatalogue fills any empty battle name, alias or nickname with the
// name, so 火德真君 at row 241 goes by that one name everywhere.
struct NamesRow {
    std::int32_t row;
    const char* name;
    const char* battleName;
    const char* alias;
    const char* nickname;
    const char* voice;
};
// clang-format off
const NamesRow kNames[] = {
    {241, "火德真君", "",         "",       "",       "foxy" },
    {242, "水德真君", "",         "",       "",       "zw"   },
    {243, "奎木狼",   "",         "",       "",       "dz"   },
    {244, "角木蛟",   "",         "",       "",       "jjp"  },
    {245, "斗木獬",   "",         "",       "",       "lef"  },
    {246, "井木犴",   "",         "",       "",       "lbt"  },
    {251, "二郎神",   "",         "",       "",       "czj"  },
    {252, "哪吒",     "",         "哪吒",   "小娃娃", "king" },
    {253, "李靖",     "",         "李天王", "老李",   "xd"   },
    {254, "太阴星君", "",         "",       "",       "qh"   },
    {255, "昴日星官", "",         "大公鸡", "大公鸡", "jjp"  },
    {256, "雷公",     "",         "雷公",   "",       "tl"   },
    {257, "嫦娥",     "",         "",       "",       "kl"   },
    {258, "惠岸",     "惠岸行者", "木吒",   "",       "ad"   },
    {259, "黑熊精",   "黑熊尊者", "",       "",       "glqs" },
};
// clang-format on

struct AptitudesRow {
    // This table has no hit-point percentage, and completeCatalogue sets toughness (twice the
    // enemy level offset) only where that percentage is above 0.
    std::int32_t row;
    std::int32_t element;
    // Aggression comes from it in completeCatalogue: row 241 gets 86 plus the aggression bonus of
    // element 2.
    std::int32_t constitution;
    std::int32_t spirit;
    std::int32_t insight;
    std::int32_t deftness;
    std::int32_t moveRange;
    // How far above the party's level the row is placed as an enemy: 0 or 2 for rows 241-246, and
    // 4 for every row from 251 on.
    std::int32_t enemyLevelOffset;
    std::int32_t allyLevelOffset;
    std::int32_t joinLevelOffset;
};
// clang-format off
const AptitudesRow kAptitudes[] = {
    {241, 2, 86, 85, 82, 74, 4, 0, 1, 0 },
    {242, 5, 77, 88, 81, 88, 4, 0, 1, 0 },
    {243, 1, 85, 92, 78, 84, 4, 2, 2, 0 },
    {244, 1, 73, 87, 84, 87, 4, 0, 2, 0 },
    {245, 1, 91, 82, 80, 73, 3, 0, 2, 0 },
    {246, 1, 71, 91, 83, 69, 3, 0, 2, 0 },
    {251, 5, 92, 93, 90, 81, 4, 4, 2, 1 },
    {252, 2, 77, 93, 90, 87, 5, 4, 2, 0 },
    {253, 3, 86, 87, 78, 89, 4, 4, 3, 1 },
    {254, 1, 75, 92, 86, 82, 3, 4, 2, 0 },
    {255, 2, 84, 83, 76, 90, 3, 4, 2, 0 },
    {256, 4, 91, 84, 75, 87, 4, 4, 2, 0 },
    {257, 5, 61, 88, 91, 86, 3, 4, 2, 0 },
    {258, 1, 84, 85, 80, 83, 4, 4, 1, 0 },
    {259, 4, 96, 78, 65, 82, 4, 4, 0, 0 },
};
// clang-format on

struct EquipmentRow {
    // Worn weapon, garment and ornament go by number, with levels for the first two, then four
    // drop columns; a nonzero drop names the thing the trailing comment gives, so 253 drops the
    // 降妖棒 it wears.
    std::int32_t row;
    std::int32_t weapon;
    // Every level here is 3 to 5, so the closing pass's raise from 0 to 1 never applies to these
    // rows.
    std::int32_t weaponLevel;
    std::int32_t clothing;
    std::int32_t clothingLevel;
    std::int32_t ornament;
    std::int32_t dropWeapon;
    std::int32_t dropClothing;
    std::int32_t dropOrnament;
    // Items 84 to 87, the gate keys, go to rows 254-257, as they do to the first-route rows 20,
    // 11, 10 and 19.
    std::int32_t dropItem;
};
// clang-format off
const EquipmentRow kEquipment[] = {
    {241, 34, 4, 14, 5,  8,  0,  0,  0,  0 }, // 霸王枪, 亮银甲, 红宝石
    {242, 64, 4, 14, 5,  8,  0,  0,  0,  0 }, // 黄金戟, 亮银甲, 红宝石
    {243, 14, 5, 24, 5,  8,  0,  0,  0,  0 }, // 紫雷刀, 大红袈裟, 红宝石
    {244,  4, 4, 24, 5,  8,  0,  0,  0,  0 }, // 紫藤杖, 大红袈裟, 红宝石
    {245, 14, 4, 14, 5,  8,  0,  0,  0,  0 }, // 紫雷刀, 亮银甲, 红宝石
    {246, 14, 4,  4, 5,  8,  0,  0,  0,  0 }, // 紫雷刀, 褐氅, 红宝石
    {251, 80, 4, 15, 4,  8,  0, 15,  0,  0 }, // 三尖两刃戟, 金环锁子甲, 红宝石, drop 金环锁子甲
    {252, 78, 4,  5, 4,  9,  0,  5,  0,  0 }, // 火尖枪, 金蝉丝袍, 猫儿眼, drop 金蝉丝袍
    {253, 25, 3, 14, 5,  8, 25,  0,  0,  0 }, // 降妖棒, 亮银甲, 红宝石, drop 降妖棒
    {254,  5, 3,  4, 5, 13,  0,  0,  0, 84 }, // 金刚杖, 褐氅, 墨晶, drop 东门钥匙
    {255, 34, 4, 14, 5,  0,  0,  0,  0, 85 }, // 霸王枪, 亮银甲, drop 南门钥匙
    {256, 55, 3,  4, 5,  8,  0,  0,  0, 86 }, // 混天锤, 褐氅, 红宝石, drop 西门钥匙
    {257, 81, 4,  4, 5, 21,  0,  0,  0, 87 }, // 后羿之弓, 褐氅, 宝玉佛珠, drop 北门钥匙
    {258, 14, 5, 24, 5, 21,  0,  0, 21,  0 }, // 紫雷刀, 大红袈裟, 宝玉佛珠, drop 宝玉佛珠
    {259, 34, 5, 24, 5,  9,  0,  0,  0, 27 }, // 霸王枪, 大红袈裟, 猫儿眼, drop 九花玉鹿丸
};
// clang-format on

struct SpellsRow {
    // Rows 251-258 repeat the spells, form names, form voice and flying flag of first-route rows
    // 15, 9, 14, 20, 11, 10, 19 and 7; the other rows bring none.
    std::int32_t row;
    Numbers innateSpells;
    Texts formNames;
    const char* formVoice;
    // Only 嫦娥 at row 257 has a flying form.
    std::int32_t formFlies;
    // completeCatalogue forces transformation only on rows 3 to 33, so the value set here stands:
    // 1 for rows 251-258 and 0 elsewhere.
    std::int32_t canTransform;
};
// clang-format off
const SpellsRow kSpellsAndForms[] = {
    {241, {},                             {},                                       "",       0, 0 },
    {242, {},                             {},                                       "",       0, 0 },
    {243, {},                             {},                                       "",       0, 0 },
    {244, {},                             {},                                       "",       0, 0 },
    {245, {},                             {},                                       "",       0, 0 },
    {246, {},                             {},                                       "",       0, 0 },
    {251, {232, 233, 165, 166},           {"三眼侠", "二郎真君", "玉殿二郎真神"},   "giant6", 0, 1 },
    {252, {157, 158, 213, 215, 226, 227}, {"莲花真身", "八臂哪吒", "三坛海惠大神"}, "giant1", 0, 1 },
    {253, {229, 230, 162, 163},           {"灭妖大帅", "托塔真神", "天王总帅"},     "giant6", 0, 1 },
    {254, {238, 136, 175},                {"太阴王", "太阴真君", "太阴大神"},       "giant6", 0, 1 },
    {255, {141, 142, 220},                {"火冠鸡", "昴日天将", "昴日星宿大仙"},   "giant1", 0, 1 },
    {256, {144, 145, 201, 221},           {"雷王", "雷圣", "雷神"},                 "giant1", 0, 1 },
    {257, {236, 237, 172, 173},           {"月灵", "月仙", "月神"},                 "lon",    1, 1 },
    {258, {51, 54, 136, 118},             {"巨木叉", "木灵金刚", "木灵罗汉"},       "giant1", 0, 1 },
    {259, {},                             {},                                       "",       0, 0 },
};
// clang-format on

} // namespace

// Rows 247-250 are in none of these tables, so their slots keep no name and completeCatalogue
// skips them.
void writeLateGods() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    // Unlike the first-route writer, this one writes no sides or spare weapons.
    writeRows(kSpellsAndForms);
}

} // namespace catalogue_rows
