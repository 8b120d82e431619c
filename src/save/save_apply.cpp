// Rebuilding the game from a saved game's record, in the loader's fixed order: the
// variables, on a battle save the stage's map, turn order and location flags, the
// story, items, stocks and settings, the party, on a battle save the three field lists
// and the cells, then the resumed town menu or walk, and the music.
#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/story_way.h"
#include "core/window/sound.h"
#include "core/window/window_model.h"
#include "data/campaign/campaign_tables.h"
#include "data/campaign/route_rule.h"
#include "data/maps/stage_maps.h"
#include "save/save_record.h"

namespace {

// The values of the character line that every kind of unit takes over createUnit's.
void storeGrowth(CharacterRecord& c, const SavedUnit& u) {
    // Each growth value is copied over what createUnit just built for the unit, and hp and mp are
    // refilled to the restored maxima; a unit of a field list gets its saved current hp and mp
    // later, from storeFieldState, which always runs after this.
    c.experience = u.experience;
    c.hpMax = u.hpMax;
    c.hp = c.hpMax;
    c.hpBase = u.hpBase;
    c.mpMax = u.mpMax;
    c.mp = c.mpMax;
    c.mpBase = u.mpBase;
    c.martial = u.martial, c.martialBase = u.martialBase;
    c.magic = u.magic, c.magicBase = u.magicBase;
    c.agility = u.agility, c.agilityBase = u.agilityBase;
    c.speed = u.speed, c.speedBase = u.speedBase;
    c.constitution = u.constitution, c.spirit = u.spirit;
    c.insight = u.insight, c.deftness = u.deftness;
}

// The calls to this sit between the ornament and the spare clothing in both piece restorers, which
// is where these counters fall among the character line's columns.
void storeRecord(CharacterRecord& c, const SavedUnit& u) {
    c.kills = u.kills, c.damageDealt = u.damageDealt, c.appearances = u.appearances;
    c.retreats = u.retreats, c.transformations = u.transformations;
    c.damageTaken = u.damageTaken;
}

// The party member's and the warrior's pieces: a level-5 piece comes back at level 4,
// ready to rise again, to a wearer who could not have raised it (the level-up gate);
// number 0 empties every place but the worn weapon, which keeps createUnit's record.
void restorePlayerPieces(std::int32_t code, const SavedUnit& u) {
    // For party members the code is the party index itself; for warriors the caller passes
    // UnitCode::warrior plus the slot.
    CharacterRecord* c = findUnit(code);
    // The progress clamp reads hpMax, and clothing reads mpMax, so storeGrowth must have run on
    // this record before this call, as both callers do.
    const PieceProgress w = restoredWeaponProgress(u.weaponLevel, u.weaponExperience, c->hpMax);
    c->weapon.number = u.weaponNumber, c->weapon.level = w.level,
    c->weapon.experience = w.experience;
    // The last argument picks the place: 0 is the worn piece and 1 is the spare, for weapons and
    // clothing alike.
    equipWeapon(code, u.weaponNumber, w.level, w.experience, 0);

    const PieceProgress sw =
        restoredWeaponProgress(u.spareWeaponLevel, u.spareWeaponExperience, c->hpMax);
    if (u.spareWeaponNumber > 0) {
        equipWeapon(code, u.spareWeaponNumber, sw.level, sw.experience, 1);
    } else {
        c->spareWeapon = PartyBattleState::blankWeapon;
    }
    const PieceProgress cl =
        restoredClothingProgress(u.clothingLevel, u.clothingExperience, c->mpMax);
    if (u.clothingNumber > 0) {
        equipClothing(code, u.clothingNumber, cl.level, cl.experience, 0);
    } else {
        c->clothing = PartyBattleState::blankClothing;
    }
    // A positive ornament number copies the whole catalogue row, so an ornament carries no saved
    // level or experience of its own.
    if (u.ornamentNumber > 0) {
        c->ornament = game.ornaments[u.ornamentNumber];
    } else {
        c->ornament = PartyBattleState::blankOrnament;
    }
    storeRecord(*c, u);
    const PieceProgress sc =
        restoredClothingProgress(u.spareClothingLevel, u.spareClothingExperience, c->mpMax);
    if (u.spareClothingNumber > 0) {
        equipClothing(code, u.spareClothingNumber, sc.level, sc.experience, 1);
    } else {
        c->spareClothing = PartyBattleState::blankClothing;
    }
}

// Exactly the saved spells, each a fresh copy of its row at the saved level and
// experience, worked out as it is appended.
void restoreSpells(std::int32_t code, const SavedUnit& u) {
    // Clearing first drops whatever spells createUnit gave the unit, so the list ends up with
    // exactly the saved spells in saved order, and an empty saved list leaves it empty.
    findUnit(code)->spells.clear();
    for (const SavedSpell& s : u.spells) {
        // The spell number is used as a table index without a check here; checkSaveRecord's
        // spellRow test is what keeps it inside the table.
        SpellRecord entry = game.spells[s.number];
        entry.level = s.level;
        entry.experience = s.experience;
        findUnit(code)->spells.append(entry);
        // This runs after every append, not once at the end, so each call sees the list as it
        // grows.
        refreshSpellSlots(code, 0);
    }
}

// The unit line's fields after column 132 that every field list takes as saved.
void storeFieldState(CharacterRecord& c, const SavedUnit& u) {
    // The saved current hp and mp written here replace the maxima that storeGrowth put in, so this
    // call must come after storeGrowth.
    c.partyIndex = u.partyIndex;
    c.side = u.side;
    c.positionX = u.positionX, c.positionY = u.positionY;
    c.turnStartX = u.turnStartX, c.turnStartY = u.turnStartY;
    c.occupiedX = u.occupiedX, c.occupiedY = u.occupiedY;
    c.hp = u.hp, c.mp = u.mp;
    c.martialBonus = u.martialBonus, c.magicBonus = u.magicBonus;
    c.agilityBonus = u.agilityBonus, c.speedBonus = u.speedBonus;
    c.paralysisTurns = u.paralysisTurns, c.sealTurns = u.sealTurns;
    c.poisonStrength = u.poisonStrength, c.poisonTurns = u.poisonTurns;
    c.charmTurns = u.charmTurns, c.floatTurns = u.floatTurns;
    c.formStage = u.formStage;
}

// Party members are numbered from 1, and index i serves both as the unit code and as the slot that
// is read back with game.party[i].
void restoreParty(const SaveRecord& r) {
    game.party.clear();
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(r.party.size()); ++i) {
        const SavedUnit& u = r.party[static_cast<std::size_t>(i - 1)];
        createUnit(u.number, i, u.level, UnitKind::partyMember);
        storeGrowth(game.party[i], u);
        restorePlayerPieces(i, u);
        restoreSpells(i, u);
    }
}

