// The battlefields of stages 17 to 20: the women's kingdom, the little thunder-sound
// temple, the flaming mountain and the mountain 积雷山. Each map is its own picture with its
// own legend (a symbol means what that map's legend says, nothing more), its zone picture
// where it has one, and the cells that carry fields of their own.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

// The women's kingdom. The queen's palace fills the middle of the north; its only way out
// is the outer palace gate (14,8). The scorpion demon's cave (north-west), the poison swamp
// below it and the southern path are closed behind the cave gates (7,5) and (4,9), which
// the mechanism (8,7) opens; the spring cave (south-east) is closed behind the cave door
// (16,2), which the mechanism (16,1) opens. Its well mouth (22,1) frees the monk and 猪八戒.
const StageMap& stageMap17() {
    static const StageMap map{
        .stage = 17,
        .form = GridForm::Symbols,
        .terrain = {R"(
16 cccBccXP..PBiiiBP..PwTTTT
15 ccccccXP..PiiiiiP..P.TTTT
14 cRccRcXP..PiiiiiP..P.TTTT
13 cRRcRcXP..PiiiiiP..P.....
12 cRccRcXP..PPP.PPP..P.....
11 cRcRRcXP...........P.....
10 ccccccXP.WW.WWW.WW.P..~~~
 9 XXX.XXXP...........P.~~~~
 8 ......XPPPPPP.PPPPPP~~~~~
 7 ....X.XMTTT....~~~~~~~...
 6 .RRR..X.TTT...~~XXXXXXXXX
 5 .RRR.........~~~Xcccccccc
 4 ....XX......~~~XXcccccccc
 3 .XXXX~~~~~~~~~XXccccccccc
 2 .CCCCCCCCCCCCCX.ccccRRRcc
 1 ...............MXcccRcccc
)",
                    3},
        .legend =
            {
                {'.', 1},  // 平地
                {'T', 2},  // 树木
                {'R', 3},  // 山石
                {'W', 5},  // 院墙
                {'~', 10}, // 河流
                {'B', 15}, // 箱子
                {'C', 16}, // 峭壁
                {'i', 18}, // 室内
                {'c', 19}, // 洞中
                {'X', 21}, // 洞壁
                {'M', 22}, // 机关
                {'P', 25}, // 宫墙
                {'w', 26}, // 草丛
            },
        .zones = {{{R"(
16 222.22......222..........
15 222222.....22222.........
14 2.22.2.....22222.........
13 2..2.2.....22222.........
12 2.22.2.......1...........
11 2.2..2...................
10 222222...................
 9 ...1.....................
 8 .........................
 7 .........................
 6 .........................
 5 .................22222222
 4 .................22222222
 3 ................222222222
 2 ...............12222...22
 1 .................222.2222
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            {{at(1, 3)}, {name("后洞门")}},
            // The poison swamp; the rocks and the wall among its cells carry no trap.
            {{at(1, 5), at(1, 6), at(1, 7), at(1, 8), at(2, 7), at(2, 8), at(3, 7), at(3, 8),
              at(4, 7), at(4, 8), at(5, 5), at(5, 6), at(5, 8), at(6, 5), at(6, 6), at(6, 7),
              at(6, 8)},
             {name("毒沼"), trap(9)}},
            {{at(4, 9)}, {name("内洞门"), gateLocation(5)}},
            {{at(4, 16)}, {foundPotential(300), message("在箱中发现一瓶仙水，饮之潜能提升！")}},
            {{at(7, 5)}, {name("外洞门"), gateLocation(5)}},
            {{at(12, 16)}, {foundSilver(500), message("在箱中找到500两银子！")}},
            {{at(14, 8)}, {name("外宫门")}},
            {{at(14, 12)}, {name("内宫门")}},
            {{at(16, 2)}, {name("洞门"), gateLocation(6)}},
            {{at(16, 16)}, {foundItem(20), message("在箱中找到一颗神奇果！")}},
            {{at(21, 16)},
             {foundExperience(400), message("在草丛中发现一枚仙果，食之经验值大增！")}},
            {{at(22, 1)},
             {name("堕胎泉井口"), blocking(2), freedCharacters({1, 3}),
              message("从堕胎井中取得神水，唐三藏和猪八戒的胎气得以解除，两人这才得救！"),
              soundKey("wonder1")}},
        }};
    return map;
}

// The little thunder-sound temple: four cave chambers stepped like a pyramid against the
// south edge, joined by doors in the centre column that each chamber's mechanism opens.
// 孙悟空 starts shut in the niche (8,1) under the cymbals until the mechanism (2,1) opens
// the gap (8,2). The zones count the chambers from the inside out: 8, 6, 4, 2, with the
// doors between them 7, 5, 3, 1. The sack (8,18) before the outer door catches every unit
// that leaves.
const StageMap& stageMap18() {
    static const StageMap map{
        .stage = 18,
        .form = GridForm::Symbols,
        .terrain = {R"(
23 TTTTT..............
22 TTTTT.........TTTT.
21 ..............TTTT.
20 ............TTT....
19 TT..........TTT....
18 TT..........TTT.TTT
17 TT..XXXOXXX.TTT....
16 TT.XcccccccXTTTTT..
15 TT.XccRcRccX.......
14 TT.XMcRcRcBX..TTTTT
13 ...XXXXOXXXX..TTTTT
12 ..XcccccccccX.TTTTT
11 ..XccRRcRRccX......
10 ..XBcRRcRRcMX......
 9 ..XXXXXOXXXXX......
 8 .XcccccccccccXTTT..
 7 .XccRRcccRRccXTTT..
 6 .XMcRRcccRRcBXTTT..
 5 .XXXXXXOXXXXXXTTT..
 4 XcccccccccccccX....
 3 XcccccccccccccX.TTT
 2 XccRRcccccRRccX.TTT
 1 XMcRRcXcXcRRcMX....
)",
                    3},
        .legend =
            {{'.', 1}, {'T', 2}, {'R', 3}, {'B', 15}, {'c', 19}, {'O', 20}, {'X', 21}, {'M', 22}},
        .zones = {{{R"(
23 ...................
22 ...................
21 ...................
20 ...................
19 ...................
18 ...................
17 .......1...........
16 ....2222222........
15 ....22.2.22........
14 ....22.2.2.........
13 .......3...........
12 ...444444444.......
11 ...44..4..44.......
10 ....4..4..44.......
 9 .......5...........
 8 ..66666666666......
 7 ..66..666..66......
 6 ..66..666..6.......
 5 .......7...........
 4 .8888888888888.....
 3 .8888888888888.....
 2 .88..88888..88.....
 1 .88..8.8.8..88.....
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            {{at(2, 1)},
             {message("只听咣当一声，扣住孙悟空的挠钹豁然弹开，悟空终于重获自由！"),
              operateSound("bang")}},
            {{at(4, 10)}, {foundSilver(600), message("从箱中找出600两银子！")}},
            {{at(8, 2)}, {name("洞壁缺口"), gateLocation(1)}},
            {{at(8, 5)}, {gateLocation(2)}},
            {{at(8, 9)}, {gateLocation(3)}},
            {{at(8, 13)}, {gateLocation(6)}},
            {{at(8, 17)}, {name("外洞门"), gateLocation(7)}},
            {{at(8, 18)}, {name("搭包"), trap(10), soundKey("jg")}},
            {{at(11, 14)},
             {foundExperience(400),
              message("从箱中找出一颗金丹，食之顿感精力大增，经验值提高了不少！")}},
            {{at(13, 6)}, {foundItem(19), message("从箱中找出一棵千年灵芝！")}},
            {{at(19, 1)}, {name("瓜地")}},
        }};
    return map;
}

// The flaming mountain: 铁扇公主's cave in the west, closed by two doors that the mechanism
// (5,1) in its south wall opens; the fan set in the wall (6,11) between them blows warriors
// east along row 11. Cloud bridges (passable every third round) are the only ways from the
// deployment corner and the northern fire field down to the plain. No zone of its own: the
// cave floor and doors keep their kinds' zones.
const StageMap& stageMap19() {
    static const StageMap map{
        .stage = 19,
        .form = GridForm::Symbols,
        .terrain = {R"(
20 ccccX.CCBffffffCCCC...
19 cRcccXCCfffffffCCCC...
18 ccRccXCCfffffffCCCC...
17 cBRRcXCCCCCCC=CCCCCC..
16 cRcRcXCCCCCCC=CCCCCC..
15 cRcRcXCCCCCCC.CCCCCC..
14 cRcRcO..RRR...fffCCC..
13 cRccRX...R....fffCCC..
12 cRcccX....R..RfffCCC..
11 ccccBX......R.fffCCC..
10 cRcccX......R.ffRCCC..
 9 cRccRX.....R...R.CCCC.
 8 cRcRcO..R.R...R..CCCC.
 7 cRcRcX.CCCCC.....CCCC.
 6 cRcRcXfCCCCC.....==...
 5 cBRRcXfCCCCC.....CCCC.
 4 ccRccXfCCCCC.....CCCC.
 3 cRcccXfffffCCCCCCCCC..
 2 ccccXffRfffCCCCCCCCC..
 1 XXXXMfRRffBCCCCCCCCC..
)",
                    3},
        .legend =
            {
                {'.', 1},  // 平地
                {'R', 3},  // 山石
                {'f', 7},  // 炎地
                {'B', 15}, // 箱子
                {'C', 16}, // 峭壁
                {'c', 19}, // 洞中
                {'O', 20}, // 洞门
                {'X', 21}, // 洞壁
                {'M', 22}, // 机关
                {'=', 29}, // 云桥
            },
        .overrides = {
            {{at(2, 5)}, {foundItem(21), message("在箱中找到一颗护生丹！")}},
            {{at(2, 17)}, {foundItem(22), message("在箱中找到一颗充法丹！")}},
            {{at(5, 11)}, {foundSilver(500), message("在箱中找到500两银子！")}},
            {{at(6, 8), at(6, 14)}, {gateLocation(4)}},
            {{at(6, 11)}, {name("芭蕉扇安置洞口"), trap(11)}},
            {{at(9, 20)}, {foundPotential(300), message("在箱中找到一颗仙果，食之潜能大增！")}},
            {{at(11, 1)}, {foundExperience(500), message("在箱中找到一瓶甘露，食之经验值大增！")}},
        }};
    return map;
}

// The mountain 积雷山: the main cave 摩云洞 in the south-west, open through its front door
// (13,6)-(13,7); the west corridor up to the platform 平天台 (2,19), whose charm makes
// 牛魔王 mortal once torn; the side cave in the north behind the east door (13,20), opened by
// the mechanism (15,24), with its back door (5,24), opened by the mechanism (5,22) inside.
// The open ground between the two caves is walled in and never entered.
const StageMap& stageMap20() {
    static const StageMap map{
        .stage = 20,
        .form = GridForm::Symbols,
        .terrain = {R"(
24 cccccccRBccccXMTTTTT
23 cXXXRccRcccccX.TTTTT
22 cXXXMRcRcccccX.TTTTT
21 cXXXcRcRcccccX......
20 cXXXcRcRRcccO.......
19 cXXXcccccccXXX......
18 cX.XXXXXXXXC........
17 cX.........C..TTT...
16 cX.........C..TTT...
15 cX.........C..TTT...
14 cXXXXX.....C..TTT...
13 ccccccX....C........
12 cccccccXXXXXXC......
11 RccRRccXXXXXXC......
10 RccRRccccccXXC......
 9 RRcRRccccccXXC......
 8 RRcccccccRccXC......
 7 RRcccccccccc........
 6 RRcccccccccc........
 5 RRcccccccRccXC...TTT
 4 RRcRRccccccXXC...TTT
 3 RccRRccccccXXC...TTT
 2 cccRRccXXXXXXC......
 1 BBcccccXXXXXXC......
)",
                    3},
        .legend =
            {
                {'.', 1},  // 平地
                {'T', 2},  // 树木
                {'R', 3},  // 山石
                {'B', 15}, // 箱子
                {'C', 16}, // 峭壁
                {'c', 19}, // 洞中
                {'O', 20}, // 洞门
                {'X', 21}, // 洞壁
                {'M', 22}, // 机关
            },
        .zones = {{{R"(
24 2222222..2222.......
23 2....22.22222.......
22 2...2.2.22222.......
21 2...2.2.22222.......
20 2...2.2..2221.......
19 2...2222222.........
18 2...................
17 2...................
16 2...................
15 2...................
14 2...................
13 222222..............
12 2222222.............
11 .22..22.............
10 .22..222222.........
 9 ..2..222222.........
 8 ..2222222.22........
 7 ..22222222221.......
 6 ..22222222221.......
 5 ..2222222.22........
 4 ..2..222222.........
 3 .22..222222.........
 2 222..22.............
 1 ..22222.............
)",
                    3},
                   &zoneAlphabets::dotDigitsLetters()}},
        .overrides = {
            {{at(1, 1)}, {foundPotential(300), message("从箱中取出一颗仙丹，食之潜能大增！")}},
            {{at(2, 1)}, {foundSilver(800), message("从箱中取出800两银子！")}},
            {{at(2, 19)},
             {name("平天台"), shieldedEnemies({13}),
              message("从平天台上取下一张神符，将之撕得粉碎，只觉半天一道电光闪过，牛魔王的不死之躯"
                      "顿时被破除了！"),
              operateSound("light3"), operateMusic("friend2")}},
            {{at(5, 24)}, {name("后洞门"), gateLocation(4)}},
            {{at(9, 24)}, {foundItem(19), message("从箱中取出一支千年灵芝！")}},
            {{at(13, 6), at(13, 7)}, {name("摩云洞洞门")}},
            {{at(13, 20)}, {gateLocation(6)}},
        }};
    return map;
}

void buildStageMap17() {
    buildMap(stageMap17());
}
void buildStageMap18() {
    buildMap(stageMap18());
}
void buildStageMap19() {
    buildMap(stageMap19());
}
void buildStageMap20() {
    buildMap(stageMap20());
}
