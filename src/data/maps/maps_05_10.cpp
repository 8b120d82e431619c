// The story battlefields of stages 5 to 10: the swamp cave 云绽洞, the river 流沙河, the
// ridge 黄风岭, the temple 五庄观, the mountain 平顶山 and the cave 白骨洞.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

namespace {
// The kinds the maps of stages 5 to 8 draw with.
const std::vector<std::int32_t> kindsOfFiveToEight = {1,  2,  3,  8,  10, 12, 15,
                                                      19, 20, 21, 22, 23, 24};
// What a mechanism of these maps says when it has words of its own: the creak runs
// 吱嘎嘎, not the 嘎吱吱 of the kind.
const char* const creakingMechanism = "扳动机关，只听得吱嘎嘎一声响，好象有什么门被打开了！";
} // namespace

// A swamp cave: the chamber x 4..8, y 3..5 opens through the swamp doorway (6,2) onto the
// swamp strip along the south edge. North of the chamber's wall a swamp passage runs from
// the barrier (5,7) to (10,7); its only way in is the stone gate (10,5), which the
// chamber's mechanism (8,5) opens.
const StageMap& stageMap5() {
    static const StageMap map{
        .stage = 5,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 7 | 1 | 1 | 2 | 21 | 23 | 8 | 8 | 8 | 8 | 8 |
| 6 | 1 | 1 | 2 | 21 | 21 | 21 | 21 | 21 | 8 | 1 |
| 5 | 1 | 2 | 21 | 8 | 8 | 8 | 8 | 22 | 21 | 1 |
| 4 | 1 | 2 | 21 | 8 | 8 | 8 | 8 | 8 | 21 | 1 |
| 3 | 1 | 2 | 21 | 8 | 8 | 8 | 8 | 8 | 21 | 1 |
| 2 | 1 | 1 | 21 | 21 | 21 | 8 | 21 | 21 | 21 | 1 |
| 1 | 1 | 1 | 1 | 8 | 8 | 8 | 8 | 8 | 1 | 1 |
)"},
        .kinds = kindsOfFiveToEight,
        .overrides = {
            // The whole chamber and strip, the walls and the mechanism among them.
            {{area(4, 8, 1, 5)}, {zone(2)}},
            {{at(6, 2)}, {zone(1)}},
            {{area(6, 10, 7, 7), at(9, 6)}, {zone(2)}},
            {{at(8, 5)}, {message(creakingMechanism), operateSound("machinery")}},
            {{at(10, 5)}, {name("石门"), zone(1), gateLocation(1)}},
            {{at(5, 7)},
             {foundSilver(500), foundPotential(200),
              message(
                  "用手一指那被猪怪以法力控制的结界，那结界立刻不受猪怪所控，呼地一声化为黑雾一散"
                  "而空！\r\n"
                  "从那结界中颤微微地走出一人，虽然已是泪痕满面，形容憔悴，却仍然看得出是一副大家闺"
                  "秀的模样，生得好不动人，难怪那猪怪会起邪心。\r\n"
                  "得到了500两银子和200点潜能的奖励！"),
              operateSound("recover6")}},
        }};
    return map;
}

// The river crosses the map as a diagonal band: every cell with |x - y| <= 5 is river,
// reef or the box; the two corner triangles are plain. The goal is the north-west corner
// (1,10); the box (10,10) is reached only from the river cell (9,10).
const StageMap& stageMap6() {
    static const StageMap map{
        .stage = 6,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 10 | 1 | 1 | 1 | 1 | 10 | 10 | 24 | 10 | 10 | 15 |
| 9 | 1 | 1 | 1 | 24 | 10 | 24 | 10 | 10 | 24 | 24 |
| 8 | 1 | 1 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |
| 7 | 1 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 10 |
| 6 | 24 | 24 | 10 | 10 | 10 | 10 | 24 | 24 | 10 | 10 |
| 5 | 10 | 10 | 10 | 24 | 24 | 10 | 10 | 10 | 10 | 10 |
| 4 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 1 |
| 3 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 1 | 1 |
| 2 | 24 | 10 | 10 | 24 | 24 | 10 | 10 | 1 | 1 | 1 |
| 1 | 10 | 10 | 10 | 10 | 10 | 10 | 1 | 1 | 1 | 1 |
)"},
        .kinds = kindsOfFiveToEight,
        .overrides = {
            {{at(10, 10)},
             {foundSilver(400), message("打开礁石间的一只箱子，从里面拿出400两银子！")}},
        }};
    return map;
}

