/*
 * Pure lookups over an element record: aptitude grades against the element's norms, and the title
 * and movement bonus for a level's band of 15.
 */
#include "core/records/element.h"

#include <algorithm>

std::int32_t rawGrowthGrade(std::int32_t aptitude) {
    return (aptitude - 40) / 10;
}

// Aptitude 85 gives raw grade 4; against norm 2 that is at least norm + 2, so the grade is 3.
std::int32_t growthGrade(std::int32_t aptitude, std::int32_t norm) {
    const std::int32_t raw = rawGrowthGrade(aptitude);
    if (raw < norm) return norm - 1;
    if (raw >= norm + 2) return norm + 1;
    return norm;
}

// Uses the same thresholds as growthGrade, so the mark matches the grade only while both change
// together.
const char* growthMark(std::int32_t aptitude, std::int32_t norm) {
    const std::int32_t raw = rawGrowthGrade(aptitude);
    if (raw < norm) return "降";
    if (raw >= norm + 2) return "升";
    return "正";
}

const std::string& titleAtLevel(const ElementRecord& element, std::int32_t level) {
    // Four titles cover levels 1 to 59; a master of 60 and more keeps the fourth.
    const std::int32_t entry = std::min(level / 15 + 1, element.titles.length());
    return element.titles[std::max(entry, 1)];
}

std::int32_t moveRangeAtLevel(const ElementRecord& element, std::int32_t catalogueMoveRange,
                              std::int32_t level) {
    if (level < 15) return catalogueMoveRange;
    if (level < 30) return catalogueMoveRange + element.moveRangeBonus[1];
    if (level < 45) return catalogueMoveRange + element.moveRangeBonus[2];
    return catalogueMoveRange + element.moveRangeBonus[3];
}
