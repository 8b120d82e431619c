// The stage maps: one builder per battlefield, and the dispatcher that runs the
// builder of a stage number. Each builder lays its stage's terrain over the
// rectangle of its own stage record and leaves every other cell as it was.
#pragma once
#include <cstdint>

// Runs the map builder of `stage`; a number without a map changes nothing.
void buildStageMap(std::int32_t stage);

void buildStageMap1();
void buildStageMap2();
void buildStageMap3();
void buildStageMap4();
void buildStageMap5();
void buildStageMap6();
void buildStageMap7();
void buildStageMap8();
void buildStageMap9();
void buildStageMap10();
void buildStageMap11();
void buildStageMap12();
void buildStageMap13();
void buildStageMap14();
void buildStageMap15();
void buildStageMap16();
void buildStageMap17();
void buildStageMap18();
void buildStageMap19();
void buildStageMap20();
void buildStageMap21();
void buildStageMap22();
void buildStageMap23();
void buildStageMap24();
void buildStageMap25();
void buildStageMap26();
void buildStageMap27();
void buildStageMap28();
void buildStageMap29();
void buildStageMap30();
void buildStageMap31();
void buildStageMap32();
void buildStageMap33();
void buildStageMap34();
void buildStageMap35();
void buildStageMap36();
void buildStageMap37();
void buildStageMap38();
void buildStageMap39();
void buildStageMap40();
void buildStageMap41();
void buildStageMap42();
void buildStageMap43();
void buildStageMap44();
void buildStageMap45();
void buildStageMap46();
void buildStageMap47();
void buildStageMap48();
void buildStageMap49();
void buildStageMap50();
void buildStageMap81();
void buildStageMap82();

// The five training fields of the martial halls; each serves three practice stages
// (wood 51/61/71, fire 52/62/72, earth 53/63/73, metal 54/64/74, water 55/65/75).
void buildTrainingMapWood();
void buildTrainingMapFire();
void buildTrainingMapEarth();
void buildTrainingMapMetal();
void buildTrainingMapWater();
