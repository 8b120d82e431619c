// The battlefields of stages 33 to 35: the water-curtain cave of 花果山, the spider cave of
// 盘丝岭 and the eighteen halls of the underworld.
//
// These three maps and those of stages 36 to 40 are drawn in one hand: each row is its y
// after a "y", then one letter a cell; zone pictures count . = 0, 1-9, a-z without q and
// w = 10-33, A-Z without Q and W = 34-57, - = -1 and = = -2.
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"

using namespace stagemap;
using namespace stagemap::fields;

namespace {
// Each row's label: two blanks, "y" and the row's number, blanks up to seven characters.
constexpr int kLabel = 7;
} // namespace

// The cave of nine rooms behind rock walls fills the south-west. Its only way in is the
// mouth 水帘洞口 at the north-east corner, open in rounds divisible by 5. The rooms form
// one chain: each stone stool (石凳) lifts the invincibility of one false pilgrim and opens
// the next door or doors; the stone tables (石桌) hold finds. Rooms are the even zones 4-18
// in chain order, each door the odd zone between its rooms; stools and tables keep zone 0.
const StageMap& stageMap33() {
    static const StageMap map{
        .stage = 33,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y28  TTT............TTTTTTTTTT...
  y27  TTT............TTTTTTTTTTFF.
  y26  TTT............TTTTFFFFFFFF.
  y25  TTT....~~~~~~~~TTTTFFFFFFFF.
  y24  TTT...~~~~~~~~~....FFFFFFFF.
  y23  TTT...~~TTTTT~~....FFFFFFFF.
  y22  ......~~TTTTT~~....FFFFFFFF.
  y21  ~~~~~~~~TTTTT~~~~..TTTTTFFF.
  y20  ~~~~~~~~TTTTT~~~~~.TTTTTFFF.
  y19  XXXXXXXXXXXXXXXX~~~TTTTT....
  y18  XXXXXXXXXXXXXXXco~~~...TTT..
  y17  BccccXcccccXccccoo~~~..TTT..
  y16  cccccXcccccXccccccX~~..TTT..
  y15  cccccoccJccocccccXX~~..TTT..
  y14  cccccXcccccXcccccXX~~SSTTTSS
  y13  cccccXcccccXcccccXX~~SSSSSSS
  y12  XXoXXXXXXXXXXXXXXXX~~SSSSSSS
  y11  cccccXcccccXcccccXX~~SSSSSSS
  y10  cccccXcccccXcccccXX~~SSSSSSS
  y9   ccJccoccJccoccJccXX~~~~SSSSS
  y8   cccccXcccccXcccccXX~~~~SSSSS
  y7   cccccXcccccXcccccXX..~~TTTTT
  y6   XXXXXXXXXXXXXXoXXXX..~~TTTTT
  y5   cccccXcccccXcccccXX..~~TTTTT
  y4   cccccXcccccXcccccXX..~~~~~~~
  y3   cccccoccJccocccccXX..~~~~~~~
  y2   cccccXcccccXcccccXX.........
  y1   BccccXcccccXccccBXX.........
)",
                    kLabel},
        .legend = {{'.', 1},
                   {'T', 2},
                   {'F', 7},
                   {'S', 8},
                   {'~', 10},
                   {'B', 15},
                   {'c', 19},
                   {'o', 20},
                   {'X', 21},
                   {'J', 22}},
        .zones = {{{R"(
  y28  ............................
  y27  ............................
  y26  ............................
  y25  ............................
  y24  ............................
  y23  ............................
  y22  ............................
  y21  ............................
  y20  ............................
  y19  ............................
  y18  ...............21...........
  y17  .6666.44444.222211..........
  y16  66666.44444.222222..........
  y15  66666544.44322222...........
  y14  66666.44444.22222...........
  y13  66666.44444.22222...........
  y12  ..7.........................
  y11  88888.aaaaa.ccccc...........
  y10  88888.aaaaa.ccccc...........
  y9   88.889aa.aabcc.cc...........
  y8   88888.aaaaa.ccccc...........
  y7   88888.aaaaa.ccccc...........
  y6   ..............d.............
  y5   iiiii.ggggg.eeeee...........
  y4   iiiii.ggggg.eeeee...........
  y3   iiiiihgg.ggfeeeee...........
  y2   iiiii.ggggg.eeeee...........
  y1   .iiii.ggggg.eeee............
)",
                    kLabel},
                   &zoneAlphabets::dotDigitsBothCases()}},
        .overrides = {
            {{at(1, 1)}, {name("石桌"), foundSilver(1000), message("在石桌上找到1000两银子。")}},
            {{at(1, 17)}, {name("石桌"), foundItem(25), message("在石桌上找到一支万年人参。")}},
            {{at(17, 1)},
             {name("石桌"), foundExperience(2500),
              message("在石桌上找到一珠仙草，食之经验值大增！")}},
            {{at(9, 15)},
             {name("石凳"), shieldedEnemies({162}), operateSound("light2"),
              message("扳住石凳向右转了一圈，只觉水帘洞中闪过一道霹雳，假悟净的无敌状态随即破除"
                      "！同时又有一扇石门被打开了！")}},
            // The double of 铃儿 is written 玲儿 in this one message.
            {{at(3, 9)},
             {name("石凳"), shieldedEnemies({163}), operateSound("light2"),
              message("扳住石凳向右转了一圈，只觉水帘洞中闪过一道霹雳，假玲儿的无敌状态随即破除"
                      "！同时又有一扇石门被打开了！")}},
            {{at(9, 9)},
             {name("石凳"), shieldedEnemies({161}), operateSound("light2"),
              message("扳住石凳向右转了一圈，只觉水帘洞中闪过一道霹雳，假八戒的无敌状态随即破除"
                      "！同时又有一扇石门被打开了！")}},
            {{at(15, 9)},
             {name("石凳"), shieldedEnemies({160}), operateSound("light2"),
              message("扳住石凳向右转了一圈，只觉水帘洞中闪过一道霹雳，假三藏的无敌状态随即破除"
                      "！同时又有一扇石门被打开了！")}},
            {{at(9, 3)},
             {name("石凳"), shieldedEnemies({159}), operateSound("light2"),
              message("扳住石凳向右转了一圈，只觉水帘洞中闪过一道霹雳，假悟空的无敌状态随即破除"
                      "！同时又有一扇石门被打开了！")}},
            {{at(6, 15)}, {gateLocation(4)}},
            {{at(3, 12)}, {gateLocation(4)}},
            {{at(6, 9)}, {gateLocation(5)}},
            {{at(12, 9)}, {gateLocation(6)}},
            {{at(15, 6)}, {gateLocation(7)}},
            {{at(12, 3)}, {gateLocation(7)}},
            {{at(6, 3)}, {gateLocation(8)}},
            {{at(17, 17), at(18, 17), at(17, 18)}, {name("水帘洞口"), passagePeriod(5)}},
        }};
    return map;
}

