/*
 * Tests on single map cells and on the distance and zone reach between two cells.
 */
#include "core/records/map_cell.h"

#include <cstdlib>

bool carriesGate(const MapCell& cell) {
    return cell.gateLocation > 0 || cell.passagePeriod > 0 || cell.keyItem > 0 ||
           cell.openAfterEvents > 0;
}

bool passageOpen(const MapCell& cell, std::int32_t roundNumber) {
    // The period test comes first, so a period of 0 never reaches the modulo; period 3 opens
    // rounds 3, 6 and 9.
    return cell.passagePeriod < 1 || roundNumber % cell.passagePeriod == 0;
}

bool holdsEnemy(const MapCell& cell) {
    return cell.occupant >= 1 && cell.occupantSlots[1] == 0 && cell.occupantSlots[3] == 0;
}

std::int32_t cellDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return std::abs(x1 - x2) + std::abs(y1 - y2);
}

bool zonesMeet(const MapCell& a, const MapCell& b) {
    return std::abs(a.zone - b.zone) <= 1;
}
