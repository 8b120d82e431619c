// One record for every character: a row of the catalogue, a party member, and a unit on
// the battlefield (warrior, enemy or ally). A unit is always a whole copy of a catalogue
// row or of a party member, its element, equipment and spells included.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"
#include "core/records/clothing.h"
#include "core/records/element.h"
#include "core/records/spell.h"
#include "core/records/weapon.h"

// The camp a unit fights for; also the index into a map cell's occupant slots.
namespace Side {
inline constexpr std::int32_t player = 1, enemy = 2, ally = 3;
}

struct CharacterRecord {
    // Identity and voice.
    std::string name{};       // empty: a free slot
    std::string battleName{}; // the name it bears as an enemy or ally
    std::string alias{};      // a familiar form of address
    std::string nickname{};   // a mocking nickname
    std::string voice{};      // sound-key prefix: + "hey", "shout", "yell", "die", "step"
    std::string altVoice{};   // taken on stages that ask for other enemy voices
    std::string description{};
    std::int32_t number = 0; // its catalogue row; 1 is the monk

    // Links and side.
    std::int32_t partyIndex = 0;
    std::int32_t fieldSlot = 0;
    std::int32_t mustDeploy = 0;
    ElementRecord element{};
    std::int32_t side = 0; // Side

    // Computer behaviour and battle modifiers.
    std::int32_t aggression = 0;
    std::int32_t canTransform = 0;
    List<std::int32_t> targetStages = List<std::int32_t>(5);
    std::int32_t hpPercent = 0;
    std::int32_t mpPercent = 0;
    std::int32_t toughness = 0;
    std::int32_t aptitudeSource = 0;

    // Position on the battlefield; 0 = not on the field.
    std::int32_t positionX = 0;
    std::int32_t positionY = 0;
    std::int32_t turnStartX = 0;
    std::int32_t turnStartY = 0;
    std::int32_t occupiedX = 0;
    std::int32_t occupiedY = 0;

    // Level and experience.
    std::int32_t level = 0;
    std::int32_t enemyLevelOffset = 0;
    std::int32_t joinLevelOffset = 0;
    std::int32_t allyLevelOffset = 0;
    std::int32_t experience = 0;
    std::int32_t experienceNeeded = 0;

    // Hit points and magic points: current, maximum, grown part.
    std::int32_t hp = 0;
    std::int32_t hpMax = 0;
    std::int32_t hpBase = 0;
    std::int32_t mp = 0;
    std::int32_t mpMax = 0;
    std::int32_t mpBase = 0;

    // The four stats: value, temporary bonus, grown part.
    std::int32_t martial = 0; // 武功
    std::int32_t martialBonus = 0;
    std::int32_t martialBase = 0;
    std::int32_t magic = 0; // 魔法
    std::int32_t magicBonus = 0;
    std::int32_t magicBase = 0;
    std::int32_t agility = 0; // 轻功
    std::int32_t agilityBonus = 0;
    std::int32_t agilityBase = 0;
    std::int32_t speed = 0; // 速度
    std::int32_t speedBonus = 0;
    std::int32_t speedBase = 0;

    // Innate aptitudes (先天) and movement.
    std::int32_t constitution = 0; // 体格
    std::int32_t spirit = 0;       // 灵性
    std::int32_t insight = 0;      // 悟性
    std::int32_t deftness = 0;     // 身法
    std::int32_t moveRange = 0;

    // Equipment and loot.
    WeaponRecord weapon{};
    WeaponRecord spareWeapon{};
    std::int32_t dropWeapon = 0;
    ClothingRecord clothing{};
    ClothingRecord spareClothing{};
    std::int32_t dropClothing = 0;
    OrnamentRecord ornament{};
    std::int32_t dropOrnament = 0;
    std::int32_t dropItem = 0;
    std::int32_t dropSilver = 0;

    // States: counters of the unit's own actions, and the stages that set them.
    std::int32_t paralysisTurns = 0;
    List<std::int32_t> paralysedStages = List<std::int32_t>(1);
    std::int32_t sealTurns = 0;
    std::int32_t poisonStrength = 0;
    std::int32_t poisonTurns = 0;
    std::int32_t charmTurns = 0;
    List<std::int32_t> charmedStages = List<std::int32_t>(1);
    std::int32_t floatTurns = 0;
    std::int32_t reviveTurns = 0;
    std::int32_t invincible = 0;
    List<std::int32_t> invincibleStages = List<std::int32_t>(1);
    List<std::int32_t> hpOneStages = List<std::int32_t>(1);
    List<std::int32_t> mpZeroStages = List<std::int32_t>(1);
    std::int32_t invincibilityLocks = 0;
    std::int32_t cannotAttack = 0;
    List<std::int32_t> cannotAttackStages = List<std::int32_t>(1);

