// The holy monk's last battlefields: the eight-sided palace of 阿修罗界, the tunnels of
// rebirth and the seven roads of injury before the gate of the demon world, the demon
// world itself, and the lotus cave of the final battle.
#include <string>
#include <utility>

#include "core/basics/fatal.h"
#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

// An eight-sided palace on plain ground. Each diagonal run of the palace wall has a doorway
// that opens once the mechanism just outside it is worked. Inside, a river fills the
// north-west and hot ground the south-east; the "阴阳鱼眼" in each opens the inner doorway
// of one corridor "修罗通道", which leads past a revolving door onto the walled oasis
// island with its four boxes. Ten blocks of floor hide blade arrays.
const StageMap& stageMap41() {
    static const StageMap map{
        .stage = 41,
        .form = GridForm::Symbols,
        .terrain = {R"(
29 .........MPPPPPPPPPPP..........
28 .........P~~~~,,+++++P.........
27 ........D~~~~~~,+++++,P........
26 .......P~~~~~~~~,,,,,,,P.......
25 ......PW~~~~~~~~~,,***,,P......
24 .....P$W~~~~~~~~~,,***,,,PM....
23 ....P$$W~~~~~~~~~,,***,,,,P....
22 ...PW$$W~~~~~~~~~,,,,,,,,,,D...
21 ..P,D$$W~~~~!~~~~,++++,,***,P..
20 .P++W$$W~~~~~~~~~,++++,,***,,P.
19 .P++W$$W~~~~~~~~~WWWWW,,***,,P.
18 .P++W$$W~~~~~~~~WBggggW,,,,,,P.
17 .P++W$$W~~~~~~~WgggggggW,,,,,P.
16 .P++W$$$W~~~~~WBggWWWgr$W,,,,P.
15 .P,,,W$r$W~~~WgggWfffW$r$W,,,P.
14 .P,,,,W$rgWWWggBWfffffW$$$W++P.
13 .P,,,,,WgggggggWffffff,W$$W++P.
12 .P,,,,,,WggggBWfffffff,W$$W++P.
11 .P,,***,,WWWWWffffffff,W$$W++P.
10 .P,,***,++++,,ffffffff,W$$W++P.
 9 ..P,***,++++,,ffff!fff,W$$D,P..
 8 ...D,,,,,,,,,,ffffffff,W$$WP...
 7 ....P,,,,***,,ffffffff,W$$P....
 6 ....MP,,,***,,ffffffff,W$P.....
 5 ......P,,***,,ffffffff,WP......
 4 .......P,,,,,,,ffffffffP.......
 3 ........P,+++++,ffffffD........
 2 .........P+++++,,ffffP.........
 1 ..........PPPPPPPPPPPM.........
)",
                    3},
        .legend = {{'.', 1},
                   {'g', 6},
                   {'f', 7},
                   {'~', 10},
                   {'D', 11},
                   {'W', 12},
                   {'B', 15},
                   {',', 18},
                   {'$', 18, {name("修罗通道")}},
                   {'*', 18, {trap(39)}},
                   {'+', 18, {trap(40)}},
                   {'M', 22},
                   {'!', 22, {name("阴阳鱼眼"), trap(41)}},
                   {'P', 25},
                   {'r', 32}},
        // The river and the hot ground are zone 2 only inside the palace's middle; the
        // island, the corridors and the revolving doors are zone 4.
        .zones = {{{R"(
29 0000000000000000000000000000000
28 0000000000000022222220000000000
27 0000000010000002222222000000000
26 0000000000000000222222200000000
25 0000000022222222222222220000000
24 0000004022222222222222222000000
23 0000044022222222222222222200000
22 0000044022222222222222222221000
21 0002344022220222222222222222000
20 0022044022222222222222222222200
19 0022044022222222200000222222200
18 0022044022222222004444022222200
17 0022044022222220444444402222200
16 0022044402222200440004440222200
15 0022204440222044402220444022200
14 0022220444000440022222044402200
13 0022222044444440222222204402200
12 0022222204444002222222204402200
11 0022222220000022222222204402200
10 0022222222222222222222204402200
 9 0002222222222222220222204432000
 8 0001222222222222222222204400000
 7 0000022222222222222222204400000
 6 0000002222222222222222204000000
 5 0000000222222222222222200000000
 4 0000000022222220000000000000000
 3 0000000002222222000000100000000
 2 0000000000222222200000000000000
 1 0000000000000000000000000000000
)",
                    3},
                   &zoneAlphabets::digitsLettersYZ()}},
        .overrides = {
            // The four outer doorways, each opened by the mechanism outside its run.
            {{at(9, 27)}, {gateLocation(1)}},
            {{at(28, 22)}, {gateLocation(2)}},
            {{at(4, 8)}, {gateLocation(3)}},
            {{at(23, 3)}, {gateLocation(4)}},
            // The inner doorways into the corridors, opened by the two "阴阳鱼眼".
            {{at(5, 21)}, {gateLocation(5), zone(3)}},
            {{at(27, 9)}, {gateLocation(6), zone(3)}},
            {{at(14, 12)},
             {foundExperience(3000), message("从箱中取出一株仙草，食之经验值大增。")}},
            {{at(16, 14)}, {foundItem(83), message("从箱中取出四颗舍利子！")}},
            {{at(16, 16)}, {foundSilver(1500), message("从箱中取出1500两银子。")}},
            {{at(18, 18)}, {foundItem(28), message("从箱中取出一颗通犀地灵丸。")}},
        }};
    return map;
}

