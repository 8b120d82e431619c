// The plot table: the campaign's story as numbered pages and what Space does on each.
//
// Pages 1-231 and 250-283 are filled. The routes share pages 1-204 and part at the
// town page 204: the holy monk goes on at 205 through stages 38-43 to the final stage
// 81, the demon monk at 250 through stages 44-49 to the final stage 82. The battle
// pages' victory and event pages belong to the stage table, the travel destinations
// to the town table. Every other page slot stays blank: showing one ends the game,
// which is how the two final victories (pages 240 and 290) close the story.
#include <cstdint>
#include <span>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "data/campaign/campaign_tables.h"
#include "data/campaign/story_pages.h"

namespace {

// A town page: the town entered, and on the second route the town entered instead.
struct TownPage {
    std::int32_t page;
    std::int32_t town;
    std::int32_t altTown;
};
// clang-format off
const TownPage kTownPages[] = {
    // page town altTown
    {  11,   1,   0}, // "刘家村"
    {  17,   2,   0}, // "两界村"
    {  22,   3,   0}, // "蛇盘村"
    {  28,   4,   0}, // "观音院"
    {  33,   5,   0}, // "高老庄"
    {  39,   6,   0}, // "流沙渡"
    {  44,   7,   0}, // "黄风岭土地庙"
    {  49,   8,   0}, // "五庄观"
    {  55,   9,   0}, // "平顶山山神庙"
    {  62,  10,   0}, // "白虎村"
    {  67,  11,   0}, // "宝象国"
    {  72,  12,   0}, // "衡阳峪"
    {  77,  13,   0}, // "枯松涧山神庙"
    {  82,  14,   0}, // "陈家庄"
    {  89,  15,   0}, // "乌鸡国"
    {  94,  16,   0}, // "金兜山"
    {  99,  17,   0}, // "女儿国"
    { 104,  18,   0}, // "小雷音寺"
    { 119,  20,   0}, // "火焰山山神庙"
    { 124,  21,   0}, // "祭赛国"
    { 129,  22,   0}, // "朱紫国"
    { 134,  23,   0}, // "比丘国"
    { 139,  24,   0}, // "黑松林边"
    { 144,  25,   0}, // "玉华县"
    { 149,  26,   0}, // "金平府"
    { 154,  27,   0}, // "狮驼岭"
    { 159,  28,   0}, // "天竺国"
    { 163,  29,   0}, // "车迟国"
    { 167,  30,   0}, // "荆棘岭"
    { 171,  31,   0}, // "陀罗庄"
    { 175,  32,   0}, // "隐雾山樵夫家"
    { 179,  33,   0}, // "傲来国"
    { 183,  34,   0}, // "盘丝岭"
    { 187,  35,   0}, // "地灵县"
    { 204,  37,  44}, // "长安"
    { 209,  38,   0}, // "天宫"
    { 214,  39,   0}, // "西峡燃灯道场"
    { 219,  40,   0}, // "大雪山灵鹫洞"
    { 224,  41,   0}, // "阿修罗界密室"
    { 254,  45,   0}, // "乔家庄"
    { 259,  46,   0}, // "东华山三清观"
    { 264,  47,   0}, // "天宫"
    { 269,  48,   0}, // "普陀山朝阴洞"
};
// clang-format on

// A question page: the question asked, and on the second route the one asked instead.
struct QuestionPage {
    std::int32_t page;
    std::int32_t question;
    std::int32_t altQuestion;
};
// clang-format off
const QuestionPage kQuestionPages[] = {
    // page question altQuestion
    {   5,   1,   0},
    {  16,   2,   3},
    {  34,   4,   0},
    {  43,   5,   0},
    {  61,   6,   0},
    {  66,   7,   0},
    {  81,   8,   0},
    {  88,   9,   0},
    { 127,  10,   0},
    { 132,  11,   0},
    { 166,  12,   0},
    { 182,  13,   0},
    { 202,  14,   0},
};
// clang-format on

// A battle page: the stage fought, and the page shown in its place once the battle has
// begun. A battle that a town offers as a destination names the town page its battle
// leads to, so going back to a place whose battle is fought leads into that town;
// pages 12 and 18 are the only destinations of towns the story leaves for good.
struct BattlePage {
    std::int32_t page;
    std::int32_t stage;
    std::int32_t donePage;
};
// clang-format off
const BattlePage kBattlePages[] = {
    // page stage donePage
    {   6,   1,   0},
    {  12,   2,   0},
    {  18,   3,   0},
    {  23,   4,  28},
    {  29,   5,  33},
    {  35,   6,   0},
    {  40,   7,  44},
    {  45,   8,  49},
    {  50,   9,  55},
    {  58,  10,   0},
    {  65,  11,  67},
    {  68,  12,  72},
    {  73,  13,  77},
    {  78,  14,  82},
    {  85,  15,   0},
    {  90,  16,  94},
    {  95,  17,  99},
    { 100,  18, 104},
    { 107,  19,   0},
    { 109,  20,   0},
    { 120,  21, 124},
    { 125,  22, 129},
    { 130,  23, 134},
    { 135,  24, 139},
    { 140,  25, 144},
    { 145,  26, 149},
    { 150,  27, 154},
    { 155,  28, 159},
    { 161,  29,   0},
    { 164,  30, 167},
    { 168,  31, 171},
    { 172,  32, 175},
    { 177,  33,   0},
    { 180,  34, 183},
    { 184,  35, 187},
    { 192,  36,   0},
    { 197,  37,   0},
    { 207,  38,   0},
    { 211,  39,   0},
    { 216,  40,   0},
    { 221,  41,   0},
    { 226,  42,   0},
    { 228,  43,   0},
    { 231,  81,   0},
    { 251,  44,   0},
    { 256,  45,   0},
    { 261,  46,   0},
    { 266,  47,   0},
    { 273,  48,   0},
    { 276,  49,   0},
    { 283,  82,   0},
};
// clang-format on

// A join page: the catalogue rows who join (the holy monk's route, and either route
// while the party has fewer than five), and those who join instead on the demon monk's
// route once the party has five. An empty list is left as the record starts it.
// kindMark is set on pages 54 and 80; nothing reads it.
struct JoinPage {
    std::int32_t page;
    List<std::int32_t> joiners;
    List<std::int32_t> altJoiners;
    std::int32_t kindMark;
};
// clang-format off
const JoinPage kJoinPages[] = {
    // page joiners altJoiners kindMark  (joiners / second route)
    {   4, {1},      {},       0}, // 唐三藏 / -
    {  10, {2},      {},       0}, // 孙悟空 / -
    {  21, {5},      {},       0}, // 龙玲儿 / -
    {  31, {3},      {},       0}, // 猪八戒 / -
    {  37, {4},      {},       0}, // 沙悟净 / -
    {  48, {6},      {},       0}, // 镇元子 / -
    {  54, {},       {21, 22}, 1}, // - / 金童、银童
    {  71, {8},      {},       0}, // 摩昂 / -
    {  76, {7},      {23},     0}, // 惠岸 / 红孩儿
    {  80, {},       {24},     1}, // - / 金鱼王
    {  92, {10},     {25},     0}, // 雷公 / 独角兕
    {  97, {11},     {},       0}, // 昴日星官 / -
    { 103, {16},     {26},     0}, // 亢金龙 / 黄眉童子
    { 113, {13},     {13},     0}, // 牛魔王 / 牛魔王
    { 114, {12},     {12},     0}, // 罗刹女 / 罗刹女
    { 116, {9},      {},       0}, // 哪吒 / -
    { 123, {15},     {},       0}, // 二郎神 / -
    { 128, {},       {27},     0}, // - / 金毛吼
    { 133, {},       {30},     0}, // - / 花鹿精
    { 138, {14, 17}, {31},     0}, // 李靖、巨灵神 / 玉鼠精
    { 142, {},       {32},     0}, // - / 九头狮
    { 148, {18},     {},       0}, // 许天师 / -
    { 153, {},       {28, 29}, 0}, // - / 青毛狮、黄牙象
    { 158, {19, 20}, {33},     0}, // 嫦娥、太阴星君 / 玉兔精
};
// clang-format on

// A deity page: the deity whom the monk may summon from then on.
struct DeityPage {
    std::int32_t page;
    std::int32_t deity;
};
// clang-format off
const DeityPage kDeityPages[] = {
    // page deity
    {  27, 1}, // "观音"
    {  42, 2}, // "灵吉"
    {  75, 3}, // "四海龙王"
    {  91, 4}, // "太上老君"
    { 152, 5}, // "文殊普贤"
    { 282, 6}, // "无天佛祖"
};
// clang-format on

// One unit that an event page brings onto the battlefield: a catalogue row and its cell.
// A page's units come in the order of its rows.
struct Arrival {
    std::int32_t page;
    std::int32_t character;
    std::int32_t x;
    std::int32_t y;
};
// clang-format off
const Arrival kEnemyArrivals[] = {
    // page row  x   y
    {  24, 102,  8,  4}, // 白衣秀士
    {  25, 103,  1,  5}, // 妖道
    {  51, 112,  3, 11}, // 狐狸老妖
    {  51,  61,  4, 11}, // 蛤蟆怪
    {  51,  63,  5, 11}, // 野猪精
    { 151, 143, 13, 24}, // 大鹏明王
    { 151,  91, 11, 24}, // 蛟龙怪
    { 151,  92, 12, 23}, // 火鸟怪
    { 151,  93, 14, 23}, // 巨象精
    { 151,  95, 15, 24}, // 紫蚺精
    { 193, 193, 21,  1}, // 白雄尊者
    { 212, 204,  1, 26}, // 巨蝎
    { 212, 205, 29, 26}, // 黑袍
    { 222, 159, 16, 15}, // 假悟空
};
const Arrival kAllyArrivals[] = {
    // page row  x   y
    {   7,  36,  4,  2}, // 刘伯钦
    {  26,  37,  1,  6}, // 广目天王
    {  69,   8, 18,  2}, // 摩昂
    {  69, 118, 17,  1}, // 虾兵
    {  69, 119, 17,  3}, // 蟹将
    {  74,   7, 11, 16}, // 惠岸
    {  96,  11,  7,  5}, // 昴日星官
    { 110,   9, 16,  2}, // 哪吒
    { 110,  14, 15,  1}, // 李靖
    { 110,  17, 17,  1}, // 巨灵神
    { 121,  15, 14, 12}, // 二郎神
    { 136,  14, 11,  3}, // 李靖
    { 136,  17, 11,  5}, // 巨灵神
    { 146,  18, 13, 25}, // 许天师
    { 146,  45, 12, 26}, // 角木蛟
    { 146, 115, 12, 24}, // 奎木狼
    { 146,  46, 14, 26}, // 斗木獬
    { 146,  47, 14, 24}, // 井木犴
    { 156,  19, 13, 25}, // 嫦娥
    { 156,  20, 14, 25}, // 太阴星君
    { 198,  49, 30,  4}, // 毗蓝婆
};
// clang-format on

// A sound or music key of a page.
struct PageKey {
    std::int32_t page;
    const char* key;
};
// Played when the page is shown.
// clang-format off
const PageKey kSounds[] = {
    {4, "ejxi"},           {6, "tigershout"},     {7, "tllaugh"},        {8, "zqzoh"},
    {9, "stoneblow"},      {10, "zqzyo"},         {12, "gong"},          {13, "zqzha"},
    {15, "zqzya"},         {18, "hwrhappy"},      {19, "hwrsigh"},       {20, "horseshout"},
    {21, "hwrlaugh"},      {23, "bigfire"},       {26, "thunder2"},      {29, "zqzha"},
    {31, "klklaugh"},      {35, "bqlshout"},      {37, "bqllaugh"},      {40, "tigershout"},
    {43, "girl1"},         {45, "ejyell"},        {46, "qwyell"},        {47, "wonder1"},
    {48, "qwlaugh"},       {50, "klkyell"},       {52, "zqzha"},         {53, "klkxi"},
    {56, "girl2"},         {57, "zqzya"},         {59, "zqzhmm"},        {60, "zqzya"},
    {61, "ejlaugh"},       {64, "tigersigh"},     {65, "zqzha"},         {68, "bqlshout"},
    {69, "lbtyo"},         {71, "lbtoh"},         {74, "fire2"},         {75, "water2"},
    {76, "adhmm"},         {78, "hwrsigh"},       {79, "wonder1"},       {81, "gianthey"},
    {83, "horror1"},       {84, "czjshout"},      {86, "zqzya"},         {90, "tlhi"},
    {91, "zqzha"},         {92, "tlhi"},          {95, "qhlaugh"},       {96, "cock1"},
    {97, "jjplaugh"},      {100, "gong"},         {102, "blyell"},       {103, "dzlaugh"},
    {105, "fire3"},        {106, "bzhwyo"},       {108, "bzhwyell"},     {109, "bsha"},
    {110, "kingya"},       {112, "bshey"},        {113, "bslaugh"},      {114, "bzhwyo"},
    {115, "rain"},         {116, "kingsigh"},     {121, "czjya"},        {123, "czjlaugh"},
    {127, "zqzhmm"},       {130, "zqzha"},        {135, "zqzshout"},     {136, "xdhmm"},
    {137, "zqzhmm"},       {138, "xdlaugh"},      {141, "lionhey"},      {146, "bqzmshout"},
    {147, "klkoh"},        {148, "bqzmlaugh"},    {150, "gong"},         {151, "jumlaugh"},
    {152, "zqzha"},        {156, "klsigh"},       {158, "klklaugh"},     {160, "zqzya"},
    {161, "klkoh"},        {162, "rain"},         {164, "zqzxi"},        {168, "klkhey"},
    {173, "catchfire"},    {176, "ejyell"},       {177, "zqzou"},        {180, "girl2"},
    {181, "catchfire"},    {182, "zqzhmm"},       {192, "zqzka"},        {193, "jjpha"},
    {194, "ejxi"},         {197, "dive"},         {198, "wslaugh"},      {199, "dive"},
    {203, "ejsigh"},       {207, "klsigh"},       {210, "light3"},       {211, "zqzya"},
    {212, "qjsshout"},     {213, "klkoh"},        {216, "hwrsigh"},      {217, "blslaugh"},
    {220, "wonder1"},      {221, "blslaugh"},     {222, "zqzhmm"},       {224, "linya"},
    {226, "zqzha"},        {228, "zqzhmm"},       {229, "zqzhmm"},       {230, "vqt4813laugh"},
    {231, "zqzya"},        {255, "wind2"},        {256, "ejsigh"},       {257, "linyell"},
    {261, "jjpya"},        {262, "qxhmm"},        {266, "adshout"},      {277, "wonder1"},
};
// clang-format on
// Played instead on the second route. Pages 275-283 belong to that route alone, so
// there this is the page's only sound.
// clang-format off
const PageKey kAltSounds[] = {
    {54, "klslaugh"},   {76, "hhelaugh"},   {80, "qjslaugh"},   {92, "czczlaugh"},
    {97, "ejlaugh"},    {103, "bllaugh"},   {107, "hheya"},     {112, "hhehey"},
    {128, "leflaugh"},  {133, "lqslaugh"},  {138, "vusklaugh"}, {142, "dmlaugh"},
    {153, "vqtlaugh"},  {158, "xemlaugh"},  {275, "hwr36ha"},   {276, "allshout"},
    {278, "ejshout"},   {281, "zqzha"},     {282, "light2"},    {283, "ejsigh"},
};
// clang-format on
// Switched to when the page is shown, on either route; it plays on over the pages
// that set none.
// clang-format off
const PageKey kMusic[] = {
    {1, "start"},     {7, "friend1"},   {8, "relax1"},    {13, "relax1"},
    {19, "relax1"},   {23, "relax2"},   {26, "friend1"},  {27, "relax2"},
    {29, "relax2"},   {30, "relax1"},   {34, "relax2"},   {36, "relax2"},
    {38, "relax2"},   {40, "relax2"},   {41, "relax2"},   {45, "relax2"},
    {46, "relax2"},   {50, "relax3"},   {52, "relax2"},   {56, "relax3"},
    {59, "relax2"},   {63, "relax2"},   {66, "relax1"},   {68, "relax2"},
    {69, "friend1"},  {70, "relax1"},   {73, "relax3"},   {74, "friend2"},
    {75, "relax2"},   {78, "relax2"},   {79, "relax1"},   {83, "relax4"},
    {86, "relax1"},   {90, "relax3"},   {91, "relax1"},   {95, "relax4"},
    {97, "relax1"},   {100, "relax4"},  {101, "relax1"},  {105, "relax4"},
    {108, "relax5"},  {110, "friend3"}, {111, "relax2"},  {118, "relax1"},
    {120, "relax2"},  {122, "relax1"},  {125, "relax2"},  {126, "relax1"},
    {130, "relax3"},  {131, "relax1"},  {135, "relax4"},  {137, "relax1"},
    {140, "relax4"},  {141, "relax1"},  {145, "relax5"},  {146, "friend2"},
    {147, "relax1"},  {150, "relax4"},  {151, "battle7"}, {152, "relax1"},
    {155, "relax3"},  {156, "friend3"}, {157, "relax1"},  {160, "relax4"},
    {162, "relax1"},  {164, "relax2"},  {165, "relax1"},  {168, "relax3"},
    {169, "relax1"},  {172, "relax4"},  {173, "relax2"},  {176, "relax5"},
    {178, "relax2"},  {180, "relax5"},  {181, "relax2"},  {184, "relax5"},
    {185, "relax1"},  {188, "relax6"},  {194, "relax6"},  {199, "relax1"},
    {203, "relax5"},  {205, "relax3"},  {208, "relax1"},  {210, "relax4"},
    {212, "battle7"}, {213, "relax2"},  {215, "relax5"},  {217, "relax2"},
    {220, "relax5"},  {223, "relax4"},  {225, "relax5"},  {227, "relax7"},
    {229, "relax9"},  {250, "relax3"},  {252, "relax1"},  {255, "relax4"},
    {257, "relax3"},  {260, "relax5"},  {262, "relax8"},  {265, "relax6"},
    {267, "relax8"},  {270, "relax7"},  {274, "relax6"},  {278, "relax9"},
};
// clang-format on

PlotNode& node(std::int32_t page) {
    return game.plotNodes[page];
}

// The units an event page brings: each page's lists are replaced by exactly its units.
void writeArrivals(std::span<const Arrival> rows, List<std::int32_t> PlotNode::*characters,
                   List<std::int32_t> PlotNode::*xs, List<std::int32_t> PlotNode::*ys) {
    for (const Arrival& r : rows) {
        PlotNode& n = node(r.page);
        (n.*characters).clear();
        (n.*xs).clear();
        (n.*ys).clear();
    }
    for (const Arrival& r : rows) {
        PlotNode& n = node(r.page);
        (n.*characters).append(r.character);
        (n.*xs).append(r.x);
        (n.*ys).append(r.y);
    }
}

void writeKeys(std::span<const PageKey> rows, std::string PlotNode::*field) {
    for (const PageKey& r : rows)
        node(r.page).*field = r.key;
}

} // namespace