// The wind demon's cave fills the south-east corner (floor x 8..10, y 1..3) with a box in
// each of its east corners; the cave door (7,2) is its only way in. A river comes in from
// the west edge and runs east along y = 9.
const StageMap& stageMap7() {
    static const StageMap map{
        .stage = 7,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 14 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 13 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 12 | 1 | 1 | 2 | 2 | 2 | 2 | 2 | 1 | 1 | 1 |
| 11 | 10 | 10 | 2 | 2 | 2 | 2 | 2 | 2 | 2 | 2 |
| 10 | 10 | 10 | 2 | 2 | 2 | 2 | 2 | 2 | 2 | 2 |
| 9 | 10 | 10 | 10 | 10 | 10 | 10 | 2 | 2 | 2 | 2 |
| 8 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 |
| 7 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 |
| 6 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 2 | 2 | 2 |
| 5 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 2 | 2 |
| 4 | 3 | 3 | 1 | 1 | 1 | 1 | 2 | 21 | 21 | 21 |
| 3 | 3 | 3 | 1 | 1 | 1 | 1 | 21 | 19 | 19 | 15 |
| 2 | 3 | 3 | 1 | 1 | 1 | 1 | 20 | 19 | 19 | 19 |
| 1 | 3 | 3 | 1 | 1 | 1 | 1 | 21 | 19 | 19 | 15 |
)"},
        .kinds = kindsOfFiveToEight,
        .overrides = {
            {{at(10, 1)}, {foundSilver(500), message("打开洞中宝箱，找到500两银子！")}},
            {{at(10, 3)}, {foundItem(8), message("打开洞中宝箱，找到一颗续法丹！")}},
        }};
    return map;
}

// The temple grounds x 1..11 are all indoors, behind the house wall x = 12 and its
// always-open door 院门 (12,2). East of it the three boxes stand in the corner x 13..15,
// y 1..3, shut to the north by the gate 观门 (14,4), which the mechanism (15,5) opens.
const StageMap& stageMap8() {
    static const StageMap map{
        .stage = 8,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 11 | 1 | 1 | 1 | 1 | 10 | 10 | 10 | 1 | 1 | 1 | 1 | 12 | 1 | 1 | 1 |
| 10 | 1 | 1 | 2 | 1 | 10 | 10 | 10 | 1 | 2 | 1 | 1 | 12 | 1 | 1 | 1 |
| 9 | 1 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 1 | 12 | 1 | 1 | 1 |
| 8 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 12 | 1 | 1 | 1 |
| 7 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 12 | 1 | 1 | 1 |
| 6 | 1 | 1 | 1 | 1 | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 12 | 1 | 1 | 1 |
| 5 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 12 | 1 | 1 | 22 |
| 4 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 12 | 12 | 1 | 12 |
| 3 | 1 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 1 | 12 | 1 | 1 | 15 |
| 2 | 1 | 1 | 2 | 1 | 1 | 3 | 1 | 1 | 2 | 1 | 1 | 1 | 1 | 1 | 15 |
| 1 | 1 | 1 | 1 | 1 | 3 | 3 | 3 | 1 | 1 | 1 | 1 | 12 | 1 | 1 | 15 |
)"},
        .kinds = kindsOfFiveToEight,
        .overrides = {
            // The trees, rocks and river inside the grounds included.
            {{area(1, 11, 1, 11)}, {zone(2)}},
            {{at(12, 2)}, {name("院门"), zone(1)}},
            {{at(14, 4)}, {name("观门"), gateLocation(4)}},
            {{at(15, 1)}, {foundSilver(400), message("打开箱子，发现了400两银子！")}},
            {{at(15, 2)},
             {foundExperience(200),
              message("打开箱子，得到一枚仙果，食之顿感浑身充满生气，经验值得到了提高！")}},
            {{at(15, 3)}, {foundItem(10), message("打开箱子，从中取出一支千年人参！")}},
            {{at(15, 5)}, {message(creakingMechanism), operateSound("machinery")}},
        }};
    return map;
}