// West, three walled tunnels "轮回隧道" laid end to end: the party starts at the north end
// of the first and walks south, north through the second past the whirlwinds at its ends
// and the mechanism "风眼" in its middle, and south through the third. Its exit (20,1)
// leads onto the corridor of the south-east, whose one gap (27,2) opens onto the seven
// roads of injury; they climb to the two doorways into the yard of the north-east, where
// the gate of the demon world (27,29) is the goal. Each mechanism opens the next pair of
// doorways along the way.
const StageMap& stageMap42() {
    static const StageMap map{
        .stage = 42,
        .form = GridForm::Symbols,
        .terrain = {R"(
29 ++W...W++*+D++++W..P..FB..$..BF..
28 ++W...W++++D++++W..P.F.F.FFF.F.F.
27 ++W...W+++WWWW++W..PF...........F
26 ++W...W+++W..W++W..P.............
25 ++W...W+++W..W++W..P.............
24 ++W...W+++W..W++W..P.............
23 ++W...W+++W..W++W..P.............
22 +E+W..W+++W..W+E+W.PDPPPPPPPPPPPD
21 W++W..W+++W...W++W.P36WW.....WW74
20 W++W..W+++W...W++W.P366WW...WW774
19 W++W..W++++W..W++W.P3W66WW.WW77W4
18 W++W...W+++W..W++W.P3WW66WWW77WW4
17 W++W...W+++W..W++W.P3W.W66M77W.W4
16 W++W...W+++W..W++W.P3W..W657W..W4
15 W+E+W..W+!+W..W+E+WP3W...W5W...W4
14 .W++W..W+++W...W++WP3W...W5W...W4
13 .W++W..W+++W...W++WP3W...W5W...W4
12 .W++W..W+++W...W++WP3W...W5W...W4
11 .W++W..W+++W...W++WP3W...W5W...W4
10 .W++W..W++++W..W++WP3W...W5W...W4
 9 .W++W...W+++W..W++WP3W...W5W...W4
 8 .W+E+W..W+++W..W+E+W31W..W5W..W24
 7 ..W++W..W+++W...W++WW11W.W5W.W22W
 6 ..W++W..W+++W...W++W.W11WW5WW22W.
 5 ..W++W..W+++W...W++W..W11W5W22W..
 4 ..W++W..W+++W...W++W...W11522W...
 3 ..W++WWWW+++W...W++W....W152W....
 2 ..W++++D++++W...W++WWWWWWW.WWWWWW
 1 ..W+++MD+?++W...W++D.............
)",
                    3},
        // The digits are the seven roads of injury, kinds 43 to 49.
        .legend = {{'.', 1},
                   {'+', 1, {name("轮回隧道")}},
                   {'?', 1, {name("轮回隧道"), trap(43)}},
                   {'*', 1, {name("轮回隧道"), trap(44)}},
                   {'$', 1, {name("魔界之门")}},
                   {'D', 11},
                   {'W', 12},
                   {'F', 14},
                   {'B', 15},
                   {'M', 22},
                   {'!', 22, {name("风眼")}},
                   {'P', 25},
                   {'E', 39},
                   {'1', 43},
                   {'2', 44},
                   {'3', 45},
                   {'4', 46},
                   {'5', 47},
                   {'6', 48},
                   {'7', 49}},
        // Tunnels 2, 4 and 6; doorways 3, 5, 7 and 9; the south-east 8, with a walled
        // pocket of 9 among its roads; the yard 10.
        .zones = {{{R"(
29 22000004444566660000AA00AAAAA00AA
28 22000004444566660000A0A0A000A0A0A
27 220000044400006600000AAAAAAAAAAA0
26 22000004440000660000AAAAAAAAAAAAA
25 22000004440000660000AAAAAAAAAAAAA
24 22000004440000660000AAAAAAAAAAAAA
23 22000004440000660000AAAAAAAAAAAAA
22 222000044400006660009000000000009
21 022000044400000660008800999990088
20 022000044400000660008880099900888
19 022000044440000660008088009008808
18 022000004440000660008008800088008
17 022000004440000660008080888880808
16 022000004440000660008088088808808
15 022200004440000666008088808088808
14 002200004440000066008088808088808
13 002200004440000066008088808088808
12 002200004440000066008088808088808
11 002200004440000066008088808088808
10 002200004444000066008088808088808
 9 002200000444000066008088808088808
 8 002220000444000066608808808088088
 7 000220000444000006600880808080880
 6 000220000444000006608088008008808
 5 000220000444000006608808808088088
 4 000220000444000006608880888880888
 3 000220000444000006608888088808888
 2 000222234444000006600000008000000
 1 000222234444000006678888888888888
)",
                    3},
                   &zoneAlphabets::digitsLettersYZ()}},
        .overrides = {
            {{at(8, 1), at(8, 2)}, {gateLocation(1), zone(3)}},
            {{at(12, 28), at(12, 29)}, {gateLocation(2), zone(5)}},
            // The way out of the third tunnel is always open.
            {{at(20, 1)}, {zone(7)}},
            {{at(21, 22), at(33, 22)}, {gateLocation(3), zone(9)}},
            // The gate towers of the first and the third tunnel.
            {{at(2, 22), at(3, 15), at(4, 8)}, {zone(2)}},
            {{at(16, 22), at(17, 15), at(18, 8)}, {zone(6)}},
            {{at(7, 1)}, {zone(2)}},
            {{at(10, 15)},
             {zone(4),
              message(
                  "在风眼处找到一个机关，扳动机关，只听得咔咔声响，正反旋风隧道的出口打开了！")}},
            {{at(27, 17)}, {zone(8)}},
            {{at(24, 29)}, {foundItem(33), message("在箱中找到一颗复活丹！")}},
            {{at(30, 29)},
             {foundExperience(4000), message("从箱中找到一株仙草，食之经验值大增！")}},
        }};
    return map;
}

