// Stages 47 to 49 and the second route's final stage 82. Until each map is drawn, its battle is
// fought on plain ground over the stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap47() {
    stagemap::fillStage(47, 1);
}
void buildStageMap48() {
    stagemap::fillStage(48, 1);
}
void buildStageMap49() {
    stagemap::fillStage(49, 1);
}
void buildStageMap82() {
    stagemap::fillStage(82, 1);
}
