// What a selected row of a town list or of a unit's details shows in the text box.
#include "battle/units/units.h"
#include "core/state/codes.h"
#include "core/window/window_model.h"
#include "town/town.h"

void describeWare(std::int32_t k) {
    const auto [kind, n] = ChoiceCode::ware.split(k);
    if (n < 1) return;
    switch (kind) {
    case WareKind::item:
        return showDescription(describeItem(n));
    case WareKind::weapon:
        return showDescription(describeWeapon(0, n, 0));
    case WareKind::clothing:
        return showDescription(describeClothing(0, n, 0));
    case WareKind::ornament:
        return showDescription(describeOrnament(0, n));
    default:
        // The special sales are not described.
        return;
    }
}

void describeCharacterPart(std::int32_t unitCode, std::int32_t part) {
    window().textEnabled = true;
    switch (part) {
    case DetailPart::status:
        return showDescription(describeUnit(unitCode, 0));
    case DetailPart::weapon:
        return showDescription(describeWeapon(unitCode, 0, 1));
    case DetailPart::spareWeapon:
        return showDescription(describeWeapon(unitCode, 0, 0));
    case DetailPart::clothing:
        return showDescription(describeClothing(unitCode, 0, 1));
    case DetailPart::spareClothing:
        return showDescription(describeClothing(unitCode, 0, 0));
    case DetailPart::ornament:
        return showDescription(describeOrnament(unitCode, 0));
    default:
        // Parts 6 to 10 name nothing: the text box stays empty.
        if (part > DetailPart::spell)
            showDescription(describeSpell(unitCode, part - DetailPart::spell));
        return;
    }
}