// A palace court between two palace walls that close north in a point; through the
// revolving door at the point lies the cave of the eight mechanisms where 无天 stands. Four
// cave gates in the diagonal walls lead out into the weak water, which runs down and round
// both sides to the revolving doors of the two corner rooms, each with a box that breaks
// 无天's protection. Three man-eating lotuses grow in furniture pens in the court. Which
// mechanism opens the cave gates is drawn anew for each game (see buildStageMap43).
const StageMap& stageMap43() {
    static const StageMap map{
        .stage = 43,
        .form = GridForm::Symbols,
        .terrain = {R"(
29 WW...B...WWW+:::::::+WWW...B...WW
28 WW.......WWW::WW:WW::WWW.......WW
27 WW.......WWW+WW:::WW+WWW.......WW
26 WW.F...F.WWWWW+:::+WWWWW.F...F.WW
25 WW..FFF..WWWWW+:::+WWWWW..FFF..WW
24 WWW.....WWWWWWW:::WWWWWWW.....WWW
23 WW.W...WWWWWWWWPrPWWWWWWWW...W.WW
22 WWWwr.W.WwwwW.P...P.WwwwW.W.rwWWW
21 WWwwwWWWwwwwWP.....PWwwwwWWWwwwWW
20 WwwwWWWwwwwwO.......OwwwwwWWWwwwW
19 wwwWWWwwwWwO.........OwWwwwWWWwww
18 wwWWWwwwWWP...........PWWwwwWWWww
17 wwWWWwwWPP.............PPWwwWWWww
16 wwWWWwwWP...............PWwwWWWww
15 wwWWWwwWP...............PWwwWWWww
14 wwWWWwwWP...............PWwwWWWww
13 wwWWWwwWP..FFF.....FFF..PWwwWWWww
12 wwWWWwwWP..F*.......*F..PWwwWWWww
11 wwWWWwwWP..FFF.....FFF..PWwwWWWww
10 wwWWWwwWP...............PWwwWWWww
 9 wwWWWwwWP......F.F......PWwwWWWww
 8 wwWWWwwWP......F*F......PWwwWWWww
 7 wwWWWwwWPI.....FFF.....IPWwwWWWww
 6 wwWWWwwWPII...........IIPWwwWWWww
 5 wwWWWwwWPI.............IPWwwWWWww
 4 wwWWWwwWP...............PWwwWWWww
 3 wwwWwwwWP....I.....I....PWwwwWwww
 2 WwwwwwWWP.....I...I.....PWWwwwwwW
 1 WWwwwWWWP......I.I......PWWWwwwWW
)",
                    3},
        .legend = {{'.', 1},
                   {'*', 1, {name("食人魔莲"), trap(53)}},
                   {'W', 12},
                   {'I', 13},
                   {'F', 14},
                   {'B', 15},
                   {':', 19},
                   {'O', 20, {zone(-1)}},
                   {'+', 22, {trap(52)}},
                   {'P', 25},
                   {'r', 32, {zone(-1)}},
                   {'w', 50}},
        // The cave gates and revolving doors stand one step from both sides: the weak water
        // (-2) and the ground (0), or the court (0) and the cave (2).
        .zones = {{{R"(
29 000000000000022222220000000000000
28 000000000000220020022000000000000
27 000000000000000222000000000000000
26 000000000000000222000000000000000
25 000000000000000222000000000000000
24 000000000000000222000000000000000
23 0000000000000000y0000000000000000
22 000zy0000zzz000000000zzz0000yz000
21 00zzz000zzzz000000000zzzz000zzz00
20 0zzz000zzzzzy0000000yzzzzz000zzz0
19 zzz000zzz0zy000000000yz0zzz000zzz
18 zz000zzz00000000000000000zzz000zz
17 zz000zz0000000000000000000zz000zz
16 zz000zz0000000000000000000zz000zz
15 zz000zz0000000000000000000zz000zz
14 zz000zz0000000000000000000zz000zz
13 zz000zz0000000000000000000zz000zz
12 zz000zz0000000000000000000zz000zz
11 zz000zz0000000000000000000zz000zz
10 zz000zz0000000000000000000zz000zz
 9 zz000zz0000000000000000000zz000zz
 8 zz000zz0000000000000000000zz000zz
 7 zz000zz0000000000000000000zz000zz
 6 zz000zz0000000000000000000zz000zz
 5 zz000zz0000000000000000000zz000zz
 4 zz000zz0000000000000000000zz000zz
 3 zzz0zzz0000000000000000000zzz0zzz
 2 0zzzzz000000000000000000000zzzzz0
 1 00zzz00000000000000000000000zzz00
)",
                    3},
                   &zoneAlphabets::digitsLettersYZ()}},
        .overrides = {
            // All eight mechanisms sound alike, so working one does not tell whether it was
            // the key.
            {{at(15, 25), at(19, 25), at(15, 26), at(19, 26), at(13, 27), at(21, 27), at(13, 29),
              at(21, 29)},
             {message(
                  "只听得一声古怪的声响，似乎这机关有些作用，但不知通往弱水通道的洞门是否打开了。"),
              operateSound("open")}},
            {{at(6, 29)},
             {shieldedEnemies({220}),
              message(
                  "在箱中找出一柄七星刀，于是催法力将之折为两段！\r\n无天浑身一颤，暗叫‘不妙’！"),
              operateSound("wonder1")}},
            {{at(28, 29)},
             {shieldedEnemies({220}),
              message(
                  "在箱中找出一朵乌金黑莲，于是催法力将之击得粉碎！\r\n无天浑身一颤，暗叫‘不妙’！"),
              operateSound("wonder1")}},
        }};
    return map;
}

