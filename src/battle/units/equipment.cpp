// Worn and spare pieces, and the level-ups of the worn ones.
#include <string>

#include "battle/battle_info.h"
#include "battle/units/units.h"
#include "core/records/levels.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"

void equipWeapon(std::int32_t unitCode, std::int32_t weaponNumber, std::int32_t level,
                 std::int32_t experience, std::int32_t spare) {
    if (weaponNumber <= 0) return;
    // Always a fresh copy of the row: the same arguments give the same weapon.
    WeaponRecord weapon = weaponAtLevel(game.weapons[weaponNumber], level, experience);
    CharacterRecord* unit = findUnit(unitCode);
    if (!unit) return;
    (spare == 0 ? unit->weapon : unit->spareWeapon) = std::move(weapon);
}

void equipClothing(std::int32_t unitCode, std::int32_t clothingNumber, std::int32_t level,
                   std::int32_t experience, std::int32_t spare) {
    if (clothingNumber <= 0) return;
    ClothingRecord garment = clothingAtLevel(game.clothing[clothingNumber], level, experience);
    CharacterRecord* unit = findUnit(unitCode);
    if (!unit) return;
    (spare == 0 ? unit->clothing : unit->spareClothing) = std::move(garment);
}

namespace {

// What tells the two worn pieces apart when they rise.
struct WornPiece {
    std::int32_t CharacterRecord::*wearerValue; // must reach `wearerNeeded` for level 5
    std::int32_t wearerNeeded;
    void (*rebuild)(std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t);
};

template <class Piece>
void levelUpWornPiece(std::int32_t unitCode, Piece CharacterRecord::*slot, const WornPiece& rules) {
    CharacterRecord* unit = findUnit(unitCode);
    if (!unit) return;
    Piece& piece = unit->*slot;
    // An empty slot has nothing to raise (its level 0 would make no piece).
    if (piece.number <= 0) return;
    // A finished piece, and the pieces of the computer's units, only lose their
    // experience.
    if (piece.level >= maxPieceLevel || unitCode > UnitCode::enemy) {
        piece.experience = 0;
        return;
    }
    if (piece.experience < piece.experienceNeeded) return;
    if (piece.level == 4 && unit->*rules.wearerValue < rules.wearerNeeded) return;

    const std::int32_t newLevel = piece.level + 1;
    const std::string unitName = unit->name;
    const std::string pieceName = piece.name;
    rules.rebuild(unitCode, piece.number, newLevel, piece.experience - piece.experienceNeeded, 0);

    appendBattleLog(unitName + "的" + pieceName + "升级了！");
    tellBattleEvent("upthing", pieceUpSlot,
                    unitName + "的" + pieceName + "升级了,目前等级为" + std::to_string(newLevel) +
                        "级！");
}

} // namespace

void levelUpWeapon(std::int32_t unitCode) {
    levelUpWornPiece(unitCode, &CharacterRecord::weapon,
                     WornPiece{&CharacterRecord::hpMax, 1000, &equipWeapon});
}

void levelUpClothing(std::int32_t unitCode) {
    levelUpWornPiece(unitCode, &CharacterRecord::clothing,
                     WornPiece{&CharacterRecord::mpMax, 800, &equipClothing});
}
