/*
 * Builds the terrain kind table from one constant row per terrain number used by the stage maps.
 * kindFromRow copies every column into a MapCell, and buildTerrainTable stores that cell at
 * game.terrainKinds[number]. Unlike the item and spell builders, there is no closing pass, so
 * slots that no row lists are left untouched.
 */
#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"

namespace {

// The last two columns are defaulted, so rows written with nine values get empty strings for both.
struct TerrainRow {
    std::int32_t number;
    const char* name;
    // The rows use only 0, 1 and 2.
    std::int32_t blocking; // MapCellBlocking
    // Set to 1 through 5 in rows 6 to 10 and in the waters 50 to 52; 0 everywhere else.
    std::int32_t element;
    std::int32_t zone; // 0 outdoors, 1 doorway, 2 indoors; the roads 8, weak water -2
    // Many kinds share a key; the doorways 11 and 20 both reuse "pd", for example. Rows 57 and 58
    // have none.
    const char* soundKey;
    // Nonzero only in rows 35, 41, 43 to 50, 54 to 56, 59 and 60.
    std::int32_t trap;
    // Nonzero only in rows 29, 32, 33, 39 and 42.
    std::int32_t passagePeriod;
    // Nonzero only in rows 53 and 59.
    std::int32_t gateLocation;
    // Defaulted, so only rows 22 and 27 need to spell out their message and sound.
    const char* message = "";
    const char* operateSound = "";
};

// The numbers are what the stage maps name, so they are binding; names repeat (35-37).
// 22 and 27 carry the texts a mechanism or bolt shows when a map gives none of its own.
// clang-format off
const TerrainRow rows[] = {
//   No. name          blocking element zone sound  trap passage gate message, operate sound
    {1,  "平地",       0,       0,      0,   "pd",  0,   0,      0},
    {2,  "树木",       1,       0,      0,   "sm",  0,   0,      0},
    {3,  "山石",       1,       0,      0,   "ss",  0,   0,      0},
    {4,  "壕沟",       1,       0,      0,   "hg",  0,   0,      0},
    {5,  "院墙",       1,       0,      0,   "yq",  0,   0,      0},
    {6,  "绿州",       0,       1,      0,   "lz",  0,   0,      0},
    {7,  "炎地",       0,       2,      0,   "yd",  0,   0,      0},
    {8,  "泥沼",       0,       3,      0,   "nz",  0,   0,      0},
    {9,  "矿区",       0,       4,      0,   "kq",  0,   0,      0},
    {10, "河流",       0,       5,      0,   "hl",  0,   0,      0},
    {11, "门口",       0,       0,      1,   "pd",  0,   0,      0},
    {12, "屋墙",       2,       0,      0,   "wq",  0,   0,      0},
    {13, "柱子",       2,       0,      0,   "zz",  0,   0,      0},
    {14, "家具",       1,       0,      0,   "jj",  0,   0,      0},
    {15, "箱子",       1,       0,      0,   "xz",  0,   0,      0},
    {16, "峭壁",       2,       0,      0,   "yb",  0,   0,      0},
    {17, "空中",       1,       0,      0,   "kz",  0,   0,      0},
    {18, "室内",       0,       0,      2,   "sn",  0,   0,      0},
    {19, "洞中",       0,       0,      2,   "dz",  0,   0,      0},
    {20, "洞门",       0,       0,      1,   "pd",  0,   0,      0},
    {21, "洞壁",       2,       0,      0,   "db",  0,   0,      0},
    {22, "机关",       0,       0,      0,   "jg",  0,   0,      0,   "扳动机关，只听得嘎吱吱一声响，好象有什么门被打开了！", "machinery"},
    {23, "结界",       1,       0,      0,   "jg",  0,   0,      0},
    {24, "礁石",       1,       0,      0,   "js",  0,   0,      0},
    {25, "宫墙",       2,       0,      0,   "wq",  0,   0,      0},
    {26, "草丛",       0,       0,      0,   "cc",  0,   0,      0},
    {27, "门栓",       0,       0,      0,   "jg",  0,   0,      0,   "拉开门栓，打开了大门。", "door"},
    {28, "城内",       0,       0,      2,   "pd",  0,   0,      0},
    {29, "云桥",       0,       0,      0,   "jg",  0,   3,      0},
    {30, "塔墙",       2,       0,      0,   "wq",  0,   0,      0},
    {31, "楼板",       1,       0,      0,   "jj",  0,   0,      0},
    {32, "转门",       0,       0,      1,   "jg",  0,   5,      0},
    {33, "浮桥",       0,       0,      0,   "jg",  0,   4,      0},
    {34, "石柱",       2,       0,      0,   "sz",  0,   0,      0},
    {35, "稀柿沟",     0,       0,      0,   "mud", 28,  0,      0},
    {36, "稀柿沟",     1,       0,      0,   "mud", 0,   0,      0},
    {37, "稀柿沟",     2,       0,      0,   "mud", 0,   0,      0},
    {38, "府墙",       2,       0,      0,   "wq",  0,   0,      0},
    {39, "阁门",       0,       0,      1,   "jg",  0,   3,      0},
    {40, "山路",       0,       0,      0,   "pd",  0,   0,      0},
    {41, "天梯",       0,       0,      0,   "tt",  36,  0,      0},
    {42, "隧道门",     0,       0,      1,   "jg",  0,   2,      0},
    {43, "喜伤路",     0,       0,      8,   "dz",  45,  0,      0},
    {44, "怒伤路",     0,       0,      8,   "dz",  46,  0,      0},
    {45, "忧伤路",     0,       0,      8,   "dz",  47,  0,      0},
    {46, "思伤路",     0,       0,      8,   "dz",  48,  0,      0},
    {47, "悲伤路",     0,       0,      8,   "dz",  49,  0,      0},
    {48, "恐伤路",     0,       0,      8,   "dz",  50,  0,      0},
    {49, "惊伤路",     0,       0,      8,   "dz",  51,  0,      0},
    {50, "弱水",       0,       5,      -2,  "hl",  55,  0,      0},
    {51, "瀑布",       0,       5,      0,   "hl",  0,   0,      0},
    {52, "荷花池",     0,       5,      0,   "hl",  0,   0,      0},
    {53, "塘边",       0,       0,      0,   "jg",  0,   0,      10},
    {54, "蒸笼棋格",   0,       0,      0,   "jg",  57,  0,      0},
    {55, "黑子格",     0,       0,      0,   "qp",  58,  0,      0},
    {56, "白子格",     0,       0,      0,   "qp",  59,  0,      0},
    {57, "蒸笼棋盘边", 2,       0,      0,   "",    0,   0,      0},
    {58, "释迦轮回台", 2,       0,      0,   "",    0,   0,      0},
    {59, "轮回廊",     0,       0,      2,   "yd",  60,  0,      9},
    {60, "竹林小路",   0,       0,      0,   "pd",  56,  0,      0},
};
// clang-format on

MapCell kindFromRow(const TerrainRow& row) {
    // Starts from a default MapCell and overwrites each listed column, so any field outside them
    // keeps its default.
    MapCell kind;
    kind.name = row.name;
    kind.blocking = row.blocking;
    kind.element = row.element;
    kind.zone = row.zone;
    kind.soundKey = row.soundKey;
    kind.trap = row.trap;
    kind.passagePeriod = row.passagePeriod;
    kind.gateLocation = row.gateLocation;
    kind.message = row.message;
    // Empty in every row except 22 and 27.
    kind.operateSound = row.operateSound;
    return kind;
}

} // namespace

// Each row lands at its own number. That keeps the three rows sharing one name, 35 to 37, apart as
// separate kinds that differ in blocking and trap.
void buildTerrainTable() {
    for (const TerrainRow& row : rows)
        game.terrainKinds[row.number] = kindFromRow(row);
}