// Seven chambers of the spider cave, each round a web centre (蛛网中央) that pulls
// warriors in, joined by gates that the three mechanisms on the west side open. The monk
// starts shut in on the web centre (25, 6) by four web cells; the mechanism (23, 5) opens
// them and frees him. Under the plain east of the river lies a poison swamp, and the
// walled house in the north-east is a zone (-2) of its own.
const StageMap& stageMap34() {
    static const StageMap map{
        .stage = 34,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y24  TT.JXccccccXPXccccccXg~~HBiiiiiB
  y23  TT.XccccccccPccccccccX~~Hiiiiiii
  y22  TT.XccccccccPccccccccX~~Hiffffff
  y21  ...occccccccoccccccccX~~Hiiiiiii
  y20  ...XccccccccPccccccccX~~Hiiiiiii
  y19  ...XccccccRRPRRccccccX~~Hiiiiiii
  y18  ...XPcccccRRPRRcccccPX~~~Hiiiiii
  y17  ..XccPcccccPcPcccccPccX~~~Hiiiii
  y16  .XccccPcccocccocccoccccX~~Hiiiii
  y15  .XcccccPcPcccccPcPcccccX~~HHdddH
  y14  .XccccccPcccccccPccccccX~~......
  y13  .XccccccPcccccccPccccccX~~......
  y12  .occccccocccccccoccccccX~~......
  y11  .XccccccPcccccccPccccccX~~......
  y10  .XcccccPcPcccccPcPcccccX~~......
  y9   .XcRRcocccPcccPcccocRRcX~~~.....
  y8   .JXRRPcccccPBPcccccPRRXXX~~.....
  y7   ...XPRRcccccPcccccRRPXB..~~.....
  y6   ...XcRRcccccPcccccRRcXX...~~~~~~
  y5   ...XccccccccPccccccccXJX.X~~~~~~
  y4   T..occccccccocccccccco........TT
  y3   T..XccccccccPccccccccX........TT
  y2   T..XccccccccPccccccccX..........
  y1   T..JXccccccXcXccccccX...........
)",
                    kLabel},
        .legend = {{'.', 1},
                   {'T', 2},
                   {'R', 3},
                   {'~', 10},
                   {'d', 11},
                   {'H', 12},
                   {'P', 13},
                   {'f', 14},
                   {'B', 15},
                   {'i', 18},
                   {'c', 19},
                   {'o', 20},
                   {'X', 21},
                   {'J', 22},
                   {'g', 26}},
        .zones = {{{R"(
  y24  .....222222...222222......=====.
  y23  ....22222222.22222222....=======
  y22  ....22222222.22222222....=......
  y21  ...122222222122222222....=======
  y20  ....22222222.22222222....=======
  y19  ....222222.....222222....=======
  y18  .....22222.....22222......======
  y17  ...22.22222.2.22222.22.....=====
  y16  ..2222.2221222122212222....=====
  y15  ..22222.2.22222.2.22222.....111.
  y14  ..222222.2222222.222222.........
  y13  ..222222.2222222.222222.........
  y12  .1222222122222221222222.........
  y11  ..222222.2222222.222222.........
  y10  ..22222.2.22222.2.22222.........
  y9   ..2..21222.222.22212..2.........
  y8   ......22222...22222.............
  y7   .......22222.22222..............
  y6   ....2..22222.22222..2...........
  y5   ....22222222.22222222...........
  y4   ...1222222221222222221..........
  y3   ....22222222.22222222...........
  y2   ....22222222.22222222...........
  y1   .....222222.2.222222............
)",
                    kLabel},
                   &zoneAlphabets::dotDigitsBothCases()}},
        // a: the spiders' great webs (trap 30); b: the poison swamp (trap 9).
        .layers = {{Field::Trap,
                    '.',
                    {{'a', 30}, {'b', 9}},
                    {R"(
  y24  ................................
  y23  ................................
  y22  ................................
  y21  ........a.......a...............
  y20  ................................
  y19  ................................
  y18  ................................
  y17  ................................
  y16  ................................
  y15  ................................
  y14  ..........................bbbbbb
  y13  ..........................bbbbbb
  y12  .....a......a......a......bbbbbb
  y11  ..........................bbbbbb
  y10  ..........................bbbbbb
  y9   ...........................bbbbb
  y8   ...........................bbbbb
  y7   ...........................bbbbb
  y6   ........................a.......
  y5   ................................
  y4   ........a.......a...............
  y3   ................................
  y2   ................................
  y1   ................................
)",
                     kLabel}}},
        .overrides = {
            {{at(2, 12)}, {gateLocation(2)}},
            {{at(4, 4)}, {gateLocation(1)}},
            {{at(4, 21)}, {gateLocation(3)}},
            {{at(6, 12)}, {name("蛛网中央")}},
            {{at(7, 9)}, {gateLocation(2)}},
            {{at(9, 4)}, {name("蛛网中央")}},
            {{at(9, 12)}, {gateLocation(2)}},
            {{at(9, 21)}, {name("蛛网中央")}},
            {{at(11, 16)}, {gateLocation(3)}},
            {{at(13, 4)}, {gateLocation(1)}},
            {{at(13, 8)}, {foundItem(26), message("从箱中取出一颗八仙丹。")}},
            {{at(13, 12)}, {name("蛛网中央")}},
            {{at(13, 21)}, {gateLocation(3)}},
            {{at(15, 16)}, {gateLocation(3)}},
            {{at(17, 4)}, {name("蛛网中央")}},
            {{at(17, 12)}, {gateLocation(2)}},
            {{at(17, 21)}, {name("蛛网中央")}},
            {{at(19, 9)}, {gateLocation(1)}},
            {{at(19, 16)}, {gateLocation(3)}},
            {{at(20, 12)}, {name("蛛网中央")}},
            {{at(22, 4)}, {gateLocation(1)}},
            {{at(22, 24)}, {foundPotential(300), message("在草丛中找到一株仙草，食之潜能大增！")}},
            {{at(23, 5)},
             {message("扳动机关，破除了蜘蛛精们以蛛网做成的结界，救出了唐僧！\r\n"
                      "此法一破，离此不远处的黄花观主心知不详，恐怕几个师妹遇难，这才要出观与圣僧"
                      "决一死战！"),
              freedCharacters({1}), operateSound("light3"), operateMusic("battle7")}},
            {{at(23, 7)}, {foundSilver(700), message("从箱中取出700两银子。")}},
            {{at(24, 6)}, {name("蛛网"), gateLocation(4)}},
            {{at(25, 5)}, {name("蛛网"), gateLocation(4)}},
            {{at(25, 6)}, {name("蛛网中央")}},
            {{at(25, 7)}, {name("蛛网"), gateLocation(4)}},
            {{at(26, 6)}, {name("蛛网"), gateLocation(4)}},
            {{at(26, 24)}, {foundItem(25), message("从箱中取出一支万年人参。")}},
            {{at(32, 24)},
             {foundExperience(2500), message("从箱中取出一枚仙丹，食之经验值大增！")}},
        }};
    return map;
}

