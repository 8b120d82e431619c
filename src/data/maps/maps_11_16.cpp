// The story battlefields of stages 11 to 16: the mountain 碗子山, the river 黑水河, the
// cave 火云洞, the frozen river 通天河, the kingdom 乌鸡国 and the cave 金兜洞.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

// A walled room in the south holds the monk, who cannot fight until the mechanism (3,1)
// outside frees him and opens its gate 大门 (7,4). A line of cliffs runs along y = 8 and
// up x = 7, crossed only by the cloud bridge (6,14)-(7,14), passable every third round.
// East of the cliffs the cave of 黄袍怪 behind the stone gate (12,11), opened by the
// mechanism (10,10).
const StageMap& stageMap11() {
    static const StageMap map{
        .stage = 11,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 18 | 1 | 1 | 1 | 3 | 3 | 3 | 16 | 1 | 21 | 15 | 19 | 19 | 19 | 15 |
| 17 | 3 | 1 | 1 | 3 | 3 | 3 | 16 | 1 | 21 | 19 | 19 | 19 | 19 | 19 |
| 16 | 3 | 1 | 1 | 3 | 3 | 3 | 16 | 1 | 21 | 19 | 19 | 19 | 19 | 19 |
| 15 | 3 | 3 | 9 | 9 | 9 | 16 | 16 | 1 | 21 | 3 | 3 | 3 | 3 | 19 |
| 14 | 3 | 3 | 9 | 9 | 9 | 1 | 1 | 1 | 21 | 19 | 19 | 19 | 19 | 19 |
| 13 | 3 | 1 | 9 | 9 | 9 | 16 | 16 | 1 | 21 | 19 | 19 | 19 | 19 | 19 |
| 12 | 3 | 1 | 9 | 9 | 9 | 1 | 16 | 1 | 21 | 19 | 19 | 19 | 19 | 19 |
| 11 | 1 | 1 | 2 | 2 | 2 | 2 | 16 | 1 | 21 | 21 | 21 | 1 | 21 | 21 |
| 10 | 1 | 1 | 2 | 2 | 2 | 2 | 16 | 1 | 1 | 22 | 1 | 1 | 1 | 1 |
| 9 | 1 | 1 | 1 | 1 | 1 | 1 | 16 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 8 | 1 | 1 | 1 | 1 | 1 | 1 | 16 | 16 | 16 | 16 | 16 | 16 | 16 | 16 |
| 7 | 2 | 2 | 1 | 1 | 1 | 1 | 10 | 10 | 10 | 10 | 10 | 2 | 2 | 2 |
| 6 | 2 | 2 | 10 | 10 | 10 | 10 | 10 | 2 | 2 | 1 | 1 | 2 | 2 | 2 |
| 5 | 2 | 2 | 10 | 10 | 10 | 10 | 10 | 2 | 2 | 1 | 1 | 2 | 2 | 2 |
| 4 | 2 | 2 | 10 | 25 | 25 | 25 | 1 | 25 | 25 | 25 | 1 | 2 | 2 | 2 |
| 3 | 1 | 10 | 10 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 1 | 1 | 1 | 1 |
| 2 | 1 | 10 | 10 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 1 | 1 | 1 | 1 |
| 1 | 1 | 1 | 22 | 25 | 18 | 18 | 18 | 18 | 15 | 25 | 1 | 1 | 1 | 1 |
)"},
        .kinds = {1, 2, 3, 9, 10, 15, 16, 18, 19, 21, 22, 25},
        .overrides = {
            // Frees the monk (character 1), who starts the battle unable to attack.
            {{at(3, 1)},
             {freedCharacters({1}),
              message("只听得嘎吱吱声响，一扇大门打开了，唐三藏顿感精神一振，重又恢复了战斗力！")}},
            // The bridge cells are plain ground by another name, with plain ground's sound.
            {{at(6, 14)}, {name("云桥"), passagePeriod(3)}},
            {{at(7, 4)}, {name("大门"), gateLocation(1), zone(1)}},
            {{at(7, 14)}, {name("云桥"), passagePeriod(3)}},
            {{at(9, 1)}, {foundSilver(400), message("打开箱子，从中取出400两银子！")}},
            {{at(10, 18)}, {foundSilver(400), message("打开箱子，从中取出400两银子！")}},
            {{at(12, 11)}, {name("石门"), gateLocation(3), zone(1)}},
            {{at(14, 18)}, {foundItem(22), message("打开箱子,找到一颗充法丹。")}},
        }};
    return map;
}

