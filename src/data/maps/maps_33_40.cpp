// Stages 33 to 40. Until each map is drawn, its battle is fought on plain ground over the
// stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap33() {
    stagemap::fillStage(33, 1);
}
void buildStageMap34() {
    stagemap::fillStage(34, 1);
}
void buildStageMap35() {
    stagemap::fillStage(35, 1);
}
void buildStageMap36() {
    stagemap::fillStage(36, 1);
}
void buildStageMap37() {
    stagemap::fillStage(37, 1);
}
void buildStageMap38() {
    stagemap::fillStage(38, 1);
}
void buildStageMap39() {
    stagemap::fillStage(39, 1);
}
void buildStageMap40() {
    stagemap::fillStage(40, 1);
}