// The final battle: mud across the south, a lotus pond in the north between two strips of
// plain ground, with a block of pillars against the pond at the foot of each strip.
const StageMap& stageMap81() {
    static const StageMap map{.stage = 81,
                              .form = GridForm::Symbols,
                              .terrain = {R"(
15 ...ooooooooo...
14 ...ooooooooo...
13 ...ooooooooo...
12 ...ooooooooo...
11 ...ooooooooo...
10 ...ooooooooo...
 9 ...ooooooooo...
 8 .IIoooooooooII.
 7 .IIoooooooooII.
 6 mmmmmmmmmmmmmmm
 5 mmmmmmmmmmmmmmm
 4 mmmmmmmmmmmmmmm
 3 mmmmmmmmmmmmmmm
 2 mmmmmmmmmmmmmmm
 1 mmmmmmmmmmmmmmm
)",
                                          3},
                              .legend = {{'.', 1}, {'m', 8}, {'I', 13}, {'o', 52}}};
    return map;
}

void buildStageMap41() {
    buildMap(stageMap41());
}
void buildStageMap42() {
    buildMap(stageMap42());
}

// The four cave gates of stage 43 all take the number of the mechanism this game drew as
// their key, one of the eight mechanisms (locations 1 to 8). Any other number would tie
// them to a box or to no location at all.
void buildStageMap43() {
    buildMap(stageMap43());
    const std::int32_t key = game.gameVariants[2];
    if (key < 1 || key > 8)
        fatalError("内部错误：第43关洞门的机关号" + std::to_string(key) + "不在1到8之间");
    for (const auto& [x, y] :
         {std::pair{12, 19}, std::pair{13, 20}, std::pair{21, 20}, std::pair{22, 19}})
        game.battlefield[x][y].gateLocation = key;
}

void buildStageMap81() {
    buildMap(stageMap81());
}
