// Rows 21-33: demons of the middle of the journey. Each is fought under its battle
// name in one stage of either route, and joins the party on the second route.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

// clang-format off
const AllNamesRow kNames[] = {
    {21, "金童",     "金角",       "金角",   "",       "kls"  },
    {22, "银童",     "银角",       "银角",   "",       "yl"   },
    {23, "红孩儿",   "圣缨大王",   "",       "小鬼",   "lm"   },
    {24, "金鱼王",   "灵感大王",   "",       "",       "qjs"  },
    {25, "独角兕",   "独角兕大王", "",       "",       "czcz" },
    {26, "黄眉童子", "黄眉老佛",   "黄眉妖", "",       "bl"   },
    {27, "金毛吼",   "赛太岁",     "",       "",       "lef"  },
    {28, "青毛狮",   "狮驼大王",   "",       "",       "qmv"  },
    {29, "黄牙象",   "狮驼二王",   "",       "",       "glqs" },
    {30, "花鹿精",   "国丈",       "",       "",       "lqs"  },
    {31, "玉鼠精",   "玉鼠大王",   "",       "白老鼠", "mary" },
    {32, "九头狮",   "九灵元圣",   "",       "",       "xs"   },
    {33, "玉兔精",   "假公主",     "",       "兔子",   "xem"  },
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
    std::int32_t joinLevelOffset;
    std::int32_t hpPercent;
};
// clang-format off
const AptitudesRow kAptitudes[] = {
    {21, 4, 84, 76, 71, 88, 4, 1, 0,   0 },
    {22, 4, 74, 82, 85, 92, 3, 1, 0,   0 },
    {23, 2, 78, 92, 87, 85, 4, 2, 1,   0 },
    {24, 5, 90, 87, 81, 71, 4, 2, 1,   0 },
    {25, 5, 95, 90, 78, 76, 3, 2, 0,   0 },
    {26, 1, 81, 87, 83, 86, 4, 2, 0,   0 },
    {27, 4, 94, 75, 69, 90, 4, 3, 1, 120 },
    {28, 1, 96, 90, 71, 82, 4, 3, 1, 120 },
    {29, 3, 97, 80, 72, 81, 3, 3, 1, 120 },
    {30, 1, 74, 93, 83, 87, 5, 3, 1, 120 },
    {31, 3, 75, 88, 91, 82, 4, 3, 1, 120 },
    {32, 2, 96, 78, 81, 79, 3, 3, 1, 120 },
    {33, 5, 65, 87, 88, 91, 5, 3, 1, 120 },
};
// clang-format on

struct EquipmentRow {
    std::int32_t row;
    std::int32_t weapon;
    std::int32_t weaponLevel;
    std::int32_t clothing;
    std::int32_t clothingLevel;
    std::int32_t ornament;
    std::int32_t dropWeapon;
};
// clang-format off
const EquipmentRow kEquipment[] = {
    {21, 32, 2, 12, 2,  0,  0 }, // 浑铁枪, 铁甲
    {22, 52, 0, 12, 2,  0, 75 }, // 铜锤, 铁甲, drop 七星剑
    {23, 76, 2,  2, 2,  4,  0 }, // 火云枪, 皮袍, 金灵珠
    {24, 62, 2, 12, 3,  6,  0 }, // 方天戟, 铁甲, 绿宝石
    {25,  2, 3, 13, 3,  1,  0 }, // 钢杖, 熟铜甲, 木灵珠
    {26,  2, 3, 23, 3,  6, 79 }, // 钢杖, 青锻袈裟, 绿宝石, drop 铙钹
    {27, 33, 3, 13, 3,  6,  0 }, // 点钢枪, 熟铜甲, 绿宝石
    {28, 13, 3,  3, 3,  6,  0 }, // 青虹剑, 锦衣披风, 绿宝石
    {29, 53, 3, 13, 3,  6,  0 }, // 亮银锤, 熟铜甲, 绿宝石
    {30, 83, 3, 23, 3, 11,  0 }, // 盘龙拐杖, 青锻袈裟, 软水晶
    {31, 23, 3,  3, 3,  6,  0 }, // 千均棒, 锦衣披风, 绿宝石
    {32, 33, 3, 13, 3,  7,  0 }, // 点钢枪, 熟铜甲, 蓝宝石
    {33, 82, 3,  3, 3, 11,  0 }, // 捣药杵, 锦衣披风, 软水晶
};
// clang-format on

// clang-format off
const SpellsAndFormsRow kSpellsAndForms[] = {
    {21, {213, 120, 121},      {"金角妖", "金角大王", "金角巨魔"},   "giant1", 0, 1, {9},  {}   },
    {22, {214, 120, 122},      {"银角妖", "银角大王", "银角巨魔"},   "giant1", 0, 1, {9},  {}   },
    {23, {216, 130, 131},      {"鬼火灵", "圣缨真君", "火云真神"},   "giant4", 0, 0, {13}, {}   },
    {24, {57, 126, 127},       {"金鱼怪", "通天水怪", "南海水魔"},   "giant3", 0, 0, {14}, {}   },
    {25, {140, 139, 219},      {"大青牛", "独角巨兽", "兜率巨灵"},   "giant2", 0, 1, {16}, {}   },
    {26, {136, 147, 222},      {"黄眉怪", "黄眉大王", "黄眉魔佛"},   "giant4", 0, 1, {},   {}   },
    {27, {239, 105, 177},      {"金毛狮子", "金毛狮王", "金毛狮魔"}, "giant2", 0, 0, {22}, {}   },
    {28, {244, 218, 105, 134}, {"青毛狮子", "狮驼巨狮", "文殊神兽"}, "giant2", 0, 0, {27}, {}   },
    {29, {240, 179, 180},      {"黄牙大象", "狮驼巨象", "普贤神兽"}, "giant2", 0, 0, {27}, {}   },
    {30, {215, 241, 136, 182}, {"巨鹿怪", "青华鹿灵", "南极神鹿"},   "giant4", 0, 0, {23}, {}   },
    {31, {242, 243, 105, 187}, {"巨鼠怪", "无底鼠王", "青玉魔鼠"},   "giant4", 0, 0, {24}, {24} },
    {32, {244, 245, 101, 189}, {"九头狮怪", "九灵巨狮", "太乙神兽"}, "giant2", 0, 0, {25}, {25} },
    {33, {246, 184, 185},      {"灵兔怪", "飞天玉兔", "太阴兔神"},   "giant4", 1, 0, {},   {}   },
};
// clang-format on

const SpareWeaponRow kSpareWeapons[] = {
    {33, 81, 2}, // 后羿之弓 beside the worn 捣药杵
};

} // namespace

void writeSecondRouteDemons() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    writeRows(kSpellsAndForms);
    writeRows(kSpareWeapons);
}

} // namespace catalogue_rows