// Open ground in the three southern rows, river from row 4 to the north edge. In the
// north-west a palace behind a slanting wall, entered through its gate 宫门 (4,12); its
// screen 屏封 (2,14) shuts in the north-west corner until the mechanism (1,8) is worked.
// In the north-east a cave whose door (15,11) the mechanism (13,15) opens; the river god
// is held in the barrier (18,15) at its far end. The whirlpool (9,10) pulls at the river.
const StageMap& stageMap12() {
    static const StageMap map{
        .stage = 12,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 15 | 18 | 18 | 13 | 18 | 18 | 15 | 25 | 10 | 10 | 10 | 24 | 24 | 22 | 10 | 21 | 21 | 19 | 23 |
| 14 | 18 | 18 | 18 | 18 | 18 | 25 | 10 | 10 | 10 | 10 | 24 | 24 | 10 | 10 | 21 | 21 | 19 | 19 |
| 13 | 13 | 18 | 13 | 18 | 25 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 21 | 21 | 19 | 19 |
| 12 | 18 | 18 | 18 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 21 | 19 | 19 | 19 |
| 11 | 18 | 18 | 25 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 24 | 24 | 10 | 20 | 19 | 19 | 19 |
| 10 | 15 | 25 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 21 | 21 | 21 |
| 9 | 25 | 24 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 21 | 21 | 21 |
| 8 | 22 | 24 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |
| 7 | 10 | 10 | 10 | 24 | 24 | 10 | 24 | 10 | 10 | 10 | 10 | 24 | 10 | 10 | 24 | 24 | 10 | 10 |
| 6 | 10 | 10 | 10 | 24 | 24 | 24 | 10 | 10 | 10 | 10 | 10 | 24 | 24 | 10 | 10 | 10 | 10 | 10 |
| 5 | 10 | 10 | 10 | 24 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 24 | 24 | 10 | 10 | 10 | 10 | 10 |
| 4 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 |
| 3 | 1 | 1 | 1 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 1 | 1 |
| 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 1 | 1 |
| 1 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 1 | 1 |
)"},
        .kinds = {1, 2, 10, 13, 15, 18, 19, 20, 21, 22, 23, 24, 25},
        .overrides = {
            {{at(1, 10)}, {foundSilver(600), message("在箱中找到600两银子！")}},
            {{at(2, 14)}, {name("屏封"), gateLocation(1)}},
            // The palace gate stays river ground, between the river and the palace floor.
            {{at(4, 12)}, {name("宫门"), zone(1)}},
            {{at(6, 15)}, {foundPotential(200), message("从箱中取出一瓶神水，饮之潜能大增！")}},
            {{at(9, 10)}, {name("黑水旋涡"), trap(2)}},
            {{at(15, 11)}, {gateLocation(4)}},
            {{at(18, 15)},
             {foundSilver(500), foundExperience(300),
              message("解开被鼍龙太子所设结界，救出了被囚禁于此的衡阳峪黑水河神！\r\n"
                      "得到了500两银子和300点经验值的奖励！"),
              operateSound("recover6")}},
        }};
    return map;
}