void buildPlotTable() {
    for (const StoryPageText& r : storyPageTexts()) {
        node(r.page).text = r.text;
        node(r.page).altText = r.altText;
    }
    for (const TownPage& r : kTownPages) {
        PlotNode& n = node(r.page);
        n.kind = PlotNodeKind::town;
        n.town = r.town;
        n.altTown = r.altTown;
    }
    for (const QuestionPage& r : kQuestionPages) {
        PlotNode& n = node(r.page);
        n.kind = PlotNodeKind::question;
        n.question = r.question;
        n.altQuestion = r.altQuestion;
    }
    for (const BattlePage& r : kBattlePages) {
        PlotNode& n = node(r.page);
        n.kind = PlotNodeKind::battle;
        n.stage = r.stage;
        n.donePage = r.donePage;
    }
    for (const JoinPage& r : kJoinPages) {
        PlotNode& n = node(r.page);
        n.kind = PlotNodeKind::partyJoin;
        n.kindMark = r.kindMark;
        if (!r.joiners.empty()) n.joiners = r.joiners;
        if (!r.altJoiners.empty()) n.altJoiners = r.altJoiners;
    }
    for (const DeityPage& r : kDeityPages) {
        PlotNode& n = node(r.page);
        n.kind = PlotNodeKind::deityJoin;
        n.deity = r.deity;
    }
    writeArrivals(kEnemyArrivals, &PlotNode::enemyReinforcements, &PlotNode::enemyReinforcementX,
                  &PlotNode::enemyReinforcementY);
    writeArrivals(kAllyArrivals, &PlotNode::allyReinforcements, &PlotNode::allyReinforcementX,
                  &PlotNode::allyReinforcementY);
    writeKeys(kSounds, &PlotNode::sound);
    writeKeys(kAltSounds, &PlotNode::altSound);
    writeKeys(kMusic, &PlotNode::music);

    // Every slot carries its own number, the blank ones too.
    for (std::int32_t i = 1; i <= game.plotNodes.capacity(); ++i)
        game.plotNodes[i].number = i;
}
