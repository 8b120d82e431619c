// Stages 26 to 32. Until each map is drawn, its battle is fought on plain ground over the
// stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap26() {
    stagemap::fillStage(26, 1);
}
void buildStageMap27() {
    stagemap::fillStage(27, 1);
}
void buildStageMap28() {
    stagemap::fillStage(28, 1);
}
void buildStageMap29() {
    stagemap::fillStage(29, 1);
}
void buildStageMap30() {
    stagemap::fillStage(30, 1);
}
void buildStageMap31() {
    stagemap::fillStage(31, 1);
}
void buildStageMap32() {
    stagemap::fillStage(32, 1);
}
