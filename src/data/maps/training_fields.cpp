// The martial halls' five training fields. Until each is drawn, practice is fought on
// plain ground. The three practice stages of a field share its size.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildTrainingMapWood() {
    stagemap::fillStage(51, 1);
}
void buildTrainingMapFire() {
    stagemap::fillStage(52, 1);
}
void buildTrainingMapEarth() {
    stagemap::fillStage(53, 1);
}
void buildTrainingMapMetal() {
    stagemap::fillStage(54, 1);
}
void buildTrainingMapWater() {
    stagemap::fillStage(55, 1);
}
