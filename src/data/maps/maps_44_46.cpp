// The demon monk's first battlefields: the village 乔家庄 under the mountain 莲花山, the
// mountain top 东华山 above the clouds, and the heavenly palace 天宫.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

// A large house at the middle of the south edge, open to the south, with a doorway in each
// of its three walls; a small house in the north-west corner that opens east onto the
// mountain road; rock over the north-west, a river winding from the north edge to the
// south-east corner, a mine north of the large house and mud east of the river. Every zone
// is its kind's own: the doorways 1, the floors 2. Two enemies stand on the rock at (10,18)
// and (10,20) from the start.
const StageMap& stageMap44() {
    static const StageMap map{
        .stage = 44,
        .form = GridForm::Symbols,
        .terrain = {R"(
29 B,W==^^^^^^^^^~~TTTTT..........
28 ,,W==^^^^^^^^^~~TTTTT..........
27 ,,D==^^^^^^^^^~~TTTTT..........
26 ,,W==^^^^^^^^^~~............TTT
25 B,W==^^^^^^^~~~~............TTT
24 WWW==^^^^^^^~~~~............TTT
23 ^^^==^^^^^^^~~......TTT.....TTT
22 ^^^======^^^~~......TTT....TTTT
21 ^^^======^^^~~~~~...TTT....TTTT
20 ^^^^^^^==^^^~~~~~...TTT...^^^^^
19 ^^^^^^^==^^^.TT~~..TTTT...^^^^^
18 ^^^^^^^==^^^.TT~~~~TTTT...^^^^^
17 GTT^^^^==....TT~~~~TTTT...^^^^^
16 .TT^^^^==....TTT.~~~~.......^^^
15 ...^^^^^^^...TTT.~~~~.......^^^
14 ...^^^^^^^kkkkkkkkk~~~~.....^^^
13 ...^^^^^^^kkkkkkkkk~~~~.....^^^
12 ..........kkkkkkkkk..~~mmmmmmmm
11 TTT.......kkkkkkkkk..~~mmmmmmmm
10 TTT.......kkkkkkkkkTT~~mmmmmmmm
 9 TTT....TTTkkkkkkkkkTT~~mmmmmmmm
 8 TTT....TTTWWWWWDWWWWW~~mmmmmmmm
 7 .......TTTW,,,,,,,,,W~~mmmmmmmm
 6 .......TTTW,,,,,,,,,W~~~~~~TTTT
 5 ..TTT.....W,,FFFFF,,W~~~~~~TTTT
 4 ..TTT.....D,,,,,,,,,D....~~TTTT
 3 ..TTT.....W,,F,,,F,,W....~~TTTT
 2 ..TTT.....W,,F,,,F,,W....~~~~~~
 1 .GTTT.....W,,FB,BF,,W....~~~~~~
)",
                    3},
        .legend = {{'.', 1},
                   {'T', 2},
                   {'^', 3},
                   {'m', 8},
                   {'k', 9},
                   {'~', 10},
                   {'D', 11},
                   {'W', 12},
                   {'F', 14},
                   {'B', 15},
                   {',', 18},
                   {'G', 26},
                   {'=', 40}},
        .overrides = {
            {{at(1, 17)},
             {foundExperience(3000), message("在草丛中找到一株仙草，食之经验值大增。")}},
            {{at(1, 25)}, {foundSilver(800), message("从箱中取出800两银子。")}},
            {{at(1, 29)}, {foundPotential(400), message("从箱中取出一颗仙丹，食之潜能大增。")}},
            // The message names the pill "九花玉露丸"; the item it gives is 27.
            {{at(2, 1)}, {foundItem(27), message("在草丛中找到一颗九花玉露丸。")}},
            {{at(15, 1)}, {foundSilver(500), message("从箱中取出500两银子。")}},
            {{at(17, 1)}, {foundItem(34), message("从箱中取出一服清心散。")}},
        }};
    return map;
}

