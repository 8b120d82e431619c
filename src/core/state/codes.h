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

// Values carried by choice-list rows. Single values, or the first value of a range.
namespace ChoiceCode {
constexpr std::int32_t deployMember = 1000; // 1001-1049: + party index
constexpr std::int32_t autoDeploy = 1098;
constexpr std::int32_t startBattle = 1099;
constexpr std::int32_t answer = 2000;       // 2001-2999: + 10 x question + answer
constexpr std::int32_t unitDetails = 3000;  // 3101-3399: + unit code
constexpr std::int32_t attackTarget = 4000; // 4201-4299: + enemy unit code
constexpr std::int32_t spell = 5000;        // 5001-5099: + spell slot
constexpr std::int32_t item = 8000;         // 8001-8999: + item number
constexpr std::int32_t deity = 9000;        // 9001-9099: + deity number
constexpr std::int32_t backToCharacters = 50000;
constexpr std::int32_t shop = 51000, dojo = 52000, martialHall = 53000, temple = 54000,
                       leaveTown = 55000, viewMembers = 56000, inventory = 57000,
                       buyEquipment = 58000, learnSpell = 59000;
constexpr std::int32_t attackSpell = 100000; // + 1000 x slot + enemy unit code
constexpr std::int32_t backToSpells = 190000;
constexpr std::int32_t supportSpell = 200000;      // + 1000 x slot + warrior or ally code
constexpr std::int32_t areaAttackSpell = 1100000;  // + 1000 x slot + enemy unit code
constexpr std::int32_t areaSupportSpell = 1200000; // + 1000 x slot + warrior or ally code
} // namespace ChoiceCode

// The two routes: 1 the holy monk's ("zoz"), 0 the demon monk's ("zor").
namespace Route {
constexpr std::int32_t demonMonk = 0, holyMonk = 1;
}

namespace Difficulty {
constexpr std::int32_t beginner = 1, intermediate = 2, advanced = 3;
}

// The last two digits of a character-part row: which part of a unit it describes.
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
