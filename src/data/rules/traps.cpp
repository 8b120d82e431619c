/*
 * Builds the trap table from two constant tables. One holds each trap's effects and the other its
 * message, and both are keyed by the same trap number. buildTrapTable turns each effect row into a
 * TrapRecord through trapFromRow and stores it in game.traps at that number. It then writes each
 * message into the record with the same number, so the effect pass must run first. The pull, blow
 * and random-effect columns are built by three helpers that fill a Special in field order, and a
 * row with `{}` there gets a Special with every field zero or empty.
 */
#include <utility>
#include <vector>

#include "core/state/game_state.h"
#include "data/rules/row_lists.h"
#include "data/rules/rule_tables.h"

namespace {

// Both fields start at zero, so a row's `{}` in the poison column means no poison. A filled entry
// is {strength, turns}: row 6 gives strength 25 for 3 turns.
struct Poison {
    std::int32_t strength = 0;
    std::int32_t turns = 0;
};

// What a trap does beyond its ordinary effect: pull a warrior onto its cell, blow one
// away, or hit each warrior with one effect drawn from a list.
struct Special {
    // Set to 1 only by pull(); stays 0 for every other row.
    std::int32_t pull = 0;
    // Set to 1 only by blow(); it goes with blowDirection and blowDistanceMax.
    std::int32_t blow = 0;
    // One of plusX, minusX, minusY or plusY below; 0 when the trap does not blow.
    std::int32_t blowDirection = 0;
    std::int32_t pullRadius = 0; // also the nearest landing distance of a blow
    // Filled from blow()'s landsAtMost. Row 11 has blow(plusX, 5, 16), so pullRadius is 5 and
    // blowDistanceMax is 16.
    std::int32_t blowDistanceMax = 0;
    std::vector<std::int32_t> randomEffects; // empty: none
    // Copied by trapFromRow only when randomEffects is not empty, so it has effect only together
    // with that list.
    std::int32_t randomEffectPower = 0;
};

// Directions of a blow from the trap's cell.
constexpr std::int32_t plusX = 1, minusX = 2, minusY = 3, plusY = 4;

// The initializer follows the order of Special's fields. Reordering those fields would shift every
// value silently, because all of them are int32 except the vector. The reach becomes pullRadius,
// and the blow and random fields stay zero or empty.
Special pull(std::int32_t reach) {
    return {1, 0, 0, reach, 0, {}, 0};
}
// reach goes into pullRadius as the nearest landing distance, and landsAtMost into
// blowDistanceMax. Row 43's blow(plusY, 14, 28) gives direction 4, pullRadius 14 and
// blowDistanceMax 28.
Special blow(std::int32_t direction, std::int32_t reach, std::int32_t landsAtMost) {
    return {0, 1, direction, reach, landsAtMost, {}, 0};
}
// Kinds: 1 HP loss, 2 MP loss, 3 poison, 4 seal, 5 paralysis, 6 charm.
Special randomEffects(std::vector<std::int32_t> kinds, std::int32_t power) {
    // The kinds list is moved into the Special rather than copied. Row 56 passes all six kinds
    // with power 2.
    return {0, 0, 0, 0, 0, std::move(kinds), power};
}

// Each row's number is the index it takes in game.traps. Columns follow the order of the fields,
// so the table's header comment must stay in step with this struct.
struct TrapRow {
    std::int32_t number;
    const char* name;
    std::int32_t hpDamage;
    std::int32_t mpDamage;
    Poison poison;
    std::int32_t paralysisTurns; // for a pull or blow: how long the moved warrior is held
    std::int32_t sealTurns;
    std::int32_t charmTurns;
    std::int32_t radius;
    std::int32_t chance; // 100: always
    // Either one of the three helpers' results, or `{}` for an ordinary trap with no pull, blow or
    // random effect.
    Special special;
    std::int32_t zoneReach; // 100: a pull reaches any zone
    const char* sound;
};

// Row 42 is left empty: nothing names it.
// clang-format off
const TrapRow rows[] = {
//   No. name          HP   MP   poison   paral. seal charm radius chance pull or blow                          zone reach sound
    {1,  "宝葫芦",     30,  0,   {},      3,     0,   0,    0,     60,    pull(5),                              0,         "trap1"},
    {2,  "大漩涡",     50,  0,   {},      0,     0,   0,    3,     100,   {},                                   0,         "water2"},
    {3,  "木行车",     0,   50,  {},      0,     0,   0,    1,     100,   {},                                   0,         "cast1"},
    {4,  "火行车",     70,  0,   {},      0,     0,   0,    2,     100,   {},                                   0,         "fire2"},
    {5,  "土行车",     30,  20,  {},      0,     0,   0,    1,     100,   {},                                   0,         "rock2"},
    {6,  "金行车",     0,   0,   {25, 3}, 0,     0,   0,    1,     100,   {},                                   0,         "dart1"},
    {7,  "水行车",     0,   0,   {},      0,     2,   0,    1,     100,   {},                                   0,         "water2"},
    {8,  "冰路",       50,  50,  {},      0,     0,   0,    0,     50,    {},                                   0,         "dive2"},
    {9,  "毒沼",       0,   0,   {20, 4}, 0,     0,   0,    0,     100,   {},                                   0,         "cast1"},
    {10, "搭包",       0,   0,   {},      5,     0,   0,    0,     80,    pull(5),                              0,         "trap1"},
    {11, "芭蕉扇",     0,   0,   {},      2,     0,   0,    0,     35,    blow(plusX, 5, 16),                   0,         "trap1"},
    {12, "紫金火铃",   100, 0,   {},      0,     0,   0,    7,     70,    {},                                   100,       "fire2"},
    {13, "紫金烟铃",   0,   0,   {40, 3}, 0,     0,   0,    7,     70,    {},                                   100,       "cast2"},
    {14, "紫金沙铃",   50,  50,  {},      0,     3,   0,    7,     70,    {},                                   100,       "wind2"},
    {15, "诛仙草",     0,   50,  {},      0,     0,   0,    0,     100,   {},                                   0,         "cast1"},
    {16, "无底深渊",   30,  0,   {},      3,     0,   0,    0,     90,    pull(6),                              1,         "cast1"},
    {17, "阴阳二气瓶", 50,  50,  {},      4,     0,   0,    0,     75,    pull(5),                              0,         "trap2"},
    {18, "封魔石",     0,   0,   {},      0,     4,   0,    6,     80,    {},                                   0,         "trap2"},
    {19, "云禅台",     0,   0,   {},      0,     3,   0,    0,     100,   {},                                   0,         "trap2"},
    {20, "朱红大柜",   0,   0,   {50, 5}, 0,     0,   0,    0,     100,   {},                                   0,         "cast2"},
    {21, "油锅",       40,  40,  {},      0,     0,   0,    0,     100,   {},                                   0,         "trap1"},
    {22, "松脂",       0,   0,   {},      2,     0,   0,    0,     35,    {},                                   0,         "cast2"},
    {23, "魔藤",       0,   100, {},      0,     0,   0,    0,     90,    {},                                   0,         "trap2"},
    {24, "樟气",       0,   0,   {50, 6}, 0,     0,   0,    0,     80,    {},                                   0,         "poison1"},
    {25, "叶镖",       100, 0,   {},      0,     0,   0,    0,     90,    {},                                   0,         "dart2"},
    {26, "迷香",       0,   0,   {},      0,     0,   1,    0,     32,    {},                                   0,         "cast2"},
    {27, "荆棘阵",     100, 100, {},      0,     0,   0,    6,     80,    {},                                   0,         "trap2"},
    {28, "烂柿霉气",   0,   0,   {30, 6}, 0,     0,   0,    0,     90,    {},                                   0,         "poison1"},
    {29, "魔雾",       50,  30,  {},      0,     0,   0,    8,     100,   {},                                   0,         "cast2"},
    {30, "毒蛛巨网",   0,   0,   {50, 5}, 5,     0,   0,    0,     90,    pull(2),                              0,         "poison2"},
    {31, "火坑岩浆",   150, 0,   {},      0,     0,   0,    0,     100,   {},                                   0,         "fire2"},
    {32, "寒冰冻气",   0,   150, {},      0,     3,   0,    0,     100,   {},                                   0,         "ice2"},
    {33, "酆都惊魂",   150, 150, {},      0,     0,   0,    0,     100,   {},                                   0,         "cast3"},
    {34, "通天暗涡",   150, 0,   {},      0,     0,   0,    5,     90,    {},                                   0,         "water2"},
    {35, "火蛇",       100, 100, {},      0,     0,   0,    7,     85,    {},                                   0,         "fire2"},
    {36, "冰刺",       500, 0,   {},      0,     0,   0,    0,     95,    {},                                   0,         "ice2"},
    {37, "鬼雾",       0,   0,   {50, 5}, 0,     5,   0,    0,     80,    {},                                   0,         "poison2"},
    {38, "冤灵",       0,   0,   {},      3,     0,   0,    0,     70,    {},                                   0,         "cast2"},
    {39, "柔丝刀阵",   150, 150, {},      0,     0,   0,    0,     90,    {},                                   0,         "sword3"},
    {40, "天罡刀阵",   300, 0,   {},      0,     0,   0,    0,     90,    {},                                   0,         "sword3"},
    {41, "阴阳鱼眼",   0,   0,   {},      0,     0,   3,    3,     90,    {},                                   0,         "cast2"},
    {43, "正旋风",     200, 0,   {},      4,     0,   0,    0,     40,    blow(plusY, 14, 28),                  0,         "wind1"},
    {44, "反旋风",     200, 0,   {},      4,     0,   0,    0,     40,    blow(minusY, 14, 28),                 0,         "wind1"},
    {45, "喜伤之雾",   0,   0,   {},      0,     5,   2,    0,     50,    {},                                   0,         "cast3"},
    {46, "怒伤之雾",   200, 200, {},      0,     0,   0,    0,     80,    {},                                   0,         "cast3"},
    {47, "忧伤之雾",   0,   0,   {50, 5}, 0,     5,   0,    0,     80,    {},                                   0,         "cast3"},
    {48, "思伤之雾",   0,   0,   {5, 5},  0,     0,   2,    0,     50,    {},                                   0,         "cast3"},
    {49, "悲伤之雾",   200, 0,   {},      3,     0,   0,    0,     50,    {},                                   0,         "cast3"},
    {50, "恐伤之雾",   0,   200, {},      3,     0,   0,    0,     50,    {},                                   0,         "cast3"},
    {51, "惊伤之雾",   400, 0,   {},      0,     0,   0,    0,     80,    {},                                   0,         "cast3"},
    {52, "暗箭",       400, 0,   {},      0,     0,   0,    0,     70,    {},                                   0,         "dart2"},
    {53, "食人魔莲",   100, 100, {},      5,     0,   0,    0,     90,    pull(3),                              0,         "trap1"},
    {54, "滚木雷石",   300, 0,   {},      0,     0,   0,    0,     90,    {},                                   0,         "rock2"},
    {55, "弱水",       0,   0,   {80, 5}, 0,     0,   0,    0,     80,    {},                                   0,         "poison2"},
    {56, "紫竹林迷雾", 0,   0,   {},      0,     0,   0,    0,     50,    randomEffects({1, 2, 3, 4, 5, 6}, 2), 0,         "cast2"},
    {57, "蒸笼奇雾",   150, 150, {},      0,     0,   0,    0,     70,    {},                                   0,         "cast1"},
    {58, "黑色冰液",   0,   300, {},      0,     0,   0,    0,     70,    {},                                   0,         "poison1"},
    {59, "白色炽光",   300, 0,   {},      0,     0,   0,    0,     70,    {},                                   0,         "cast2"},
    {60, "轮回之光",   300, 300, {},      0,     0,   0,    0,     70,    {},                                   0,         "light3"},
};

// Keyed by the same numbers as TrapRow. buildTrapTable writes a message into game.traps at its
// number whether or not an effect row exists there.
struct MessageRow {
    std::int32_t number;
    const char* message;
};
// Each entry pairs with the effect row of the same number; 42 is absent here as well.
const MessageRow messages[] = {
//   No. message
    {1,  "宝葫芦开始吸取被禁之人的体力！"},
    {2,  "水中的大旋涡将人卷了进去，使之损耗了不少体力！"},
    {3,  "木行车中伸出一根根妖藤，开始吸收中招者的法力！"},
    {4,  "火行车中冒出团团火焰，使中招者体力下降！"},
    {5,  "土行车中喷出大量砂石，消耗了中招者的体力和法力！"},
    {6,  "金行车中飞出一枚毒针，使人中毒了！"},
    {7,  "水行车中涌出一股浊水，封住了中招人的法术！"},
    {8,  "冰路上忽然裂开一个冰窟，中招者跌入通天河中，体力和法力均有所损耗！"},
    {9,  "毒沼中冒出股股的毒水，使人身中蝎子精布下的毒素！"},
    {10, "搭包口子缩得紧紧的，里面的人根本无法逃出！"},
    {11, "芭蕉扇把人吹得晕头转向，不辩东西南北！"},
    {12, "紫金火铃中喷出团团烈火，使中招者身受重伤！"},
    {13, "紫金烟铃中喷出股股毒烟，使中招者身中剧毒！"},
    {14, "紫金火铃中喷出阵阵魔沙，使中招者损失了不少体力和法力，又被封住了法术！"},
    {15, "一棵诛仙草附上了身，顿时使中招者损失了一些法力！"},
    {16, "无底洞中忽然产生一股巨大的引力，中招者身不由己地被吸了过去！"},
    {17, "阴阳二气瓶开始吸取被禁之人的体力和法力！"},
    {18, "封魔石的孔窍中散出团团魔烟，封住了中招者的魔法！"},
    {19, "虎力大仙在云禅台上施用的魔法使人无法使用法术！"},
    {20, "鹿力大仙在朱红柜中施用的魔法使人身中剧毒！"},
    {21, "大油锅沸腾起来，使人体力和法力均有所损伤！"},
    {22, "周围的松树树皮上渗出股股的松脂，粘稠异常，使人动弹不得！"},
    {23, "周围的藤蔓植物伸出手臂般的魔藤，缠住中招者便开始吸取法力！"},
    {24, "周围的樟树散发出团团樟气，使人身中剧毒！"},
    {25, "周围树木的叶片如飞镖般射出，使人受伤不轻！"},
    {26, "周围的花丛中散发出阵阵异香，使人神魂颠倒！"},
    {27, "遍地丛生的荆棘开始吸取中招者的体力和法力！"},
    {28, "稀柿沟中的烂柿发出阵阵恶臭，使人头昏眼花！"},
    {29, "连环洞中弥漫着一股魔雾，使人体力和法力都有所损伤！"},
    {30, "蛛网将人紧紧缠住，又释放出蛛毒，使人身中剧毒！"},
    {31, "火坑狱中滚滚的岩浆飞溅开来，使中招者遍体鳞伤！"},
    {32, "寒冰狱中的冻气吸收并封住了中招者的法力！"},
    {33, "酆都狱中的鬼魂蜂拥而至，缠住中招者大口吸噬体力和法力！"},
    {34, "通天河中的暗涡疯狂地撕扯着中招者，使之身受中伤！"},
    {35, "火蛇灯中的火蛇猛地蹿出数丈，将人吞噬在燃灯布下的神火中！"},
    {36, "天梯上那无形的冰刺猛地突出，将人刺得鲜血淋漓！"},
    {37, "蒙界中的鬼雾飘浮聚拢过来，使人身受其害！"},
    {38, "蒙界中的冤灵围了上来，将人缠住了！"},
    {39, "地板上突然突出一排柔丝刀，使人受伤不轻，又被吸取了法力！"},
    {40, "地板上猛地突出一排天罡刀来，使人受到重疮！"},
    {41, "阴阳鱼眼中放出一道幻影之光，使人头晕目眩，黑白颠倒，是非不分！"},
    {43, "轮回隧道的正旋风鼓起一股气浪，将人撕扯着！"},
    {44, "轮回隧道的反旋风鼓起一股气浪，将人撕扯着！！"},
    {45, "喜伤路上弥漫着一股妖雾，使人被迷惑，同时无法施展法术！"},
    {46, "怒伤路上弥漫着一股妖雾，使人受伤不轻，又损伤了不少法力！"},
    {47, "忧伤路上弥漫着一股妖雾，使人身中剧毒，同时无法施展法术！"},
    {48, "思伤路上弥漫着一股妖雾，使人身中剧毒，同时被迷惑住了！"},
    {49, "悲伤路上弥漫着一股妖雾，使人受伤不轻，同时无法动弹了！"},
    {50, "恐伤路上弥漫着一股妖雾，使人法力下降，同时无法动弹了！"},
    {51, "惊伤路上弥漫着一股妖雾，使人身受重伤！"},
    {52, "墙上突然嗖嗖飞出一排暗箭，使人身中数箭，身受重伤！"},
    {53, "食人魔莲开始吸取被禁之人的体力和法力！"},
    {54, "墙头上忽然砸下数块滚木雷石，使人身受重伤！"},
    {55, "弱水中的剧毒似乎沸腾起来一般灼烧着下水者的全身！"},
    {56, "紫竹林中迷漫着一股雾气，那正是观音所做迷阵之雾，使人晕眩难当，不知所措！"},
    {57, "蒸笼棋盘上迷漫着一股雾气，使人体力和法力都有所损伤。"},
    {58, "黑色棋子上渗出一层黑色冰液，吸取了中招者的法力。"},
    {59, "白色棋子上闪耀着道道炽热的光线，吸取了中招者的体力。"},
    {60, "轮回廊上充溢着万道金光，刺得人体力和法力不断流失！"},
};
// clang-format on

TrapRecord trapFromRow(const TrapRow& row) {
    // Copies each column into the TrapRecord field of the same meaning, flattening the nested
    // Poison and Special into separate fields. The message is not set here; buildTrapTable adds it
    // in its second pass.
    TrapRecord trap;
    trap.name = row.name;
    trap.hpDamage = row.hpDamage;
    trap.mpDamage = row.mpDamage;
    trap.poisonStrength = row.poison.strength;
    trap.poisonTurns = row.poison.turns;
    trap.paralysisTurns = row.paralysisTurns;
    trap.sealTurns = row.sealTurns;
    trap.charmTurns = row.charmTurns;
    // Traps without random effects leave TrapRecord's own randomEffects and randomEffectPower
    // untouched.
    if (!row.special.randomEffects.empty()) {
        // listOf turns the std::vector into the game's List type.
        trap.randomEffects = listOf<std::int32_t>(row.special.randomEffects);
        trap.randomEffectPower = row.special.randomEffectPower;
    }
    trap.pull = row.special.pull;
    trap.blow = row.special.blow;
    trap.blowDirection = row.special.blowDirection;
    trap.radius = row.radius;
    // This one field carries either a pull's reach or a blow's nearest landing distance. Row 16
    // gives 6 and row 43 gives 14.
    trap.pullRadius = row.special.pullRadius;
    trap.blowDistanceMax = row.special.blowDistanceMax;
    trap.chance = row.chance;
    trap.zoneReach = row.zoneReach;
    trap.sound = row.sound;
    return trap;
}

} // namespace

// Fills game.traps only at the numbers that appear in the tables; no other slot is touched.
void buildTrapTable() {
    // Each assignment replaces the whole record at that number.
    for (const TrapRow& row : rows)
        game.traps[row.number] = trapFromRow(row);
    // Must come after the effect pass: that pass assigns whole TrapRecords and would overwrite a
    // message written before it.
    for (const MessageRow& row : messages)
        game.traps[row.number].message = row.message;
}
