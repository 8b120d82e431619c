// The battlefields of stages 36 to 40: the temple of 灵山, the river 通天河, the palace
// at 南天门, the temple compound of 西峡 and the snow mountain before the 蒙界.
//
// Drawn like stages 33 to 35: each row is its y after a "y", then one letter a cell; zone
// pictures count . = 0, 1-9, a-z without q and w = 10-33, A-Z without Q and W = 34-57.
#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

namespace {
// Each row's label: two blanks, "y" and the row's number, blanks up to seven characters.
constexpr int kLabel = 7;
} // namespace

// The temple hall across the north, entered only through its doorway (15, 26); mountain
// bands, groves, a swamp, a mine and the cliff row y = 8 outside. The monk must walk out
// to the goal (1, 1) in the south-west corner. Two boxes in the hall's corners and three
// grass cells hold finds. The builder adds one grove the rows do not draw (below).
const StageMap& stageMap36() {
    static const StageMap map{
        .stage = 36,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y31  ....HBiiiifiiiiiiifiiiiBHRRRR
  y30  ....HiiiiifiiiiiiifiiiiiHRRRR
  y29  ....HiiiiiiiiiiiiiiiiiiiHRRRR
  y28  ....HiiiiifiiiiiiifiiiiiHTTTg
  y27  ....HiiiiifiiiiiiifiiiiiHTTT.
  y26  ....HHHHHHHHHHdHHHHHHHHHHT...
  y25  RRRRRRRRRRRRR...RRRR....TT...
  y24  RRRRRRRRRRRRR...RRRR.........
  y23  TTTTT......TT...RRRR..RRRRRRR
  y22  TTTTT......TT.........RRRRRRR
  y21  TTTTT......TT.........RRRRRRR
  y20  .......TT.........RRRRRRRRRRR
  y19  .......TT.........RRRRgSSSSSS
  y18  ....TTTTT.........RRRRTTTTTSS
  y17  ....TTTTTTTTRRRRRRRRTTTTTTTSS
  y16  RRR....TTTTTRRRRRRRRTTTTTTTSS
  y15  RRR........TRRRRRRSSSSTTTTTSS
  y14  RRR........TTTSSSSSSSSSSSSSSS
  y13  RRR........TTTSSSSSSSSSSSSSSS
  y12  RRR........TTTSSSRRRRRRRRRSSS
  y11  ..............SSSRRRRRRRRRSSS
  y10  ..TTTTTT.........RRRKKKKKKKKK
  y9   g.TTTTTTRRRRRRRRRRRRKKKKKKKKK
  y8   CCCCCCCCCCCCCCCCCCCRKKKKKKKRR
  y7   RRRRRRRRRRRRRRRRRRRRKKKTTTTRR
  y6   RRRRRRRR........RRRRKKKTTTTRR
  y5   RRRRRRRR........RRRRKKKTTTTRR
  y4   T.....TT..TTT....TTTTKKKKKKRR
  y3   T.TT..TT..TTT....TTTT....RRRR
  y2   T.TT..TT..TTT....TTTT....RRRR
  y1   ..TT......TTT............RRRR
)",
                    kLabel},
        .legend = {{'.', 1},
                   {'T', 2},
                   {'R', 3},
                   {'S', 8},
                   {'K', 9},
                   {'d', 11},
                   {'H', 12},
                   {'f', 14},
                   {'B', 15},
                   {'C', 16},
                   {'i', 18},
                   {'g', 26}},
        .overrides = {
            {{at(6, 31)}, {foundSilver(1000), message("从箱中取出1000两银子。")}},
            {{at(24, 31)}, {foundPotential(400), message("从箱中取出一颗仙丹，食之潜能大增！")}},
            {{at(29, 28)},
             {foundExperience(3000), message("在草丛中找到一珠仙草，食之经验值猛增！")}},
            {{at(1, 9)}, {foundItem(25), message("在草丛中找到一支万年人参！")}},
            {{at(23, 19)}, {foundItem(30), message("在草丛中找到一颗浮空丹！")}},
        }};
    return map;
}

