// Making a unit from a catalogue row: a new party member, or a warrior, an enemy or an
// ally on the field.
#include <algorithm>

#include "battle/units/units.h"
#include "core/basics/fatal.h"
#include "core/records/levels.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"

namespace {

// The false pilgrims and false gods fight with the aptitudes of the real character in
// the party. When that character has not joined, they keep their own.
void takeAptitudes(CharacterRecord& unit) {
    if (unit.aptitudeSource < 1) return;
    for (const CharacterRecord& member : game.party) {
        if (member.number != unit.aptitudeSource) continue;
        unit.constitution = member.constitution;
        unit.spirit = member.spirit;
        unit.insight = member.insight;
        unit.deftness = member.deftness;
        return;
    }
}

// The spells known at `level`, its own first, then its element's, each at the level a
// unit of this kind starts with.
void giveStartingSpells(CharacterRecord& unit, std::int32_t level, std::int32_t kind) {
    unit.spells.clear();
    const auto give = [&](std::int32_t number) {
        if (number < 1) return;
        const SpellRecord& row = game.spells[number];
        if (level < row.requiredLevel) return;
        SpellRecord slot = row;
        slot.level = startingSpellLevel(row, level, kind);
        unit.spells.append(slot);
    };
    for (const std::int32_t number : unit.innateSpells)
        give(number);
    for (const std::int32_t number : unit.element.spells)
        give(number);
}

// The level of the worn pieces: a new party member starts with level-1 pieces, the
// computer's units keep the catalogue's, and a warrior made directly wears pieces that
// grow with its level.
std::int32_t wornWeaponLevel(const CharacterRecord& row, std::int32_t level, std::int32_t kind) {
    if (kind == UnitKind::partyMember) return 1;
    if (kind == UnitKind::warrior) return (level - 20) / 20 + 1;
    return row.weapon.level;
}
std::int32_t wornClothingLevel(const CharacterRecord& row, std::int32_t level, std::int32_t kind) {
    if (kind == UnitKind::partyMember) return 1;
    if (kind == UnitKind::warrior) return (level - 15) / 15 + 1;
    return row.clothing.level;
}

// Stores the unit in the list of its kind and returns its code; 0 for no kind.
std::int32_t place(const CharacterRecord& unit, std::int32_t catalogueRow, std::int32_t slot,
                   std::int32_t kind) {
    if (kind == UnitKind::partyMember) {
        game.party.append(unit);
        // The new member must land in the slot its caller named: a slot that is not
        // the new end would overwrite the codes of another member.
        if (slot != game.party.length())
            fatalError("createUnit: party slot " + std::to_string(slot) + " is not the new end");
        CharacterRecord& member = game.party[slot];
        member.side = Side::player;
        member.partyIndex = slot;
        game.catalogue[catalogueRow].partyIndex = slot;
        return slot;
    }
    std::int32_t side = 0, base = 0;
    List<CharacterRecord>* list = nullptr;
    switch (kind) {
    case UnitKind::warrior:
        side = Side::player, base = UnitCode::warrior, list = &game.warriors;
        break;
    case UnitKind::enemy:
        side = Side::enemy, base = UnitCode::enemy, list = &game.enemies;
        break;
    case UnitKind::ally:
        side = Side::ally, base = UnitCode::ally, list = &game.allies;
        break;
    default:
        return 0;
    }
    CharacterRecord& entry = (*list)[slot];
    entry = unit;
    entry.side = side;
    entry.fieldSlot = slot;
    return base + slot;
}

} // namespace

void createUnit(std::int32_t catalogueRow, std::int32_t slot, std::int32_t level,
                std::int32_t kind) {
    const CharacterRecord& row = game.catalogue[catalogueRow];
    CharacterRecord unit = row;
    takeAptitudes(unit);
    unit.level = level;

    // Grown through every level up to its own, as if it had gained each one.
    const GrowthGrades grades = growthGrades(unit);
    for (std::int32_t l = 1; l <= level; ++l)
        applyLevelGrowth(unit, grades, l, row.moveRange);

    giveStartingSpells(unit, level, kind);
    setDerivedValues(unit);
    unit.experienceNeeded = experienceNeededAt(level);

    const std::int32_t code = place(unit, catalogueRow, slot, kind);
    if (code == 0) return;

    refreshSpellSlots(code, 0);
    equipWeapon(code, row.weapon.number, wornWeaponLevel(row, level, kind), 0, 0);
    equipClothing(code, row.clothing.number, wornClothingLevel(row, level, kind), 0, 0);
    // A spare piece from the catalogue is made for its level too, so that it fights
    // with its reach and accuracy once it is swapped in.
    const CharacterRecord& made = *findUnit(code);
    const WeaponRecord spareWeapon = made.spareWeapon;
    const ClothingRecord spareClothing = made.spareClothing;
    equipWeapon(code, spareWeapon.number, std::max(spareWeapon.level, 1), spareWeapon.experience,
                1);
    equipClothing(code, spareClothing.number, std::max(spareClothing.level, 1),
                  spareClothing.experience, 1);

    if (kind == UnitKind::partyMember && game.loadingGame == 0) {
        playSound("newmember");
        showMessage(describeUnit(slot, 0));
    }
}
