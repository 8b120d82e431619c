// The last battlefields of the demon monk's route: the bamboo forest, lotus pond and
// tidal cave of 普陀山 (47), the chessboard cave of 不周山 (48), the temple 雷音寺 (49)
// and the temple floor 神殿 of the final battle (82). All four are drawn with one set of
// symbols, but each map lists only the symbols it uses, so a stray one is caught.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

// 普陀山: a bamboo forest over a cave whose roof rises as one arch from (1,6) to row 19.
// Under the roof the hall (zone 2) runs round the inner chamber of 观世音 (zone 4), with a
// side cave in each southern corner (zone 4) and a ledge (zone 3) behind each cave's row of
// rocks. The levers (7,7) and (23,7) open the side caves' doors (11,1) and (19,1); the
// levers (14,13) and (16,13) open the doors (10,16) and (20,16) out to the forest. The
// lotus pond is ringed by pond edge that admits no one until a lever opens it: (1,33)
// opens (9,31), (29,31) opens (19,26), and breaking the lotus 神莲 (15,32), which also ends
// 观世音's protection, opens the other 21.
const StageMap& stageMap47() {
    static const StageMap map{
        .stage = 47,
        .form = GridForm::Symbols,
        .terrain = {R"(
  33  XTTppTTpe~~~~~~~~~~~eppppppTT
  32  pppppTTpe~~~~~~~~~~~eTTpTTpTT
  31  TTpppTTpe~~~~~~~~~~~eTTpTTppX
  30  TTpTTpppe~~~~~~~~~~~epppppTTT
  29  pppTTpppe~~~~~~~~~~~epTTppTTT
  28  pTTTppTTe~~~~~~~~~~~epTTppppp
  27  pTTTppTTpe~~~~~~~~~epppppTTpp
  26  pppppppTTpe~~~~~~~eppTTppTTpp
  25  TTpTTppTTppe~~~~~epppTTpTTppp
  24  TTpTTpppppTTeeeeepTTppTTTTpTT
  23  pppppTTpppTTppppppTTppTTpppTT
  22  pTTTpTTpTTpppppTTpTTTTpppTTpp
  21  pTTTppppTTppTTpTTpppTTpTTTTpp
  20  TTpppTTTppppTTpppppppppTTpppp
  19  TTpTTTTTpTTp#####ppTTTpTTpTTp
  18  pppTTppppTT#:::::#pTTTppppTTp
  17  ppppppTTpp#:::::::#pppppTTppp
  16  pTTpTTTTpD:::::::::DpTTpTTpTT
  15  pTTpTTpp#:::::#:::::#TTppppTT
  14  ppppppp#:::::#B#:::::#ppppppp
  13  ppTTpp#:::::#X:X#:::::#pTTTpp
  12  ppTTpp#::::#:::::#::::#pTTTpp
  11  ppTTp##:uu:#:::::#:uu:##ppppp
  10  pppp#:#:uu:#:::::#:uu:#:#ppTT
   9  TTg#::#::::#:::::#::::#::#gTT
   8  TT#:::#:::::#:::#:::::#:::#TT
   7  p#:::RX#:::::#D#:::::#XR:::#p
   6  #:::R:::#:::::::::::#:::R:::#
   5  :::R:::::#:::::::::#:::::R:::
   4  ::R:::::::#:::::::#:::::::R::
   3  :R:::::::::#:P:P:#:::::::::R:
   2  R::::uuu::#:::::::#::uuu::::R
   1  :::::uuu::D:::::::D::uuu:::::
)",
                    6},
        .legend = {{':', 19},
                   {'p', 60},
                   {'T', 2},
                   {'~', 52},
                   {'#', 21},
                   {'e', 53},
                   {'u', 14},
                   {'R', 3},
                   {'X', 22},
                   {'D', 20},
                   {'g', 26},
                   {'P', 13},
                   {'B', 15}},
        .zones = {{{R"(
  33  00000000000000000000000000000
  32  00000000000000000000000000000
  31  00000000000000000000000000000
  30  00000000000000000000000000000
  29  00000000000000000000000000000
  28  00000000000000000000000000000
  27  00000000000000000000000000000
  26  00000000000000000000000000000
  25  00000000000000000000000000000
  24  00000000000000000000000000000
  23  00000000000000000000000000000
  22  00000000000000000000000000000
  21  00000000000000000000000000000
  20  00000000000000000000000000000
  19  00000000000000000000000000000
  18  00000000000022222000000000000
  17  00000000000222222200000000000
  16  00000000012222222221000000000
  15  00000000022222022222000000000
  14  00000000222220002222200000000
  13  00000002222200400222220000000
  12  00000002222044444022220000000
  11  00000002002044444020020000000
  10  00000302002044444020020300000
   9  00003302222044444022220330000
   8  00033302222204440222220333000
   7  00333000222220302222200033300
   6  03330444022222222222044403330
   5  33304444402222222220444440333
   4  33044444440222222204444444033
   3  30444444444020202044444444403
   2  04444000440222222204400044440
   1  44444000443222222234400044444
)",
                    6},
                   &zoneAlphabets::digits()}},
        .overrides = {
            {{at(3, 9)},
             {foundExperience(4000), message("在草丛里找到一株仙草，食之经验值大增。")}},
            {{at(27, 9)}, {foundItem(35), message("在草丛中找到一颗通天彻地丹。")}},
            // The box's niche opens only to the chamber cell (15,13) below it.
            {{at(15, 14)}, {foundSilver(1500), message("从箱中取出1500两银子。")}},
            {{at(11, 1)}, {zone(3), gateLocation(1)}},
            {{at(19, 1)}, {zone(3), gateLocation(2)}},
            {{at(15, 7)}, {zone(3)}}, // the chamber's door stands open from the start
            {{at(10, 16)}, {zone(1), gateLocation(3)}},
            {{at(20, 16)}, {zone(1), gateLocation(4)}},
            {{at(9, 31)}, {gateLocation(8)}},
            {{at(19, 26)}, {gateLocation(9)}},
            {{at(15, 32)},
             {name("神莲"), shieldedEnemies({229}),
              message("将荷花池中的神莲捣得粉碎，破了观音的元神！"), operateSound("light3"),
              soundKey("jg")}},
        }};
    return map;
}