// A mountain top in the sky: every cell nothing else claims is open sky. Two ridges of road
// and rock rise west and east of a chasm rimmed by cliffs; the hanging bridge "悬桥" with a
// cloud bridge at each end joins them in the north. On the eastern ridge the road is
// smeared with pine resin. In the south-east stands a walled temple whose one doorway
// (27,1) opens when the mechanism (28,2) outside it is worked; the waterfall down the east
// edge ends in the spring "瀑底神泉" (33,1). Every zone is its kind's own: the doorway 1,
// the temple floor 2.
const StageMap& stageMap45() {
    static const StageMap map{
        .stage = 45,
        .form = GridForm::Symbols,
        .terrain = {R"(
29 SSSSSSSSSSSSSSSSSSSSSSSSjSSSSSSSS
28 SSSSSSSSSSSSSSSSSSSSSSSSSSSTTSSSS
27 SSSSSSSSSTTSSSSSSSSSSSSSSSSTTSSSS
26 SSSSSSSSSTTS====c+++++c==SSTTSSSS
25 SSSSSTTSSTT=====c+++++c=====jjSSS
24 TTSSSTT=====^===CCCCCCC=====CjSSS
23 TTSSST====^^^===C^SSSSC=====CjSSS
22 TTSSS===^^^^===C^^SSSSC=====CjSSS
21 TTSS===^^^====CSSSSSSSC==^^^CjjSS
20 ======^^=====CSSSSSSSSC==^^^CjjSS
19 ======^^===^CSSSSSSSSSC==^^^CjjSS
18 ==^^==^^===CSSSSSSSSSSC==^^^CjjSS
17 ==^^==^^==^^SSSSSSSSSSC==^^^^CjjS
16 ==^^=G^^==^^SSSSSSSSSC===^^^^CjjS
15 ====^^===^^SSSSSSSSSSC===^^^^CjjS
14 ^^==^^===^^SSSSSSSSSSC******^CjjS
13 ^^==^^===^^SSSSSSSSSC*******^=Cjj
12 ====^==^^^SSSSSSSSSSC*******^=Cjj
11 ====^==^^^SSSSSSSSSSC*******^=Cjj
10 ==^^===^^^SSSSSSSSSC^^^^^^^=^=Cjj
 9 ==^^==^^^SSSSSSSSSSC^^^^^^^===Cjj
 8 ==^^==^^^SSSSSSSSSSC^^^^^^^^===Cj
 7 =^^===^^^SSSSSSSSSCWWWWWWW^^^==Cj
 6 =^^==^^^SSSSSSSSSSCWB,,,BW^^^==Cj
 5 =^^==^^^SSSSSSSSSSCWFF,FFW^^^==Cj
 4 =====^^^SSSSSSSSSCW,,,,,,,W^^==Cj
 3 ====^^^SSSSSSSSSSCW,,,,,,,W^===Cj
 2 ====^^^SSSSSSSSSSCW,,FFF,,WM===Cj
 1 ====^^^SSSSSSSSSSCW,,FFF,,D==^^C$
)",
                    3},
        .legend = {{'+', 1, {name("悬桥")}},
                   {'T', 2},
                   {'^', 3},
                   {'D', 11},
                   {'W', 12},
                   {'F', 14},
                   {'B', 15},
                   {'C', 16},
                   {'S', 17},
                   {',', 18},
                   {'M', 22},
                   {'G', 26},
                   {'c', 29},
                   {'=', 40},
                   {'*', 40, {trap(22)}},
                   {'j', 51},
                   {'$', 51, {name("瀑底神泉")}}},
        .overrides = {
            {{at(6, 16)}, {foundItem(28), message("在草丛中找到一颗通犀地灵丸。")}},
            {{at(21, 6)}, {foundSilver(1000), message("从箱中取出1000两银子。")}},
            // An elixir that raises potential, told in the words such finds use elsewhere.
            {{at(25, 6)}, {foundPotential(300), message("从箱中取出一颗仙丹，食之潜能大增。")}},
            {{at(27, 1)}, {gateLocation(1)}},
            {{at(33, 1)},
             {foundExperience(8000), operateSound("fountain"),
              message("在瀑布底下的神泉中冲了个澡，顿时经验值猛增！")}},
        }};
    return map;
}