// Warriors are restored only on a battle save, after the party, because restorePlayerPieces and
// the slot numbers of the cells refer to them.
void restoreWarriors(const SaveRecord& r) {
    game.warriors.clear();
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(r.warriors.size()); ++i) {
        const SavedUnit& u = r.warriors[static_cast<std::size_t>(i - 1)];
        // A blank is appended even for an empty saved slot, so slot i stays slot i; the turn order
        // codes and the map cells name warriors by slot number.
        game.warriors.append(PartyBattleState::blankUnit);
        if (u.number <= 0) continue;
        const std::int32_t code = UnitCode::warrior + i;
        createUnit(u.number, i, u.level, UnitKind::warrior);
        storeGrowth(game.warriors[i], u);
        restorePlayerPieces(code, u);
        CharacterRecord& w = game.warriors[i];
        storeFieldState(w, u);
        w.fieldSlot = i;
        // Unable to attack holds only on the stages that make the character so.
        if (u.cannotAttack) w.cannotAttack = w.cannotAttackStages.contains(game.currentStage);
        // These flags are only ever switched on here; a false saved flag leaves whatever
        // createUnit set.
        if (u.invincible) w.invincible = 1;
        w.name = u.name;
        w.voice = u.voice;
        w.reviveTurns = u.reviveTurns;
        // Only character number 1 carries deity flags: each place of the list takes the saved flag
        // at the same position, and places past the saved ones become 0. For example, with a list
        // of 8 and 5 saved flags, places 6 to 8 are cleared, while saved flags beyond the list's
        // length are ignored.
        if (w.number == 1)
            for (std::int32_t j = 1; j <= w.deitiesSummoned.length(); ++j)
                w.deitiesSummoned[j] = j <= static_cast<std::int32_t>(u.deitiesSummoned.size())
                                           ? u.deitiesSummoned[static_cast<std::size_t>(j - 1)]
                                           : 0;
        // Spells come last, after the field state, the same as for party members, where they
        // follow the pieces.
        restoreSpells(code, u);
    }
}