// 不周山: a cave inside a wall outline, open ground only along the top and in the upper
// corners. In the south middle a walled room holds the steaming chessboard, 13 by 13
// squares of steam, black stones and white stones, each square striking whoever stands on
// it; the party starts on the cave floor south of the board, which opens onto it through
// the gap x 14..20 in the frame. The two mechanisms (14,18) and (20,18) in the frame's north
// edge can be entered only after the board's event, when the party has surrounded the
// chosen stone. The west one opens the room's west door (14,19), the way (5,21..22) from
// the hall into the west corridor and the west side room's door (4,1..2); the east one the
// same on the east. The side rooms' north boxes (8,18) and (26,18) hold the two halves of
// the key 水火无情匙, and only with both may anyone step onto the exit 不周山出口 (17,28).
const StageMap& stageMap48() {
    static const StageMap map{
        .stage = 48,
        .form = GridForm::Symbols,
        .terrain = {R"(
  29  .................................
  28  ...........#####D#####...........
  27  ..........#:::::::::::#..........
  26  ....######:::::::::::::######....
  25  ...#:::::::::::::::::::::::::#...
  24  ..#:::::::::::::::::::::::::::#..
  23  .#:#::::RRR:::R:::R:::RRR::::#:#.
  22  #:::::::RRR:::R:::R:::RRR:::::::#
  21  :::::::::::::#:::::#:::::::::::::
  20  ::::###:::::#:::::::#:::::###::::
  19  :::#:::#:####D#####D####:#:::#:::
  18  ::#B:::B#====X=====X====#B:::B#::
  17  ::#:::::#=sssswbwswbbss=#:::::#::
  16  ::#::R::#=bwsswbwswsbss=#::R::#::
  15  ::#::R::#=sbwswbwsswwbs=#::R::#::
  14  ::#::R::#=sbwswbswswbss=#::R::#::
  13  ::#:::::#=sbswwbswswbsb=#:::::#::
  12  ::#:::::#=bsbswsbwswsbw=#:::::#::
  11  ::#:::::#=sbswsbswsswsw=#:::::#::
  10  ::#:::::#=bbbwbsbbwwssw=#:::::#::
   9  ::#:::::#=wwwbbsbwwbwws=#:::::#::
   8  ::#::R::#=sswbsbwwbbwss=#::R::#::
   7  ::#::R::#=swsbbbwbsbbws=#::R::#::
   6  ::#::R::#=wswbssbbssbws=#::R::#::
   5  ::#:::::#=sswbssssssbws=#:::::#::
   4  ::#:::::#====:::::::====#:::::#::
   3  ::##:::##R:::::::::::::R##:::##::
   2  :::D::::#R:::::::::::::R#::::D:::
   1  :::D::::#R:::::::::::::R#::::D:::
)",
                    6},
        .legend = {{'.', 1},
                   {':', 19},
                   {'#', 21},
                   {'R', 3},
                   {'D', 20},
                   {'X', 22},
                   {'B', 15},
                   {'=', 57},
                   {'s', 54},
                   {'b', 55},
                   {'w', 56}},
        .zones = {{{R"(
  29  000000000000000000000000000000000
  28  000000000000000040000000000000000
  27  000000000002222222222200000000000
  26  000000000022222222222220000000000
  25  000022222222222222222222222220000
  24  000222222222222222222222222222000
  23  002022220002220222022200022220200
  22  022222220002220222022200022222220
  21  222222222222202222202222222222222
  20  222200022222022222220222220002222
  19  222044402000010000010000204440222
  18  220044400000000000000000004440022
  17  220444440000000000000000044444022
  16  220440440000000000000000044044022
  15  220440440000000000000000044044022
  14  220440440000000000000000044044022
  13  220444440000000000000000044444022
  12  220444440000000000000000044444022
  11  220444440000000000000000044444022
  10  220444440000000000000000044444022
   9  220444440000000000000000044444022
   8  220440440000000000000000044044022
   7  220440440000000000000000044044022
   6  220440440000000000000000044044022
   5  220444440000000000000000044444022
   4  220444440000022222220000044444022
   3  220044400022222222222220004440022
   2  222344440022222222222220044443222
   1  222344440022222222222220044443222
)",
                    6},
                   &zoneAlphabets::digits()}},
        .overrides = {
            {{at(4, 1), at(4, 2)}, {zone(3), gateLocation(1)}},
            {{at(30, 1), at(30, 2)}, {zone(3), gateLocation(2)}},
            // Cave floor that shuts each corridor off from the hall.
            {{at(5, 21), at(5, 22)}, {gateLocation(1)}},
            {{at(29, 21), at(29, 22)}, {gateLocation(2)}},
            {{at(14, 19)}, {gateLocation(1)}},
            {{at(20, 19)}, {gateLocation(2)}},
            {{at(14, 18)}, {openAfterEvents(1)}},
            {{at(20, 18)}, {openAfterEvents(1)}},
            {{at(4, 18)}, {foundSilver(4000), message("从箱中取出4000两银子。")}},
            {{at(30, 18)}, {foundItem(32), message("从箱中取出一颗摩云丹。")}},
            {{at(8, 18)}, {foundItem(89), message("从箱中取出了水火无情匙中的水钥匙。")}},
            {{at(26, 18)}, {foundItem(89), message("从箱中取出了水火无情匙中的火钥匙。")}},
            // Zone 4 puts a unit on the exit out of reach from the hall and from outside.
            {{at(17, 28)}, {name("不周山出口"), keyItem(89), keyItemCount(2), zone(4)}},
        }};
    return map;
}