// Two cave chambers in open ground. The outer cave (y 7..13) is entered from the north
// through 外洞门 (9,14); the inner cave (y 1..5) lies behind 内洞门 (9,6), between two
// slanting walls. Both doors are cave wall opened into doorways, each opened by its
// mechanism: (8,15) on the plain, (5,6) in a niche of the outer cave. Five carts named for
// the elements stand on the cave floor, each a trap that no unit may stop on.
const StageMap& stageMap13() {
    static const StageMap map{
        .stage = 13,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 16 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 1 |
| 15 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 22 | 1 | 1 | 2 | 2 | 1 | 1 | 2 | 2 | 1 |
| 14 | 2 | 2 | 2 | 1 | 1 | 21 | 21 | 21 | 21 | 21 | 21 | 21 | 2 | 1 | 2 | 2 | 1 |
| 13 | 1 | 1 | 1 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 1 | 1 | 1 | 1 |
| 12 | 1 | 1 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 1 | 1 | 1 |
| 11 | 7 | 7 | 21 | 19 | 3 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 3 | 19 | 21 | 7 | 7 |
| 10 | 7 | 7 | 21 | 19 | 19 | 3 | 19 | 19 | 19 | 19 | 19 | 3 | 19 | 19 | 21 | 7 | 7 |
| 9 | 7 | 7 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 7 | 7 |
| 8 | 7 | 7 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 7 | 7 |
| 7 | 7 | 7 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 7 | 7 |
| 6 | 1 | 1 | 21 | 21 | 22 | 21 | 21 | 21 | 21 | 21 | 21 | 21 | 15 | 21 | 3 | 2 | 1 |
| 5 | 1 | 1 | 1 | 3 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 2 | 2 | 1 | 1 |
| 4 | 2 | 2 | 3 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 2 | 1 | 1 |
| 3 | 2 | 2 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 3 | 1 |
| 2 | 2 | 21 | 7 | 7 | 3 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 3 | 7 | 7 | 21 | 3 |
| 1 | 21 | 15 | 7 | 7 | 3 | 19 | 19 | 19 | 19 | 19 | 19 | 19 | 3 | 7 | 7 | 15 | 21 |
)"},
        .kinds = {1, 2, 3, 7, 15, 19, 21, 22},
        .overrides = {
            {{at(2, 1)}, {foundSilver(500), message("从箱中找到500两银子！")}},
            {{at(5, 8)}, {name("金行车"), blocking(1), trap(6)}},
            {{at(9, 3)}, {name("火行车"), blocking(1), trap(4)}},
            {{at(9, 6)}, {name("内洞门"), blocking(0), gateLocation(3), zone(1), soundKey("pd")}},
            {{at(9, 8)}, {name("土行车"), blocking(1), trap(5)}},
            {{at(9, 12)}, {name("水行车"), blocking(1), trap(7)}},
            {{at(9, 14)}, {name("外洞门"), blocking(0), gateLocation(5), zone(1), soundKey("pd")}},
            {{at(13, 6)}, {foundItem(21), message("在箱中找到一颗护生丹！")}},
            {{at(13, 8)}, {name("木行车"), blocking(1), trap(3)}},
            {{at(16, 1)}, {foundPotential(200), message("在箱中发现一枚三昧火丹，食之潜能大增！")}},
        }};
    return map;
}

