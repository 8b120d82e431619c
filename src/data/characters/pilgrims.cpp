// Rows 1-5: the five pilgrims, the monk 唐三藏 and his four disciples, one of each element.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

// clang-format off
const AllNamesRow kNames[] = {
    {1, "唐三藏", "唐长老", "唐僧",   "白胖和尚", "ej"  },
    {2, "孙悟空", "孙大圣", "孙猴儿", "雷公嘴",   "zqz" },
    {3, "猪八戒", "猪怪",   "呆子",   "蠢猪",     "klk" },
    {4, "沙悟净", "水怪",   "沙和尚", "秽气脸",   "bql" },
    {5, "龙玲儿", "龙女",   "白龙马", "小妖精",   "tzr" },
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
};
// clang-format off
const AptitudesRow kAptitudes[] = {
    {1, 1, 70, 98, 90, 68, 3, 0, 1 },
    {2, 2, 90, 92, 96, 88, 4, 0, 0 },
    {3, 3, 95, 77, 70, 78, 3, 1, 0 },
    {4, 5, 85, 80, 76, 82, 3, 1, 0 },
    {5, 4, 76, 88, 81, 95, 5, 1, 0 },
};
// clang-format on

struct EquipmentRow {
    std::int32_t row;
    std::int32_t weapon;
    std::int32_t clothing;
    std::int32_t ornament;
};
// clang-format off
const EquipmentRow kEquipment[] = {
    {1, 71, 31, 0 }, // 九环锡杖, 锦谰袈裟
    {2, 72,  1, 0 }, // 如意金箍棒, 布衣
    {3, 73,  2, 5 }, // 九齿钉耙, 皮袍, 水灵珠
    {4, 74,  2, 0 }, // 降妖宝杖, 皮袍
    {5, 11, 11, 5 }, // 长剑, 皮甲, 水灵珠
};
// clang-format on

struct SpellsRow {
    std::int32_t row;
    Numbers innateSpells;
    Texts formNames;
    const char* formVoice;
    std::int32_t formFlies;
    Numbers targetStages;
};
// clang-format off
const SpellsRow kSpellsAndForms[] = {
    {1, {55, 59, 65, 70, 75, 260},      {},                                   "",       0, {}  },
    {2, {101, 102, 103, 201, 202, 233}, {"通灵石猴", "齐天大圣", "斗战胜佛"}, "giant1", 0, {}  },
    {3, {105, 106, 107, 208},           {"巨猪怪", "天彭元帅", "净坛使者"},   "giant2", 0, {5} },
    {4, {109, 110, 111, 210},           {"流沙水怪", "卷帘大将", "金身罗汉"}, "giant1", 0, {6} },
    {5, {113, 114, 115, 206},           {"小白龙", "西海神龙", "八部天龙"},   "giant3", 1, {}  },
};
// clang-format on

// A side is a preset only: a unit made from any row takes the side of the list it goes to.
// The monk starts four stages unable to attack and the first route's finale without mana;
// three disciples start the second route's finale charmed.
struct FurtherRow {
    std::int32_t row;
    std::int32_t side;
    Numbers cannotAttackStages;
    Numbers charmedStages;
    Numbers mpZeroStages;
};
// clang-format off
const FurtherRow kFurther[] = {
    {1, 1, {11, 17, 29, 34}, {},   {81} },
    {2, 1, {},               {82}, {}   },
    {3, 1, {17},             {},   {}   },
    {4, 0, {29},             {82}, {}   },
    {5, 0, {29},             {82}, {}   },
};
// clang-format on

// Where every other character transforms, the monk summons deities, named here by deity
// number; his six innate spells are their skills, in the same order.
struct DeitiesRow {
    std::int32_t row;
    Texts deityNames;
};
// clang-format off
const DeitiesRow kDeities[] = {
    {1, {"观音", "灵吉", "四海龙王", "太上老君", "文殊普贤", "无天佛祖"} },
};
// clang-format on

} // namespace

void writePilgrims() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    writeRows(kSpellsAndForms);
    writeRows(kFurther);
    writeRows(kDeities);
}

} // namespace catalogue_rows