// Eighteen walled hells joined into one chain by eighteen numbered doors (wall cells made
// passable, each shut until its lever is pulled). The party starts in the small court
// x 7..9, y 1..4; the last hall, 酆都狱, holds two boxes and the platform 拘魂台, which
// opens 鬼门关 (9, 5), the only way from the court to the goal 阳间通道 (9, 6). Halls are
// the even zones 2-36 in chain order, door n the zone 2n - 1 between its halls. Three
// strips of cave floor between the hall columns are walled in on every side.
const StageMap& stageMap35() {
    static const StageMap map{
        .stage = 35,
        .form = GridForm::Symbols,
        .terrain = {R"(
  y24  JccccVcccccVccccJVcccccVJccccVccccB
  y23  cccccVcccccVcccccVcccccVcccccVccccc
  y22  cccccVcccccVcccccVcccccVcccccVccccc
  y21  cccccVcccccVcccccVcccccVcccccVccccB
  y20  VVVVVVcccccVVVVVVVcccccVVVVVVVccccc
  y19  cccccVVVVVVVcccccVcccccVcccccVccccc
  y18  cccccVcccccVcccccVcccccVcccccVccccB
  y17  cccccVcccccVcccccVcccccVcccccVVVVVV
  y16  cccccVcccccVcccccVcccccVcccccVccccc
  y15  VVVVVVcccccVVVVVVVcccccVVVVVVVccccc
  y14  cccccVcccccVcccccVcccccVcccccVccccc
  y13  cccccVcccccVcccccVcccccVcccccVccccc
  y12  cccccVcccccVcccccVcccccVcccccVccccc
  y11  cccccVcccccVcccccVcccccVcccccVccccc
  y10  VVVVVVcccccVVVVVVVcccccVVVVVVVccccc
  y9   cccccVcccccVcccccVcccccVcccccVccccc
  y8   cccccVcccccVcccccVcccccVcccccVccccc
  y7   cccccVcVVVcVcccccVcccccVcccccVccccc
  y6   cccccVcVcVcVcccccVVVVVVVcccccVccccc
  y5   VVVVVVVVcVcVVVVVVVcccccVVVVVVVccccc
  y4   cccccVcccVcVcccccVcccccVcccccVccccc
  y3   cccccVJccVcVcccccVcccccVcccccVccccc
  y2   cccccVcccVcVcccccVcccccVcccccVccccc
  y1   JccccVcccVcVJccccVcccccVccccJVccccc
)",
                    kLabel},
        .legend = {{'B', 15}, {'c', 19}, {'J', 22}, {'V', 38}},
        .zones = {{{R"(
  y24  aaaaa.ccccc.eeeee.22222.AAAAA.CCCC.
  y23  aaaaa.ccccc.eeeee.22222.AAAAA.CCCCC
  y22  aaaaabcccccdeeeee.22222.AAAAABCCCCC
  y21  aaaaa.ccccc.eeeee.22222.AAAAA.CCCC.
  y20  ..9...ccccc...f...22222...z...CCCCC
  y19  88888.......ggggg.22222.yyyyy.CCCCC
  y18  88888.22222.ggggg.22222.yyyyy.CCCC.
  y17  88888.22222.ggggg.22222.yyyyy......
  y16  88888.22222.ggggg.22222.yyyyy.22222
  y15  ..7...22222...h...22222...x...22222
  y14  66666.22222.iiiii.22222.vvvvv.22222
  y13  66666.22222.iiiii.22222.vvvvv.22222
  y12  66666.22222.iiiii.22222.vvvvv.22222
  y11  66666.22222.iiiii.22222.vvvvv.22222
  y10  ..5...22222...j...22222...u...22222
  y9   44444.22222.kkkkk.22222.ttttt.22222
  y8   44444.22222.kkkkk.22222.ttttt.22222
  y7   44444.2...2.kkkkk.22222.ttttt.22222
  y6   44444.2.2.2.kkkkk.......ttttt.22222
  y5   ..3.....2.2...l...ooooo...s...22222
  y4   22222.....2.mmmmm.ooooo.rrrrr.22222
  y3   22222.....2.mmmmmnoooooprrrrr.22222
  y2   222221....2.mmmmm.ooooo.rrrrr.22222
  y1   22222.....2.mmmmm.ooooo.rrrrr.22222
)",
                    kLabel},
                   &zoneAlphabets::dotDigitsBothCases()}},
        .layers =
            {
                // The halls' and the doors' names; "." keeps the kind's own.
                {Field::Name,
                 '.',
                 {{'a', "一道门"},   {'b', "七道门"},   {'c', "三道门"},   {'d', "九道门"},
                  {'e', "二道门"},   {'f', "五道门"},   {'g', "八道门"},   {'h', "六道门"},
                  {'i', "刀山狱"},   {'j', "剥皮狱"},   {'k', "十一道门"}, {'l', "十七道门"},
                  {'m', "十三道门"}, {'n', "十二道门"}, {'o', "十五道门"}, {'p', "十八道门"},
                  {'r', "十六道门"}, {'s', "十四道门"}, {'t', "十道门"},   {'u', "吊筋狱"},
                  {'v', "四道门"},   {'x', "寒冰狱"},   {'y', "幽枉狱"},   {'z', "抽肠狱"},
                  {'A', "拔舌狱"},   {'B', "拘魂台"},   {'C', "油锅狱"},   {'D', "火坑狱"},
                  {'E', "碓捣狱"},   {'F', "磨捱狱"},   {'G', "秤杆狱"},   {'H', "脱壳狱"},
                  {'I', "血池狱"},   {'J', "车崩狱"},   {'K', "酆都狱"},   {'L', "阳间通道"},
                  {'M', "阿鼻狱"},   {'N', "鬼门关"},   {'O', "黑暗狱"}},
                 {R"(
  y24  .FFFF.DDDDD.CCCC.........GGGG.KKKK.
  y23  FFFFF.DDDDD.CCCCC.......GGGGG.KKKKK
  y22  FFFFFhDDDDDbCCCCC.......GGGGGpKKKKK
  y21  FFFFF.DDDDD.CCCCC.......GGGGG.KKKKB
  y20  ..f...DDDDD...g...........l...KKKKK
  y19  jjjjj.......zzzzz.......MMMMM.KKKKK
  y18  jjjjj.......zzzzz.......MMMMM.KKKK.
  y17  jjjjj.......zzzzz.......MMMMM......
  y16  jjjjj.......zzzzz.......MMMMM......
  y15  ..v...........d...........r........
  y14  AAAAA.......HHHHH.......IIIII......
  y13  AAAAA.......HHHHH.......IIIII......
  y12  AAAAA.......HHHHH.......IIIII......
  y11  AAAAA.......HHHHH.......IIIII......
  y10  ..c...........t...........o........
  y9   yyyyy.......JJJJJ.......iiiii......
  y8   yyyyy.......JJJJJ.......iiiii......
  y7   yyyyy.......JJJJJ.......iiiii......
  y6   yyyyy...L...JJJJJ.......iiiii......
  y5   ..e.....N.....k...xxxxx...s........
  y4   uuuuu.......EEEEE.xxxxx.OOOOO......
  y3   uuuuu.......EEEEEnxxxxxmOOOOO......
  y2   uuuuua......EEEEE.xxxxx.OOOOO......
  y1   .uuuu........EEEE.xxxxx.OOOO.......
)",
                  kLabel}},
                // a: the fire pit of 火坑狱 (trap 31); b: the freezing air of 寒冰狱 (32);
                // c: the terrors of 酆都狱 (33).
                {Field::Trap,
                 '.',
                 {{'a', 31}, {'b', 32}, {'c', 33}},
                 {R"(
  y24  ......aaaaa...................cccc.
  y23  ......aaaaa...................ccccc
  y22  ......aaaaa...................ccccc
  y21  ......aaaaa...................cccc.
  y20  ......aaaaa...................ccccc
  y19  ..............................ccccc
  y18  ..............................cccc.
  y17  ...................................
  y16  ...................................
  y15  ...................................
  y14  ...................................
  y13  ...................................
  y12  ...................................
  y11  ...................................
  y10  ...................................
  y9   ...................................
  y8   ...................................
  y7   ...................................
  y6   ...................................
  y5   ..................bbbbb............
  y4   ..................bbbbb............
  y3   ..................bbbbb............
  y2   ..................bbbbb............
  y1   ..................bbbbb............
)",
                  kLabel}},
            },
        // In chain order: each lever, then the doors it opens. The levers keep the
        // mechanism's own message and sound; the doors step like the cave floor.
        .overrides = {
            {{at(6, 2)}, {name("一道门"), blocking(0), zone(1), gateLocation(1), soundKey("dz")}},
            {{at(1, 1)}, {zone(2)}},
            {{at(3, 5)}, {name("二道门"), blocking(0), zone(3), gateLocation(2), soundKey("dz")}},
            {{at(3, 10)}, {name("三道门"), blocking(0), zone(5), gateLocation(2), soundKey("dz")}},
            {{at(3, 15)}, {name("四道门"), blocking(0), zone(7), gateLocation(2), soundKey("dz")}},
            {{at(3, 20)}, {name("五道门"), blocking(0), zone(9), gateLocation(2), soundKey("dz")}},
            {{at(1, 24)}, {zone(10)}},
            {{at(6, 22)}, {name("六道门"), blocking(0), zone(11), gateLocation(3), soundKey("dz")}},
            {{at(12, 22)},
             {name("七道门"), blocking(0), zone(13), gateLocation(3), soundKey("dz")}},
            {{at(17, 24)}, {zone(14)}},
            {{at(15, 20)},
             {name("八道门"), blocking(0), zone(15), gateLocation(4), soundKey("dz")}},
            {{at(15, 15)},
             {name("九道门"), blocking(0), zone(17), gateLocation(4), soundKey("dz")}},
            {{at(15, 10)},
             {name("十道门"), blocking(0), zone(19), gateLocation(4), soundKey("dz")}},
            {{at(15, 5)},
             {name("十一道门"), blocking(0), zone(21), gateLocation(4), soundKey("dz")}},
            {{at(13, 1)}, {zone(22)}},
            {{at(18, 3)},
             {name("十二道门"), blocking(0), zone(23), gateLocation(5), soundKey("dz")}},
            {{at(24, 3)},
             {name("十三道门"), blocking(0), zone(25), gateLocation(5), soundKey("dz")}},
            {{at(29, 1)}, {zone(26)}},
            {{at(27, 5)},
             {name("十四道门"), blocking(0), zone(27), gateLocation(6), soundKey("dz")}},
            {{at(27, 10)},
             {name("十五道门"), blocking(0), zone(29), gateLocation(6), soundKey("dz")}},
            {{at(27, 15)},
             {name("十六道门"), blocking(0), zone(31), gateLocation(6), soundKey("dz")}},
            {{at(27, 20)},
             {name("十七道门"), blocking(0), zone(33), gateLocation(6), soundKey("dz")}},
            {{at(25, 24)}, {zone(34)}},
            {{at(30, 22)},
             {name("十八道门"), blocking(0), zone(35), gateLocation(7), soundKey("dz")}},
            {{at(35, 18)}, {foundSilver(1000), message("从箱中取出1000两银子。")}},
            {{at(35, 24)},
             {foundExperience(3000), message("从箱中取出一枚仙丹，食之经验值猛增！")}},
            {{at(35, 21)},
             {name("拘魂台"),
              message("从拘魂台上轻轻捧起一个小盒，里面装的正是寇员外的魂魄！\r\n"
                      "现在终于可以带着寇员外的灵魂回阳间交差啦！"),
              operateSound("wonder1")}},
            {{at(9, 5)}, {name("鬼门关"), gateLocation(10)}},
            {{at(9, 6)}, {name("阳间通道")}},
        }};
    return map;
}

void buildStageMap33() {
    buildMap(stageMap33());
}
void buildStageMap34() {
    buildMap(stageMap34());
}
void buildStageMap35() {
    buildMap(stageMap35());
}