// A frozen river fills columns 2 to 14; an ice road of 25 cells crosses it from the west
// bank at row 13 to the east bank at row 10. The walled water palace at the north edge
// opens by its gate (8,15) only after the mechanism (1,2) in the south-western cave, and
// that cave opens by its stone gate (3,1) only after the mechanism (4,16) in the
// north-western cave. Two houses on the east edge; the northern one holds the altar.
const StageMap& stageMap14() {
    static const StageMap map{
        .stage = 14,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 18 | 1 | 10 | 20 | 19 | 25 | 15 | 18 | 18 | 18 | 15 | 25 | 10 | 10 | 10 | 12 | 18 | 18 |
| 17 | 1 | 10 | 21 | 19 | 25 | 18 | 18 | 13 | 18 | 18 | 25 | 10 | 10 | 10 | 12 | 18 | 18 |
| 16 | 1 | 10 | 21 | 22 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 10 | 10 | 10 | 12 | 18 | 18 |
| 15 | 1 | 10 | 21 | 21 | 25 | 25 | 25 | 10 | 25 | 25 | 25 | 10 | 10 | 10 | 12 | 12 | 11 |
| 14 | 1 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 1 | 1 | 1 |
| 13 | 1 | 1 | 1 | 1 | 1 | 1 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 1 | 1 | 1 |
| 12 | 1 | 10 | 10 | 10 | 10 | 1 | 10 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 1 | 1 | 1 |
| 11 | 1 | 10 | 10 | 10 | 10 | 1 | 10 | 10 | 10 | 10 | 1 | 10 | 10 | 10 | 1 | 1 | 1 |
| 10 | 1 | 10 | 24 | 10 | 10 | 1 | 10 | 10 | 10 | 10 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 9 | 1 | 10 | 24 | 10 | 10 | 1 | 24 | 24 | 10 | 10 | 1 | 10 | 10 | 10 | 1 | 1 | 1 |
| 8 | 1 | 10 | 10 | 10 | 10 | 1 | 10 | 10 | 10 | 10 | 1 | 10 | 10 | 10 | 1 | 1 | 1 |
| 7 | 1 | 10 | 10 | 10 | 10 | 1 | 10 | 10 | 10 | 10 | 1 | 24 | 24 | 10 | 12 | 12 | 11 |
| 6 | 1 | 10 | 10 | 24 | 24 | 1 | 1 | 1 | 1 | 1 | 1 | 10 | 10 | 10 | 12 | 18 | 18 |
| 5 | 1 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 12 | 18 | 18 |
| 4 | 1 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 12 | 18 | 18 |
| 3 | 21 | 21 | 21 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 12 | 18 | 18 |
| 2 | 22 | 19 | 21 | 10 | 10 | 24 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 12 | 18 | 18 |
| 1 | 19 | 19 | 10 | 10 | 10 | 24 | 10 | 10 | 10 | 24 | 24 | 10 | 10 | 10 | 12 | 18 | 18 |
)"},
        .kinds = {1, 10, 11, 12, 13, 15, 18, 19, 20, 21, 22, 24, 25},
        .overrides = {
            // The ice road, west to east; (1,13) and (15,10) at its ends are plain banks.
            {{area(2, 6, 13, 13), area(6, 6, 6, 12), area(7, 11, 6, 6), area(11, 11, 7, 11),
              area(12, 14, 10, 10)},
             {name("冰路"), trap(8)}},
            // Both gates stay river ground.
            {{at(3, 1)}, {name("石门"), gateLocation(3), zone(1)}},
            {{at(6, 18)},
             {foundExperience(500), message("从箱中找到一枚通天果，食之经验值大增！")}},
            {{at(8, 15)}, {name("宫门"), gateLocation(4), zone(1)}},
            {{at(10, 18)}, {foundSilver(800), message("从箱中找到800两银子！")}},
            {{at(17, 17)},
             {name("供桌"), blocking(1), foundItem(10), message("从供桌上找到一支千年参！")}},
        }};
    return map;
}

