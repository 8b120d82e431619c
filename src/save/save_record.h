// A saved game read into plain values before anything of the running game changes:
// the staging record between the file's 250 lines and the game state. Reading a line
// into it follows the format's lenient rules (a short or missing field reads 0, false
// or empty); checking it against the built tables decides whether it may be applied.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/basics/containers.h"

// The 250 lines of a saved game as they stand in the file: GBK bytes, line k = key k.
using SaveLineArray = std::array<std::string, 250>;

// How many of each kind of line the format has room for.
namespace SaveLimits {
inline constexpr std::int32_t party = 20, warriors = 10, enemies = 40, allies = 10, mapColumns = 50,
                              variants = 10, nameBytes = 14, voiceBytes = 6;
}

struct SavedSpell {
    std::int32_t number = 0;
    std::int32_t level = 0;
    std::int32_t experience = 0;
};

// One character line (a party member) or unit line (a warrior, an enemy or an ally),
// field by field as the line holds them.
struct SavedUnit {
    // The character line.
    std::int32_t number = 0, level = 0, experience = 0;
    std::int32_t hpMax = 0, hpBase = 0, mpMax = 0, mpBase = 0;
    std::int32_t martial = 0, martialBase = 0, magic = 0, magicBase = 0;
    std::int32_t agility = 0, agilityBase = 0, speed = 0, speedBase = 0;
    std::int32_t constitution = 0, spirit = 0, insight = 0, deftness = 0;
    std::int32_t weaponNumber = 0, weaponLevel = 0, weaponExperience = 0;
    std::int32_t spareWeaponNumber = 0, spareWeaponLevel = 0, spareWeaponExperience = 0;
    std::int32_t clothingNumber = 0, clothingLevel = 0, clothingExperience = 0;
    std::int32_t ornamentNumber = 0;
    std::int32_t kills = 0, damageDealt = 0, appearances = 0, retreats = 0, transformations = 0,
                 damageTaken = 0;
    std::int32_t spareClothingNumber = 0, spareClothingLevel = 0, spareClothingExperience = 0;
    std::int32_t spellCount = 0;
    // The unit line's own fields.
    std::int32_t partyIndex = 0, fieldSlot = 0, side = 0;
    std::int32_t positionX = 0, positionY = 0, turnStartX = 0, turnStartY = 0, occupiedX = 0,
                 occupiedY = 0;
    std::int32_t hp = 0, mp = 0;
    std::int32_t martialBonus = 0, magicBonus = 0, agilityBonus = 0, speedBonus = 0;
    std::int32_t paralysisTurns = 0, sealTurns = 0, poisonStrength = 0, poisonTurns = 0,
                 charmTurns = 0, floatTurns = 0;
    std::int32_t formStage = 0;
    bool cannotAttack = false, invincible = false;
    std::string name;          // UTF-8, leading blanks removed
    std::string voice;         // UTF-8, leading blanks removed, a cut voice made whole again
    bool textsReadable = true; // the name and voice were GBK
    std::int32_t reviveTurns = 0;
    std::vector<std::int32_t> deitiesSummoned; // the monk's flags, from the line's end
    std::vector<SavedSpell> spells;            // from the spell line, spellCount entries
};

struct SavedCell {
    std::int32_t trail = 0;
    std::array<std::int32_t, 3> slots{}; // warriors, enemies, allies
};

struct SaveRecord {
    bool route = false;
    std::array<std::optional<std::int32_t>, SaveLimits::variants> variants{}; // empty: keep
    std::int32_t partyCount = 0, silver = 0, potential = 0, battleTalismans = 0, talismans = 0;
    std::int32_t currentStage = 0, roundNumber = 0, currentPlotIndex = 0, difficulty = 0;
    std::string gameMode; // UTF-8
    std::array<bool, 8> deityJoined{};
    std::string currentMusic; // UTF-8
    std::int32_t cursorX = 0, cursorY = 0, savedCursorX = 0, savedCursorY = 0;
    std::int32_t targetsDefeated = 0, actingWarrior = 0, actingEnemy = 0, actingAlly = 0;
    std::int32_t warriorsAlive = 0, enemiesAlive = 0, alliesAlive = 0;
    std::int32_t turnIndex = 0, chapter = 0, eventCursor = 0;
    std::int32_t warriorCount = 0, enemyCount = 0, allyCount = 0;
    bool textsReadable = true; // the mode and music were GBK

    std::vector<std::int32_t> turnOrder;
    std::vector<bool> locationDone; // one per two columns of key 32
    std::array<bool, 500> plotDone{};
    std::array<std::int32_t, 100> itemCounts{};
    std::array<std::array<std::optional<std::int32_t>, 3>, 50> stocks{}; // empty: keep
    bool music = false, soundEffects = false, battleInfo = false, otherInfo = false;
    // Key 38: which "移动信息(&T)" item is checked; 0 (any other text) leaves them as they are.
    std::int32_t moveInfo = 0; // 1 全部显示, 2 部分显示, 3 不显示

    std::vector<SavedUnit> party, warriors, enemies, allies; // within the key ranges
    std::int32_t mapWidth = 0, mapHeight = 0;                // of the cells read
    std::vector<SavedCell> cells;                            // [x][y] at (x-1)*mapHeight+y-1

    bool townSave() const;
    const SavedCell& cell(std::int32_t x, std::int32_t y) const {
        return cells[static_cast<std::size_t>((x - 1) * mapHeight + (y - 1))];
    }
};

// The current game as the 250 lines of a saved game, or the reason it cannot be saved
// (a value no column can hold, a list longer than its keys).
struct BuiltSave {
    SaveLineArray lines;
    std::string error; // empty when the lines are good
};
BuiltSave buildSaveLineArray();

// Reads the lines into a record by the format's lenient rules. Needs the built
// catalogue and stage table (the monk's deity count, the catalogue voices that a cut
// voice is completed from, the size of the saved stage's map).
SaveRecord parseSaveLines(const SaveLineArray& lines);

// Sound keys and music keys become file names: letters, digits and "_" only, 32 at most.
bool plainKey(const std::string& key);

// Whether the record can be applied to a freshly started game without reading past a
// table or breaking the resumed game; the reason when it cannot.
std::string checkSaveRecord(const SaveRecord& record);

// Writes the record into the game and resumes it (the town menu, or the acting
// warrior's walk), then plays its music. Runs with loadingGame set.
void applySaveRecord(const SaveRecord& record);

// The file's plain text for the lines: the "[GAME]" header, then every line that is not
// blank as "key=value", each ended by CR LF, in the order in which writing the keys 1 to
// 250 one by one into a new key file leaves them (the first key written ends up last).
std::string saveFileText(const SaveLineArray& lines);