// Enemies and allies keep createUnit's piece where the saved number is 0, with the
// saved values in it, and get no level clamp.
void restoreComputerUnits(List<CharacterRecord>& list, const std::vector<SavedUnit>& saved,
                          std::int32_t base, std::int32_t kind) {
    // As with warriors, every saved slot, blank or not, takes one place in the list, so that the
    // cells and the turn order can name units by slot.
    list.clear();
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(saved.size()); ++i) {
        const SavedUnit& u = saved[static_cast<std::size_t>(i - 1)];
        list.append(PartyBattleState::blankUnit);
        if (u.number <= 0) continue;
        const std::int32_t code = base + i;
        createUnit(u.number, i, u.level, kind);
        CharacterRecord& c = list[i];
        storeGrowth(c, u);
        // The saved piece values go in unchanged, without the restoredWeaponProgress or
        // restoredClothingProgress clamp that party members and warriors get.
        c.weapon.number = u.weaponNumber, c.weapon.level = u.weaponLevel;
        c.weapon.experience = u.weaponExperience;
        equipWeapon(code, u.weaponNumber, u.weaponLevel, u.weaponExperience, 0);
        list[i].spareWeapon.number = u.spareWeaponNumber;
        list[i].spareWeapon.level = u.spareWeaponLevel;
        list[i].spareWeapon.experience = u.spareWeaponExperience;
        equipWeapon(code, u.spareWeaponNumber, u.spareWeaponLevel, u.spareWeaponExperience, 1);
        list[i].clothing.number = u.clothingNumber;
        list[i].clothing.level = u.clothingLevel;
        list[i].clothing.experience = u.clothingExperience;
        equipClothing(code, u.clothingNumber, u.clothingLevel, u.clothingExperience, 0);
        list[i].ornament.number = u.ornamentNumber;
        // The number is written first, so a 0 stays in createUnit's ornament record, while a
        // positive number replaces the whole record with the catalogue row.
        if (u.ornamentNumber > 0) list[i].ornament = game.ornaments[u.ornamentNumber];
        storeRecord(list[i], u);
        list[i].spareClothing.number = u.spareClothingNumber;
        list[i].spareClothing.level = u.spareClothingLevel;
        list[i].spareClothing.experience = u.spareClothingExperience;
        equipClothing(code, u.spareClothingNumber, u.spareClothingLevel, u.spareClothingExperience,
                      1);
        CharacterRecord& d = list[i];
        storeFieldState(d, u);
        // As for warriors, these flags only switch on; here, unlike warriors, cannotAttack does
        // not depend on the stage.
        if (u.cannotAttack) d.cannotAttack = 1;
        if (u.invincible) d.invincible = 1;
        d.name = u.name;
        d.voice = u.voice;
        d.reviveTurns = u.reviveTurns;
        d.fieldSlot = i;
    }
}

// This expects buildStageMap and restoreWarriors, restoreComputerUnits to have run already, since
// it writes into the built battlefield and reads the restored lists by slot.
void restoreCells(const SaveRecord& r) {
    for (std::int32_t x = 1; x <= r.mapWidth; ++x)
        for (std::int32_t y = 1; y <= r.mapHeight; ++y) {
            const SavedCell& s = r.cell(x, y);
            MapCell& cell = game.battlefield[x][y];
            cell.trail = s.trail;
            // The three saved slots go in as they are: first a warrior slot, then an enemy slot,
            // then an ally slot, with 0 meaning empty.
            for (std::int32_t k = 1; k <= 3; ++k)
                cell.occupantSlots[k] = s.slots[static_cast<std::size_t>(k - 1)];
            // When more than one slot is filled, the later kind wins the occupant: slots {2, 0, 1}
            // leave ally 1's character number. When all three are 0, the occupant from the built
            // map is kept.
            if (s.slots[0] > 0) cell.occupant = game.warriors[s.slots[0]].number;
            if (s.slots[1] > 0) cell.occupant = game.enemies[s.slots[1]].number;
            if (s.slots[2] > 0) cell.occupant = game.allies[s.slots[2]].number;
        }
}

void checkMark(MenuItem item, bool on) {
    window().menu(item).checked = on;
}

} // namespace