// A walled palace fills the west half: the main hall behind the palace gate (7,4), the
// inner palace behind 内宫门 (4,8), the rear garden behind the courtyard gate (9,12). In
// the garden the banana tree (3,14) hides the well mouth (2,14), which leads to the water
// of the north and the crystal palace behind 水晶宫门 (14,17), where the coffin (18,17)
// lies. The party starts in the house in the south-east, let out by its door bolt (15,4).
// The chain of gates: bolt -> house door; mechanism (1,1) -> palace and courtyard gates;
// banana tree -> well mouth; mechanism (13,18) -> crystal palace gate; coffin -> inner
// palace gate.
const StageMap& stageMap15() {
    static const StageMap map{
        .stage = 15,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 18 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 22 | 25 | 18 | 18 | 18 | 18 |
| 17 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 10 | 11 | 18 | 18 | 18 | 18 |
| 16 | 10 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 16 | 16 | 16 | 25 | 18 | 18 | 18 | 18 |
| 15 | 10 | 25 | 18 | 18 | 18 | 18 | 18 | 18 | 18 | 25 | 16 | 16 | 16 | 16 | 25 | 25 | 25 | 25 |
| 14 | 10 | 1 | 18 | 2 | 18 | 2 | 18 | 2 | 18 | 25 | 26 | 16 | 3 | 3 | 3 | 3 | 3 | 3 |
| 13 | 10 | 25 | 18 | 18 | 18 | 18 | 18 | 18 | 18 | 25 | 1 | 1 | 3 | 3 | 3 | 3 | 3 | 3 |
| 12 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 25 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 11 | 15 | 18 | 18 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 |
| 10 | 18 | 18 | 18 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 3 | 3 | 3 | 1 | 1 | 3 | 3 | 3 |
| 9 | 18 | 18 | 18 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 3 | 3 | 3 | 1 | 1 | 3 | 3 | 3 |
| 8 | 18 | 18 | 18 | 25 | 18 | 14 | 14 | 14 | 14 | 25 | 3 | 3 | 3 | 1 | 1 | 3 | 3 | 3 |
| 7 | 18 | 18 | 18 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 6 | 18 | 18 | 18 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
| 5 | 15 | 18 | 18 | 25 | 18 | 18 | 18 | 18 | 18 | 25 | 1 | 1 | 1 | 12 | 11 | 12 | 12 | 12 |
| 4 | 25 | 25 | 25 | 25 | 25 | 25 | 11 | 25 | 25 | 25 | 3 | 1 | 1 | 12 | 27 | 18 | 18 | 18 |
| 3 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 3 | 3 | 3 | 1 | 1 | 12 | 18 | 18 | 18 | 18 |
| 2 | 1 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 3 | 3 | 3 | 1 | 1 | 12 | 18 | 18 | 14 | 18 |
| 1 | 22 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 12 | 18 | 18 | 18 | 18 |
)"},
        .kinds = {1, 2, 3, 10, 11, 12, 14, 15, 16, 18, 22, 25, 26, 27},
        .overrides = {
            // The inner palace's floor is a zone of its own; its two boxes keep zone 0.
            {{at(1, 5)}, {foundSilver(1000), message("从箱中找出1000两银子！")}},
            {{area(1, 1, 6, 10)}, {zone(4)}},
            {{at(1, 11)}, {foundPotential(200), message("从箱中找到玉玺，提高了200点潜能！")}},
            {{area(2, 2, 5, 11)}, {zone(4)}},
            {{at(2, 14)}, {name("井口"), gateLocation(3), soundKey("jg"), zone(1)}},
            {{area(3, 3, 5, 11)}, {zone(4)}},
            {{at(3, 14)},
             {name("芭蕉树"), soundKey("jg"), message("将芭蕉树连根刨开，发现树下有一眼枯井。"),
              operateSound("cast2")}},
            // Palace wall opened into gates.
            {{at(4, 8)}, {name("内宫门"), zone(3), blocking(0), soundKey("pd"), gateLocation(6)}},
            {{at(7, 4)}, {name("宫门"), gateLocation(2)}},
            {{at(9, 12)}, {name("院门"), gateLocation(2), blocking(0), soundKey("pd"), zone(2)}},
            {{at(11, 14)}, {foundItem(19), message("在草丛中发现一支千年灵芝！")}},
            {{at(14, 17)}, {name("水晶宫门"), gateLocation(5)}},
            {{at(15, 4)}, {zone(2)}},
            {{at(15, 5)}, {gateLocation(1)}},
            {{at(18, 17)},
             {name("水晶棺裹"), blocking(1),
              message("打开水晶棺裹，里面赫然躺着乌鸡国国王尸身，由于井龙王使用了定颜珠，因此尸体非"
                      "但没有腐烂，而且面容仍然红润饱满，如活人一般。\r\n"
                      "此时悟空以太上老君处所得还魂丹使国王死而复生，破了假国王法术，那假国王在皇宫"
                      "中掐指算出，再也按捺不住，终于决定出宫与悟空等人决一雌雄！"),
              operateSound("wonder1"), operateMusic("friend2")}},
        }};
    return map;
}