// Open river with reefs, a box in each corner and five whirlpools (通天暗涡): one at the
// centre and four six cells from it in x and y, each a trap that strikes all around it.
const StageMap& stageMap37() {
    static const StageMap map{
        .stage = 37,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y25  B~rrrr~~~~rrrrr~~~~~~~~~B
  y24  ~~rrrr~~~~~rrr~~~~~~~~~rr
  y23  ~~~~~~~~~~~~r~~~~~~~~~~rr
  y22  ~~~~~~~~~~~~~~~~~~~~~~~~~
  y21  ~~~~~~~~~~~~~~~~~~~~~~~~~
  y20  ~~~~~~~~~~~~~~~~~~~~~~~~~
  y19  ~~~~~~~~~rr~~~~~~~~~~~~~~
  y18  ~~~~~~~~~rrr~~~~~~~~~~~~~
  y17  ~~~~~~~~~~rr~~~~~~~~~~~~~
  y16  ~~~~~~~~~~~~~~~~~~~~~~~~~
  y15  ~~~~~~~~~~~~~~~~~~~~rrr~~
  y14  ~~~~~~~~~~~~~~~~~~~~rrr~~
  y13  ~~~~~~~~~~~~~~~~~~rr~~~~~
  y12  ~rrr~~~~~~~~~~~~~~rr~~~~~
  y11  ~rrrr~~~~~~~~~~~~~~~~~~~~
  y10  ~~~rr~~~~~~~~~~~~~~~~~~~~
  y9   ~~~~~~~~~~~~~~~~~~~~~~~~~
  y8   ~~~~~~~~~~~~~~~~~~~~~~~~~
  y7   ~~~~~~~~~~~~~~~~~~~~~~~~~
  y6   ~~~~~~~~~~~~~~~~~~~~~~~~~
  y5   ~~r~~~~~~~~~~~~~~~~~~~~~~
  y4   ~rr~~~~~~~~~~rrrrr~~~~~~~
  y3   rr~~~~~~~~~~~rrrrr~~~~~rr
  y2   rr~~~~~~~~~~~rrr~~~~~~~rr
  y1   B~~~~~~~~~~~~rrr~~~~~~~~B
)",
                    kLabel},
        .legend = {{'~', 10}, {'B', 15}, {'r', 24}},
        .overrides = {
            {{at(1, 1)}, {foundSilver(1000), message("从箱中取出1000两银子！")}},
            // The pill is item 27, 九花玉鹿丸; the message spells it 九花玉露丸.
            {{at(1, 25)}, {foundItem(27), message("从箱中取出一颗九花玉露丸！")}},
            {{at(7, 7), at(7, 19), at(13, 13), at(19, 7), at(19, 19)},
             {name("通天暗涡"), trap(34)}},
            {{at(25, 1)}, {foundItem(28), message("从箱中取出一颗通犀地灵丸！")}},
            {{at(25, 25)},
             {foundExperience(3000), message("从箱中取出一颗仙丹，食之经验值大增！")}},
        }};
    return map;
}