// Expects a record that checkSaveRecord accepted, since stage, item, town and unit numbers are
// used as indices here without their own checks.
void applySaveRecord(const SaveRecord& r) {
    // The route is saved as a single flag: true gives holyMonk and false gives demonMonk.
    game.route = r.route ? Route::holyMonk : Route::demonMonk;
    for (std::size_t i = 0; i < r.variants.size(); ++i)
        if (r.variants[i]) game.gameVariants[static_cast<std::int64_t>(i) + 1] = *r.variants[i];
    // The stage data drawn from the variants follows the saved game's variants, not the
    // ones this run drew at start-up.
    applyGameVariantsToStages();

    game.silver = r.silver;
    game.potential = r.potential;
    game.battleTalismans = r.battleTalismans;
    game.talismans = r.talismans;
    game.currentStage = r.currentStage;
    game.roundNumber = r.roundNumber;
    game.currentPlotIndex = r.currentPlotIndex;
    game.difficulty = r.difficulty;
    game.gameMode = gameModeFromText(r.gameMode);
    // Eight deity flags are always restored; a missing saved flag reads as false, so it clears the
    // place.
    for (std::int32_t j = 1; j <= 8; ++j)
        game.deityJoined[j] = r.deityJoined[static_cast<std::size_t>(j - 1)] ? 1 : 0;
    game.currentMusic = r.currentMusic;
    game.cursorX = r.cursorX, game.cursorY = r.cursorY;
    game.savedCursorX = r.savedCursorX, game.savedCursorY = r.savedCursorY;
    game.targetsDefeated = r.targetsDefeated;
    game.actingWarrior = r.actingWarrior;
    game.actingEnemy = r.actingEnemy;
    game.actingAlly = r.actingAlly;
    game.warriorsAlive = r.warriorsAlive;
    game.enemiesAlive = r.enemiesAlive;
    game.alliesAlive = r.alliesAlive;
    game.turnIndex = r.turnIndex;
    game.chapter = r.chapter;
    game.eventCursor = r.eventCursor;

    // Whether this is a town save comes from the mode text alone; the field lists, the turn order,
    // the location flags and the cells are touched only when it is not a town save.
    const bool town = r.townSave();
    if (!town) {
        // A loaded battle starts like any battle: no fall or loot of an earlier one.
        resetBattleState();
        // The map is built before the cells are restored, so restoreCells overwrites the built
        // cells rather than the reverse.
        buildStageMap(game.currentStage);
        game.turnOrder.clear();
        for (std::int32_t code : r.turnOrder)
            game.turnOrder.append(code);
        // The number of location flags comes from this run's stage record, not from the save:
        // missing saved flags become 0 and extra ones are dropped.
        List<std::int32_t>& done = game.stages[game.currentStage].locationDone;
        for (std::int32_t k = 1; k <= done.length(); ++k)
            done[k] = k <= static_cast<std::int32_t>(r.locationDone.size()) &&
                              r.locationDone[static_cast<std::size_t>(k - 1)]
                          ? 1
                          : 0;
    }
    // The fixed counts of 500 plot nodes and 100 items match the counts that parseSaveLines reads.
    for (std::int32_t i = 1; i <= 500; ++i)
        game.plotNodes[i].done = r.plotDone[static_cast<std::size_t>(i - 1)] ? 1 : 0;
    for (std::int32_t i = 1; i <= 100; ++i)
        game.items[i].count = r.itemCounts[static_cast<std::size_t>(i - 1)];
    // Towns without a name are skipped, and a stock the save does not carry keeps its built value.
    for (std::int32_t i = 1; i <= game.towns.capacity(); ++i) {
        TownRecord& t = game.towns[i];
        if (t.name.empty()) continue;
        const auto& s = r.stocks[static_cast<std::size_t>(i - 1)];
        if (s[0]) t.saleWeaponStock = *s[0];
        if (s[1]) t.saleClothingStock = *s[1];
        if (s[2]) t.saleOrnamentStock = *s[2];
    }
    checkMark(MenuItem::Music, r.music);
    checkMark(MenuItem::SoundEffects, r.soundEffects);
    // A moveInfo of 0 means the saved text was none of the three, and the three marks are then
    // left as they are; otherwise exactly one of them ends up checked.
    if (r.moveInfo != 0) {
        checkMark(MenuItem::MoveInfoAll, r.moveInfo == 1);
        checkMark(MenuItem::MoveInfoPartial, r.moveInfo == 2);
        checkMark(MenuItem::MoveInfoNone, r.moveInfo == 3);
    }
    checkMark(MenuItem::BattleInfo, r.battleInfo);
    checkMark(MenuItem::OtherInfo, r.otherInfo);

    // The party is restored for both kinds of save, before anything that goes through findUnit on
    // the field lists.
    restoreParty(r);
    if (town) {
        // A town save ends here in the menu of currentTown(), with no field lists restored.
        returnToTownMenu(currentTown());
    } else {
        // Warriors, then enemies, then allies, then the cells: restoreCells reads all three lists.
        restoreWarriors(r);
        restoreComputerUnits(game.enemies, r.enemies, UnitCode::enemy, UnitKind::enemy);
        restoreComputerUnits(game.allies, r.allies, UnitCode::ally, UnitKind::ally);
        restoreCells(r);
        // Walking enables the File, View and Control menus itself.
        WindowModel& w = window();
        for (MenuItem m : {MenuItem::Save, MenuItem::SaveAs})
            w.menu(m).enabled = true;
        resumeWalking();
    }
    // The music starts last for both kinds of save, once the screen has been set up.
    playMusic(game.currentMusic);
}