    // Spells.
    List<SpellRecord> spells = List<SpellRecord>(20);
    List<std::int32_t> innateSpells = List<std::int32_t>(10);

    // Demon-god form (魔神) and deities.
    List<std::string> formNames = List<std::string>(3);
    std::string formVoice{};
    std::int32_t formFlies = 0;
    std::int32_t formStage = 0;
    std::int32_t formRepeats = 0;
    List<std::string> deityNames = List<std::string>(8);
    List<std::int32_t> deitiesSummoned = List<std::int32_t>(8);

    // Battle record (战况记录).
    std::int32_t kills = 0;
    std::int32_t damageDealt = 0;
    std::int32_t appearances = 0;
    std::int32_t retreats = 0;
    std::int32_t transformations = 0;
    std::int32_t damageTaken = 0;

    bool operator==(const CharacterRecord&) const = default;
};

using CharacterCatalogue = Table<CharacterRecord, 400>;

bool holdsCharacter(const CharacterRecord& character);

// Growth. Each level gained grows the bases by the four grades of the character's
// aptitudes against its element's norms; the values follow from aptitudes and bases.
struct GrowthGrades {
    std::int32_t constitution = 0;
    std::int32_t spirit = 0;
    std::int32_t insight = 0;
    std::int32_t deftness = 0;
    bool operator==(const GrowthGrades&) const = default;
};
GrowthGrades growthGrades(const CharacterRecord& character);
// The growth of reaching `level`: the six bases grow, and from level 15 the movement
// range becomes the catalogue range plus the element's bonus for the band.
void applyLevelGrowth(CharacterRecord& character, const GrowthGrades& grades, std::int32_t level,
                      std::int32_t catalogueMoveRange);
// Maximum HP and MP and the four stats from aptitudes and bases, HP and MP filled.
void setDerivedValues(CharacterRecord& character);
// The same after a level-up: a character in demon-god form gets twice the maximum HP.
void setDerivedValuesAfterLevelUp(CharacterRecord& character);
// Aptitudes raised past 100 by rewards fall back to 100 when experience is gained.
void capAptitudes(CharacterRecord& character);

// The character's title ("头衔") for its level.
const std::string& characterTitle(const CharacterRecord& character);

// How many times the stage is listed among the character's target stages.
std::int32_t targetStageCount(const CharacterRecord& character, std::int32_t stage);

// A temporary stat bonus wears off by 10 after each of the unit's actions, never below 0.
std::int32_t wornOffBonus(std::int32_t bonus);
void wearOffStatBonuses(CharacterRecord& unit);

// An enemy's strength as it is placed on the field: maximum HP and MP by its
// percentages (full), then no more than 9999 of either.
void applyEnemyStrength(CharacterRecord& enemy);

// Whether the unit counts as the element: its own, or its ornament's.
bool countsAsElement(const CharacterRecord& unit, std::int32_t element);

// Whether the unit's weapon reaches a unit at this Manhattan distance, with the reach
// its ornament adds.
bool weaponReaches(const CharacterRecord& unit, std::int32_t distance);
// A spell's range and area as this caster casts it, with its ornament's bonuses.
std::int32_t spellRangeFor(const CharacterRecord& caster, const SpellRecord& spell);
std::int32_t spellAreaFor(const CharacterRecord& caster, const SpellRecord& spell);

// Whether the player is offered the warrior's spell: outside demon-god form the ordinary
// spells (a deity's only once the warrior has summoned it), in form the skills of its
// stage and below.
bool spellOfferedToWarrior(const CharacterRecord& warrior, const SpellRecord& spell);
// Whether the warrior can pay for the spell now: HP floor, MP and, in form, talismans.
bool warriorCanCast(const CharacterRecord& warrior, const SpellRecord& spell,
                    std::int32_t battleTalismans);
// Whether the computer may pick the spell for its unit, for a hostile action (attack
// spells) or a friendly one (support spells), and the unit can pay for it: in form only
// its talisman skills of its stage and below, which a warrior pays from the battle's
// talismans; outside form only ordinary spells; everyone's MP must cover the MP cost.
bool computerMayCast(const CharacterRecord& unit, const SpellRecord& spell, bool hostile,
                     std::int32_t battleTalismans);
// Pays for one cast: a warrior pays a talisman skill in battle talismans, everyone
// else pays its MP cost. An area spell is paid once.
void paySpellCost(CharacterRecord& caster, const SpellRecord& spell, bool casterIsWarrior,
                  std::int32_t& battleTalismans);
