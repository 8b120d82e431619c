/*
 * Builds the weapon-class table and the weapon table from constant rows. buildWeaponTables fills
 * and numbers the eight classes before any weapon, because weaponFromRow stores a copy of the
 * class record inside each weapon. A weapon's effects that vary by level are given as up to two
 * LevelList entries. Each entry names, through a pointer to a WeaponRecord member, which list its
 * five values go into. Finally every weapon slot is numbered by its index.
 */
#include <array>
#include <vector>

#include "core/state/game_state.h"
#include "data/rules/row_lists.h"
#include "data/rules/rule_tables.h"

namespace {

// One row per class 1 to 8; the number is also the index in game.weaponClasses.
struct WeaponClassRow {
    std::int32_t number; // also the kind of the special attack
    const char* name;
    const char* sound; // + the weapon's level for a hit, + "0" for the special attack
    // Element numbers listed per class; class 8 lists all five.
    std::vector<std::int32_t> elements; // who may take up a looted or bought piece
    std::int32_t exchangeKind;
    std::int32_t minRange;
    std::int32_t maxRangeBase;
    // Five entries, one for each level 1 to 5, copied as they stand into a List.
    std::array<std::int32_t, 5> maxRangeByLevel;
    std::int32_t accuracyBase;
    // With accuracyBase, one of the two accuracy columns: staffs have 70 and 10, swords 120 and
    // 30.
    std::int32_t accuracyPerLevel;
    const char* specialName;
    std::int32_t specialPower; // hit-roll percent of the special attack
    std::int32_t specialLevel; // the wearer's level from which it may be used
};

// Bows alone cannot strike the next cell; bites suit every element.
// clang-format off
const WeaponClassRow classRows[] = {
//   No. name      sound     elements         exchange min max max by level     accuracy per level special power level
    {1,  "杖类",   "staff",  {1, 5},          2,       1,  1,  {0, 0, 1, 1, 2}, 70,      10,       "堕击", 45,   15},
    {2,  "刀剑类", "sword",  {1, 4},          3,       1,  1,  {0, 0, 0, 0, 0}, 120,     30,       "惑击", 30,   45},
    {3,  "棍棒类", "stick",  {2, 3},          5,       1,  1,  {0, 0, 1, 1, 1}, 100,     10,       "暴击", 40,   15},
    {4,  "枪矛类", "spear",  {2, 4},          4,       1,  1,  {0, 1, 1, 1, 2}, 95,      5,        "禁击", 40,   15},
    {5,  "弓箭类", "arrow",  {2, 5},          3,       2,  4,  {0, 0, 1, 1, 2}, 60,      10,       "毒击", 50,   30},
    {6,  "双锤类", "hammer", {3, 4},          1,       1,  1,  {0, 0, 0, 0, 0}, 80,      10,       "轰击", 37,   45},
    {7,  "叉戟类", "fork",   {3, 5},          4,       1,  1,  {0, 0, 0, 1, 1}, 70,      15,       "拘击", 32,   30},
    {8,  "齿爪类", "bite",   {1, 2, 3, 4, 5}, 5,       1,  1,  {0, 0, 0, 0, 0}, 70,      10,       "破击", 40,   30},
};
// clang-format on

// A list of a weapon's values at levels 1 to 5.
using LevelListField = List<std::int32_t> WeaponRecord::*;
// A default LevelList has field nullptr and is skipped by weaponFromRow, so a row may give zero,
// one or two lists.
struct LevelList {
    LevelListField field = nullptr;
    std::array<std::int32_t, 5> values{};
};
// Short names for the member pointers, so that rows can say which list a LevelList fills.
constexpr LevelListField paralysisByLevel = &WeaponRecord::paralysisByLevel;
constexpr LevelListField sealByLevel = &WeaponRecord::sealByLevel;
constexpr LevelListField charmByLevel = &WeaponRecord::charmByLevel;
constexpr LevelListField poisonByLevel = &WeaponRecord::poisonByLevel;
constexpr LevelListField attackByLevel = &WeaponRecord::attackByLevel;

// The trailing fields have defaults, so a plain sold weapon lists only its first six columns.
struct WeaponRow {
    std::int32_t number;
    const char* name;
    std::int32_t weaponClass;
    std::int32_t attack;
    std::int32_t attackPerLevel;
    std::int32_t price; // 0: not for sale
    // Two slots per row; unused slots stay default and are skipped.
    LevelList levelLists[2] = {};
    // Rows give it as the value after the level lists: row 48 has 10 turns, row 76 has 5.
    std::int32_t poisonTurns = 0;
    std::int32_t poisonStrength = 0; // a worn piece takes its strength from poisonByLevel
};

// Rows 10(c-1)+1 to 10(c-1)+5 are the five sold grades of class c (shops never offer
// the fifth); the others are the named pieces of gods, demons and beasts, never sold.
// clang-format off
const WeaponRow rows[] = {
//   No. name          class attack per level price level lists, poison turns, poison strength
    {1,  "木杖",       1,    10,    5,        70},
    {2,  "钢杖",       1,    30,    10,       200},
    {3,  "黄铜禅杖",   1,    60,    20,       400},
    {4,  "紫藤杖",     1,    80,    40,       800},
    {5,  "金刚杖",     1,    140,   50,       1800},
    {8,  "慈悲杖",     1,    100,   50,       0,    {{paralysisByLevel, {0, 0, 1, 1, 2}}, {sealByLevel, {0, 0, 1, 2, 3}}}},
    {9,  "沙罗杖",     1,    150,   70,       0,    {{paralysisByLevel, {0, 0, 0, 2, 3}}}},
    {11, "长剑",       2,    8,     7,        80},
    {12, "雁云刀",     2,    20,    15,       150},
    {13, "青虹剑",     2,    40,    35,       500},
    {14, "紫雷刀",     2,    100,   45,       800},
    {15, "轩辕剑",     2,    120,   60,       1600},
    {21, "哨棒",       3,    15,    6,        75},
    {22, "槟铁棍",     3,    40,    12,       180},
    {23, "千均棒",     3,    50,    40,       400},
    {24, "狼牙棍",     3,    120,   45,       700},
    {25, "降妖棒",     3,    140,   55,       2000},
    {28, "笑口佛面镗", 3,    180,   40,       0,    {{charmByLevel, {0, 0, 1, 1, 2}}}},
    {31, "长矛",       4,    8,     5,        90},
    {32, "浑铁枪",     4,    30,    16,       200},
    {33, "点钢枪",     4,    60,    20,       400},
    {34, "霸王枪",     4,    100,   30,       900},
    {35, "魔云枪",     4,    120,   40,       2000},
    {38, "火焱神枪",   4,    200,   40,       0,    {{sealByLevel, {2, 2, 3, 3, 4}}}},
    {41, "铁胎弓",     5,    5,     6,        100},
    {42, "射雕弓",     5,    15,    15,       250},
    {43, "神辟弓",     5,    40,    20,       500},
    {44, "震天弓",     5,    50,    30,       1000},
    {45, "落日弓",     5,    80,    40,       2000},
    {48, "乌光箭",     5,    100,   60,       0,    {{poisonByLevel, {20, 40, 60, 80, 100}}}, 10, 30},
    {49, "水淼神弓",   5,    150,   30,       0,    {{sealByLevel, {2, 2, 3, 3, 4}}}},
    {51, "铁锤",       6,    20,    10,       90},
    {52, "铜锤",       6,    40,    20,       200},
    {53, "亮银锤",     6,    75,    35,       450},
    {54, "紫金锤",     6,    120,   45,       900},
    {55, "混天锤",     6,    150,   60,       2000},
    {61, "钢叉",       7,    15,    5,        70},
    {62, "方天戟",     7,    50,    12,       150},
    {63, "风波叉",     7,    90,    25,       350},
    {64, "黄金戟",     7,    120,   35,       800},
    {65, "定海叉",     7,    150,   45,       1800},
    {71, "九环锡杖",   1,    -10,   30,       0,    {{sealByLevel, {0, 0, 0, 3, 5}}}},
    {72, "如意金箍棒", 3,    0,     30,       0,    {{attackByLevel, {0, 0, 0, 30, 330}}}},
    {73, "九齿钉耙",   7,    5,     35,       0,    {{attackByLevel, {0, 0, 0, 25, 225}}}},
    {74, "降妖宝杖",   1,    10,    20,       0,    {{attackByLevel, {0, 0, 0, 20, 50}}, {paralysisByLevel, {0, 0, 0, 0, 3}}}},
    {75, "七星剑",     2,    20,    18,       0,    {{sealByLevel, {0, 0, 0, 2, 4}}}},
    {76, "火云枪",     4,    60,    28,       0,    {{attackByLevel, {0, 0, 0, 20, 80}}, {poisonByLevel, {0, 0, 0, 20, 50}}}, 5},
    {77, "毒龙杖",     1,    40,    20,       0,    {{poisonByLevel, {0, 0, 0, 10, 30}}}, 6},
    {78, "火尖枪",     4,    50,    30,       0,    {{attackByLevel, {0, 0, 0, 30, 100}}, {sealByLevel, {0, 0, 0, 2, 5}}}},
    {79, "铙钹",       6,    40,    33,       0,    {{paralysisByLevel, {0, 0, 0, 0, 4}}}},
    {80, "三尖两刃戟", 7,    80,    32,       0,    {{attackByLevel, {0, 0, 10, 30, 100}}, {sealByLevel, {0, 0, 0, 1, 3}}}},
    {81, "后羿之弓",   5,    40,    22,       0,    {{attackByLevel, {0, 0, 0, 20, 80}}, {paralysisByLevel, {0, 0, 0, 0, 3}}}},
    {82, "捣药杵",     1,    70,    24,       0,    {{charmByLevel, {0, 0, 0, 0, 2}}}},
    {83, "盘龙拐杖",   1,    70,    25,       0,    {{paralysisByLevel, {0, 0, 0, 0, 2}}, {poisonByLevel, {0, 0, 0, 15, 40}}}, 3},
    {84, "月牙铲",     7,    100,   30,       0,    {{sealByLevel, {0, 0, 0, 1, 4}}}},
    {85, "五毒剑",     2,    80,    30,       0,    {{poisonByLevel, {20, 30, 40, 60, 100}}}, 4},
    {86, "蛛丝枪",     4,    40,    20,       0,    {{paralysisByLevel, {0, 0, 0, 1, 2}}}},
    {87, "蝎钩枪",     4,    100,   40,       0,    {{poisonByLevel, {10, 20, 30, 40, 60}}}, 5, 20},
    {88, "盘蛇毒杖",   1,    120,   40,       0,    {{poisonByLevel, {15, 30, 45, 60, 90}}}, 3, 25},
    {89, "魔界第一刀", 2,    100,   50,       0,    {{paralysisByLevel, {0, 0, 1, 2, 3}}}},
    {90, "七伤杖",     1,    70,    40,       0,    {{charmByLevel, {0, 0, 1, 1, 2}}}},
    {91, "利齿",       8,    0,     15,       0},
    {92, "触手",       8,    3,     18,       0},
    {93, "魔齿",       8,    10,    25,       0},
    {94, "毒刺",       8,    10,    5,        0,    {{poisonByLevel, {5, 10, 15, 20, 25}}}, 6},
    {95, "毒牙",       8,    20,    10,       0,    {{poisonByLevel, {10, 15, 20, 25, 30}}}, 3},
};
// clang-format on

WeaponClassRecord classFromRow(const WeaponClassRow& row) {
    // Copies each column into WeaponClassRecord; the number is not set here but afterwards, by
    // index, in buildWeaponTables.
    WeaponClassRecord weaponClass;
    weaponClass.name = row.name;
    weaponClass.sound = row.sound;
    // Both vector columns become Lists through listOf.
    weaponClass.elements = listOf<std::int32_t>(row.elements);
    weaponClass.exchangeKind = row.exchangeKind;
    weaponClass.minRange = row.minRange;
    weaponClass.maxRangeBase = row.maxRangeBase;
    weaponClass.maxRangeByLevel = listOf<std::int32_t>(row.maxRangeByLevel);
    weaponClass.accuracyBase = row.accuracyBase;
    weaponClass.accuracyPerLevel = row.accuracyPerLevel;
    weaponClass.specialName = row.specialName;
    weaponClass.specialPower = row.specialPower;
    weaponClass.specialLevel = row.specialLevel;
    return weaponClass;
}

WeaponRecord weaponFromRow(const WeaponRow& row) {
    WeaponRecord weapon;
    weapon.name = row.name;
    // Copies the class record as it is now, so the class table must already be built and numbered;
    // a later change to game.weaponClasses does not reach this copy.
    weapon.weaponClass = game.weaponClasses[row.weaponClass];
    weapon.attack = row.attack;
    weapon.attackPerLevel = row.attackPerLevel;
    weapon.price = row.price;
    // Writes each named list through its member pointer. Row 74 fills attackByLevel with {0, 0, 0,
    // 20, 50} and paralysisByLevel with {0, 0, 0, 0, 3}. Lists a row does not name keep
    // WeaponRecord's defaults.
    for (const LevelList& list : row.levelLists)
        if (list.field != nullptr) weapon.*list.field = listOf<std::int32_t>(list.values);
    weapon.poisonTurns = row.poisonTurns;
    // Kept separate from poisonByLevel; rows 48, 87 and 88 set both.
    weapon.poisonStrength = row.poisonStrength;
    return weapon;
}

} // namespace

// Fills classes, numbers them, then fills weapons and numbers them; swapping the first two steps
// for the third would give weapons unnumbered class copies.
void buildWeaponTables() {
    for (const WeaponClassRow& row : classRows)
        game.weaponClasses[row.number] = classFromRow(row);
    // Numbers every class slot up to capacity, including any with no row.
    for (std::int32_t i = 1; i <= game.weaponClasses.capacity(); ++i)
        game.weaponClasses[i].number = i;
    // Each weapon takes its own copy of its class, already numbered.
    for (const WeaponRow& row : rows)
        game.weapons[row.number] = weaponFromRow(row);
    // Every slot gets its index as its number, including numbers with no row, such as 6, 7 or 10,
    // which keep a default record.
    for (std::int32_t i = 1; i <= game.weapons.capacity(); ++i)
        game.weapons[i].number = i;
}
