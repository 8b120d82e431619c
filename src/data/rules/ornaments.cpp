/*
 * Builds the ornament table from two constant lists keyed by the same ornament number: one holds
 * the stat columns and one the descriptions. buildOrnamentTable first copies each converted stat
 * row into game.ornaments, then attaches the descriptions, then numbers only the slots that have a
 * name. The order matters because ornamentFromRow returns a whole record without a description, so
 * writing the descriptions first would have them wiped by the stat pass.
 */
#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"

namespace {

// One ornament's stats. Each bonus is the steps or points it adds, with 0 where it adds nothing.
struct OrnamentRow {
    std::int32_t number;
    const char* name;
    std::int32_t element; // the wearer also counts as this element on the ground
    std::int32_t moveRangeBonus;
    std::int32_t spellRangeBonus;
    std::int32_t spellAreaBonus;
    // Rows 17, 18, 25, 27, 29, 31 and 32 add one step here; every other row adds none.
    std::int32_t attackRangeBonus;
    // Points restored per turn; the rows use values from 0 to 80.
    std::int32_t hpRegen;
    std::int32_t mpRegen;
    // Rows 31 and 32 are priced 0.
    std::int32_t price;
};

// 30 regenerates MP only, though its description speaks of 体力; 32 alone widens the
// area of its wearer's spells.
// clang-format off
const OrnamentRow rows[] = {
//   No. name          element move spell range spell area attack range HP regen MP regen price
    {1,  "木灵珠",     1,      0,   0,          0,         0,           0,       0,       400},
    {2,  "火灵珠",     2,      0,   0,          0,         0,           0,       0,       400},
    {3,  "土灵珠",     3,      0,   0,          0,         0,           0,       0,       400},
    {4,  "金灵珠",     4,      0,   0,          0,         0,           0,       0,       400},
    {5,  "水灵珠",     5,      0,   0,          0,         0,           0,       0,       400},
    {6,  "绿宝石",     0,      0,   0,          0,         0,           10,      0,       200},
    {7,  "蓝宝石",     0,      0,   0,          0,         0,           20,      0,       600},
    {8,  "红宝石",     0,      0,   0,          0,         0,           30,      0,       1200},
    {9,  "猫儿眼",     0,      0,   0,          0,         0,           50,      0,       2500},
    {10, "金刚钻",     0,      0,   0,          0,         0,           80,      0,       5000},
    {11, "软水晶",     0,      0,   0,          0,         0,           0,       10,      300},
    {12, "烟水晶",     0,      0,   0,          0,         0,           0,       20,      1000},
    {13, "墨晶",       0,      0,   0,          0,         0,           0,       30,      2000},
    {14, "黄水晶",     0,      0,   0,          0,         0,           0,       50,      5000},
    {15, "紫水晶",     0,      0,   0,          0,         0,           0,       80,      15000},
    {16, "神行靴",     0,      1,   0,          0,         0,           0,       0,       5000},
    {17, "通臂护手",   0,      0,   0,          0,         1,           0,       0,       8000},
    {18, "锟鹏神盔",   0,      1,   0,          0,         1,           0,       0,       15000},
    {19, "黄金宝串",   0,      0,   0,          0,         0,           10,      10,      1000},
    {20, "檀木佛珠",   0,      0,   0,          0,         0,           20,      20,      3000},
    {21, "宝玉佛珠",   0,      0,   0,          0,         0,           30,      30,      8000},
    {22, "菩提佛珠",   0,      0,   0,          0,         0,           50,      50,      25000},
    {23, "舍利佛珠",   0,      0,   0,          0,         0,           80,      80,      80000},
    {24, "明灵珠",     5,      1,   0,          0,         0,           50,      0,       100000},
    {25, "阿修罗神珠", 0,      0,   0,          0,         1,           0,       50,      100000},
    {26, "七伤珠",     0,      0,   1,          0,         0,           40,      40,      100000},
    {27, "乌金黑莲",   4,      1,   1,          0,         1,           80,      80,      500000},
    {28, "莲花台",     5,      0,   1,          0,         0,           0,       50,      100000},
    {29, "战神石",     4,      0,   0,          0,         1,           50,      0,       100000},
    {30, "菩提子",     0,      0,   1,          0,         0,           0,       50,      100000},
    {31, "魔界黑莲",   3,      0,   1,          0,         1,           80,      80,      0},
    {32, "释迦佛珠",   2,      0,   0,          1,         1,           80,      80,      0},
};

// The descriptions sit in a list of their own so the stat grid stays narrow. Each entry is matched
// to its ornament only by number.
struct DescriptionRow {
    std::int32_t number;
    const char* description;
};
// Every number from 1 to 32 here also has a stat row, so each description lands on a named
// ornament.
const DescriptionRow descriptions[] = {
//   No. description
    {1,  "配合在木系地形中作用。"},
    {2,  "配合在火系地形中作用。"},
    {3,  "配合在土系地形中作用。"},
    {4,  "配合在金系地形中作用。"},
    {5,  "配合在水系地形中作用。"},
    {6,  "每回合自动恢复体力10点。"},
    {7,  "每回合自动恢复体力20点。"},
    {8,  "每回合自动恢复体力30点。"},
    {9,  "每回合自动恢复体力50点。"},
    {10, "每回合自动恢复体力80点。"},
    {11, "每回合自动恢复法力10点。"},
    {12, "每回合自动恢复法力20点。"},
    {13, "每回合自动恢复法力30点。"},
    {14, "每回合自动恢复法力50点。"},
    {15, "每回合自动恢复法力80点。"},
    {16, "提高一步行动范围。"},
    {17, "增加一步武器攻击距离。"},
    {18, "同时提高一步行动范围和武器攻击距离。"},
    {19, "每回合自动恢复体力和法力各10点。"},
    {20, "每回合自动恢复体力和法力各20点。"},
    {21, "每回合自动恢复体力和法力各30点。"},
    {22, "每回合自动恢复体力和法力各50点。"},
    {23, "每回合自动恢复体力和法力各80点。"},
    {24, "每回合自动恢复体力50点，提高行动范围1步，且具有水灵珠功效。"},
    {25, "每回合自动恢复法力50点，提高武器攻击距离1步。"},
    {26, "每回合自动恢复体力和法力各40点，提高魔法作用范围1步。"},
    {27, "每回合自动恢复体力和法力各80点，提高行动范围1步，提高武器攻击距离1步，提高魔法作用范围1步，且具有金灵珠功效。"},
    {28, "每回合自动恢复法力50点，提高魔法作用范围1步，且具有水灵珠功效。"},
    {29, "每回合自动恢复体力50点，提高武器距离1步，且具有金灵珠功效。"},
    {30, "每回合自动恢复体力50点，提高魔法作用范围1步。"},
    {31, "每回合自动恢复体力和法力各80点，提高武器距离1步，提高魔法作用范围1步，且具有土灵珠功效。"},
    {32, "每回合自动恢复体力和法力各80点，提高武器距离1步，提高魔法影响范围1步，且具有火灵珠功效。"},
};
// clang-format on

OrnamentRecord ornamentFromRow(const OrnamentRow& row) {
    // Copies every stat column. The description and number stay at OrnamentRecord's defaults until
    // buildOrnamentTable fills them.
    OrnamentRecord ornament;
    ornament.name = row.name;
    ornament.element = row.element;
    ornament.moveRangeBonus = row.moveRangeBonus;
    ornament.spellRangeBonus = row.spellRangeBonus;
    ornament.spellAreaBonus = row.spellAreaBonus;
    ornament.attackRangeBonus = row.attackRangeBonus;
    ornament.hpRegen = row.hpRegen;
    ornament.mpRegen = row.mpRegen;
    ornament.price = row.price;
    return ornament;
}

} // namespace

// Stat rows, then descriptions, then numbering; each step relies on the one before it.
void buildOrnamentTable() {
    for (const OrnamentRow& row : rows)
        game.ornaments[row.number] = ornamentFromRow(row);
    // Must follow the stat pass. A description whose number had no stat row would fill an unnamed
    // slot, which the numbering pass then leaves at 0.
    for (const DescriptionRow& row : descriptions)
        game.ornaments[row.number].description = row.description;
    // Only the ornaments that exist are numbered; the free slots keep 0.
    for (std::int32_t i = 1; i <= game.ornaments.capacity(); ++i)
        if (!game.ornaments[i].name.empty()) game.ornaments[i].number = i;
}