// A square palace that looks the same after every quarter turn about the throne (15,15).
// From the outside in: plain ground with rolling logs before the outer gates; the outer
// wall with a mechanism on each corner; the outer court with pillars in its corners; the
// inner wall; the inner court with a walled room in each corner, each entered through a
// gate tower; the hall behind its own wall, with a door on each side that needs its key, a
// box in each corner and the throne in the middle. Each corner mechanism opens the outer
// gate, the inner gate and the room's gate tower of one side. Working the throne breaks
// 玉皇大帝's protection. The zones step by one from the outside (0) to the hall and the
// rooms (6).
const StageMap& stageMap46() {
    static const StageMap map{
        .stage = 46,
        .form = GridForm::Symbols,
        .terrain = {R"grid(
29 .........+++++++++++.........
28 .........+++++++++++.........
27 ..M***********$***********M..
26 ..*I.....................I*..
25 ..*.I......!!!!!!!......I.*..
24 ..*..I.....!!!!!!!.....I..*..
23 ..*...????????/????????...*..
22 ..*...?,,,W.......W,,,?...*..
21 ..*...?,,,E..FFF..W,,,?...*..
20 ++*...?,,,W.!!!!!.W,,,?...*++
19 ++*...?WWW..!!!!!..WEW?...*++
18 ++*.!!?....WWW(WWW....?!!.*++
17 ++*.!!?..!!WB,,,BW!!..?!!.*++
16 ++*.!!?.F!!W,,,,,W!!F.?!!.*++
15 ++$.!!/.F!!(,,),,(!!F./!!.$++
14 ++*.!!?.F!!W,,,,,W!!F.?!!.*++
13 ++*.!!?..!!WB,,,BW!!..?!!.*++
12 ++*.!!?....WWW(WWW....?!!.*++
11 ++*...?WEW..!!!!!..WWW?...*++
10 ++*...?,,,W.!!!!!.W,,,?...*++
 9 ..*...?,,,W..FFF..E,,,?...*..
 8 ..*...?,,,W.......W,,,?...*..
 7 ..*...????????/????????...*..
 6 ..*..I.....!!!!!!!.....I..*..
 5 ..*.I......!!!!!!!......I.*..
 4 ..*I.....................I*..
 3 ..M***********$***********M..
 2 .........+++++++++++.........
 1 .........+++++++++++.........
)grid",
                    3},
        .legend = {{'.', 1},
                   {'!', 1, {trap(52)}},
                   {'+', 1, {trap(54)}},
                   {'$', 11, {name("外宫门")}},
                   {'/', 11, {name("内宫门")}},
                   {'(', 11, {name("内殿门")}},
                   {'W', 12},
                   {'I', 13},
                   {'F', 14},
                   {'B', 15},
                   {',', 18},
                   {')', 18, {name("龙椅"), soundKey("jg")}},
                   {'M', 22},
                   {'*', 25, {name("外宫墙")}},
                   {'?', 25, {name("内宫墙")}},
                   {'E', 39}},
        .zones = {{{R"(
29 00000000000000000000000000000
28 00000000000000000000000000000
27 00000000000000100000000000000
26 00002222222222222222222220000
25 00020222222222222222222202000
24 00022022222222222222222022000
23 00022200000000300000000222000
22 00022206660444444406660222000
21 00022206665440004406660222000
20 00022206660444444406660222000
19 00022200004444444440500222000
18 00022204444000500044440222000
17 00022204444006660044440222000
16 00022204044066666044040222000
15 00122234044566666544043222100
14 00022204044066666044040222000
13 00022204444006660044440222000
12 00022204444000500044440222000
11 00022200504444444440000222000
10 00022206660444444406660222000
 9 00022206660440004456660222000
 8 00022206660444444406660222000
 7 00022200000000300000000222000
 6 00022022222222222222222022000
 5 00020222222222222222222202000
 4 00002222222222222222222220000
 3 00000000000000100000000000000
 2 00000000000000000000000000000
 1 00000000000000000000000000000
)",
                    3},
                   &zoneAlphabets::digitsLettersYZ()}},
        .overrides = {
            // Outer gate, inner gate and gate tower of each corner mechanism, 1 to 4 in the
            // order north-east, south-east, south-west, north-west.
            {{at(27, 15), at(23, 15), at(21, 19)}, {gateLocation(1)}},
            {{at(15, 3), at(15, 7), at(19, 9)}, {gateLocation(2)}},
            {{at(3, 15), at(7, 15), at(9, 11)}, {gateLocation(3)}},
            {{at(15, 27), at(15, 23), at(11, 21)}, {gateLocation(4)}},
            // The hall doors, east, south, west and north, each needing its own key.
            {{at(18, 15)}, {keyItem(84), keyItemCount(1)}},
            {{at(15, 12)}, {keyItem(85), keyItemCount(1)}},
            {{at(12, 15)}, {keyItem(86), keyItemCount(1)}},
            {{at(15, 18)}, {keyItem(87), keyItemCount(1)}},
            {{at(13, 13)},
             {foundExperience(4000), message("从箱中取出一株仙草，食之经验值大增。")}},
            {{at(13, 17)}, {foundItem(29), message("从箱中取出一颗人参果。")}},
            {{at(17, 13)}, {foundSilver(2000), message("从箱中取出2000两银子。")}},
            {{at(17, 17)}, {foundItem(31), message("从箱中取出一颗飞龙丹。")}},
            {{at(15, 15)},
             {shieldedEnemies({228}),
              message("在龙椅下找出了玉帝所用的玉玺，将之砸得粉碎，玉帝惨呼一声：‘天亡我也！！’"),
              operateSound("thunder3"), operateMusic("friend3")}},
        }};
    return map;
}

void buildStageMap44() {
    buildMap(stageMap44());
}
void buildStageMap45() {
    buildMap(stageMap45());
}
void buildStageMap46() {
    buildMap(stageMap46());
}
