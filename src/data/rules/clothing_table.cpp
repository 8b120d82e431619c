/*
 * Fills the game's clothing-class and clothing tables from two fixed row lists.
 * buildClothingTables stores the three class rows first, because each garment row looks up its
 * class in game.clothingClasses and keeps that record inside the garment; building garments first
 * would give them the class slots' earlier contents. Each garment's used protection slots become
 * the immune flags and levels of its record. Last, every slot from 1 to the table's capacity gets
 * its index as its number, whether or not a row filled it.
 */
#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"

namespace {

// One class row holds its table number, its name, an exchange kind, and its defence and magic
// defence percentages. Rows 2 and 3 trade 30 points between the two percentages, 70/130 and
// 130/70, while row 1 keeps both at 100.
struct ClothingClassRow {
    std::int32_t number;
    const char* name;
    std::int32_t exchangeKind;
    std::int32_t defencePercent;
    std::int32_t magicDefencePercent;
};

// clang-format off
const ClothingClassRow classRows[] = {
//   row name      exchange defence % magic defence %
    {1,  "袍服类", 5,       100,      100},
    {2,  "袈裟类", 2,       70,       130},
    {3,  "甲胄类", 1,       130,      70},
};
// clang-format on

constexpr std::int32_t cloth = ClothingClass::cloth, silk = ClothingClass::silk,
                       leather = ClothingClass::leather;
// These short local names let the table rows name classes and states without qualification.
constexpr Affliction poison = Affliction::poison, paralysis = Affliction::paralysis,
                     charm = Affliction::charm, seal = Affliction::seal;

// A state the garment guards against from a garment level on.
struct Protection {
    // The default state matters only together with fromLevel. A slot left unlisted in a row's
    // protections array takes these defaults, so its level of -1 makes garmentFromRow skip it.
    Affliction state = Affliction::poison;
    std::int32_t fromLevel = -1; // below 0: the slot is unused
};

// One garment row. The protections array holds up to four states; slots a row does not list stay
// at their defaults and are unused.
struct ClothingRow {
    std::int32_t number;
    const char* name;
    std::int32_t clothingClass;
    std::int32_t defence;
    std::int32_t magicDefence;
    std::int32_t defencePerLevel; // added per level to both defences
    Protection protections[4];
    std::int32_t price; // 0: not for sale
};

// 1-5, 11-15 and 21-25 are the five grades of robes, armour and cassocks; 31-43 are the
// garments of the catalogue's characters and their spoils.
// clang-format off
const ClothingRow rows[] = {
//   No. name            class    defence magic per level protections                                           price
    {1,  "布衣",         cloth,   7,      2,    3,        {},                                                   60},
    {2,  "皮袍",         cloth,   12,     6,    7,        {},                                                   150},
    {3,  "锦衣披风",     cloth,   30,     25,   20,       {},                                                   350},
    {4,  "褐氅",         cloth,   50,     40,   40,       {},                                                   800},
    {5,  "金蝉丝袍",     cloth,   80,     50,   50,       {},                                                   1800},
    {11, "皮甲",         leather, 15,     0,    4,        {},                                                   90},
    {12, "铁甲",         leather, 25,     5,    8,        {},                                                   200},
    {13, "熟铜甲",       leather, 60,     15,   20,       {},                                                   450},
    {14, "亮银甲",       leather, 90,     25,   35,       {},                                                   1000},
    {15, "金环锁子甲",   leather, 120,    40,   50,       {},                                                   2000},
    {21, "皂色袈裟",     silk,    4,      10,   4,        {},                                                   100},
    {22, "褐羽袈裟",     silk,    8,      20,   8,        {},                                                   200},
    {23, "青锻袈裟",     silk,    20,     40,   20,       {},                                                   500},
    {24, "大红袈裟",     silk,    30,     80,   35,       {},                                                   1000},
    {25, "紫锦袈裟",     silk,    40,     120,  50,       {},                                                   2000},
    {31, "锦谰袈裟",     silk,    0,      0,    25,       {{charm, 4}},                                         0},
    {32, "虎皮",         cloth,   40,     25,   15,       {},                                                   200},
    {33, "碧水斑衣",     silk,    20,     40,   18,       {},                                                   300},
    {34, "兽甲",         leather, 70,     20,   20,       {},                                                   500},
    {35, "五彩仙衣",     silk,    40,     60,   18,       {{poison, 3}, {seal, 4}},                             10000},
    {36, "蟒甲",         leather, 80,     30,   30,       {{poison, 3}},                                        1500},
    {37, "灵龟甲",       leather, 100,    30,   40,       {{seal, 4}},                                          3000},
    {38, "孔雀羽袍",     cloth,   60,     80,   40,       {{paralysis, 1}, {seal, 1}},                          7000},
    {39, "空情袈裟",     silk,    80,     120,  40,       {{poison, 1}, {charm, 1}},                            8000},
    {40, "龙鳞铠",       leather, 150,    70,   60,       {{paralysis, 1}},                                     8000},
    {41, "普陀神袍",     cloth,   100,    100,  50,       {{charm, 1}, {seal, 1}},                              8000},
    {42, "古佛袈裟",     silk,    70,     150,  50,       {{paralysis, 1}, {seal, 1}},                          8000},
    {43, "阿弥陀佛袈裟", silk,    150,    200,  60,       {{poison, 1}, {paralysis, 1}, {charm, 1}, {seal, 1}}, 0},
};
// clang-format on

ClothingClassRecord classFromRow(const ClothingClassRow& row) {
    // Copies the row field by field. The row's number is not stored here, because the caller uses
    // it only as the table index.
    ClothingClassRecord cls;
    cls.name = row.name;
    cls.exchangeKind = row.exchangeKind;
    cls.defencePercent = row.defencePercent;
    cls.magicDefencePercent = row.magicDefencePercent;
    return cls;
}

// Sets the immune flag of the given state to 1 and its level to p.fromLevel. For garment 35,
// {poison, 3} gives poisonImmune 1 and poisonImmuneLevel 3. If a row listed one state twice, the
// later level would win.
void protect(ClothingRecord& garment, const Protection& p) {
    switch (p.state) {
    case Affliction::poison:
        garment.poisonImmune = 1;
        garment.poisonImmuneLevel = p.fromLevel;
        break;
    case Affliction::paralysis:
        garment.paralysisImmune = 1;
        garment.paralysisImmuneLevel = p.fromLevel;
        break;
    case Affliction::charm:
        garment.charmImmune = 1;
        garment.charmImmuneLevel = p.fromLevel;
        break;
    case Affliction::seal:
        garment.sealImmune = 1;
        garment.sealImmuneLevel = p.fromLevel;
        break;
    }
}

// The class must already be stored in game.clothingClasses, so this runs only after
// buildClothingTables has stored the class rows.
ClothingRecord garmentFromRow(const ClothingRow& row) {
    ClothingRecord garment;
    garment.name = row.name;
    garment.clothingClass = game.clothingClasses[row.clothingClass];
    garment.defence = row.defence;
    garment.magicDefence = row.magicDefence;
    garment.defencePerLevel = row.defencePerLevel;
    // Only slots with a fromLevel of 0 or more apply. Garment 43 sets all four states from level
    // 1, while rows that list no protection leave the immunity fields as the record starts them.
    for (const Protection& p : row.protections)
        if (p.fromLevel >= 0) protect(garment, p);
    garment.price = row.price;
    return garment;
}

} // namespace

void buildClothingTables() {
    for (const ClothingClassRow& row : classRows)
        game.clothingClasses[row.number] = classFromRow(row);
    // Each garment takes its own copy of its class.
    for (const ClothingRow& row : rows)
        game.clothing[row.number] = garmentFromRow(row);
    // Numbering covers the gaps that no row fills, such as 6-10 and 16-20, so every slot's number
    // matches its index.
    for (std::int32_t i = 1; i <= game.clothing.capacity(); ++i)
        game.clothing[i].number = i;
}
