// Stages 21 to 25. Until each map is drawn, its battle is fought on plain ground over the
// stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap21() {
    stagemap::fillStage(21, 1);
}
void buildStageMap22() {
    stagemap::fillStage(22, 1);
}
void buildStageMap23() {
    stagemap::fillStage(23, 1);
}
void buildStageMap24() {
    stagemap::fillStage(24, 1);
}
void buildStageMap25() {
    stagemap::fillStage(25, 1);
}
