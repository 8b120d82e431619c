/*
 * Position tests for a stage's goal zone, event zones and operable locations; the zone tests share
 * one bounds check in which a bound of 0 is skipped.
 */
#include "core/records/stage.h"

#include "core/records/map_cell.h"

namespace {
bool insideBounds(std::int32_t minX, std::int32_t maxX, std::int32_t minY, std::int32_t maxY,
                  std::int32_t x, std::int32_t y) {
    // A minX of 5 with the other bounds at 0 accepts every cell whose x is 5 or more.
    return (minX == 0 || x >= minX) && (maxX == 0 || x <= maxX) && (minY == 0 || y >= minY) &&
           (maxY == 0 || y <= maxY);
}
} // namespace

bool hasGoalZone(const StageRecord& stage) {
    return stage.goalZoneMaxX > 0 || stage.goalZoneMinX > 0 || stage.goalZoneMaxY > 0 ||
           stage.goalZoneMinY > 0;
}

bool insideGoalZone(const StageRecord& stage, std::int32_t x, std::int32_t y) {
    return insideBounds(stage.goalZoneMinX, stage.goalZoneMaxX, stage.goalZoneMinY,
                        stage.goalZoneMaxY, x, y);
}

bool hasEventZone(const StageRecord& stage, std::int32_t i) {
    return stage.eventMaxX.valueOr(i, 0) > 0 || stage.eventMinX.valueOr(i, 0) > 0 ||
           stage.eventMaxY.valueOr(i, 0) > 0 || stage.eventMinY.valueOr(i, 0) > 0;
}

bool insideEventZone(const StageRecord& stage, std::int32_t i, std::int32_t x, std::int32_t y) {
    return insideBounds(stage.eventMinX.valueOr(i, 0), stage.eventMaxX.valueOr(i, 0),
                        stage.eventMinY.valueOr(i, 0), stage.eventMaxY.valueOr(i, 0), x, y);
}

bool locationReachable(const StageRecord& stage, std::int32_t i, std::int32_t x, std::int32_t y) {
    // Indexes the location lists directly, so i must lie within them.
    const std::int32_t d = cellDistance(x, y, stage.locationX[i], stage.locationY[i]);
    if (stage.locationOnSpot[i] != 0) return d == 0;
    // A diagonal neighbour is 2 steps away and so out of reach.
    return d <= 1;
}
