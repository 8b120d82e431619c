// The keys of the text box and the choice list, and what a chosen row does.
#pragma once
#include <cstdint>

void onTextBoxKey(int key, int modifiers);
void onTextBoxEscape();
void onChoiceListKey(int key, int modifiers);
void dispatchChoice();

// The game selects row `row` (0-based) of the choice list. The list raises its
// row-selected event whenever its selected row changes, for a row the game selects as for
// one the player moves to, so onChoiceListSelect runs at once: in a town or a battle view
// the row is described, and a heading row empties the text box. Selecting the row
// already selected, or a row the list does not have, raises nothing; nor does a
// selection made while the event is running.
void selectChoiceRow(int row);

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
