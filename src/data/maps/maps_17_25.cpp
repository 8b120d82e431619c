// Stages 17 to 25. Until each map is drawn, its battle is fought on plain ground over the
// stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap17() {
    stagemap::fillStage(17, 1);
}
void buildStageMap18() {
    stagemap::fillStage(18, 1);
}
void buildStageMap19() {
    stagemap::fillStage(19, 1);
}
void buildStageMap20() {
    stagemap::fillStage(20, 1);
}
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
