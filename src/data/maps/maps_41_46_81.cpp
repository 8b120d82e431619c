// Stages 44 to 46. Until each map is drawn, its battle is
// fought on plain ground over the stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap44() {
    stagemap::fillStage(44, 1);
}
void buildStageMap45() {
    stagemap::fillStage(45, 1);
}
void buildStageMap46() {
    stagemap::fillStage(46, 1);
}
