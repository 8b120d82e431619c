// Stages 5 to 16. Until each map is drawn, its battle is fought on plain ground over the
// stage's whole rectangle.
#include "data/maps/stage_map.h"
#include "data/maps/stage_maps.h"

void buildStageMap5() {
    stagemap::fillStage(5, 1);
}
void buildStageMap6() {
    stagemap::fillStage(6, 1);
}
void buildStageMap7() {
    stagemap::fillStage(7, 1);
}
void buildStageMap8() {
    stagemap::fillStage(8, 1);
}
void buildStageMap9() {
    stagemap::fillStage(9, 1);
}
void buildStageMap10() {
    stagemap::fillStage(10, 1);
}
void buildStageMap11() {
    stagemap::fillStage(11, 1);
}
void buildStageMap12() {
    stagemap::fillStage(12, 1);
}
void buildStageMap13() {
    stagemap::fillStage(13, 1);
}
void buildStageMap14() {
    stagemap::fillStage(14, 1);
}
void buildStageMap15() {
    stagemap::fillStage(15, 1);
}
void buildStageMap16() {
    stagemap::fillStage(16, 1);
}