// A cave in open ground, walled all round along x = 3, x = 18, y = 5 and y = 16, with an
// inner ring of wall round its centre. A cave door stands just inside each side of the
// outer wall, each opened by the mechanism set in the wall beside it: (10,5) opens (11,6),
// (11,16) opens (10,15), (3,10) opens (4,10) and (18,10) opens (17,10).
const StageMap& stageMap16() {
    static const StageMap map{
        .stage = 16,
        .form = GridForm::KindNumbers,
        .terrain = {R"(
| 20 | 2 | 2 | 2 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 2 | 2 | 2 |
| 19 | 2 | 2 | 2 | 1 | 1 | 3 | 3 | 3 | 3 | 1 | 1 | 3 | 3 | 3 | 3 | 1 | 1 | 2 | 2 | 2 |
| 18 | 1 | 1 | 1 | 1 | 3 | 1 | 1 | 1 | 3 | 1 | 1 | 3 | 1 | 1 | 1 | 3 | 1 | 1 | 1 | 1 |
| 17 | 1 | 2 | 1 | 3 | 1 | 1 | 1 | 1 | 3 | 1 | 1 | 3 | 1 | 1 | 1 | 1 | 3 | 1 | 2 | 1 |
| 16 | 1 | 1 | 21 | 3 | 1 | 21 | 21 | 21 | 21 | 1 | 22 | 21 | 21 | 21 | 21 | 1 | 3 | 21 | 1 | 1 |
| 15 | 2 | 1 | 21 | 3 | 21 | 19 | 19 | 19 | 19 | 20 | 21 | 19 | 19 | 19 | 19 | 21 | 3 | 21 | 1 | 2 |
| 14 | 2 | 1 | 21 | 21 | 19 | 19 | 19 | 19 | 21 | 21 | 3 | 19 | 19 | 19 | 19 | 19 | 21 | 21 | 1 | 2 |
| 13 | 2 | 1 | 21 | 19 | 19 | 3 | 19 | 21 | 19 | 15 | 3 | 19 | 21 | 19 | 3 | 19 | 19 | 21 | 1 | 2 |
| 12 | 2 | 1 | 21 | 19 | 19 | 19 | 21 | 19 | 19 | 3 | 3 | 19 | 19 | 21 | 19 | 19 | 19 | 21 | 1 | 2 |
| 11 | 2 | 1 | 21 | 3 | 19 | 21 | 19 | 19 | 3 | 19 | 19 | 3 | 19 | 19 | 21 | 19 | 3 | 21 | 1 | 2 |
| 10 | 2 | 1 | 22 | 20 | 19 | 21 | 19 | 19 | 3 | 19 | 19 | 3 | 19 | 19 | 21 | 19 | 20 | 22 | 1 | 2 |
| 9 | 2 | 1 | 21 | 3 | 19 | 19 | 21 | 19 | 19 | 3 | 3 | 19 | 19 | 21 | 19 | 19 | 3 | 21 | 1 | 2 |
| 8 | 2 | 1 | 21 | 15 | 3 | 19 | 19 | 21 | 19 | 3 | 15 | 19 | 21 | 19 | 19 | 3 | 15 | 21 | 1 | 2 |
| 7 | 2 | 1 | 21 | 19 | 3 | 19 | 19 | 19 | 19 | 3 | 21 | 21 | 19 | 19 | 19 | 3 | 19 | 21 | 1 | 2 |
| 6 | 1 | 1 | 21 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 20 | 19 | 19 | 19 | 19 | 19 | 19 | 21 | 1 | 1 |
| 5 | 1 | 2 | 21 | 21 | 21 | 21 | 21 | 21 | 21 | 22 | 1 | 21 | 21 | 21 | 21 | 21 | 21 | 21 | 2 | 1 |
| 4 | 1 | 2 | 21 | 3 | 1 | 1 | 1 | 1 | 3 | 1 | 1 | 3 | 1 | 1 | 1 | 1 | 3 | 21 | 2 | 1 |
| 3 | 1 | 2 | 21 | 3 | 1 | 1 | 1 | 1 | 3 | 1 | 1 | 3 | 1 | 1 | 1 | 1 | 3 | 21 | 2 | 1 |
| 2 | 1 | 2 | 1 | 3 | 3 | 3 | 3 | 3 | 3 | 1 | 1 | 3 | 3 | 3 | 3 | 3 | 3 | 1 | 2 | 1 |
| 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 | 1 |
)"},
        .kinds = {1, 2, 3, 15, 19, 20, 21, 22},
        .overrides = {
            {{at(4, 8)}, {foundSilver(500), message("打开箱盖，取出500两银子！")}},
            {{at(4, 10)}, {gateLocation(3)}},
            {{at(10, 13)}, {foundItem(10), message("打开箱盖，取出一支千年人参！")}},
            {{at(10, 15)}, {gateLocation(2)}},
            {{at(11, 6)}, {gateLocation(1)}},
            {{at(11, 8)}, {foundItem(21), message("打开箱盖，取出一颗护生丹！")}},
            {{at(17, 8)}, {foundItem(22), message("打开箱盖，取出一颗充法丹！")}},
            {{at(17, 10)}, {gateLocation(4)}},
        }};
    return map;
}

void buildStageMap11() {
    buildMap(stageMap11());
}
void buildStageMap12() {
    buildMap(stageMap12());
}
void buildStageMap13() {
    buildMap(stageMap13());
}
void buildStageMap14() {
    buildMap(stageMap14());
}
void buildStageMap15() {
    buildMap(stageMap15());
}
// Stage 16's map is bounded by its own record, the one the battle is fought on.
void buildStageMap16() {
    buildMap(stageMap16());
}