// 雷音寺: a compound of eight halls between palace walls in the south, the platform
// 释迦轮回台 in the north middle and the front hall with its two towers in the north.
// Inside the platform the corridor 轮回廊 rings its centre (15,21), where 乔灵 stands on
// ground no one may enter; every corridor cell carries its kind's gate 9 and trap. The one
// way in is the entrance (15,16), a mechanism that admits only a party holding the three
// seals 三佛之印 and, once operated, opens the whole corridor and ends 乔灵's protection.
// The entrance is drawn as a mechanism because that copy replaced the corridor there: it
// has no gate and no trap. The edge mechanisms (1,26) and (29,26) open the doorways of the
// house wall on row 28, (6,28) and (8,28) by the west one, (22,28) and (24,28) by the east.
const StageMap& stageMap49() {
    static const StageMap map{
        .stage = 49,
        .form = GridForm::Symbols,
        .terrain = {R"(
  33  ....W,,W.............W,,W....
  32  ....W,,,W...........W,,,W....
  31  ....W,,,,WWWWWWWWWWW,,,,W....
  30  ...,,,,,,,,,,,,,,,,,,,,,,,...
  29  ..WW,,,,,,,,,,,,,,,,,,,,,WW..
  28  WWHHHdHdHHHHHHHHHHHHHdHdHHHWW
  27  .............................
  26  XP.........SSSSSSS.........PX
  25  WW.P.P.P..SScccccSS..P.P.P.WW
  24  .W.P.P.P.SSccSSSccSS.P.P.P.W.
  23  .WBPBPBP.SccSSSSSccS.PBPBPBW.
  22  .WHHHHHH.ScSSSSSSScS.HHHHHHW.
  21  .W,,,,,H.ScSSSSSSScS.H,,,,,W.
  20  .W,,u,,H.ScSSSSSSScS.H,,u,,W.
  19  .W,,,,,d.SccSSSSSccS.d,,,,,W.
  18  .W,,u,,H.SSccSSSccSS.H,,u,,W.
  17  .W,,,,,H..SScccccSS..H,,,,,W.
  16  .WHHHHHH...SSSXSSS...HHHHHHW.
  15  .W.........................W.
  14  .WHHHHHH.HHHHHdHHHHH.HHHHHHW.
  13  .W,,,,,H.H,,,,,,,,,H.H,,,,,W.
  12  .W,,u,,H.H,,,,,,,,,H.H,,u,,W.
  11  .W,,,,,d.H,u,u,u,u,H.d,,,,,W.
  10  .W,,u,,H.H,,,,,,,,,H.H,,u,,W.
   9  .W,,,,,H.H,,,,,,,,,H.H,,,,,W.
   8  .WHHHHHH.HHHHHdHHHHH.HHHHHHW.
   7  .W.........................W.
   6  .WHHHHHH.HHHHHdHHHHH.HHHHHHW.
   5  .W,,,,,H.H,,,,,,,,,H.H,,,,,W.
   4  .W,,u,,H.H,,,,,,,,,H.H,,u,,W.
   3  .W,,,,,d.H,u,u,u,u,H.d,,,,,W.
   2  .W,,u,,H.H,,,,,,,,,H.H,,u,,W.
   1  .W,,,,,H.H,,,,,,,,,H.H,,,,,W.
)",
                    6},
        .legend = {{',', 18},
                   {'.', 1},
                   {'H', 12},
                   {'W', 25},
                   {'S', 58},
                   {'c', 59},
                   {'P', 13},
                   {'u', 14},
                   {'d', 11},
                   {'B', 15},
                   {'X', 22}},
        .zones = {{{R"(
  33  00000220000000000000002200000
  32  00000222000000000000022200000
  31  00000222200000000000222200000
  30  00022222222222222222222222000
  29  00002222222222222222222220000
  28  00000101000000000000010100000
  27  00000000000000000000000000000
  26  00000000000000000000000000000
  25  00000000000022222000000000000
  24  00000000000220002200000000000
  23  00000000002200000220000000000
  22  00000000002000000020000000000
  21  00222220002000200020002222200
  20  00220220002000000020002202200
  19  00222221002200000220012222200
  18  00220220000220002200002202200
  17  00222220000022222000002222200
  16  00000000000000100000000000000
  15  00000000000000000000000000000
  14  00000000000000100000000000000
  13  00222220002222222220002222200
  12  00220220002222222220002202200
  11  00222221002020202020012222200
  10  00220220002222222220002202200
   9  00222220002222222220002222200
   8  00000000000000100000000000000
   7  00000000000000000000000000000
   6  00000000000000100000000000000
   5  00222220002222222220002222200
   4  00220220002222222220002202200
   3  00222221002020202020012222200
   2  00220220002222222220002202200
   1  00222220002222222220002222200
)",
                    6},
                   &zoneAlphabets::digits()}},
        .overrides = {
            {{at(3, 23)}, {foundExperience(4000), message("从箱中取出一株仙草，食之经验值大增。")}},
            // The pill is 九花玉鹿丸 in the item table; the message names it 九花玉露丸.
            {{at(5, 23)}, {foundItem(27), message("从箱中取出一颗九花玉露丸。")}},
            {{at(7, 23)}, {foundItem(31), message("从箱中取出一颗飞龙丹。")}},
            {{at(23, 23)}, {foundItem(28), message("从箱中取出一颗通犀地灵丸。")}},
            {{at(25, 23)}, {foundItem(35), message("从箱中取出一颗通天彻地丹。")}},
            {{at(27, 23)}, {foundPotential(400), message("从箱中取出一颗仙丹，食之潜能大增。")}},
            {{at(6, 28), at(8, 28)}, {gateLocation(7)}},
            {{at(22, 28), at(24, 28)}, {gateLocation(8)}},
            {{at(15, 16)},
             {name("轮回廊入口"), keyItem(88), keyItemCount(3), zone(1), shieldedEnemies({235}),
              message(
                  "用弥勒、燃灯、须菩提的三枚佛印在释迦轮回台入口处的三尊佛像前的凹槽中一一嵌入，只"
                  "觉眼前电光一闪，释迦轮回台中放出道道金光，原来那乔灵正藏身于此！\r\n三藏喜道：终"
                  "于找到这妖童了，徒儿们，此魔如今正要通过轮回台觉醒成为摩罗，我们须得赶在此事发生"
                  "以前将其杀死！不过大家小心，我看这轮回台甚是蹊跷，此中必有暗器！"),
              operateSound("light3")}},
            // 乔灵's cell stays impassable; zone 2 lets the corridor strike it.
            {{at(15, 21)}, {name("释迦轮回台中心"), element(1), soundKey("yd"), zone(2)}},
        }};
    return map;
}

