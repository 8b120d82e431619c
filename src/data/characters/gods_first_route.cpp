// Rows 6-20: the gods and heroes who fight beside the party (three of them first
// against it) and join it on the first route; 罗刹女 and 牛魔王 join on both routes.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

// clang-format off
const AllNamesRow kNames[] = {
    { 6, "镇元子",   "",           "",       "糟老头", "qw"   },
    { 7, "惠岸",     "惠岸行者",   "木吒",   "",       "ad"   },
    { 8, "摩昂",     "摩昂三太子", "",       "",       "lbt"  },
    { 9, "哪吒",     "哪吒三太子", "哪吒",   "小娃娃", "king" },
    {10, "雷公",     "",           "雷公",   "",       "tl"   },
    {11, "昴日星官", "",           "大公鸡", "大公鸡", "jjp"  },
    {12, "罗刹女",   "铁扇公主",   "罗刹女", "泼妇",   "bzhw" },
    {13, "牛魔王",   "牛魔王",     "老牛",   "老牛",   "bs"   },
    {14, "李靖",     "托塔天王",   "李天王", "老李",   "xd"   },
    {15, "二郎神",   "",           "",       "",       "czj"  },
    {16, "亢金龙",   "",           "",       "独角龙", "dz"   },
    {17, "巨灵神",   "",           "",       "大块头", "cgh"  },
    {18, "许天师",   "",           "",       "",       "bqzm" },
    {19, "嫦娥",     "",           "",       "",       "kl"   },
    {20, "太阴星君", "",           "",       "",       "qh"   },
};
// clang-format on

struct AptitudesRow {
    std::int32_t row;
    std::int32_t element;
    std::int32_t constitution;
    std::int32_t spirit;
    std::int32_t insight;
    std::int32_t deftness;
    std::int32_t moveRange;
    std::int32_t enemyLevelOffset;
    std::int32_t allyLevelOffset;
    std::int32_t joinLevelOffset;
    std::int32_t hpPercent;
};
// clang-format off
const AptitudesRow kAptitudes[] = {
    { 6, 1, 64, 99, 94, 84, 3, 2, 0, 1,   0 },
    { 7, 1, 84, 85, 80, 83, 4, 0, 1, 0,   0 },
    { 8, 5, 84, 87, 80, 88, 4, 0, 2, 0,   0 },
    { 9, 2, 77, 93, 90, 87, 5, 2, 2, 0,   0 },
    {10, 4, 91, 84, 75, 87, 4, 0, 2, 0,   0 },
    {11, 2, 84, 83, 76, 90, 3, 0, 2, 0,   0 },
    {12, 2, 74, 90, 86, 84, 4, 2, 0, 0,   0 },
    {13, 3, 98, 79, 71, 83, 3, 3, 0, 1, 120 },
    {14, 3, 86, 87, 78, 89, 4, 0, 3, 1,   0 },
    {15, 5, 92, 93, 90, 81, 4, 0, 2, 1,   0 },
    {16, 4, 93, 72, 63, 91, 4, 0, 1, 0,   0 },
    {17, 3, 99, 68, 70, 75, 3, 0, 2, 1,   0 },
    {18, 4, 81, 91, 84, 83, 3, 0, 2, 1,   0 },
    {19, 5, 61, 88, 91, 86, 3, 0, 2, 0,   0 },
    {20, 1, 75, 92, 86, 82, 3, 0, 2, 0,   0 },
};
// clang-format on

