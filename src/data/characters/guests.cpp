// Rows 36-49: guest fighters, computer-controlled allies of a single stage who never
// join the party. Rows 34 and 35 stay empty.
#include "data/characters/catalogue_rows.h"

namespace catalogue_rows {
namespace {

struct NamesRow {
    std::int32_t row;
    const char* name;
    const char* alias;
    const char* voice;
};
// clang-format off
const NamesRow kNames[] = {
    {36, "刘伯钦",   "刘猎户", "tl"   },
    {37, "广目天王", "",       "qjs"  },
    {38, "乌鸡太子", "",       "czj"  },
    {39, "火德真君", "",       "foxy" },
    {40, "水德真君", "",       "zw"   },
    {41, "金圣娘娘", "",       "qh"   },
    {42, "大王子",   "",       "tl"   },
    {43, "二王子",   "",       "dz"   },
    {44, "三王子",   "",       "ad"   },
    {45, "角木蛟",   "",       "jjp"  },
    {46, "斗木獬",   "",       "lef"  },
    {47, "井木犴",   "",       "lbt"  },
    {48, "樵夫",     "",       "jjp"  },
    {49, "毗蓝婆",   "",       "ws"   },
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
    std::int32_t allyLevelOffset;
};
// clang-format off
const AptitudesRow kAptitudes[] = {
    {36, 2, 88, 50, 81, 92, 4, 1 },
    {37, 5, 76, 82, 86, 91, 4, 1 },
    {38, 4, 82, 62, 75, 86, 4, 0 },
    {39, 2, 86, 85, 82, 74, 4, 1 },
    {40, 5, 77, 88, 81, 88, 4, 1 },
    {41, 1, 67, 82, 91, 72, 3, 1 },
    {42, 2, 82, 73, 78, 84, 4, 1 },
    {43, 3, 86, 68, 73, 86, 3, 1 },
    {44, 5, 76, 81, 83, 80, 3, 1 },
    {45, 1, 73, 87, 84, 87, 4, 2 },
    {46, 1, 91, 82, 80, 73, 3, 2 },
    {47, 1, 71, 91, 83, 69, 3, 2 },
    {48, 4, 85, 61, 84, 82, 4, 0 },
    {49, 2, 75, 95, 88, 90, 4, 3 },
};
// clang-format on

// clang-format off
const WornEquipmentRow kEquipment[] = {
    {36, 41, 0,  2, 0,  0 }, // 铁胎弓, 皮袍
    {37, 42, 0, 12, 0,  0 }, // 射雕弓, 铁甲
    {38,  3, 2, 12, 2,  0 }, // 黄铜禅杖, 铁甲
    {39, 32, 2, 12, 2,  0 }, // 浑铁枪, 铁甲
    {40, 62, 3, 12, 2,  0 }, // 方天戟, 铁甲
    {41, 12, 3, 35, 4, 19 }, // 雁云刀, 五彩仙衣, 黄金宝串
    {42, 72, 2, 13, 2,  0 }, // 如意金箍棒, 熟铜甲
    {43, 73, 2, 13, 2,  0 }, // 九齿钉耙, 熟铜甲
    {44, 74, 2, 13, 2,  0 }, // 降妖宝杖, 熟铜甲
    {45,  2, 3, 22, 3,  0 }, // 钢杖, 褐羽袈裟
    {46, 12, 3, 12, 3,  0 }, // 雁云刀, 铁甲
    {47, 12, 3,  2, 3,  0 }, // 雁云刀, 皮袍
    {48, 33, 3,  3, 3,  0 }, // 点钢枪, 锦衣披风
    {49, 43, 3,  3, 3, 13 }, // 神辟弓, 锦衣披风, 墨晶
};
// clang-format on

// Only 毗蓝婆 brings a spell of her own: 净瓶甘露, cast on allies.
const InnateSpellsRow kSpells[] = {{49, {52}}};

} // namespace

void writeGuestFighters() {
    writeRows(kNames);
    writeRows(kAptitudes);
    writeRows(kEquipment);
    writeRows(kSpells);
}

} // namespace catalogue_rows
