// Rows 201-212: the first route's enemies of stages 38 to 43. Rows 197-200 stay empty.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

// clang-format off
const NameAndVoiceRow kNames[] = {
    {201, "赢妖",     "angel" },
    {202, "至胜",     "cgh"   },
    {203, "泼法",     "lqs"   },
    {204, "巨蝎",     "wp"    },
    {205, "黑袍",     "mkxm"  },
    {206, "天灵魁",   "tl"    },
    {207, "地灵魃",   "glqs"  },
    {208, "日灵魑",   "jjp"   },
    {209, "月灵魅",   "mz"    },
    {210, "星灵魍",   "lbt"   },
    {211, "辰灵魉",   "stjz"  },
    {212, "孔雀明王", "bls"   },
};
// clang-format on

// clang-format off
const EnemyAptitudesRow kAptitudes[] = {
    {201, 4, 88, 85, 83, 92, 5, 4, 150, 150 },
    {202, 3, 96, 84, 74, 85, 3, 4, 140, 120 },
    {203, 5, 84, 87, 91, 86, 4, 4, 130, 130 },
    {204, 2, 84, 93, 92, 94, 4, 6, 200, 200 },
    {205, 1, 93, 95, 86, 90, 4, 6, 200, 200 },
    {206, 1, 86, 92, 87, 89, 4, 5, 140, 140 },
    {207, 3, 98, 84, 81, 84, 4, 5, 150, 130 },
    {208, 2, 88, 82, 81, 94, 4, 5, 140, 140 },
    {209, 5, 82, 91, 92, 80, 4, 5, 140, 140 },
    {210, 4, 92, 76, 86, 90, 4, 5, 140, 140 },
    {211, 4, 81, 84, 89, 94, 5, 5, 140, 140 },
    {212, 1, 83, 95, 84, 93, 5, 6, 200, 200 },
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
    std::int32_t dropItem;
};
// clang-format off
const EquipmentRow kEquipment[] = {
    {201, 34, 4,  4, 4,  8,  0, 10 }, // 霸王枪, 褐氅, 红宝石, drop 千年人参
    {202, 54, 4, 14, 4,  8,  0,  7 }, // 紫金锤, 亮银甲, 红宝石, drop 养生丹
    {203, 44, 4, 14, 4,  8,  0,  8 }, // 震天弓, 亮银甲, 红宝石, drop 续法丹
    {204, 87, 4,  4, 5, 21, 87,  0 }, // 蝎钩枪, 褐氅, 宝玉佛珠, drop 蝎钩枪
    {205, 88, 4,  4, 5, 21, 88,  0 }, // 盘蛇毒杖, 褐氅, 宝玉佛珠, drop 盘蛇毒杖
    {206, 15, 3, 24, 5, 20, 15,  0 }, // 轩辕剑, 大红袈裟, 檀木佛珠, drop 轩辕剑
    {207, 25, 3, 15, 4, 20, 25,  0 }, // 降妖棒, 金环锁子甲, 檀木佛珠, drop 降妖棒
    {208, 45, 3, 15, 4, 20, 45,  0 }, // 落日弓, 金环锁子甲, 檀木佛珠, drop 落日弓
    {209,  5, 3,  5, 4, 20,  5,  0 }, // 金刚杖, 金蝉丝袍, 檀木佛珠, drop 金刚杖
    {210, 55, 3, 15, 4, 20, 55,  0 }, // 混天锤, 金环锁子甲, 檀木佛珠, drop 混天锤
    {211, 35, 3, 15, 4, 20, 35,  0 }, // 魔云枪, 金环锁子甲, 檀木佛珠, drop 魔云枪
    {212,  5, 4, 38, 4, 22,  0,  0 }, // 金刚杖, 孔雀羽袍, 菩提佛珠
};
// clang-format on

struct SpellsRow {
    std::int32_t row;
    Numbers innateSpells;
    Texts formNames;
    const char* formVoice;
    std::int32_t canTransform;
    Numbers invincibleStages;
};
// clang-format off
const SpellsRow kSpellsAndForms[] = {
    {201, {},                   {},                                   "",       0, {}       },
    {202, {},                   {},                                   "",       0, {}       },
    {203, {},                   {},                                   "",       0, {}       },
    {204, {286, 160, 161, 287}, {"巨型魔蝎", "巨型魔蠍", "巨型魔蝎"}, "giant4", 1, {39, 41} },
    {205, {288, 289, 290},      {"魔界巨蟒", "魔界巨蟒", "魔界巨蟒"}, "giant4", 1, {39, 40} },
    {206, {291},                {},                                   "",       0, {}       },
    {207, {291},                {},                                   "",       0, {}       },
    {208, {291},                {},                                   "",       0, {}       },
    {209, {291},                {},                                   "",       0, {}       },
    {210, {291},                {},                                   "",       0, {}       },
    {211, {291},                {},                                   "",       0, {}       },
    {212, {251},                {},                                   "",       0, {40}     },
};
// clang-format on

} // namespace

void writeLateEnemies201To212() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    writeRows(kSpellsAndForms);
}

} // namespace catalogue_rows
