// How the row groups of the character catalogue become catalogue rows.
//
// A group keeps its rows as small tables. Each table has a row struct whose members are
// named after the CharacterRecord fields of its columns, plus `row`, the character
// number. Column sets that several groups use have their struct below; a table with
// columns of its own keeps a struct in its group's file. writeColumns() writes exactly
// the columns that a struct has into the catalogue row that `row` names, so one writer
// serves every group's tables.
//
// How a column is written:
//   - a number or a text is written as it stands (0 and "" are the blank values anyway);
//   - a list replaces the field's whole list, except an empty list, which writes
//     nothing: the row keeps the blank list the record starts with;
//   - `element`, `weapon`, `spareWeapon`, `clothing` and `ornament` copy that row of the
//     rule table whole (0: no piece, the blank record stays);
//   - `weaponLevel`, `spareWeaponLevel` and `clothingLevel` are set on the row's own copy
//     after it has been made (0: none; the closing pass makes it 1).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/basics/containers.h"
#include "core/records/character.h"

namespace catalogue_rows {

using Numbers = List<std::int32_t>;
using Texts = List<std::string>;

// The row structs that more than one group's tables share. A table's rows are aggregate
// initialisers, so the member order is the column order of every table that uses them.

// Every name column and the voice.
struct AllNamesRow {
    std::int32_t row;
    const char* name;
    const char* battleName;
    const char* alias;
    const char* nickname;
    const char* voice;
};

// A name and a voice only.
struct NameAndVoiceRow {
    std::int32_t row;
    const char* name;
    const char* voice;
};

// The aptitudes with the enemy level offset and the HP and MP percentages.
struct EnemyAptitudesRow {
    std::int32_t row;
    std::int32_t element;
    std::int32_t constitution;
    std::int32_t spirit;
    std::int32_t insight;
    std::int32_t deftness;
    std::int32_t moveRange;
    std::int32_t enemyLevelOffset;
    std::int32_t hpPercent;
    std::int32_t mpPercent;
};

// The worn pieces and their levels, no spoils.
struct WornEquipmentRow {
    std::int32_t row;
    std::int32_t weapon;
    std::int32_t weaponLevel;
    std::int32_t clothing;
    std::int32_t clothingLevel;
    std::int32_t ornament;
};

// The worn pieces and their levels, then all four spoils.
struct EquipmentAndSpoilsRow {
    std::int32_t row;
    std::int32_t weapon;
    std::int32_t weaponLevel;
    std::int32_t clothing;
    std::int32_t clothingLevel;
    std::int32_t ornament;
    std::int32_t dropWeapon;
    std::int32_t dropClothing;
    std::int32_t dropOrnament;
    std::int32_t dropItem;
};

// Innate spells only.
struct InnateSpellsRow {
    std::int32_t row;
    Numbers innateSpells;
};

// Innate spells, the demon-god forms, and the target and invincible stages.
struct SpellsAndFormsRow {
    std::int32_t row;
    Numbers innateSpells;
    Texts formNames;
    const char* formVoice;
    std::int32_t formFlies;
    std::int32_t canTransform;
    Numbers targetStages;
    Numbers invincibleStages;
};

struct SideRow {
    std::int32_t row;
    std::int32_t side;
};

struct SpareWeaponRow {
    std::int32_t row;
    std::int32_t spareWeapon;
    std::int32_t spareWeaponLevel;
};

CharacterRecord& catalogueRow(std::int32_t number);

// Copies of rule-table rows into a character's slots.
void copyElement(ElementRecord& slot, std::int32_t element);
void copyWeapon(WeaponRecord& slot, std::int32_t weapon);
void copyClothing(ClothingRecord& slot, std::int32_t clothing);
void copyOrnament(OrnamentRecord& slot, std::int32_t ornament);
// A level written into a piece the row already carries; 0 writes nothing.
void setLevel(std::int32_t& pieceLevel, std::int32_t level);

template <class List> void replaceList(List& field, const List& value) {
    if (!value.empty()) field = value;
}

template <class Row> void writeColumns(const Row& r) {
    CharacterRecord& c = catalogueRow(r.row);

    // Names and voices.
    if constexpr (requires { r.name; }) c.name = r.name;
    if constexpr (requires { r.battleName; }) c.battleName = r.battleName;
    if constexpr (requires { r.alias; }) c.alias = r.alias;
    if constexpr (requires { r.nickname; }) c.nickname = r.nickname;
    if constexpr (requires { r.voice; }) c.voice = r.voice;
    if constexpr (requires { r.altVoice; }) c.altVoice = r.altVoice;
    if constexpr (requires { r.side; }) c.side = r.side;

    // Element, aptitudes, movement, level offsets and raised maxima.
    if constexpr (requires { r.element; }) copyElement(c.element, r.element);
    if constexpr (requires { r.constitution; }) c.constitution = r.constitution;
    if constexpr (requires { r.spirit; }) c.spirit = r.spirit;
    if constexpr (requires { r.insight; }) c.insight = r.insight;
    if constexpr (requires { r.deftness; }) c.deftness = r.deftness;
    if constexpr (requires { r.aptitudeSource; }) c.aptitudeSource = r.aptitudeSource;
    if constexpr (requires { r.moveRange; }) c.moveRange = r.moveRange;
    if constexpr (requires { r.enemyLevelOffset; }) c.enemyLevelOffset = r.enemyLevelOffset;
    if constexpr (requires { r.allyLevelOffset; }) c.allyLevelOffset = r.allyLevelOffset;
    if constexpr (requires { r.joinLevelOffset; }) c.joinLevelOffset = r.joinLevelOffset;
    if constexpr (requires { r.hpPercent; }) c.hpPercent = r.hpPercent;
    if constexpr (requires { r.mpPercent; }) c.mpPercent = r.mpPercent;

    // Equipment: the copy first, then its level.
    if constexpr (requires { r.weapon; }) copyWeapon(c.weapon, r.weapon);
    if constexpr (requires { r.weaponLevel; }) setLevel(c.weapon.level, r.weaponLevel);
    if constexpr (requires { r.spareWeapon; }) copyWeapon(c.spareWeapon, r.spareWeapon);
    if constexpr (requires { r.spareWeaponLevel; })
        setLevel(c.spareWeapon.level, r.spareWeaponLevel);
    if constexpr (requires { r.clothing; }) copyClothing(c.clothing, r.clothing);
    if constexpr (requires { r.clothingLevel; }) setLevel(c.clothing.level, r.clothingLevel);
    if constexpr (requires { r.ornament; }) copyOrnament(c.ornament, r.ornament);

    // Spoils.
    if constexpr (requires { r.dropWeapon; }) c.dropWeapon = r.dropWeapon;
    if constexpr (requires { r.dropClothing; }) c.dropClothing = r.dropClothing;
    if constexpr (requires { r.dropOrnament; }) c.dropOrnament = r.dropOrnament;
    if constexpr (requires { r.dropItem; }) c.dropItem = r.dropItem;

    // Spells, demon-god forms and deities.
    if constexpr (requires { r.innateSpells; }) replaceList(c.innateSpells, r.innateSpells);
    if constexpr (requires { r.formNames; }) replaceList(c.formNames, r.formNames);
    if constexpr (requires { r.formVoice; }) c.formVoice = r.formVoice;
    if constexpr (requires { r.formFlies; }) c.formFlies = r.formFlies;
    if constexpr (requires { r.canTransform; }) c.canTransform = r.canTransform;
    if constexpr (requires { r.formRepeats; }) c.formRepeats = r.formRepeats;
    if constexpr (requires { r.deityNames; }) replaceList(c.deityNames, r.deityNames);

    // Stage lists.
    if constexpr (requires { r.targetStages; }) replaceList(c.targetStages, r.targetStages);
    if constexpr (requires { r.invincibleStages; })
        replaceList(c.invincibleStages, r.invincibleStages);
    if constexpr (requires { r.invincibilityLocks; }) c.invincibilityLocks = r.invincibilityLocks;
    if constexpr (requires { r.charmedStages; }) replaceList(c.charmedStages, r.charmedStages);
    if constexpr (requires { r.mpZeroStages; }) replaceList(c.mpZeroStages, r.mpZeroStages);
    if constexpr (requires { r.cannotAttackStages; })
        replaceList(c.cannotAttackStages, r.cannotAttackStages);
}

template <class Row, std::size_t N> void writeRows(const Row (&rows)[N]) {
    for (const Row& r : rows)
        writeColumns(r);
}

// The row groups, in catalogue order.
void writePilgrims();          // rows 1-5
void writeFirstRouteGods();    // rows 6-20
void writeSecondRouteDemons(); // rows 21-33
void writeGuestFighters();     // rows 36-49
void writeGenericEnemies();    // rows 51-100
void writeStoryEnemies101To143();
void writeStoryEnemies144To175();
void writeStoryEnemies176To196();
void writeLateEnemies201To212();
void writeLateEnemies213To237(); // the two final bosses among them
void writeLateGods();            // rows 241-259

} // namespace catalogue_rows