// 神殿: fire ground in the south five rows, plain ground in the middle five and mine
// ground in the north five, with four pillars about the centre (8,8). No cell has fields
// of its own, and every zone is 0.
const StageMap& stageMap82() {
    static const StageMap map{.stage = 82,
                              .form = GridForm::Symbols,
                              .terrain = {R"(
  15  MMMMMMMMMMMMMMM
  14  MMMMMMMMMMMMMMM
  13  MMMMMMMMMMMMMMM
  12  MMMMMMMMMMMMMMM
  11  MMMMPMMMMMPMMMM
  10  ...............
   9  ...............
   8  ...............
   7  ...............
   6  ...............
   5  FFFFPFFFFFPFFFF
   4  FFFFFFFFFFFFFFF
   3  FFFFFFFFFFFFFFF
   2  FFFFFFFFFFFFFFF
   1  FFFFFFFFFFFFFFF
)",
                                          6},
                              .legend = {{'.', 1}, {'F', 7}, {'M', 9}, {'P', 13}}};
    return map;
}

void buildStageMap47() {
    buildMap(stageMap47());
}
void buildStageMap48() {
    buildMap(stageMap48());
}
void buildStageMap49() {
    buildMap(stageMap49());
}
void buildStageMap82() {
    buildMap(stageMap82());
}
