// The small encodings that tie the window, the story and the battle together:
// unit codes, the values carried by choice-list rows, the route, the difficulty,
// the kinds of story nodes and of question rewards.
#pragma once
#include <cstdint>

// A number naming one character record: 1-99 party[code], 101-199 warriors[code-100],
// 201-299 enemies[code-200], 301-399 allies[code-300]; 400 and above name nothing.
namespace UnitCode {
constexpr std::int32_t partyMember = 0, warrior = 100, enemy = 200, ally = 300, none = 400;
// Which field list a code names: a warrior 101-199, an enemy 201-299, an ally 301-399.
constexpr bool isWarrior(std::int32_t code) {
    return code > warrior && code < enemy;
}
constexpr bool isEnemy(std::int32_t code) {
    return code > enemy && code < ally;
}
constexpr bool isAlly(std::int32_t code) {
    return code > ally && code < none;
}
constexpr bool isFieldUnit(std::int32_t code) {
    return code > warrior && code < none;
}
// The index of a field unit in its own list.
constexpr std::int32_t fieldIndex(std::int32_t code) {
    return code % 100;
}
} // namespace UnitCode

// The values carried by choice-list rows. A row added without a value carries 0, which
// no kind holds. Each kind below is the one definition of its rows: the code that makes a
// row builds its value here, and the code that reads one asks here whether a value is of
// the kind (`holds`, both ends of the range included) and what it names. The ranges do
// not overlap, so a value is of one kind at most.
namespace ChoiceCode {

// A kind whose rows add one number to the base: base + n, the values from first to last.
struct Offset {
    std::int32_t base, first, last;

    constexpr std::int32_t value(std::int32_t n) const { return base + n; }
    constexpr bool holds(std::int32_t v) const { return v >= first && v <= last; }
    // The number the row adds to the base.
    constexpr std::int32_t number(std::int32_t v) const { return v - base; }
};

// Two numbers packed as one: high x scale + low, low below the scale.
struct Split {
    std::int32_t high = 0, low = 0;
    bool operator==(const Split&) const = default;
};
// A kind whose rows add two numbers to the base: base + scale x high + low.
struct Pair {
    std::int32_t base, first, last, scale;

    constexpr std::int32_t value(std::int32_t high, std::int32_t low) const {
        return base + scale * high + low;
    }
    constexpr bool holds(std::int32_t v) const { return v >= first && v <= last; }
    constexpr Split split(std::int32_t v) const { return {(v - base) / scale, (v - base) % scale}; }
};

// The battle's deployment: a party member, then the two rows that end it.
inline constexpr Offset deployMember{1000, 1001, 1049}; // + party index
inline constexpr std::int32_t autoDeploy = 1098;
inline constexpr std::int32_t startBattle = 1099;
// Answer a (1 to 9) of question q: + 10 x q + a.
inline constexpr Pair answer{2000, 2001, 2999, 10};
// The battle's lists: units on the field, targets, spells, items, deities.
inline constexpr Offset unitDetails{3000, 3101, 3399};  // + the unit code
inline constexpr Offset attackTarget{4000, 4201, 4299}; // + the enemy's unit code
inline constexpr Offset spell{5000, 5001, 5099};        // + spell slot
inline constexpr Offset item{8000, 8001, 8999};         // + item number
inline constexpr Offset deity{9000, 9001, 9099};        // + deity number
// One part of a unit's details: (100 + unit code) x 100 + DetailPart.
inline constexpr Pair characterPart{10000, 10001, 49999, 100};
inline constexpr std::int32_t backToCharacters = 50000;
// The town's services, a thousand each. The town menu offers the first seven by their
// bases; a service's rows add the service's number (below) to the base, and its way back
// to its first list is the base alone. The shop's buyers and the skill school's learners
// have thousands of their own.
inline constexpr Offset shop{51000, 51000, 51999}, dojo{52000, 52000, 52999},
    martialHall{53000, 53000, 53999}, temple{54000, 54000, 54999},
    leaveTown{55000, 55000, 55999},   // + destination
    viewMembers{56000, 56000, 56999}, // + party index
    inventory{57000, 57000, 57999}, buyEquipment{58000, 58000, 58999},
    learnSpell{59000, 59000, 59999};
// A spell's targets: + 1000 x slot + the target's unit code (an enemy's for the attack
// spells, a warrior's or an ally's for the support spells; the centre for an area).
inline constexpr Pair attackSpell{100000, 100001, 189999, 1000};
inline constexpr std::int32_t backToSpells = 190000;
inline constexpr Pair supportSpell{200000, 200001, 289999, 1000};
inline constexpr Pair areaAttackSpell{1100000, 1100001, 1199999, 1000};
inline constexpr Pair areaSupportSpell{1200000, 1200001, 1299999, 1000};

// The numbers a town service's rows add to its base, each service's own way.
inline constexpr Pair ware{0, 0, 999, 100};      // shop and buyers: 100 x WareKind + number
inline constexpr Pair lesson{0, 0, 999, 10};     // skill school and learners: 10 x deity + spell
inline constexpr Pair training{0, 0, 999, 100};  // martial hall: 100 x hall + member
inline constexpr Pair offer{0, 0, 999, 100};     // temple: 100 x offer
inline constexpr Pair belonging{0, 0, 999, 100}; // inventory: 100 x BelongingKind + item or member

} // namespace ChoiceCode

