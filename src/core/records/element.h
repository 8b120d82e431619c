// The five elements (五行) and what an element decides for its characters: titles by
// level band, extra movement with level, the element it overcomes, growth norms, the
// element spells and the combat percentages. Every character carries its own copy.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// Element numbers; 0 means none where a field may be empty (a terrain, an ornament).
namespace Element {
inline constexpr std::int32_t none = 0, wood = 1, fire = 2, earth = 3, metal = 4, water = 5;
}

struct ElementRecord {
    std::string name{}; // "木", "火", "土", "金", "水"
    std::int32_t number = 0;
    List<std::string> titles = List<std::string>(4);           // levels 1-14, 15-29, 30-44, 45-59
    List<std::int32_t> moveRangeBonus = List<std::int32_t>(3); // from levels 15, 30, 45
    std::int32_t overcomes = 0;
    std::int32_t constitutionNorm = 0;
    std::int32_t spiritNorm = 0;
    std::int32_t insightNorm = 0;
    std::int32_t deftnessNorm = 0;
    List<std::int32_t> spells{}; // learnt by every character of the element at their level
    std::int32_t aggressionBonus = 0;
    std::int32_t attackPercent = 0;
    std::int32_t defencePercent = 0;

    bool operator==(const ElementRecord&) const = default;
};

using ElementTable = Table<ElementRecord, 5>;

// An aptitude's raw grade: (aptitude − 40) div 10.
std::int32_t rawGrowthGrade(std::int32_t aptitude);
// The grade a character grows by: never more than one away from the element's norm.
std::int32_t growthGrade(std::int32_t aptitude, std::int32_t norm);
// The status sheet's mark beside the grade: "降" below the norm, "升" above it, "正" at it.
const char* growthMark(std::int32_t aptitude, std::int32_t norm);

// The title of a character of this level. Past level 59 the last title stays.
const std::string& titleAtLevel(const ElementRecord& element, std::int32_t level);
// The movement range of a character of this level: its catalogue range plus the
// element's bonus for the band (nothing below level 15).
std::int32_t moveRangeAtLevel(const ElementRecord& element, std::int32_t catalogueMoveRange,
                              std::int32_t level);