// The walled palace in the middle: three front gates 宫门 from the open ground into the
// front court and hall, the inner gate 内宫门 (15, 23) on to the grounds behind, where the
// five boxes stand. Zones 0 open ground, 1 front gates, 2 palace inside, 3 inner gate,
// 4 grounds, so no blow crosses a palace wall. Two enemies start on the hall's furniture
// (11, 12) and (19, 12) on purpose.
const StageMap& stageMap38() {
    static const StageMap map{
        .stage = 38,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y32  .........YB...B...BY.........
  y31  YYYY.....Y.........Y.....YYYY
  y30  ......P..Y.........Y..P......
  y29  ...P..P..Y.PPP.PPP.Y..P..P...
  y28  ...P..P...............P..P...
  y27  ...P..P...............P..P...
  y26  ......P...............P......
  y25  YYYY.....................YYYY
  y24  .............................
  y23  .......OOOOOOO.OOOOOOO.......
  y22  .......O.............O.......
  y21  YYYY...O.............O...YYYY
  y20  .......O..ff.....ff..O.......
  y19  ...P...O..ff.....ff..O...P...
  y18  ...P...O.............O...P...
  y17  ...P...O.....PPP.....O...P...
  y16  .......O.....PPP.....O.......
  y15  YYYY...O.....PPP.....O...YYYY
  y14  .......O.............O.......
  y13  .......O..ff.....ff..O.......
  y12  .fff.OOO..ff.....ff..OOO.fff.
  y11  .....O.................O.....
  y10  .....O.................O.....
  y9   PP.PPO....OOOO.OOOO....OPP.PP
  y8   .....O....OTT...TTO....O.....
  y7   .....O....OTT...TTO....O.....
  y6   .fff.OO.OOO.......OOO.OO.fff.
  y5   .....O..~~~~~~~~~~~~~..O.....
  y4   ..B..O..~TTTTTTTTTTT~..O..B..
  y3   OOOOOO..~TTTTTTTTTTT~..OOOOOO
  y2   TTTT....~~~~~~~~~~~~~....TTTT
  y1   TTTT.....................TTTT
)",
                    kLabel},
        .legend =
            {{'.', 1}, {'T', 2}, {'Y', 5}, {'~', 10}, {'P', 13}, {'f', 14}, {'B', 15}, {'O', 25}},
        .zones = {{{R"(
  y32  444444444..444.444..444444444
  y31  ....44444.444444444.44444....
  y30  444444.44.444444444.44.444444
  y29  444.44.44.4...4...4.44.44.444
  y28  444.44.444444444444444.44.444
  y27  444.44.444444444444444.44.444
  y26  444444.444444444444444.444444
  y25  ....444444444444444444444....
  y24  44444444444444444444444444444
  y23  4444444.......3.......4444444
  y22  4444444.2222222222222.4444444
  y21  ....444.2222222222222.444....
  y20  4444444.22..22222..22.4444444
  y19  444.444.22..22222..22.444.444
  y18  444.444.2222222222222.444.444
  y17  444.444.22222...22222.444.444
  y16  4444444.22222...22222.4444444
  y15  ....444.22222...22222.444....
  y14  4444444.2222222222222.4444444
  y13  4444444.22..22222..22.4444444
  y12  4...4...22..22222..22...4...4
  y11  44444.22222222222222222.44444
  y10  44444.22222222222222222.44444
  y9   ..4...2222....1....2222...4..
  y8   44444.2222.........2222.44444
  y7   44444.2222.........2222.44444
  y6   4...4..1.............1..4...4
  y5   44444...................44444
  y4   44.44...................44.44
  y3   .............................
  y2   .............................
  y1   .............................
)",
                    kLabel},
                   &zoneAlphabets::dotDigitsBothCases()}},
        .overrides = {
            {{at(8, 6)}, {name("宫门")}},
            {{at(22, 6)}, {name("宫门")}},
            {{at(15, 9)}, {name("宫门")}},
            {{at(15, 23)}, {name("内宫门")}},
            {{at(15, 32)}, {foundSilver(500), message("在箱中找出500两银子。")}},
            {{at(11, 32)}, {foundPotential(300), message("在箱中找到一颗仙丹，食之潜能增长！")}},
            {{at(19, 32)}, {foundItem(28), message("在箱中找到一颗通犀地灵丸。")}},
            {{at(3, 4)}, {foundSilver(1000), message("从箱中找出1000两银子。")}},
            {{at(27, 4)}, {foundExperience(3000), message("从箱中找出一株仙草，食之经验值大增。")}},
        }};
    return map;
}

// The temple compound: the field where the party deploys, the courtyard wall with three
// openings, the sutra pavilion behind three gates that open every third round, and the
// back courtyard with two temples, reached only through the pavilion's rear gate 后阁门
// (15, 27), which the relic box (15, 23) opens. Each temple has a fire-snake lamp and two
// boxes; three boxes hold the relics the stage asks for.
const StageMap& stageMap39() {
    static const StageMap map{
        .stage = 39,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y29  B...BHTT.............TTHB...B
  y28  .....HTT.............TTH.....
  y27  .....H....HHHH.HHHH....H.....
  y26  .....H...H.........H...H.....
  y25  .....H..H...........H..H.....
  y24  .....H..H...........H..H.....
  y23  .....H..H....fBf....H..H.....
  y22  HH.HH...H.ff.fff.ff.H...HH.HH
  y21  ........H.ff.....ff.H........
  y20  ........H...........H........
  y19  ........H...........H........
  y18  ........H...........H........
  y17  HHHHHHHHH...........HHHHHHHHH
  y16  ......Y..e.........e..Y......
  y15  ......Y...HHHHeHHHH...Y......
  y14  ..ff..Y...............Y..ff..
  y13  ..Bf.....................fB..
  y12  ..ff..Y...YYYYYYYYY...Y..ff..
  y11  ......Y...............Y......
  y10  ......Y...............Y......
  y9   YYY.YYYYYYYYYY.YYYYYYYYYY.YYY
  y8   TTT.......TTT........TT......
  y7   TTT.......TTT........TT......
  y6   ..........TTT........TT......
  y5   ..........TTT...TTT..TT......
  y4   ................TTT..........
  y3   ..TTTTT.........TTT.......TTT
  y2   ..TTTTT.........TTT.......TTT
  y1   ..TTTTT.........TTT.......TTT
)",
                    kLabel},
        .legend = {{'.', 1}, {'T', 2}, {'Y', 5}, {'H', 12}, {'f', 14}, {'B', 15}, {'e', 39}},
        .zones = {{{R"(
  y29  .666....4444444444444....666.
  y28  66666...4444444444444...66666
  y27  66666.4444....3....4444.66666
  y26  66666.444.222222222.444.66666
  y25  66666.44.22222222222.44.66666
  y24  66666.44.22222222222.44.66666
  y23  66666.44.2222...2222.44.66666
  y22  ..5..444.2..2...2..2.444..5..
  y21  44444444.2..22222..2.44444444
  y20  44444444.22222222222.44444444
  y19  44444444.22222222222.44444444
  y18  44444444.22222222222.44444444
  y17  .........22222222222.........
  y16  .........12222222221.........
  y15  ..............1..............
  y14  .............................
  y13  .............................
  y12  .............................
  y11  .............................
  y10  .............................
  y9   .............................
  y8   .............................
  y7   .............................
  y6   .............................
  y5   .............................
  y4   .............................
  y3   .............................
  y2   .............................
  y1   .............................
)",
                    kLabel},
                   &zoneAlphabets::dotDigitsBothCases()}},
        .overrides = {
            {{at(15, 23)},
             {foundItem(81), message("从箱中取出一颗舍利子，同时藏经阁的后阁门也自动打开了。"),
              operateSound("findopen")}},
            {{at(3, 13)}, {foundItem(27), message("从箱中取出一颗九花玉露丸")}},
            {{at(27, 13)},
             {foundExperience(3000), message("从箱中取出一株仙草，食之经验值大增。")}},
            {{at(1, 29)}, {foundItem(81), message("从箱中取出一颗舍利子。")}},
            {{at(5, 29)}, {foundSilver(1000), message("从箱中取出1000两银子。")}},
            {{at(25, 29)}, {foundItem(31), message("从箱中取出一颗飞龙丹。")}},
            {{at(29, 29)}, {foundItem(81), message("从箱中取出一颗舍利子。")}},
            {{at(15, 27)}, {name("后阁门"), gateLocation(1)}},
            {{at(3, 22)}, {name("双塔寺寺门")}},
            {{at(27, 22)}, {name("龙光寺寺门")}},
            {{at(3, 26)}, {name("火蛇灯"), trap(35)}},
            {{at(27, 26)}, {name("火蛇灯"), trap(35)}},
        }};
    return map;
}