// Open ground and trees in the west; the west cave behind its door (2,4); a walled pocket
// north of it; the dividing wall x = 8 with its one gap (8,6); the east cave with rocks,
// two boxes and the gourd (14,6), whose trap pulls at every warrior of the east cave.
const StageMap& stageMap9() {
    static const StageMap map{
        .stage = 9,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 11 | 2 | 2 | 1 | 1 | 1 | 21 | 21 | 21 | 15 | 19 | 19 | 19 | 19 | 19 |
| 10 | 2 | 2 | 1 | 1 | 21 | 21 | 1 | 21 | 19 | 19 | 3 | 19 | 3 | 19 |
| 9 | 1 | 1 | 1 | 21 | 21 | 1 | 1 | 21 | 3 | 3 | 19 | 19 | 19 | 3 |
| 8 | 1 | 1 | 21 | 21 | 1 | 1 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 19 |
| 7 | 1 | 21 | 21 | 19 | 21 | 21 | 21 | 21 | 19 | 19 | 19 | 19 | 19 | 19 |
| 6 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 |
| 5 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 21 | 19 | 19 | 19 | 19 | 19 | 19 |
| 4 | 1 | 20 | 19 | 19 | 3 | 19 | 19 | 21 | 19 | 19 | 19 | 19 | 19 | 19 |
| 3 | 1 | 21 | 19 | 19 | 3 | 19 | 19 | 21 | 3 | 3 | 19 | 19 | 19 | 3 |
| 2 | 1 | 21 | 19 | 19 | 3 | 19 | 19 | 21 | 19 | 19 | 3 | 19 | 3 | 19 |
| 1 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 21 | 15 | 19 | 19 | 19 | 19 | 19 |
)"},
        .kinds = {1, 2, 3, 15, 19, 20, 21},
        .overrides = {
            // The walled pocket and the gap in the dividing wall.
            {{at(5, 8), at(6, 8), at(7, 8), at(6, 9), at(7, 9), at(7, 10)}, {zone(3)}},
            {{at(8, 6)}, {zone(3)}},
            // The east cave's floor, x 9..14: its rocks and boxes keep zone 0.
            {{area(10, 14, 11, 11), at(9, 10), at(10, 10), at(12, 10), at(14, 10),
              area(11, 13, 9, 9), area(9, 14, 4, 8), area(11, 13, 3, 3), at(9, 2), at(10, 2),
              at(12, 2), at(14, 2), area(10, 14, 1, 1)},
             {zone(4)}},
            {{at(14, 6)}, {name("紫金红葫芦"), soundKey("jg"), trap(1)}},
            {{at(9, 1)},
             {foundPotential(200),
              message("打开箱子，从中取出几颗仙丹，食之顿感神清气爽，潜能得到了增加！")}},
            {{at(9, 11)}, {foundSilver(600), message("打开箱盖，从中找到600两银子！")}},
        }};
    return map;
}

// The cave of 白骨洞 fills the north: its one entrance is the gate 白骨洞门 (6,3), which the
// mechanism (4,3) outside opens. Inside, a hall with rocks, and two side passages behind
// stone doors: the west one (3,13) always open, leading to the box of silver; the east one
// (9,13) opened by the mechanism (6,14), leading to the box with the skull.
const StageMap& stageMap10() {
    static const StageMap map{
        .stage = 10,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 14 | 19 | 19 | 19 | 19 | 21 | 22 | 21 | 19 | 19 | 19 | 19 |
| 13 | 19 | 21 | 19 | 21 | 19 | 19 | 19 | 21 | 19 | 21 | 19 |
| 12 | 19 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 19 |
| 11 | 19 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 19 |
| 10 | 19 | 21 | 19 | 3 | 3 | 19 | 3 | 3 | 19 | 21 | 19 |
| 9 | 19 | 21 | 19 | 3 | 3 | 19 | 3 | 3 | 19 | 21 | 19 |
| 8 | 19 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 19 |
| 7 | 19 | 19 | 21 | 19 | 19 | 3 | 19 | 19 | 21 | 19 | 19 |
| 6 | 21 | 15 | 21 | 19 | 19 | 3 | 19 | 19 | 21 | 15 | 21 |
| 5 | 21 | 21 | 21 | 19 | 19 | 19 | 19 | 19 | 21 | 21 | 21 |
| 4 | 1 | 1 | 1 | 21 | 19 | 19 | 19 | 21 | 2 | 2 | 2 |
| 3 | 2 | 2 | 1 | 22 | 21 | 1 | 21 | 1 | 2 | 2 | 2 |
| 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 1 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
)"},
        .kinds = {1, 2, 3, 15, 19, 21, 22},
        .overrides = {
            {{at(6, 3)}, {name("白骨洞门"), gateLocation(3), zone(1)}},
            {{at(9, 13)}, {name("石门"), gateLocation(4), zone(1)}},
            {{at(3, 13)}, {name("石门"), zone(1)}},
            {{at(2, 6)}, {foundSilver(800), message("打开箱子，从中取出800两银子！")}},
            // The skull in the box ends 白骨夫人's invincibility (character 114).
            {{at(10, 6)},
             {shieldedEnemies({114}), operateSound("light3"), operateMusic("friend2"),
              message("打开箱子，发现里面有一颗骷髅头，那骷髅被箱外的一丝光线掠过，立即发出‘丝啦’"
                      "一声，居然瞬间化作了一股青烟！")}},
            {{at(4, 3), at(6, 14)}, {operateSound("machinery"), message(creakingMechanism)}},
        }};
    return map;
}

void buildStageMap5() {
    buildMap(stageMap5());
}
void buildStageMap6() {
    buildMap(stageMap6());
}
void buildStageMap7() {
    buildMap(stageMap7());
}
void buildStageMap8() {
    buildMap(stageMap8());
}
void buildStageMap9() {
    buildMap(stageMap9());
}
void buildStageMap10() {
    buildMap(stageMap10());
}
