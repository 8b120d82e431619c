// The keys of the text box and the choice list, what a chosen row does and what a
// selected row shows: the game mode and the row's value (its ChoiceCode kind) decide
// which service, town's or battle's, takes it.
#pragma once
#include <cstdint>

void onTextBoxKey(int key, int modifiers);
void onTextBoxEscape();
void onChoiceListKey(int key, int modifiers);
// Esc on the choice list: in a battle view or a list of targets back to the acting
// warrior's walk, in a town back to the town menu; in other modes nothing.
void onChoiceListEscape();
// Enter on the choice list: the inventory's swap of a worn piece and its spare, or a
// target row's special attack.
void onChoiceListEnter();
void dispatchChoice();

// The choice list's row-selected event: in a battle view or a town, what the selected
// row names is described.
void onChoiceListSelect();
// What the row of value `v` names, written into the text box: a unit on the field, a part
// of a unit's details, an item of the battle's list, a ware of the shop.
void describeChoice(std::int32_t v);

// What a choice-list row's value asks for, taken apart.
enum class ChoiceTarget {
    None,
    AttackTarget,
    DeployMember,
    Answer,
    AutoDeploy,
    StartBattle,
    UnitDetails,
    Spell,
    BackToCharacters,
    BackToSpells,
    AttackSpell,
    SupportSpell,
    Shop,
    Dojo,
    MartialHall,
    Temple,
    LeaveTown,
    ViewMembers,
    Inventory,
    BuyEquipment,
    LearnSpell,
    Item,
    Deity,
    AreaAttackSpell,
    AreaSupportSpell
};
struct DecodedChoice {
    ChoiceTarget target = ChoiceTarget::None;
    // The handler's arguments: for a question the question and the answer; for a
    // single-target spell the target's unit code and the spell slot; for an area attack
    // the centre enemy's index and the slot; for an area support spell the centre's unit
    // code (a warrior's or an ally's) and the slot; otherwise the one argument in first.
    std::int32_t first = 0;
    std::int32_t second = 0;

    bool operator==(const DecodedChoice&) const = default;
};
// Ranges are tested in the routing's fixed order; the first that holds decides.
DecodedChoice decodeChoice(std::int32_t value);