// The snow mountain: one path zigzags from the deployment row up to the summit between
// cliff steps, crossed by four sky ladders that carry ice spikes. On the north edge the
// mechanism (6, 29) opens the treasure cave, (13, 29) the door of the 灵鹫 cave, and
// (16, 29) inside it the passage out to the north strip, at whose east end (32, 29) opens
// the great gate of the 蒙界 compound, the gaps in its yard walls and the relic room's
// door at once. Each yard hides two squares of traps. Zones number the road: caves 2,
// passage entrance 3, north strip 4, great gate 5, compound 6. All ten location slots are
// used.
const StageMap& stageMap40() {
    static const StageMap map{
        .stage = 40,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y29  CBccCJRRRRRRJXcJC..............J
  y28  CBccossssRRRsocco.OOOOOOOOOOoOOO
  y27  CBccCRRRsRsssXXXCOO....O........
  y26  CCCCCRRRsssRkRRRC......O........
  y25  ....CRsssRRRkRRRC......O........
  y24  ...CsssCRRRRkRRRRC.....O........
  y23  ...CsRRRCRRRkRRRRC.....O........
  y22  ...CsssRRCRRkRRRRC....OOYYYY.YYY
  y21  ...CRRsssRCRkRRRRC....O.........
  y20  ...CRRkRsssskRRRRC....O.........
  y19  ...CRRkRRRRssssRRC....O.........
  y18  ..CRRRkRRRRRRCssssC...O.........
  y17  ..CRRRkRRRRRCRRRRsC...OOYYYY.YYY
  y16  ..CRRRkRRRRCRRssssC....O........
  y15  ..CRTTkRTTCssssRRRC....O........
  y14  ..CRTTksssssRRkRRRC....O........
  y13  ..CRssssRRRRRRkRRRC....O........
  y12  .CsssRCRRRRRRRkRRRRC...OYYYY.YYY
  y11  .CsRRRRCRRRRRRkRRRRC....O.......
  y10  .CsssRRRCRTTTRkRRRRC....O.......
  y9   .CRRsssssCTTTRkRRRRC....O.......
  y8   .CRRRRkRsssssRkRRTTC....O.......
  y7   .CRRRRkRRRRRsssssTTC....O.......
  y6   CRRRRRkRRRRRRRCRssssC....O.....O
  y5   CRRRRRkRRRRRRCRRRRRsC.....O...O.
  y4   CRTTTTkRTTTRCRRRssssC......O.O..
  y3   CRTTTTkRTTTCsssssRRRC.....O...O.
  y2   CRTTTTkRsssssRRRRRRRC.....OBBBO.
  y1   ssssssssssRRRRRRRRRRC......OOO..
)",
                    kLabel},
        .legend = {{'.', 1},
                   {'T', 2},
                   {'R', 3},
                   {'Y', 5},
                   {'B', 15},
                   {'C', 16},
                   {'c', 19},
                   {'o', 20},
                   {'X', 21},
                   {'J', 22},
                   {'O', 25},
                   {'s', 40},
                   {'k', 41}},
        .zones = {{{R"(
  y29  ..22..........22.444444444444444
  y28  ..221........12234..........5...
  y27  ..22....................66666666
  y26  ........................66666666
  y25  ........................66666666
  y24  ........................66666666
  y23  ........................66666666
  y22  ............................6...
  y21  .......................666666666
  y20  .......................666666666
  y19  .......................666666666
  y18  .......................666666666
  y17  ............................6...
  y16  ........................66666666
  y15  ........................66666666
  y14  ........................66666666
  y13  ........................66666666
  y12  ............................6...
  y11  .......................6.6666666
  y10  .......................6.6666666
  y9   .......................6.6666666
  y8   .......................6.6666666
  y7   .......................6.6666666
  y6   .......................66.66666.
  y5   .......................666.666.6
  y4   .......................6666.6.66
  y3   .......................666.666.6
  y2   .......................666.....6
  y1   .......................6666...66
)",
                    kLabel},
                   &zoneAlphabets::dotDigitsBothCases()}},
        // a: ghost fog (trap 37); b: wronged spirits (trap 38). The sky ladders carry their
        // own ice spikes.
        .layers = {{Field::Trap,
                    '.',
                    {{'a', 37}, {'b', 38}},
                    {R"(
  y29  ................................
  y28  ................................
  y27  ................................
  y26  .........................bb.....
  y25  .........................bb.aa..
  y24  ............................aa..
  y23  ................................
  y22  ................................
  y21  ............................aa..
  y20  ............................aa..
  y19  .........................bb.....
  y18  .........................bb.....
  y17  ................................
  y16  ...........................aa...
  y15  ...........................aa...
  y14  ..............................bb
  y13  ..............................bb
  y12  ................................
  y11  ................................
  y10  ...........................bb...
  y9   ...........................bb...
  y8   ................................
  y7   ............................aa..
  y6   ............................aa..
  y5   ................................
  y4   ................................
  y3   ................................
  y2   ................................
  y1   ................................
)",
                     kLabel}}},
        .overrides = {
            {{at(2, 27)}, {foundItem(32), message("从箱中找出一颗摩云丹。")}},
            {{at(2, 28)}, {foundSilver(1500), message("从箱中取出1500两银子。")}},
            {{at(2, 29)}, {foundExperience(3000), message("从箱中取出一株仙草，食之经验值大增。")}},
            {{at(5, 28)}, {gateLocation(7)}},
            {{at(14, 28)}, {name("灵鹫洞门"), gateLocation(8)}},
            {{at(15, 28), at(15, 29), at(16, 28)}, {name("灵鹫洞中")}},
            {{at(16, 29)}, {zone(2)}},
            {{at(17, 28)}, {name("蒙界通道入口"), gateLocation(9), zone(3)}},
            {{at(28, 2)}, {foundItem(82), message("在箱中找到一颗舍利子。")}},
            {{at(29, 2)}, {foundItem(82), message("在箱中找到一颗舍利子。")}},
            {{at(29, 4), at(29, 12), at(29, 17), at(29, 22)}, {gateLocation(10)}},
            {{at(29, 28)}, {name("蒙界大门"), gateLocation(10), zone(5)}},
            {{at(30, 2)}, {foundItem(82), message("在箱中找到一颗舍利子。")}},
            {{at(32, 29)}, {zone(4)}},
        }};
    return map;
}

void buildStageMap36() {
    buildMap(stageMap36());
    // One more grove, six trees west of the central trees, that the rows leave out: it
    // could also be read as x 11..13, y 7..8, but there it would break the cliff row y = 8.
    for (std::int32_t x = 7; x <= 8; ++x)
        for (std::int32_t y = 11; y <= 13; ++y)
            game.battlefield[x][y] = game.terrainKinds[2];
}
void buildStageMap37() {
    buildMap(stageMap37());
}
void buildStageMap38() {
    buildMap(stageMap38());
}
void buildStageMap39() {
    buildMap(stageMap39());
}
void buildStageMap40() {
    buildMap(stageMap40());
}
