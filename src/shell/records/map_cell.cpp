/*
 * Predicates over one MapCell's gate, passage and occupant fields.
 */
#include "shell/records/map_cell.h"

bool carriesGate(const MapCell& cell) {
    return cell.gateLocation > 0 || cell.passagePeriod > 0 || cell.keyItem > 0 ||
           cell.openAfterEvents > 0;
}

bool passageOpen(const MapCell& cell, std::int32_t roundNumber) {
    // A period below 1 leaves the passage always open; with period 3, only rounds 3, 6, 9 and so
    // on are open.
    return cell.passagePeriod < 1 || roundNumber % cell.passagePeriod == 0;
}

bool holdsEnemy(const MapCell& cell) {
    return cell.occupant >= 1 && cell.occupantSlots[1] == 0 && cell.occupantSlots[3] == 0;
}
