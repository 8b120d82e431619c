// The battlefields of stages 21 to 25: the lake 碧波潭 with the pagoda of 金光寺, the cave
// 獬豸洞, 比丘国, the bottomless cave and the mountains of the lion demons. Each map is its
// own picture with its own legend, its zone picture where it has one, and the cells that
// carry fields of their own.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

// The pagoda of 金光寺 and the lake 碧波潭. The pagoda's door (4,1) and top opening (2,12)
// wait for the mechanism (5,2); the wine table (2,14) on its top opens the lake entrance
// (14,5); the mechanism (14,13) at the end of the corridor opens the palace gate (14,14).
// The whirlpool (14,16) lies just inside the gate. The secret room in the north-west
// corner, behind the revolving door (6,26), holds the goal (1,26). Every walkable cell of
// the pagoda is named "塔中".
const StageMap& stageMap21() {
    static const StageMap map{
        .stage = 21,
        .form = GridForm::Symbols,
        .terrain = {R"(
26 ijiiiG~~j~~~~~~~~~j~~P~
25 ijiiiP~j~~~~jjj~~~~j~P~
24 ijijiPj~~~~~~~~~~~~~jP~
23 iiijiP~~~~~~~~~~~~~~~P~
22 iiijBP~~~~~~jjj~~~~~~P~
21 PPPPPP~~~~~j~~Bj~~~~~P~
20 ~~~~~P~j~j~j~jjj~j~j~P~
19 ~~~~~P~~~~~j~~~j~~~~~P~
18 ~~~~~P~~~~~~jj~~~~~~~P~
17 ~~~~~P~~~~~~~~~~~~~~~P~
16 ~~~~~PP~~~~~~~~~~~~~PP~
15 ~A~~~P~P~~~~~~~~~~~P~P~
14 A.A~~P~~PPPPP~PPPPP~~P~
13 ...A~P~~~~~~WMW~~~~~~P~
12 F.FA~P~~~~~~W~W~~~~~~P~
11 ...A~PW~~~~~W~W~~~~~W~~
10 .FFA~~~WWWWWW~WWWWWW~~~
 9 ...A~~~~~~~~~~~~~~~~~~~
 8 FF.A~~~~~~~~r~r~~~~~~~~
 7 ...A~~~~~~~r~~~r~~~~~~~
 6 .FFA~~~~~~r~~~~~r~~~~~~
 5 ...ACCCCCCCCC.CCCCCCCCC
 4 FF.ATTTTT.....TTTTHHHHH
 3 ...ATTTTT.....TTTTH....
 2 .FFAM.................B
 1 ..................H....
)",
                    3},
        .legend =
            {
                {'.', 1},  // 平地
                {'T', 2},  // 树木
                {'W', 5},  // 院墙
                {'~', 10}, // 河流
                {'H', 12}, // 屋墙
                {'j', 14}, // 家具
                {'B', 15}, // 箱子
                {'C', 16}, // 峭壁
                {'i', 18}, // 室内
                {'M', 22}, // 机关
                {'r', 24}, // 礁石
                {'P', 25}, // 宫墙
                {'A', 30}, // 塔墙
                {'F', 31}, // 楼板
                {'G', 32}, // 转门
            },
        .zones = {{{R"(
26 6.666544.444444444.44.2
25 6.666.4.4444...4444.4.2
24 6.6.6..4444444444444..2
23 666.6.444444444444444.2
22 666...444444...444444.2
21 ......44444.44..44444.2
20 22222.4.4.4.4...4.4.4.2
19 22222.44444.444.44444.2
18 22222.444444..4444444.2
17 22222.444444444444444.2
16 22222..4444444444444..2
15 2.222.2.44444444444.2.2
14 ...22.22.....3.....22.2
13 ....2.222222.2.222222.2
12 ....2.222222.2.222222.2
11 ....2..22222.2.22222.22
10 ....222......2......222
 9 ....2222222222222222222
 8 ....22222222.2.22222222
 7 ....2222222.222.2222222
 6 ....222222.22222.222222
 5 .............1.........
 4 .......................
 3 .......................
 2 .......................
 1 .......................
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            // Every open cell of the pagoda's seven storeys.
            {{at(1, 1),  at(1, 2),  at(1, 3),  at(1, 5),  at(1, 6), at(1, 7), at(1, 9),
              at(1, 10), at(1, 11), at(1, 13), at(2, 1),  at(2, 3), at(2, 5), at(2, 7),
              at(2, 9),  at(2, 11), at(2, 13), at(3, 1),  at(3, 3), at(3, 4), at(3, 5),
              at(3, 7),  at(3, 8),  at(3, 9),  at(3, 11), at(3, 13)},
             {name("塔中")}},
            {{at(2, 12)}, {name("塔中"), gateLocation(2)}},
            {{at(2, 14)},
             {name("酒桌"), blocking(1),
              message("从酒桌上拿起一张红色的请贴，却是赴碧波潭酒宴的贴儿，看来碧波潭必有蹊跷，也许"
                      "与丢失的佛宝舍利子有关！"),
              operateSound("paper")}},
            {{at(4, 1)}, {name("塔门"), gateLocation(2)}},
            {{at(5, 22)},
             {foundPotential(300), message("从箱中找到一支九叶灵芝草，食之顿感潜能大增！")}},
            {{at(14, 5)}, {name("碧波潭入口"), gateLocation(3)}},
            {{at(14, 14)}, {name("宫门"), gateLocation(4)}},
            {{at(14, 16)}, {name("大漩涡"), trap(2)}},
            {{at(15, 21)}, {foundSilver(600), message("从箱中找到600两银子。")}},
            {{at(19, 2)}, {name("寺门")}},
            {{at(23, 2)}, {foundItem(21), message("在箱中找到一颗护生丹。")}},
        }};
    return map;
}

// The cave 獬豸洞 of 麒麟山: from the ground in the south, a chain of halls that each
// mechanism opens in turn: the entrance (6,3)-(6,5), the west hall, the east hall through
// (13,11), the upper hall through (20,15), and the inner chamber through (10,25)-(11,25).
// The three purple-gold bells are traps set in two walls and a rock.
const StageMap& stageMap22() {
    static const StageMap map{
        .stage = 22,
        .form = GridForm::Symbols,
        .terrain = {R"(
25 XccccccRMOOcBcXXcRccccccX
24 XccccccRcXXcccXXcRccccccX
23 XcccccRccXXXXXXXccRcccccX
22 XccccRccccRRRRRccccRccccX
21 XRRRRccccccRRRccccccRRRRX
20 XccccccccccRRRccccccccccX
19 XcccccccccccccccccccccccX
18 XcccccccccccccccccccccccX
17 XXcccccccccccccccccccccXX
16 XXXcccccccccccccccccccXXX
15 XXXXXXXXXXXcccXXXXXOXXXXX
14 XXXcccccccBXcXBccccccMXXX
13 XXcccccccccXcXcccccccccXX
12 XccccccccccMXcccccccccccX
11 XcccccccccccOcccccccccccX
10 XcccRRRRccccXccccXXXXcccX
 9 XcccRRRRcccX.XcccXXXXcccX
 8 XcccRRRRcccX.XcccXXXXcccX
 7 XcccRRRRccXTTTXccXXXXcccX
 6 XcccccccccXTTTXcccccccccX
 5 .XXXXOXXXXXTTTXXXXXXXXXXT
 4 ..XXXOXXXX.....XXXXXXXXTT
 3 TTTXXOXXX.......XXXXXX...
 2 TTTM......TTTTT..........
 1 TTTTT.....TTTTT..........
)",
                    3},
        .legend =
            {{'.', 1}, {'T', 2}, {'R', 3}, {'B', 15}, {'c', 19}, {'O', 20}, {'X', 21}, {'M', 22}},
        .zones = {{{R"(
25 .666666..778.8..6.666666.
24 .666666.6..888..6.666666.
23 .66666.66.......66.66666.
22 .6666.6666.....6666.6666.
21 .....666666...666666.....
20 .6666666666...6666666666.
19 .66666666666666666666666.
18 .66666666666666666666666.
17 ..666666666666666666666..
16 ...6666666666666666666...
15 ...........666.....5.....
14 ...2222222..6..444444....
13 ..222222222.6.444444444..
12 .2222222222..44444444444.
11 .22222222222344444444444.
10 .222....2222.4444....444.
 9 .222....222...444....444.
 8 .222....222...444....444.
 7 .222....22.....44....444.
 6 .222222222.....444444444.
 5 .....1...................
 4 .....1...................
 3 .....1...................
 2 .........................
 1 .........................
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            {{at(6, 3), at(6, 4), at(6, 5)}, {gateLocation(1)}},
            {{at(7, 15)}, {trap(13)}}, // 紫金烟铃
            {{at(10, 25), at(11, 25)}, {gateLocation(6)}},
            {{at(11, 14)}, {foundItem(23), message("在箱中找到一颗天命丹！")}},
            {{at(13, 11)}, {gateLocation(2)}},
            {{at(13, 21)}, {trap(14)}}, // 紫金沙铃
            {{at(13, 25)},
             {foundSilver(1000), foundPotential(300),
              message("在箱中找到1000两银子，又找到一颗仙丹，食之潜能大增！")}},
            {{at(15, 14)}, {foundItem(24), message("在箱中找到一颗天魔丹！")}},
            {{at(19, 15)}, {trap(12)}}, // 紫金火铃
            {{at(20, 15)}, {gateLocation(3)}},
        }};
    return map;
}

// 比丘国: the 国丈's manor in the north-west, shut behind the tree hollow (9,6), the manor
// gate (9,7) and the three courtyard doors, all opened by the mechanism (3,3) in the
// forest; floating bridges (every fourth round) cross its inner house walls. The forest's
// band of 诛仙草 cells winds between the trees. The palace (north-east) and the house
// (south-east) hold the party's deployment places.
const StageMap& stageMap23() {
    static const StageMap map{
        .stage = 23,
        .form = GridForm::Symbols,
        .terrain = {R"(
24 B..ggggggggggg..BHCPB.....B
23 ..jgggggggggggj..HCP.......
22 .IIgggggggggggII.HCP.......
21 .IIgggggggggggII.HCP.......
20 .-jgggggggggggj-.HCPII...II
19 H-HHHHHHHHHHHHH-HHCPII...II
18 ~~~~~~.....~~~~~~HCP.......
17 ~~~~~~.jBj.~~~~~~HCP.......
16 ~~~~~~.jjj.~~~~~~HCP.jjjjj.
15 ~~~~~~.....~~~~~~HCP.jjjjj.
14 HHH-HHHHHHHHH-HHHHCP.......
13 III-fffffffff-IIIHCPPPP.PPP
12 III.fffffffff.IIIHC........
11 III.fffffffff.IIIHC....TTTT
10 ....fffffffff....HC....TTTT
 9 DWWWWWWWDWWWWWWWDHCTTT.TTTT
 8 .................HCTTT.TTTT
 7 HHHHHHHHDHHHHHHHHHCTTT.....
 6 CCCCCCCCDCCCCCCCCCCTTT.HHHH
 5 ......T..T.........TTT.Hiii
 4 .TTTT.T.TT.TTTT....TTT.Diii
 3 .TM.T.T....T..T........Hiii
 2 .TT.T.TTTT.T.TT..TTT...Hiii
 1 ....T......T.....TTT...HHHH
)",
                    3},
        .legend =
            {
                {'.', 1},  // 平地
                {'T', 2},  // 树木
                {'W', 5},  // 院墙
                {'g', 6},  // 绿州
                {'f', 7},  // 炎地
                {'~', 10}, // 河流
                {'D', 11}, // 门口
                {'H', 12}, // 屋墙
                {'I', 13}, // 柱子
                {'j', 14}, // 家具
                {'B', 15}, // 箱子
                {'C', 16}, // 峭壁
                {'i', 18}, // 室内
                {'M', 22}, // 机关
                {'P', 25}, // 宫墙
                {'-', 33}, // 浮桥
            },
        .zones = {{{R"(
24 .666666666666666...........
23 66.66666666666.66..........
22 6..66666666666..6..........
21 6..66666666666..6..........
20 65.66666666666.56..........
19 .5.............5...........
18 44444444444444444..........
17 4444444...4444444..........
16 4444444...4444444..........
15 44444444444444444..........
14 ...3.........3.............
13 ...32222222223.............
12 ...22222222222.............
11 ...22222222222.............
10 22222222222222222..........
 9 2.......2.......2..........
 8 22222222222222222..........
 7 ........1..................
 6 ........1..................
 5 ........................222
 4 .......................1222
 3 ........................222
 2 ........................222
 1 ...........................
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            // The band of 诛仙草 winding through the forest.
            {{at(1, 1),  at(1, 2),  at(1, 3),  at(1, 4),  at(1, 5),  at(2, 5),  at(3, 5),
              at(4, 5),  at(5, 5),  at(6, 1),  at(6, 2),  at(6, 3),  at(6, 4),  at(6, 5),
              at(7, 1),  at(8, 1),  at(9, 1),  at(10, 1), at(11, 1), at(11, 2), at(11, 3),
              at(11, 4), at(11, 5), at(12, 5), at(13, 5), at(14, 5), at(15, 5), at(16, 1),
              at(16, 2), at(16, 3), at(16, 4), at(16, 5)},
             {trap(15)}},
            {{at(1, 9), at(9, 9), at(17, 9)}, {gateLocation(6)}},
            {{at(1, 24)},
             {foundPotential(200), message("从箱中找出一颗仙丹，食之潜能提高了不少！")}},
            {{at(9, 6)}, {name("树洞"), gateLocation(6)}},
            {{at(9, 7)}, {name("清华庄大门"), gateLocation(6)}},
            {{at(9, 17)}, {foundItem(25), message("从箱中找出一支万年人参！")}},
            {{at(17, 24)},
             {foundExperience(1000), message("从箱中找出一颗灵丹，食之经验值提高了不少！")}},
            {{at(21, 24)}, {foundSilver(500), message("从箱中找出500两银子！")}},
            {{at(24, 13)}, {name("宫门")}},
            {{at(27, 24)}, {foundItem(23), message("从箱中找出一颗天命丹！")}},
        }};
    return map;
}

// The bottomless cave: a shaft of six levels climbs the western wall band along x = 4,
// each level above an abyss cell that pulls warriors back down. The mechanism (8,2) opens
// the cave gate (5,1) and the six abyss cells together. The monk starts in the orchard in
// the north-east and must climb out past the cave mouth (4,31) onto "洞外" (4,32). The
// tablet (19,4) in the house lifts 玉鼠精's invincibility.
const StageMap& stageMap24() {
    static const StageMap map{
        .stage = 24,
        .form = GridForm::Symbols,
        .terrain = {R"(
32 XXX.XXXXXB.........B
31 XXX.XXXXX.TT........
30 X.....XXX.TT........
29 X.....XXX.TT...TTT..
28 X.....XXX......TTT..
27 X.....XXX..TTT......
26 XXX.XXXXX..TTT......
25 X.....XXX.......TT..
24 X.....XXX.......TT..
23 X.....XXXTTT....TT..
22 X.....XXXTTT........
21 XXX.XXXXXXXXXXDXXXXX
20 X.....XXXXmmmmmmmmmm
19 X.....XXXXmmmmmmmmmm
18 X.....XXXXmmmmmmmmmm
17 X.....XXXXmmWWWWWWWW
16 XXX.XXXXXXmmmmmmmmmm
15 X.....XXXXmmmmmmmmmm
14 X.....XXXXmmmmmmmmmm
13 X.....XXXXmmmmmmmmmm
12 X.....XXXXWWWWWWWW..
11 XXX.XXXXXX..........
10 X.....XXXX..........
 9 X.....XXXX..........
 8 X.....XXXX..HHHHHHHH
 7 X.....XXXX..H......B
 6 XXX.XXXXXX..H.......
 5 XmmmmmXXXX..H...jjj.
 4 XmmmmmXXXX..D...jjB.
 3 XmmmmmXXXX..H...jjj.
 2 XmmmXXXMXX..H.......
 1 XXX.OmmmmmmmH......B
)",
                    3},
        .legend =
            {
                {'.', 1},  // 平地
                {'T', 2},  // 树木
                {'W', 5},  // 院墙
                {'m', 8},  // 泥沼
                {'D', 11}, // 门口
                {'H', 12}, // 屋墙
                {'j', 14}, // 家具
                {'B', 15}, // 箱子
                {'O', 20}, // 洞门
                {'X', 21}, // 洞壁
                {'M', 22}, // 机关
            },
        .zones = {{{R"(
32 ....................
31 ....................
30 .CCCCC..............
29 .CCCCC..............
28 .CCCCC..............
27 .CCCCC..............
26 ...B................
25 .AAAAA..............
24 .AAAAA..............
23 .AAAAA..............
22 .AAAAA..............
21 ...9..........1.....
20 .88888..............
19 .88888..............
18 .88888..............
17 .88888..............
16 ...7................
15 .66666..............
14 .66666..............
13 .66666..............
12 .66666..............
11 ...5................
10 .44444..............
 9 .44444..............
 8 .44444..............
 7 .44444.......2222222
 6 ...3.........2222222
 5 .22222.......2222222
 4 .22222......12222222
 3 .22222.......2222222
 2 .222.........2222222
 1 ...11........2222222
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            {{at(4, 1), at(4, 6), at(4, 11), at(4, 16), at(4, 21), at(4, 26)},
             {name("无底深渊"), gateLocation(6), trap(16)}},
            {{at(4, 31)},
             {name("无底洞洞口"), foundSilver(600), foundPotential(200), foundItem(25),
              message("在无底洞洞口处发现一个小洞，伸手进去一掏，发现了玉鼠大王在此藏着的600两银子"
                      "，提高潜能的仙丹，和一支万年人参！")}},
            {{at(4, 32)}, {name("洞外")}},
            {{at(5, 1)}, {gateLocation(6)}},
            {{at(10, 32)}, {foundSilver(400), message("在箱中找到400两银子")}},
            {{at(19, 4)},
             {name("牌位"), shieldedEnemies({31}),
              message("在一张供桌上发现一块金字牌位，上书‘尊父李天王之位’，一旁还有块牌位上写着‘尊"
                      "兄哪吒三太子之位’，原来那玉鼠精认了李天王为父，哪吒为兄，难怪神力护体，刀枪"
                      "不入，于是催动法力，将那牌位击得粉碎。远处的玉鼠夫人大叫‘不好’，心知自己的神"
                      "力已破，只得全力已付应战了！"),
              operateSound("light2")}},
            {{at(20, 1)}, {foundItem(23), message("在箱中找到一颗天命丹！")}},
            {{at(20, 7)}, {foundItem(24), message("在箱中 找到一颗天魔丹")}},
            {{at(20, 32)}, {foundPotential(200), message("在箱中找到一颗仙丹,食之潜能大增")}},
        }};
    return map;
}

// 豹头山-竹节山: the lion demons' maze cave fills the north-west, closed by the door
// (12,11) that the mechanism (1,10) opens; its far end holds the box (7,21) with the
// 太乙竹刀 that lifts 九灵元圣's invincibility. The disciples and the princes start in the
// hollow of the north-east, the monk on the open ground in the south. Every cell of
// x 1-14, y 12-25 is zone 2, the maze's own walls included.
const StageMap& stageMap25() {
    static const StageMap map{
        .stage = 25,
        .form = GridForm::Symbols,
        .terrain = {R"(
25 ...........RB.XB.........B
24 RRR..XXXX..RR.X...........
23 ....X....X..R.X...........
22 .R.X..XX..X.R.X...RRRR....
21 .R.X.XB.X.X...X...RRRR....
20 ..X..X..X..X..X...........
19 R.X..XX..X..X.X...........
18 R..X..X..XX.X.X...........
17 .R.X...X..X.X.X...........
16 ....XX..X...X.X..RR...RR..
15 .X....X..XXXX.X..RR...RR..
14 ..XX...X......X..RR...RR..
13 R...XX..XXXX..XRRRRR.RRRRR
12 R....BX.....X.XRRRRR......
11 XXXXXXXXXXXOXXXRRRRR......
10 M.....fff...RRRRRRRR......
 9 ......fffTTTRRR.TTT....TTT
 8 ......fffTTTRRR.TTT....TTT
 7 ......fffTTTRRR.TTT....TTT
 6 ...ffffffTTTRRR...........
 5 ...ffff.....RRR...........
 4 TTTffff............TTT....
 3 TTTffff............TTT....
 2 TTTffffTTTT........TTT....
 1 TTTffffTTTT........TTT....
)",
                    3},
        .legend =
            {{'.', 1}, {'T', 2}, {'R', 3}, {'f', 7}, {'B', 15}, {'O', 20}, {'X', 21}, {'M', 22}},
        .zones = {{{R"(
25 22222222222222............
24 22222222222222............
23 22222222222222............
22 22222222222222............
21 22222222222222............
20 22222222222222............
19 22222222222222............
18 22222222222222............
17 22222222222222............
16 22222222222222............
15 22222222222222............
14 22222222222222............
13 22222222222222............
12 22222222222222............
11 ...........1..............
10 ..........................
 9 ..........................
 8 ..........................
 7 ..........................
 6 ..........................
 5 ..........................
 4 ..........................
 3 ..........................
 2 ..........................
 1 ..........................
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            {{at(6, 12)}, {foundSilver(600), message("在箱中找到600两银子！")}},
            {{at(7, 21)},
             {shieldedEnemies({32}),
              message("在箱中找到一柄太乙竹刀，这正是克制九灵元圣的法宝，这回妖怪没法再逞能了！"),
              operateSound("wonder1")}},
            {{at(12, 11)}, {gateLocation(3)}},
            {{at(13, 25)}, {foundPotential(300), message("在箱中找到一颗仙丹，食之潜能大增！")}},
            {{at(16, 25)}, {foundSilver(400), message("在箱中找到400两银子。")}},
            {{at(26, 25)}, {foundItem(23), message("在箱中找到一颗天命丹")}},
        }};
    return map;
}

void buildStageMap21() {
    buildMap(stageMap21());
}
void buildStageMap22() {
    buildMap(stageMap22());
}
void buildStageMap23() {
    buildMap(stageMap23());
}
void buildStageMap24() {
    buildMap(stageMap24());
}
void buildStageMap25() {
    buildMap(stageMap25());
}