struct EquipmentRow {
    std::int32_t row;
    std::int32_t weapon;
    std::int32_t weaponLevel;
    std::int32_t clothing;
    std::int32_t clothingLevel;
    std::int32_t ornament;
    std::int32_t dropItem;
};
// clang-format off
const EquipmentRow kEquipment[] = {
    { 6,  2, 2,  2, 2,  6,  0 }, // 钢杖, 皮袍, 绿宝石
    { 7, 12, 0, 22, 0,  3,  0 }, // 雁云刀, 褐羽袈裟, 土灵珠
    { 8, 62, 0, 12, 0,  0,  0 }, // 方天戟, 铁甲
    { 9, 78, 2,  2, 3,  5,  0 }, // 火尖枪, 皮袍, 水灵珠
    {10, 52, 3,  2, 3,  5, 86 }, // 铜锤, 皮袍, 水灵珠, drop 西门钥匙
    {11, 32, 2, 12, 3,  0, 85 }, // 浑铁枪, 铁甲, drop 南门钥匙
    {12, 42, 3,  2, 3, 11,  0 }, // 射雕弓, 皮袍, 软水晶
    {13, 23, 3, 13, 3,  7,  0 }, // 千均棒, 熟铜甲, 蓝宝石
    {14, 23, 3, 13, 3, 11,  0 }, // 千均棒, 熟铜甲, 软水晶
    {15, 80, 3, 13, 3,  6,  0 }, // 三尖两刃戟, 熟铜甲, 绿宝石
    {16, 12, 2, 12, 3,  0,  0 }, // 雁云刀, 铁甲
    {17, 53, 2, 12, 3,  0,  0 }, // 亮银锤, 铁甲
    {18, 13, 3, 23, 3, 11,  0 }, // 青虹剑, 青锻袈裟, 软水晶
    {19, 81, 2,  3, 3,  1, 87 }, // 后羿之弓, 锦衣披风, 木灵珠, drop 北门钥匙
    {20,  3, 2,  3, 3,  5, 84 }, // 黄铜禅杖, 锦衣披风, 水灵珠, drop 东门钥匙
};
// clang-format on

// clang-format off
const SpellsAndFormsRow kSpellsAndForms[] = {
    { 6, {212, 117, 118},                {"千年树怪", "镇元大仙", "万寿天神"},     "giant4", 0, 1, {8},      {}   },
    { 7, {51, 54, 136, 118},             {"巨木叉", "木灵金刚", "木灵罗汉"},       "giant1", 0, 1, {},       {}   },
    { 8, {217, 125, 127},                {"黑蛟龙", "西海真龙", "寒冰天龙"},       "giant3", 1, 1, {},       {}   },
    { 9, {157, 158, 213, 215, 226, 227}, {"莲花真身", "八臂哪吒", "三坛海惠大神"}, "giant1", 0, 1, {},       {}   },
    {10, {144, 145, 201, 221},           {"雷王", "雷圣", "雷神"},                 "giant1", 0, 1, {},       {}   },
    {11, {141, 142, 220},                {"火冠鸡", "昴日天将", "昴日星宿大仙"},   "giant1", 0, 1, {},       {}   },
    {12, {151, 152, 214, 224},           {"罗刹妖", "铁扇飞仙", "翠云魔灵"},       "ws",     0, 1, {19, 20}, {}   },
    {13, {154, 155, 225},                {"大白牛", "平天大圣", "擎天大力神"},     "giant2", 0, 1, {20},     {20} },
    {14, {229, 230, 162, 163},           {"灭妖大帅", "托塔真神", "天王总帅"},     "giant6", 0, 1, {},       {}   },
    {15, {232, 233, 165, 166},           {"三眼侠", "二郎真君", "玉殿二郎真神"},   "giant6", 0, 1, {},       {}   },
    {16, {113, 149, 223},                {"独角龙", "五爪金龙", "亢金星宿大仙"},   "giant3", 0, 1, {},       {}   },
    {17, {234, 168, 106},                {"巨锤魔", "巨灵真君", "巨灵罗汉"},       "giant2", 0, 1, {},       {}   },
    {18, {235, 170, 121},                {"许天王", "金灵真君", "天罡真神"},       "giant4", 0, 1, {},       {}   },
    {19, {236, 237, 172, 173},           {"月灵", "月仙", "月神"},                 "lon",    1, 1, {},       {}   },
    {20, {238, 136, 175},                {"太阴王", "太阴真君", "太阴大神"},       "giant6", 0, 1, {},       {}   },
};
// clang-format on

// A side is a preset only: a unit made from any row takes the side of the list it goes to.
const SideRow kSides[] = {{11, 1}};

const SpareWeaponRow kSpareWeapons[] = {
    {15, 43, 2}, // 神辟弓 beside the worn 三尖两刃戟
};

} // namespace

void writeFirstRouteGods() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    writeRows(kSpellsAndForms);
    writeRows(kSides);
    writeRows(kSpareWeapons);
}

} // namespace catalogue_rows
