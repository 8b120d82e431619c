// The first four story battlefields: the ridge 双叉岭, the mountain 两界山, the ravine
// 鹰愁涧 and the mountain 黑风山.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

namespace {
// The kinds these four maps draw with.
const std::vector<std::int32_t> kindsUsed = {1, 2, 3, 7, 9, 10, 12, 15, 19, 20, 21};
} // namespace

// The goal stone (2,6) is reached only from (2,5), and that only from (1,5).
const StageMap& stageMap1() {
    static const StageMap map{.stage = 1,
                              .form = GridForm::KindNumbers,
                              .terrain = {R"(
| 6 | 3 | 1 | 3 | 1 | 1 | 1 | 1 | 1 |
| 5 | 1 | 1 | 3 | 1 | 1 | 2 | 1 | 1 |
| 4 | 1 | 3 | 3 | 1 | 1 | 2 | 1 | 1 |
| 3 | 1 | 1 | 2 | 1 | 1 | 2 | 1 | 1 |
| 2 | 1 | 2 | 2 | 1 | 1 | 2 | 1 | 1 |
| 1 | 1 | 1 | 1 | 1 | 1 | 2 | 1 | 1 |
)"},
                              .kinds = kindsUsed,
                              .overrides = {{{at(2, 6)}, {name("压贴石")}}}};
    return map;
}

// A ring of rocks open to the north holds the robbers' box (4,5).
const StageMap& stageMap2() {
    static const StageMap map{
        .stage = 2,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 7 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 6 | 1 | 3 | 1 | 1 | 3 | 1 | 1 |
| 5 | 1 | 3 | 1 | 15 | 3 | 1 | 2 |
| 4 | 1 | 3 | 3 | 3 | 3 | 1 | 1 |
| 3 | 1 | 1 | 1 | 1 | 2 | 1 | 1 |
| 2 | 2 | 1 | 1 | 1 | 1 | 1 | 2 |
| 1 | 1 | 1 | 2 | 1 | 1 | 1 | 1 |
)"},
        .kinds = kindsUsed,
        .overrides = {{{at(4, 5)},
                       {foundSilver(200),
                        message("打开山石间的一个箱子，找到了盗贼们藏在这里的200两银子！")}}}};
    return map;
}

// The stream runs south from the spring 山涧源头 (2,7), a box with a name of its own.
const StageMap& stageMap3() {
    static const StageMap map{
        .stage = 3,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 7 | 1 | 15 | 10 | 10 | 10 | 3 | 1 | 2 |
| 6 | 1 | 3 | 10 | 10 | 10 | 3 | 1 | 1 |
| 5 | 1 | 3 | 10 | 10 | 10 | 3 | 1 | 1 |
| 4 | 1 | 3 | 10 | 10 | 3 | 3 | 1 | 1 |
| 3 | 1 | 1 | 10 | 10 | 3 | 1 | 1 | 1 |
| 2 | 2 | 1 | 10 | 10 | 1 | 1 | 1 | 2 |
| 1 | 2 | 1 | 1 | 1 | 1 | 2 | 2 | 2 |
)"},
        .kinds = kindsUsed,
        .overrides = {{{at(2, 7)},
                       {name("山涧源头"), foundPotential(100),
                        message("来到山涧尽头，正好一道喷泉涌然而出，使人顿感神清气爽！"),
                        operateSound("fountain")}}}};
    return map;
}

// The black wind cave fills the south-west corner; its one way in is the door (4,4).
const StageMap& stageMap4() {
    static const StageMap map{
        .stage = 4,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 7 | 1 | 9 | 9 | 9 | 9 | 9 | 2 | 12 | 7 | 7 |
| 6 | 1 | 9 | 9 | 9 | 9 | 9 | 2 | 12 | 7 | 7 |
| 5 | 1 | 9 | 9 | 9 | 9 | 9 | 1 | 12 | 12 | 1 |
| 4 | 21 | 21 | 21 | 20 | 21 | 21 | 1 | 1 | 2 | 1 |
| 3 | 19 | 19 | 19 | 19 | 19 | 21 | 1 | 1 | 2 | 1 |
| 2 | 19 | 2 | 19 | 19 | 19 | 21 | 1 | 2 | 1 | 1 |
| 1 | 19 | 15 | 2 | 19 | 19 | 21 | 1 | 1 | 1 | 1 |
)"},
        .kinds = kindsUsed,
        .overrides = {
            // The whole cave floor, the trees and the box inside it included.
            {{area(1, 5, 1, 3)}, {zone(2)}},
            {{at(4, 4)}, {zone(1)}},
            {{at(2, 1)}, {foundSilver(400), message("打开箱子，得到黑风怪藏于洞中的400两银子！")}},
        }};
    return map;
}

void buildStageMap1() {
    buildMap(stageMap1());
}
void buildStageMap2() {
    buildMap(stageMap2());
}
void buildStageMap3() {
    buildMap(stageMap3());
}
void buildStageMap4() {
    buildMap(stageMap4());
}
