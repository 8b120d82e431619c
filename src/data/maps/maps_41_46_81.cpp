// Stages 41 to 46 and the first route's final stage 81. Until each map is drawn, its battle is
// fought on plain ground over the stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap41() {
    stagemap::fillStage(41, 1);
}
void buildStageMap42() {
    stagemap::fillStage(42, 1);
}
void buildStageMap43() {
    stagemap::fillStage(43, 1);
}
void buildStageMap44() {
    stagemap::fillStage(44, 1);
}
void buildStageMap45() {
    stagemap::fillStage(45, 1);
}
void buildStageMap46() {
    stagemap::fillStage(46, 1);
}
void buildStageMap81() {
    stagemap::fillStage(81, 1);
}
