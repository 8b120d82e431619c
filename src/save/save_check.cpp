// What a saved game must satisfy before it replaces the running game: every value that
// will index a table, a list or the battlefield names something that exists, and the
// resumed game finds what it needs (a standing acting warrior, a town to show). The
// checks read the built tables only; whatever passes them can be applied without fail.
#include <algorithm>

#include "core/records/item.h"
#include "core/records/levels.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "data/campaign/route_rule.h"
#include "save/field_codec.h"
#include "save/save_record.h"

namespace {

// Both ends are inclusive, so inRange(v, 1, 0) is false for every v.
bool inRange(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return v >= lo && v <= hi;
}

// A row must sit at its own number, which refuses a place whose row holds a different number; a
// character row must also pass holdsCharacter.
bool characterRow(std::int32_t n) {
    return inRange(n, 1, game.catalogue.capacity()) && game.catalogue[n].number == n &&
           holdsCharacter(game.catalogue[n]);
}
bool weaponRow(std::int32_t n) {
    return inRange(n, 1, game.weapons.capacity()) && game.weapons[n].number == n;
}
bool clothingRow(std::int32_t n) {
    return inRange(n, 1, game.clothing.capacity()) && game.clothing[n].number == n;
}
bool ornamentRow(std::int32_t n) {
    return inRange(n, 1, game.ornaments.capacity()) && game.ornaments[n].number == n;
}
bool spellRow(std::int32_t n) {
    return inRange(n, 1, game.spells.capacity()) && game.spells[n].number == n;
}

// A piece: number 0 (none) with its level and experience kept as saved, or a row with a
// level the piece tables know.
bool pieceOk(std::int32_t number, std::int32_t level, std::int32_t experience,
             bool (*row)(std::int32_t)) {
    // The experience must be between 0 and 999 even when there is no piece.
    if (!inRange(experience, 0, 999)) return false;
    // An empty piece may keep level 0 as saved, but a real piece needs level 1 or more: number 0
    // with level 0 passes, while number 5 with level 0 fails.
    if (number == 0) return inRange(level, 0, maxPieceLevel);
    return row(number) && inRange(level, 1, maxPieceLevel);
}

// The fields every character line carries, for a unit that holds a character.
std::string characterFieldsProblem(const SavedUnit& u, std::int32_t maxLevel) {
    // Each check returns a short label for the first field that fails; an empty string means every
    // field passed.
    if (!characterRow(u.number)) return "人物编号";
    if (!inRange(u.level, 1, maxLevel)) return "人物等级";
    // Only negatives are refused here; the upper bounds these values meet come from the widths of
    // their columns when the game is saved.
    for (std::int32_t v :
         {u.experience,  u.hpMax,        u.hpBase,    u.mpMax,           u.mpBase,      u.martial,
          u.martialBase, u.magic,        u.magicBase, u.agility,         u.agilityBase, u.speed,
          u.speedBase,   u.constitution, u.spirit,    u.insight,         u.deftness,    u.kills,
          u.damageDealt, u.appearances,  u.retreats,  u.transformations, u.damageTaken})
        if (v < 0) return "人物数值";
    if (!pieceOk(u.weaponNumber, u.weaponLevel, u.weaponExperience, weaponRow) ||
        !pieceOk(u.spareWeaponNumber, u.spareWeaponLevel, u.spareWeaponExperience, weaponRow) ||
        !pieceOk(u.clothingNumber, u.clothingLevel, u.clothingExperience, clothingRow) ||
        !pieceOk(u.spareClothingNumber, u.spareClothingLevel, u.spareClothingExperience,
                 clothingRow))
        return "装备";
    if (u.ornamentNumber != 0 && !ornamentRow(u.ornamentNumber)) return "饰物";
    // parseSpells reads as many spells as spellCount, after clamping, so once this passes the
    // spell list holds at most 99 entries.
    if (!inRange(u.spellCount, 0, 99)) return "法术数";
    // A spell needs level 1 or more; unlike a piece, it has no empty form at level 0.
    for (const SavedSpell& s : u.spells)
        if (!spellRow(s.number) || !inRange(s.level, 1, maxPieceLevel) || s.experience < 0)
            return "法术";
    return {};
}

// Map coordinates start at 1; insideOrNone also accepts exactly (0, 0) as "no cell", while (0, 3)
// is still refused.
struct MapSize {
    std::int32_t width = 0, height = 0;
    bool inside(std::int32_t x, std::int32_t y) const {
        return inRange(x, 1, width) && inRange(y, 1, height);
    }
    bool insideOrNone(std::int32_t x, std::int32_t y) const {
        return (x == 0 && y == 0) || inside(x, y);
    }
};

// A unit of a field list: blank (number 0 or below, nothing else read), or a character
// standing inside the map on its own side.
std::string fieldUnitProblem(const SavedUnit& u, std::int32_t side, std::int32_t maxLevel,
                             std::int32_t partyCount, const MapSize& map) {
    // A blank slot passes at once, and nothing else in its line is looked at.
    if (u.number <= 0) return {};
    std::string p = characterFieldsProblem(u, maxLevel);
    if (!p.empty()) return p;
    // A unit's own textsReadable covers its name and voice, and the voice must also be a plain
    // key.
    if (!u.textsReadable || !plainKey(u.voice)) return "人物声音";
    if (u.side != side) return "阵营";
    // A warrior (side 1) must point at an existing party member; an enemy or ally needs only a
    // party index that is not negative.
    if (side == 1 && !inRange(u.partyIndex, 1, partyCount)) return "队伍位置";
    if (side != 1 && u.partyIndex < 0) return "队伍位置";
    // The current position must be a real cell, while the turn-start and occupied positions may be
    // the (0, 0) of "none".
    if (!map.inside(u.positionX, u.positionY) || !map.insideOrNone(u.turnStartX, u.turnStartY) ||
        !map.insideOrNone(u.occupiedX, u.occupiedY))
        return "位置";
    for (std::int32_t v : {u.hp, u.mp, u.paralysisTurns, u.sealTurns, u.poisonStrength,
                           u.poisonTurns, u.charmTurns, u.floatTurns, u.reviveTurns})
        if (v < 0) return "状态";
    // formStage must be between 0 and 3.
    if (!inRange(u.formStage, 0, 3)) return "魔神形态";
    return {};
}

// Counts the slots that hold a character, that is whose number is above 0, and so leaves blanks
// out.
std::int32_t standing(const std::vector<SavedUnit>& list) {
    return static_cast<std::int32_t>(
        std::count_if(list.begin(), list.end(), [](const SavedUnit& u) { return u.number > 0; }));
}

// Both map sides must be between 1 and 50.
bool stageHasMap(std::int32_t s) {
    if (!inRange(s, 1, game.stages.capacity())) return false;
    const StageRecord& stage = game.stages[s];
    return inRange(stage.mapWidth, 1, 50) && inRange(stage.mapHeight, 1, 50);
}

std::string battleProblem(const SaveRecord& r) {
    if (!stageHasMap(r.currentStage)) return "关卡";
    if (!inRange(r.warriorCount, 0, SaveLimits::warriors) ||
        !inRange(r.enemyCount, 0, SaveLimits::enemies) ||
        !inRange(r.allyCount, 0, SaveLimits::allies))
        return "人数";
    // Each alive count must equal the number of filled slots. Because parseSaveLines reads allies
    // as blanks when alliesAlive is 0, a save with 3 allies and none alive passes here with 0
    // against 0.
    if (r.warriorsAlive != standing(r.warriors) || r.enemiesAlive != standing(r.enemies) ||
        r.alliesAlive != standing(r.allies))
        return "存活人数";
    // The warrior list holds exactly warriorCount entries once the count is within its limit, so
    // once the range test passes, indexing it is within bounds; the acting warrior must also be
    // standing.
    if (!inRange(r.actingWarrior, 1, r.warriorCount) ||
        r.warriors[static_cast<std::size_t>(r.actingWarrior - 1)].number <= 0)
        return "行动人物";
    // The acting enemy and the acting ally may be 0, which the acting warrior may not.
    if (!inRange(r.actingEnemy, 0, r.enemyCount) || !inRange(r.actingAlly, 0, r.allyCount))
        return "行动人物";
    const MapSize map{r.mapWidth, r.mapHeight};
    if (!map.inside(r.cursorX, r.cursorY) || !map.insideOrNone(r.savedCursorX, r.savedCursorY))
        return "光标";
    // Every code of the turn order must name a slot within the count of its own kind; the slot may
    // still be blank.
    for (std::int32_t code : r.turnOrder) {
        const std::int32_t slot = UnitCode::fieldIndex(code);
        const bool named = (UnitCode::isWarrior(code) && inRange(slot, 1, r.warriorCount)) ||
                           (UnitCode::isEnemy(code) && inRange(slot, 1, r.enemyCount)) ||
                           (UnitCode::isAlly(code) && inRange(slot, 1, r.allyCount));
        if (!named) return "行动次序";
    }
    // turnIndex may equal the order's length, one past its last code.
    if (!inRange(r.turnIndex, 0, static_cast<std::int64_t>(r.turnOrder.size()))) return "行动次序";
    const StageRecord& stage = game.stages[r.currentStage];
    // The event cursor may run up to one past the stage's last event page.
    if (!inRange(r.eventCursor, 0, stage.eventPages.length() + 1)) return "事件";
    const std::int32_t party = static_cast<std::int32_t>(r.party.size());
    for (const SavedUnit& u : r.warriors)
        if (std::string p = fieldUnitProblem(u, 1, maxPartyLevel, party, map); !p.empty()) return p;
    // The computer's units may stand at any level their two columns carry ("Z9").
    const auto maxComputerLevel = static_cast<std::int32_t>(largestFieldValue(2));
    for (const SavedUnit& u : r.enemies)
        if (std::string p = fieldUnitProblem(u, 2, maxComputerLevel, party, map); !p.empty())
            return p;
    for (const SavedUnit& u : r.allies)
        if (std::string p = fieldUnitProblem(u, 3, maxComputerLevel, party, map); !p.empty())
            return p;
    // Each cell's trail must be a single digit, and each of its slots 0 or a slot within its
    // list's count.
    for (const SavedCell& c : r.cells) {
        if (!inRange(c.trail, 0, 9)) return "地图";
        if (!inRange(c.slots[0], 0, r.warriorCount) || !inRange(c.slots[1], 0, r.enemyCount) ||
            !inRange(c.slots[2], 0, r.allyCount))
            return "地图";
    }
    return {};
}

} // namespace

