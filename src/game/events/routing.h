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
// What a choice-list row's value names, each number in the field named for it; a field the
// target does not use stays 0.
struct DecodedChoice {
    ChoiceTarget target = ChoiceTarget::None;
    // A unit by its code: the target of an attack or of a single-target spell, the unit whose
    // details are shown, the centre of an area support spell (a warrior or an ally).
    std::int32_t unitCode = 0;
    // The centre of an area attack spell: the enemy's place in the enemies' list.
    std::int32_t enemyIndex = 0;
    // The acting warrior's spell slot: a spell chosen, or the spell cast at a target.
    std::int32_t spellSlot = 0;
    std::int32_t partyIndex = 0;    // the party member to place
    std::int32_t question = 0;      // a question's row in the question table,
    std::int32_t answer = 0;        // and the answer chosen
    std::int32_t item = 0;          // the item to use
    std::int32_t deity = 0;         // the deity to summon
    std::int32_t serviceNumber = 0; // a town service's own number, which it takes apart

    bool operator==(const DecodedChoice&) const = default;
};
// Ranges are tested in the routing's fixed order; the first that holds decides.
DecodedChoice decodeChoice(std::int32_t value);
