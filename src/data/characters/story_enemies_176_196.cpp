// Rows 176-196: the underworld of stage 35, the guardians of 灵山 and the last
// single opponents before the two routes part.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

struct NamesRow {
    std::int32_t row;
    const char* name;
    const char* voice;
};
// clang-format off
const NamesRow kNames[] = {
    {176, "阎罗王",     "mkxm"   },
    {177, "黑无常",     "sqle"   },
    {178, "白无常",     "bl"     },
    {179, "牛头",       "dm"     },
    {180, "马面",       "jjp"    },
    {181, "亡灵",       "ad"     },
    {182, "鬼火",       "lef"    },
    {183, "僵尸",       "xd"     },
    {184, "恶鬼",       "lbt"    },
    {185, "魅影",       "mz"     },
    {186, "接引",       "zw"     },
    {187, "揭谛",       "tl"     },
    {188, "大曜",       "czcz"   },
    {189, "伽蓝",       "lbt"    },
    {190, "比丘",       "ad"     },
    {191, "阿傩",       "dz"     },
    {192, "伽叶",       "bl"     },
    {193, "白雄尊者",   "jjp"    },
    {194, "金顶大仙",   "zyz"    },
    {195, "大白赖头龟", "giant3" },
    {196, "国王",       "bqzm"   },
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
    std::int32_t hpPercent;
    std::int32_t mpPercent;
};
// clang-format off
const AptitudesRow kAptitudes[] = {
    {176, 3, 90, 97, 84, 81, 4, 5, 150, 150 },
    {177, 5, 84, 88, 86, 85, 4, 2,   0,   0 },
    {178, 4, 81, 87, 80, 88, 4, 2,   0,   0 },
    {179, 3, 94, 83, 71, 75, 3, 2,   0,   0 },
    {180, 2, 84, 83, 77, 92, 4, 0,   0,   0 },
    {181, 1, 77, 90, 84, 75, 3, 0,   0,   0 },
    {182, 2, 85, 82, 80, 86, 4, 0,   0,   0 },
    {183, 3, 91, 72, 73, 81, 3, 0,   0,   0 },
    {184, 4, 84, 73, 71, 91, 4, 0,   0,   0 },
    {185, 5, 76, 83, 90, 82, 4, 0,   0,   0 },
    {186, 4, 84, 86, 88, 89, 4, 0,   0,   0 },
    {187, 3, 88, 85, 84, 87, 4, 0,   0,   0 },
    {188, 2, 86, 88, 89, 82, 4, 0,   0,   0 },
    {189, 5, 77, 86, 92, 85, 4, 0,   0,   0 },
    {190, 1, 83, 93, 87, 76, 4, 0,   0,   0 },
    {191, 2, 84, 88, 80, 85, 4, 3,   0,   0 },
    {192, 5, 80, 91, 85, 71, 4, 3,   0,   0 },
    {193, 1, 85, 94, 83, 91, 5, 4, 150, 150 },
    {194, 4, 90, 96, 91, 86, 4, 5, 150, 150 },
    {195, 3, 99, 92, 84, 81, 3, 5, 250, 200 },
    {196, 4, 87, 66, 73, 75, 3, 0,   0,   0 },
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
    std::int32_t dropClothing;
    std::int32_t dropOrnament;
    std::int32_t dropItem;
};
// clang-format off
const EquipmentRow kEquipment[] = {
    {176, 24, 4,  4, 4, 14,  0,  0,  0,  0 }, // 狼牙棍, 褐氅, 黄水晶
    {177, 43, 3,  3, 3,  0,  0,  0,  0, 22 }, // 神辟弓, 锦衣披风, drop 充法丹
    {178, 33, 3,  3, 3,  0,  0,  0,  0, 22 }, // 点钢枪, 锦衣披风, drop 充法丹
    {179, 53, 3, 13, 3,  0,  0,  0,  0, 21 }, // 亮银锤, 熟铜甲, drop 护生丹
    {180, 33, 3, 13, 3,  0,  0,  0,  0, 21 }, // 点钢枪, 熟铜甲, drop 护生丹
    {181,  3, 3,  3, 3,  0,  0,  0,  0,  0 }, // 黄铜禅杖, 锦衣披风
    {182, 33, 3,  3, 3,  0,  0,  0,  0,  0 }, // 点钢枪, 锦衣披风
    {183, 23, 3,  3, 3,  0,  0,  0,  0,  0 }, // 千均棒, 锦衣披风
    {184, 13, 3,  3, 3,  0,  0,  0,  0,  0 }, // 青虹剑, 锦衣披风
    {185, 43, 3,  3, 3,  0,  0,  0,  0,  0 }, // 神辟弓, 锦衣披风
    {186, 13, 3, 23, 3,  0,  0,  0,  0,  0 }, // 青虹剑, 青锻袈裟
    {187, 23, 3, 23, 3,  0,  0,  0,  0,  0 }, // 千均棒, 青锻袈裟
    {188, 33, 3, 23, 3,  0,  0,  0,  0,  0 }, // 点钢枪, 青锻袈裟
    {189, 43, 3, 23, 3,  0,  0,  0,  0,  0 }, // 神辟弓, 青锻袈裟
    {190,  3, 3, 23, 3,  0,  0,  0,  0,  0 }, // 黄铜禅杖, 青锻袈裟
    {191, 23, 3, 23, 3,  7,  0,  0,  7,  0 }, // 千均棒, 青锻袈裟, 蓝宝石, drop 蓝宝石
    {192, 43, 3, 23, 3, 12,  0,  0, 12,  0 }, // 神辟弓, 青锻袈裟, 烟水晶, drop 烟水晶
    {193, 14, 3,  4, 4, 20, 14,  0,  0,  0 }, // 紫雷刀, 褐氅, 檀木佛珠, drop 紫雷刀
    {194, 34, 4,  4, 4, 20,  0,  0,  0,  0 }, // 霸王枪, 褐氅, 檀木佛珠
    {195, 64, 4, 37, 4, 24,  0, 37,  0,  0 }, // 黄金戟, 灵龟甲, 明灵珠, drop 灵龟甲
    {196, 14, 4,  4, 4, 13,  0,  0,  0,  0 }, // 紫雷刀, 褐氅, 墨晶
};
// clang-format on

struct SpellsRow {
    std::int32_t row;
    Numbers innateSpells;
    Numbers targetStages;
    Numbers invincibleStages;
};
// clang-format off
const SpellsRow kSpellsAndForms[] = {
    {176, {215, 258}, {35}, {35} },
    {177, {215},      {},   {}   },
    {178, {215},      {},   {}   },
    {179, {},         {},   {}   },
    {180, {},         {},   {}   },
    {181, {},         {},   {}   },
    {182, {215},      {},   {}   },
    {183, {},         {},   {}   },
    {184, {},         {},   {}   },
    {185, {215},      {},   {}   },
    {186, {},         {},   {}   },
    {187, {},         {},   {}   },
    {188, {},         {},   {}   },
    {189, {},         {},   {}   },
    {190, {},         {},   {}   },
    {191, {},         {},   {}   },
    {192, {},         {},   {}   },
    {193, {215},      {},   {}   },
    {194, {},         {36}, {36} },
    {195, {259},      {37}, {}   },
    {196, {},         {},   {29} },
};
// clang-format on

} // namespace

void writeStoryEnemies176To196() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    writeRows(kSpellsAndForms);
}

} // namespace catalogue_rows