// The hundreds of a shop row's number: what kind of ware the row offers.
namespace WareKind {
constexpr std::int32_t item = 1, weapon = 2, clothing = 3, ornament = 4, saleWeapon = 5,
                       saleClothing = 6, saleOrnament = 7;
}

// The hundreds of an inventory row's number: the party's item, or which piece of a member.
namespace BelongingKind {
constexpr std::int32_t item = 1, weapon = 2, spareWeapon = 3, clothing = 4, spareClothing = 5,
                       ornament = 6;
}

// The two routes: 1 the holy monk's ("zoz"), 0 the demon monk's ("zor").
namespace Route {
constexpr std::int32_t demonMonk = 0, holyMonk = 1;
}

namespace Difficulty {
constexpr std::int32_t beginner = 1, intermediate = 2, advanced = 3;
}

// The low number of a character-part row: which part of a unit it describes.
namespace DetailPart {
constexpr std::int32_t status = 0, weapon = 1, spareWeapon = 2, clothing = 3, spareClothing = 4,
                       ornament = 5, spell = 10; // 10 + slot
}

// What Space does on a story page.
namespace PlotNodeKind {
constexpr std::int32_t narration = 0, town = 1, question = 2, battle = 4, partyJoin = 5,
                       deityJoin = 6;
}

// What a question's answer gives.
namespace QuestionRewardKind {
constexpr std::int32_t innateAttribute = 0, experience = 1, item = 2, silver = 3, potential = 4;
}

// The action the computer chooses for a unit it plays. 0 moves only; 1-99 casts the
// attack spell of that slot of the unit's spell list on the target; 100 strikes it with
// the weapon; 101-199 casts the support spell of slot n - 100 on it; 201-299 the area
// attack spell of slot n - 200 round it; 301-399 the area support spell of slot n - 300
// round the unit itself. Any other value (200 and 300 among them) moves only.
namespace TacticCode {
constexpr std::int32_t moveOnly = 0, physicalAttack = 100;
// The first value of each spell range: + the spell slot.
constexpr std::int32_t attackSpell = 0, supportSpell = 100, areaAttackSpell = 200,
                       areaSupportSpell = 300;
constexpr bool isAttackSpell(std::int32_t code) {
    return code >= 1 && code <= 99;
}
constexpr bool isSupportSpell(std::int32_t code) {
    return code >= 101 && code <= 199;
}
constexpr bool isAreaAttackSpell(std::int32_t code) {
    return code >= 201 && code <= 299;
}
constexpr bool isAreaSupportSpell(std::int32_t code) {
    return code >= 301 && code <= 399;
}
} // namespace TacticCode