// At most 32 bytes, all ASCII letters, digits or underscores; an empty key passes.
bool plainKey(const std::string& key) {
    if (key.size() > 32) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

std::string checkSaveRecord(const SaveRecord& r) {
    // textsReadable here covers the mode and music texts, which parseSaveLines converted from GBK.
    if (!r.textsReadable) return "文字";
    const GameMode mode = gameModeFromText(r.gameMode);
    // Only these four modes can be resumed; a text that matches none of them is refused.
    if (mode != GameMode::Town && mode != GameMode::Walk && mode != GameMode::View &&
        mode != GameMode::Attack)
        return "游戏状态";
    if (!inRange(r.difficulty, 1, 3)) return "难度";
    for (std::int32_t v : {r.silver, r.potential, r.talismans, r.battleTalismans, r.chapter,
                           r.targetsDefeated, r.roundNumber})
        if (v < 0) return "数值";
    // The variants that the game draws, within their draws; the others are never set.
    const std::int32_t variantLast[SaveLimits::variants] = {4, 8, 3, 0, 0, 0, 0, 0, 0, 0};
    for (std::size_t i = 0; i < r.variants.size(); ++i)
        if (r.variants[i] && !inRange(*r.variants[i], 1, variantLast[i])) return "变数";
    if (!plainKey(r.currentMusic)) return "音乐";
    if (!inRange(r.currentPlotIndex, 1, game.plotNodes.capacity())) return "情节";
    if (!inRange(r.partyCount, 0, SaveLimits::party)) return "队伍人数";
    // Each item count must be within the stock limit, and an item that is held must have a name in
    // the table.
    for (std::size_t i = 0; i < r.itemCounts.size(); ++i) {
        const std::int32_t n = r.itemCounts[i];
        if (!inRange(n, 0, maxItemStock)) return "物品数量";
        if (n > 0 && game.items[static_cast<std::int64_t>(i) + 1].name.empty()) return "物品";
    }
    // A saved stock may not exceed the stock that the running game's town table holds now.
    for (std::size_t t = 0; t < r.stocks.size(); ++t) {
        const TownRecord& town = game.towns[static_cast<std::int64_t>(t) + 1];
        const std::int32_t built[3] = {town.saleWeaponStock, town.saleClothingStock,
                                       town.saleOrnamentStock};
        for (std::size_t s = 0; s < 3; ++s)
            if (r.stocks[t][s] && !inRange(*r.stocks[t][s], 0, built[s])) return "特卖数量";
    }
    // Party members are checked only for their character fields; they carry no position or state.
    for (const SavedUnit& m : r.party)
        if (std::string p = characterFieldsProblem(m, maxPartyLevel); !p.empty()) return p;

    // A town save is accepted once its plot node leads, on the saved route, to a named town; a
    // stage of 0 is allowed, since no map is built for it.
    if (mode == GameMode::Town) {
        const PlotNode& node = game.plotNodes[r.currentPlotIndex];
        const std::int32_t t = routeTown(node, r.route ? Route::holyMonk : Route::demonMonk);
        if (!inRange(t, 1, game.towns.capacity()) || game.towns[t].name.empty()) return "城镇";
        if (r.currentStage != 0 && !stageHasMap(r.currentStage)) return "关卡";
        return {};
    }
    return battleProblem(r);
}
