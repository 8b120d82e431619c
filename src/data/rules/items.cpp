/*
 * Builds the game's item table from a constant list of rows, one per item number. Each row names
 * up to five effects as pointers to ItemRecord fields, each with the value to store, so
 * itemFromRow can fill any mix of restores, boosts, cures and flags without a column for every
 * field. buildItemTable copies each converted row into game.items at its number. It then walks
 * every slot from 1 to the table's capacity, stamping the slot's number and giving any item with
 * an empty sound the default "swallow". That second pass must run after the first, because each
 * copied row replaces a whole record, sound and number included.
 */
#include "core/state/game_state.h"
#include "data/rules/rule_tables.h"

namespace {

// One effect of an item: the field it sets and the value (1 for a flag).
using ItemField = std::int32_t ItemRecord::*;
// Effects are written as field and value pairs so each row can list only the few fields it
// touches. An entry that gives only a field, such as {curePoison}, keeps the default value of 1.
struct ItemEffect {
    // A null field marks an unused effect slot. The brace lists in the rows leave their trailing
    // slots value-initialised to this, and itemFromRow skips them.
    ItemField field = nullptr;
    std::int32_t value = 1;
};

// Short aliases for the member pointers, so each row reads as field and value. Any std::int32_t
// field of ItemRecord can be added the same way and then used in a row.
constexpr ItemField hpRestore = &ItemRecord::hpRestore;
constexpr ItemField mpRestore = &ItemRecord::mpRestore;
constexpr ItemField martialBoost = &ItemRecord::martialBoost;
constexpr ItemField magicBoost = &ItemRecord::magicBoost;
constexpr ItemField agilityBoost = &ItemRecord::agilityBoost;
constexpr ItemField speedBoost = &ItemRecord::speedBoost;
constexpr ItemField curePoison = &ItemRecord::curePoison;
constexpr ItemField cureParalysis = &ItemRecord::cureParalysis;
constexpr ItemField cureCharm = &ItemRecord::cureCharm;
constexpr ItemField cureSeal = &ItemRecord::cureSeal;
constexpr ItemField floatTurns = &ItemRecord::floatTurns;
constexpr ItemField reviveTurns = &ItemRecord::reviveTurns;
constexpr ItemField halfLevel = &ItemRecord::halfLevel;
constexpr ItemField fullLevel = &ItemRecord::fullLevel;
constexpr ItemField constitutionGain = &ItemRecord::constitutionGain;
constexpr ItemField spiritGain = &ItemRecord::spiritGain;
constexpr ItemField insightGain = &ItemRecord::insightGain;
constexpr ItemField deftnessGain = &ItemRecord::deftnessGain;
constexpr ItemField keyItem = &ItemRecord::keyItem;

// One item as written in the table; the effects array stands in for all of ItemRecord's numeric
// effect fields.
struct ItemRow {
    std::int32_t number;
    const char* name;
    // Five is the most any row fills: row 35 uses all five, an HP restore plus four cures. A row
    // with a sixth effect would fail to compile against this size.
    ItemEffect effects[5];
    std::int32_t price; // 0 for fruits and key items
    const char* sound;  // empty: "swallow", from the closing pass
    // Appended after the user's and the item's names; the key items carry an empty one.
    const char* effectMessage;
};

// 1-35 potions and herbs, 51-60 fruits (51-55 are what levelled equipment sells for),
// 81-89 key items. Messages follow the user's name and the item's, several with "的".
// clang-format off
const ItemRow rows[] = {
//   No. name                effects                                                                       price sound  effect message
    {1,  "金疮药",           {{hpRestore, 100}},                                                           40,   "eat", "体力有所恢复。"},
    {2,  "提神药",           {{mpRestore, 100}},                                                           60,   "eat", "法力有所恢复。"},
    {3,  "大力丸",           {{martialBoost, 50}},                                                         30,   "",    "武功有所提高。"},
    {4,  "益气丹",           {{magicBoost, 50}},                                                           30,   "",    "魔法有所提高。"},
    {5,  "敏捷果",           {{agilityBoost, 50}},                                                         30,   "eat", "轻功有所提高。"},
    {6,  "快速丹",           {{speedBoost, 50}},                                                           30,   "",    "速度有所提高。"},
    {7,  "养生丹",           {{hpRestore, 200}},                                                           80,   "",    "恢复了不少体力。"},
    {8,  "续法丹",           {{mpRestore, 200}},                                                           120,  "",    "恢复了不少法力。"},
    {9,  "鼠儿果",           {{hpRestore, 100}, {mpRestore, 100}},                                         100,  "eat", "恢复了一些体力和法力。"},
    {10, "千年人参",         {{hpRestore, 200}, {mpRestore, 200}},                                         200,  "eat", "恢复了不少体力和法力。"},
    {11, "解毒丹",           {{curePoison}},                                                               50,   "",    "体内的毒素立即全部清除了。"},
    {12, "解穴丹",           {{cureParalysis}},                                                            120,  "",    "解除了麻弊状态。"},
    {13, "消禁丹",           {{cureSeal}},                                                                 100,  "",    "解除了封印状态。"},
    {14, "除邪丹",           {{cureCharm}},                                                                150,  "",    "解除了魅惑状态。"},
    {15, "神力丸",           {{martialBoost, 80}},                                                         60,   "",    "武功提高了不少。"},
    {16, "魔力丹",           {{magicBoost, 80}},                                                           60,   "",    "魔法提高不少。"},
    {17, "飞天丹",           {{agilityBoost, 80}},                                                         60,   "",    "轻功提高不少。"},
    {18, "神行丹",           {{speedBoost, 80}},                                                           60,   "",    "速度提高不少。"},
    {19, "千年灵芝",         {{hpRestore, 300}, {mpRestore, 300}},                                         300,  "eat", "恢复了很多体力和法力。"},
    {20, "神奇果",           {{martialBoost, 50}, {magicBoost, 50}, {agilityBoost, 50}, {speedBoost, 50}}, 100,  "eat", "各项能力都有所提高。"},
    {21, "护生丹",           {{hpRestore, 300}},                                                           120,  "",    "恢复了很多体力。"},
    {22, "充法丹",           {{mpRestore, 300}},                                                           180,  "",    "恢复了很多法力。"},
    {23, "天命丹",           {{hpRestore, 500}},                                                           200,  "",    "的体力得到了极大恢复。"},
    {24, "天魔丹",           {{mpRestore, 500}},                                                           300,  "",    "的法力得到了极大恢复。"},
    {25, "万年人参",         {{hpRestore, 500}, {mpRestore, 500}},                                         500,  "eat", "的体力和法力都得到了极大恢复。"},
    {26, "八仙果",           {{martialBoost, 80}, {magicBoost, 80}, {agilityBoost, 80}, {speedBoost, 80}}, 200,  "eat", "各项能力都得到很大提高。"},
    {27, "九花玉鹿丸",       {{hpRestore, 9999}},                                                          600,  "",    "的体力全部恢复了！"},
    {28, "通犀地灵丸",       {{mpRestore, 9999}},                                                          900,  "",    "的法力全部恢复了！"},
    {29, "人参果",           {{hpRestore, 9999}, {mpRestore, 9999}},                                       1500, "eat", "的体力和法力全部恢复了！"},
    {30, "浮空丹",           {{floatTurns, 10}},                                                           1000, "",    "浮到了空中！"},
    {31, "飞龙丹",           {{floatTurns, 15}},                                                           1500, "",    "飞到了高空！"},
    {32, "摩云丹",           {{floatTurns, 20}},                                                           2000, "",    "飞到了云层之上！"},
    {33, "复活丹",           {{reviveTurns, 20}},                                                          5000, "",    "身周笼罩起一层复活之光！"},
    {34, "清心散",           {{curePoison}, {cureParalysis}, {cureCharm}, {cureSeal}},                     250,  "eat", "的一切不利状态都解除了！"},
    {35, "通天彻地丹",       {{hpRestore, 9999}, {curePoison}, {cureParalysis}, {cureCharm}, {cureSeal}},  800,  "",    "的一切不利状态都解除了，同时恢复了所有体力！"},
    {51, "行天之果",         {{constitutionGain}},                                                         0,    "",    "的先天体格提高了!"},
    {52, "菩提之果",         {{spiritGain}},                                                               0,    "",    "的先天灵性提高了!"},
    {53, "女娲之果",         {{insightGain}},                                                              0,    "",    "的先天悟性提高了!"},
    {54, "后羿之果",         {{deftnessGain}},                                                             0,    "",    "的先天身法提高了!"},
    {55, "盘古之果",         {{halfLevel}},                                                                0,    "",    "的经验值提高了!"},
    {56, "战神之果",         {{constitutionGain}, {insightGain}},                                          0,    "",    "的先天体格和先天悟性提高了!"},
    {57, "智神之果",         {{spiritGain}, {insightGain}},                                                0,    "",    "的先天灵性和先天悟性提高了!"},
    {58, "飞仙之果",         {{insightGain}, {deftnessGain}},                                              0,    "",    "的先天悟性和先天身法提高了!"},
    {59, "天地之果",         {{constitutionGain}, {spiritGain}, {insightGain}, {deftnessGain}},            0,    "",    "的各项先天属性都提高了!"},
    {60, "太极之果",         {{fullLevel}},                                                                0,    "",    "的等级提高了!"},
    {81, "西峡舍利子",       {{keyItem}},                                                                  0,    "",    ""},
    {82, "蒙界舍利子",       {{keyItem}},                                                                  0,    "",    ""},
    {83, "四颗阿修罗舍利子", {{keyItem}},                                                                  0,    "",    ""},
    {84, "东门钥匙",         {{keyItem}},                                                                  0,    "",    ""},
    {85, "南门钥匙",         {{keyItem}},                                                                  0,    "",    ""},
    {86, "西门钥匙",         {{keyItem}},                                                                  0,    "",    ""},
    {87, "北门钥匙",         {{keyItem}},                                                                  0,    "",    ""},
    {88, "三佛之印",         {{keyItem}},                                                                  0,    "",    ""},
    {89, "水火无情匙",       {{keyItem}},                                                                  0,    "",    ""},
};
// clang-format on

ItemRecord itemFromRow(const ItemRow& row) {
    // Starts from a default ItemRecord, so every field no effect names keeps its default. For item
    // 9, only hpRestore and mpRestore become 100.
    ItemRecord item;
    item.name = row.name;
    // Each non-null effect writes through its member pointer: {hpRestore, 100} sets item.hpRestore
    // to 100, and {keyItem} sets item.keyItem to 1. If a row named the same field twice, the later
    // slot would win.
    for (const ItemEffect& effect : row.effects)
        if (effect.field != nullptr) item.*effect.field = effect.value;
    // Copied unchanged, so the fruits and key items stay at 0.
    item.price = row.price;
    // An empty sound is copied as empty here and is only replaced by the closing pass in
    // buildItemTable.
    item.sound = row.sound;
    item.effectMessage = row.effectMessage;
    return item;
}

} // namespace

// Row numbers index game.items directly. The gaps 36-50, 61-80 and the slots above 89 get no row
// and hold default records until the closing pass.
void buildItemTable() {
    // Assigning a whole record replaces whatever the slot held, so running this again rewrites the
    // same rows from scratch.
    for (const ItemRow& row : rows)
        game.items[row.number] = itemFromRow(row);
    // Every slot carries its number, and every item without a sound of its own is
    // swallowed, the empty slots too.
    for (std::int32_t i = 1; i <= game.items.capacity(); ++i) {
        // The row pass never sets number, so this is the only place any slot, row or gap, receives
        // it. For example, gap slot 40 ends with number 40 and otherwise default fields.
        game.items[i].number = i;
        // Running after the rows are copied, this turns the "" of items 3, 4 and 6 into "swallow",
        // while items 1 and 2 keep "eat". Doing it before the row pass would be undone when those
        // rows overwrite their slots.
        if (game.items[i].sound.empty()) game.items[i].sound = "swallow";
    }
}
