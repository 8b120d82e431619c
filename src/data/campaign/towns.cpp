// The town table: the campaign's 48 towns with their services, wares and roads.
//
// Rows follow the story: 1-5 the first volume, 6-18 the second, 20-35 the third, 37-41
// the fourth on the holy monk's route and 44-48 on the demon monk's. Rows 19, 36, 42
// and 43 sit between these groups, named "无", and no page or road leads to them.
// Rows 37 and 44 are the same 长安 apart from the road out: page 204 enters row 37 on
// the holy monk's route and row 44 on the other.
//
// The towns of one stretch of road (rows 3-5, 6-9, 11-14, 15-18, 20-28, 29-32, 33-35)
// list one another's places in page order and, last, the page that leads on; the travel
// list holds that last road back until the battles listed before it are fought.
#include <cstdint>
#include <string>

#include "data/campaign/campaign_tables.h"
#include "shell/game_state.h"

namespace {

using Numbers = List<std::int32_t>;

// A special sale: the piece's row in its rule table and the pieces in stock.
struct Sale {
    // writeSale copies the piece and its stock together as they stand, so a {0, 0} entry writes
    // zeros over whatever the town's sale fields held.
    std::int32_t piece;
    std::int32_t stock;
};

// Who keeps the town, its music and temple, its skill schools (deities), martial halls
// (practice stages), roads (plot pages) and special sales.
struct TownRow {
    // The slot in game.towns, used directly as the index. Slots not named here keep their starting
    // fields, apart from what the later passes write.
    std::int32_t row;
    const char* name;
    const char* greeter;
    const char* music;
    // Written as it stands. The table uses only 0 and 1, with 0 at rows 6, 24, 25 and 46.
    std::int32_t temple;
    // Written with runs: {1, -4} expands to 1, 2, 3, 4. An empty column leaves the town's starting
    // list.
    Numbers deities;
    // Each expanded stage also yields a hall name and a fee through hallName and hallFee, so only
    // stages with tens 5 to 7 and units 1 to 5 are valid. Every stage in kTowns meets this.
    Numbers hallStages;
    // Plot pages. For each one, buildTownTable appends the page's name from kDestinationNames to
    // t.destinationNames, so the two lists line up index for index.
    Numbers destinations;
    Sale weapon;
    Sale clothing;
    Sale ornament;
};
// Lists of numbers: a negative entry -b after a stands for the run a to b.
// Row 8 names ornament 7 for a special sale but stocks none, so it never offers it.
// clang-format off
const TownRow kTowns[] = {
    // row, name, greeter, music, temple, deities, halls, destinations (pages), sales (piece, stock): weapon, clothing, ornament
    { 1, "刘家村",       "刘母",     "city1", 1, {},      {},           {12},                                          { 0, 0}, { 0, 0}, { 0, 0}},
    { 2, "两界村",       "村长",     "city1", 1, {},      {},           {18},                                          { 0, 0}, { 0, 0}, { 0, 0}},
    { 3, "蛇盘村",       "村长",     "city1", 1, {},      {},           {23, 29, 34},                                  { 0, 0}, { 0, 0}, { 0, 0}},
    { 4, "观音院",       "主持僧",   "city1", 1, {1},     {},           {22, 29, 34},                                  { 0, 0}, { 0, 0}, { 6, 1}},
    { 5, "高老庄",       "高太公",   "city1", 1, {},      {51, 53},     {22, 23, 34},                                  { 0, 0}, { 0, 0}, { 0, 0}},
    { 6, "流沙渡",       "小贩",     "city1", 0, {},      {},           {40, 45, 50, 56},                              { 0, 0}, { 0, 0}, { 0, 0}},
    { 7, "黄风岭土地庙", "土地",     "city2", 1, {},      {},           {39, 45, 50, 56},                              { 0, 0}, { 0, 0}, { 0, 0}},
    { 8, "五庄观",       "镇元子",   "city3", 1, {},      {51, 53, 55}, {39, 40, 50, 56},                              { 0, 0}, { 0, 0}, { 7, 0}},
    { 9, "平顶山山神庙", "山神",     "city2", 1, {1, 2},  {},           {39, 40, 45, 56},                              {42, 2}, { 0, 0}, { 0, 0}},
    {10, "白虎村",       "村长",     "city1", 1, {},      {},           {63},                                          { 0, 0}, { 3, 1}, { 0, 0}},
    {11, "宝象国",       "百花羞",   "city4", 1, {1, 2},  {51, -54},    {68, 73, 78, 83},                              {43, 1}, {23, 1}, { 4, 1}},
    {12, "衡阳峪",       "黑水河神", "city2", 1, {1, 2},  {},           {67, 73, 78, 83},                              { 3, 1}, { 0, 0}, { 0, 0}},
    {13, "枯松涧山神庙", "山神",     "city2", 1, {},      {},           {67, 68, 78, 83},                              {33, 1}, {13, 2}, { 7, 1}},
    {14, "陈家庄",       "陈太公",   "city1", 1, {3},     {55},         {67, 68, 73, 83},                              {63, 1}, { 0, 0}, { 0, 0}},
    {15, "乌鸡国",       "乌鸡太子", "city4", 1, {1, -3}, {51, -55},    {90, 95, 100, 105},                            {33, 2}, { 3, 2}, { 7, 1}},
    {16, "金兜山",       "山神",     "city2", 1, {},      {},           {89, 95, 100, 105},                            {63, 1}, { 0, 0}, { 0, 0}},
    {17, "女儿国",       "女王",     "city5", 1, {1, -4}, {51, 54, 55}, {89, 90, 100, 105},                            {43, 1}, { 3, 2}, {11, 1}},
    {18, "小雷音寺",     "主持",     "city2", 1, {1, -3}, {},           {89, 90, 95, 105},                             {53, 1}, {23, 1}, { 0, 0}},
    {20, "火焰山山神庙", "山神",     "city2", 1, {1, -4}, {},           {120, 125, 130, 135, 140, 145, 150, 155, 160}, {33, 1}, {13, 1}, { 0, 0}},
    {21, "祭赛国",       "国王",     "city4", 1, {1, -4}, {63, 65},     {119, 125, 130, 135, 140, 145, 150, 155, 160}, {43, 1}, { 0, 0}, {11, 1}},
    {22, "朱紫国",       "金圣娘娘", "city4", 1, {1, -4}, {63, 64},     {119, 120, 130, 135, 140, 145, 150, 155, 160}, {13, 1}, { 0, 0}, { 0, 0}},
    {23, "比丘国",       "国王",     "city4", 1, {1, -4}, {61, 63},     {119, 120, 125, 135, 140, 145, 150, 155, 160}, {13, 1}, { 0, 0}, { 8, 1}},
    {24, "黑松林边",     "土地",     "city2", 0, {},      {},           {119, 120, 125, 130, 140, 145, 150, 155, 160}, { 0, 0}, { 0, 0}, {11, 1}},
    {25, "玉华县",       "三位王子", "city1", 0, {},      {62, 63, 65}, {119, 120, 125, 130, 135, 145, 150, 155, 160}, { 0, 0}, { 0, 0}, { 0, 0}},
    {26, "金平府",       "灯官",     "city3", 1, {1, -4}, {},           {119, 120, 125, 130, 135, 140, 150, 155, 160}, { 0, 0}, { 4, 1}, { 0, 0}},
    {27, "狮驼岭",       "山神",     "city2", 1, {5},     {},           {119, 120, 125, 130, 135, 140, 145, 155, 160}, {14, 1}, { 0, 0}, { 0, 0}},
    {28, "天竺国",       "国王",     "city5", 1, {1, -4}, {61, 63, 65}, {119, 120, 125, 130, 135, 140, 145, 150, 160}, {44, 1}, {24, 1}, {12, 1}},
    {29, "车迟国",       "国王",     "city4", 1, {1, -5}, {61, -65},    {164, 168, 172, 176},                          {34, 1}, { 0, 0}, { 0, 0}},
    {30, "荆棘岭",       "土地",     "city2", 1, {1, -5}, {},           {163, 168, 172, 176},                          { 0, 0}, { 4, 1}, { 8, 1}},
    {31, "陀罗庄",       "庄主",     "city3", 1, {},      {},           {163, 164, 172, 176},                          {64, 1}, {14, 1}, {12, 1}},
    {32, "隐雾山樵夫家", "樵夫",     "city2", 1, {1, -4}, {},           {163, 164, 168, 176},                          {54, 1}, { 0, 0}, { 0, 0}},
    {33, "傲来国",       "官员",     "city5", 1, {1, -5}, {61, -65},    {180, 184, 188},                               {24, 1}, {14, 1}, {13, 1}},
    {34, "盘丝岭",       "土地",     "city2", 1, {},      {},           {184, 188},                                    { 0, 0}, { 0, 0}, { 0, 0}},
    {35, "地灵县",       "寇员外",   "city1", 1, {1, -5}, {},           {180, 188},                                    { 0, 0}, { 4, 1}, { 9, 1}},
    {37, "长安",         "唐太宗",   "city6", 1, {1, -5}, {61, -65},    {205},                                         { 0, 0}, {24, 1}, {20, 1}},
    {38, "天宫",         "玉帝",     "city7", 1, {1, -5}, {71, -75},    {210},                                         { 0, 0}, { 0, 0}, { 9, 1}},
    {39, "西峡燃灯道场", "燃灯古佛", "city3", 1, {1, -5}, {71, -75},    {215},                                         { 0, 0}, { 0, 0}, { 0, 0}},
    {40, "大雪山灵鹫洞", "孔雀明王", "city2", 1, {},      {},           {220},                                         { 0, 0}, { 0, 0}, {14, 1}},
    {41, "阿修罗界密室", "侍者",     "city2", 1, {},      {},           {225},                                         { 0, 0}, { 0, 0}, {21, 1}},
    {44, "长安",         "唐太宗",   "city6", 1, {1, -5}, {61, -65},    {250},                                         { 0, 0}, {24, 1}, {20, 1}},
    {45, "乔家庄",       "乔太公",   "city3", 1, {1, -5}, {71, -75},    {255},                                         {44, 1}, { 0, 0}, {13, 1}},
    {46, "东华山三清观", "山神",     "city2", 0, {},      {},           {260},                                         { 0, 0}, { 0, 0}, { 9, 1}},
    {47, "天宫",         "太白金星", "city7", 1, {},      {71, -75},    {265},                                         { 0, 0}, { 0, 0}, {20, 1}},
    {48, "普陀山朝阴洞", "黑熊尊者", "city8", 1, {},      {},           {270},                                         { 0, 0}, { 0, 0}, { 0, 0}},
};
// clang-format on

// What the shop sells: rows of the item, weapon, clothing and ornament tables, in
// listing order.
struct WaresRow {
    // A slot in game.towns, the same numbering as kTowns. This pass runs after the town pass and
    // touches only the four shop lists.
    std::int32_t row;
    // All four lists use the run notation. For example, items {1, -6, 9, 11, 12} become 1 to 6,
    // then 9, 11 and 12. The empty ornament lists of rows 1 to 7 leave the town's starting list.
    Numbers items;
    Numbers weapons;
    Numbers clothing;
    Numbers ornaments;
};
// clang-format off
const WaresRow kWares[] = {
    // row, items, weapons, clothing, ornaments
    { 1, {1, -3},                   {1, 11, 21},                                                   {1},                       {}},
    { 2, {1, -4},                   {1, 11, 21},                                                   {1, 11},                   {}},
    { 3, {1, -4},                   {1, 11, 21, 31},                                               {1, 11},                   {}},
    { 4, {1, -7},                   {1, 11, 21, 31},                                               {1, 11, 21},               {}},
    { 5, {1, -4},                   {1, 11, 21, 31, 41, 61},                                       {1, 11},                   {}},
    { 6, {1, 2},                    {61, 62},                                                      {1},                       {}},
    { 7, {1, -6, 9, 11, 12},        {1, 2, 11, 12, 21, 31, 41, 51},                                {1, 11, 21},               {}},
    { 8, {1, -12},                  {1, 2, 11, 21, 22, 31, 41, 42, 51, 61},                        {1, 2, 11, 12, 21},        {1}},
    { 9, {1, -8},                   {1, 2, 11, 12, 21, 22, 31, 32, 41, 61},                        {1, 11, 12},               {}},
    {10, {1, -4, 7, 8, 11, 12},     {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 61},                {1, 2, 11, 12},            {}},
    {11, {1, -13},                  {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52},                {1, 2, 11, 12, 21, 22},    {3, 5}},
    {12, {1, -8, 11, -13},          {1, 2, 11, 12, 21, 22, 51, 52, 61, 62},                        {1, 2, 11, 12, 21},        {}},
    {13, {1, -8},                   {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62},        {1, 2, 11, 12, 21},        {2, 6}},
    {14, {1, -10, 17, 18},          {1, 2, 11, 12, 21, 22, 61, 62},                                {1, 2, 11, 12, 21},        {}},
    {15, {1, -12, 15, 16, 21},      {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62},        {1, 2, 11, 12, 21, 22},    {1, 4, 5}},
    {16, {1, -6, 9, -12, 21},       {1, 2, 21, 22, 41, 42, 61, 62},                                {1, 2, 11, 12, 21, 22},    {1, 5}},
    {17, {1, -13, 15, -18, 21, 22}, {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62},        {1, 2, 11, 12, 21, 22},    {1, -6}},
    {18, {1, -4, 7, -9, 21, 22},    {1, 2, 21, 22, 31, 32, 41, 42},                                {1, 2, 11, 12, 21, 22},    {1, 4, 6}},
    {20, {1, -10, 19, -22},         {1, 2, 11, 12, 21, -23, 31, 32, 41, -43, 51, 52, 61, 62},      {1, 2, 11, 12, 21, 22},    {2, -4, 6}},
    {21, {1, -13, 15, -23},         {1, -3, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, -63},      {1, 2, 11, 12, 21, -23},   {1, -7}},
    {22, {1, -12, 19, -22, 24},     {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, -53, 61, 62},       {1, -3, 11, 12, 21, 22},   {1, -6}},
    {23, {1, -13, 15, -24},         {1, -3, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62},       {1, 2, 11, 12, 21, 22},    {1, -7}},
    {24, {1, -10, 21, 22},          {1, 2, 11, 12, 21, 22, 41, 42, 51, 52},                        {1, 2, 11, 12, 21, 22},    {3, 4, 6, 7}},
    {25, {1, -13, 19, -22, 24},     {1, -3, 21, -23, 31, 32, 41, 42, 51, 52, 61, -63},             {1, 2, 11, -13, 21, 22},   {1, -6}},
    {26, {1, -13, 15, -23, 26},     {1, 2, 11, 12, 21, 22, 31, 32, 41, 42, 51, 52, 61, 62},        {1, -3, 11, 12, 21, 22},   {1, -7}},
    {27, {1, -13, 15, -24},         {1, -3, 11, -13, 21, 22, 31, 32, 41, 42, 51, -53, 61, 62},     {1, 2, 11, -13, 21, 22},   {1, -7}},
    {28, {1, -13, 15, -25},         {1, -3, 11, 12, 21, 22, 31, 32, 41, -43, 51, 52, 61, -63},     {1, -3, 11, 12, 21, -23},  {1, -7}},
    {29, {1, -13, 15, -26},         {1, -3, 11, -13, 21, -23, 31, -33, 41, -43, 51, 52, 61, 62},   {1, -3, 11, -13, 21, -23}, {1, -7, 11}},
    {30, {1, 2, 7, -10, 19, -26},   {1, -3, 11, -13, 21, 22, 31, 32, 41, -43, 51, 52, 61, -63},    {1, -3, 11, -13, 21, -23}, {1, -7, 11}},
    {31, {1, -13, 15, -22},         {1, 2, 11, 12, 21, -23, 31, 32, 41, 42, 51, -53, 61, -63},     {1, -3, 11, -13, 21, 22},  {1, -6, 11}},
    {32, {1, -10, 15, -24, 26},     {1, 2, 11, 12, 21, -23, 31, -33, 41, 42, 51, -53, 61, -63},    {1, -3, 11, -13, 21, 22},  {1, -7}},
    {33, {1, -13, 15, -26},         {1, -3, 11, -13, 21, -23, 31, -33, 41, -43, 51, -53, 61, -63}, {1, -3, 11, -13, 21, -23}, {1, -7, 11}},
    {34, {7, -13, 15, -22},         {3, 13, 23, 33, 43, 63},                                       {3, 13},                   {7, 11}},
    {35, {7, 8, 11, -13, 19, -26},  {3, 13, 23, 33, 43},                                           {3, 13, 23},               {1, 5, -7, 11}},
    {37, {7, 8, 10, -13, 19, -27},  {3, 13, 14, 23, 33, 34, 43, 53, 63, 64},                       {3, 4, 13, 23},            {1, -7, 11}},
    {38, {7, 8, 10, 19, -28, 34},   {3, 4, 13, 14, 23, 24, 33, 34, 43, 44, 53, 54, 63, 64},        {3, 4, 13, 14, 23},        {1, -7, 11, 12}},
    {39, {7, 8, 19, 21, -28, 34},   {3, 4, 13, 23, 24, 33, 34, 43, 44, 53, 63},                    {3, 13, 23, 24},           {1, 2, 6, 7, 11, 12}},
    {40, {19, 21, -28, 34, 35},     {3, 4, 13, 14, 23, 33, 43, 44, 53, 63},                        {3, 13, 23, 24},           {1, 4, 6, 7, 11, 12}},
    {41, {23, -29, 34, 35},         {4, 14, 24, 34, 44, 54, 64},                                   {4, 14, 24},               {7, 8, 12, 19}},
    {44, {7, 8, 10, -13, 19, -27},  {3, 13, 14, 23, 33, 34, 43, 53, 63, 64},                       {3, 4, 13, 23},            {1, -7, 11}},
    {45, {7, 8, 10, 19, -28, 34},   {3, 4, 13, 14, 23, 33, 43, 53, 63},                            {3, 4, 13, 23, 24},        {1, -8, 11, 12}},
    {46, {7, 8, 19, 21, -28, 34},   {3, 4, 13, 14, 23, 33, 43, 44, 53, 63, 64},                    {3, 4, 13, 23},            {1, 5, -7, 11, 12}},
    {47, {7, 8, 19, -29, 34, 35},   {3, 4, 13, 14, 23, 24, 33, 34, 43, 44, 53, 54, 63, 64},        {3, 4, 13, 14, 23},        {1, -8, 11, 12}},
    {48, {19, 21, -29, 34, 35},     {3, 4, 13, 14, 23, 33, 43, 53, 63},                            {3, 4, 13, 14, 23, 24},    {1, 6, -8, 11, 12, 19}},
};
// clang-format on

// Shown on arrival, before the town menu.
struct ArrivalRow {
    std::int32_t row;
    const char* text;
};
// Shared by rows 37 and 44, the two copies of 长安, so both arrivals show the same text.
const char* const kChangAnArrival = "这里是大唐国都长安。";
// clang-format off
const ArrivalRow kArrivals[] = {
    { 1, "这里是刘家村。"},
    { 2, "这里是两界村。"},
    { 3, "这里是蛇盘村。"},
    { 4, "这里是观音院。"},
    { 5, "这里是高老庄。"},
    { 6, "这里是流沙渡。"},
    { 7, "这里是黄风岭土地庙。"},
    { 8, "这里是五庄观。"},
    { 9, "这里是平顶山山神庙。"},
    {10, "这里是白虎村。"},
    {11, "这里是宝象国。"},
    {12, "这里是衡阳峪。"},
    {13, "这里是枯松涧山神庙。"},
    {14, "这里是陈家庄。"},
    {15, "这里是乌鸡国。"},
    {16, "这里是金兜山。"},
    {17, "这里是女儿国。"},
    {18, "这里是小雷音寺。"},
    {20, "这里是火焰山山神庙。"},
    {21, "这里是祭赛国。"},
    {22, "这里是朱紫国。"},
    {23, "这里是比丘国。"},
    {24, "这里是黑松林边。"},
    {25, "这里是玉华县。"},
    {26, "这里是金平府。"},
    {27, "这里是狮驼岭。"},
    {28, "这里是天竺国。"},
    {29, "这里是车迟国。"},
    {30, "这里是荆棘岭。"},
    {31, "这里是陀罗庄。"},
    {32, "这里是隐雾山樵夫家。"},
    {33, "这是东胜神州中的一座大国：傲来国。"},
    {34, "这里是盘丝岭。"},
    {35, "这里是地灵县。"},
    {37, kChangAnArrival},
    {38, "这里是天宫。"},
    {39, "这里是西峡燃灯道场。"},
    {40, "这里是大雪山灵鹫洞。"},
    {41, "这里是阿修罗界密室。"},
    {44, kChangAnArrival},
    {45, "这里是乔家庄。"},
    {46, "这里是东华山三清观。"},
    {47, "这里是天宫。"},
    {48, "这里是普陀山朝阴洞。"},
};
// clang-format on

const std::int32_t kPlaceholderRows[] = {19, 36, 42, 43};

// The name under which a plot page is listed, the same in every town that lists it.
struct DestinationName {
    // Each page appears once in the table. Every page that kTowns lists as a destination has an
    // entry here.
    std::int32_t page;
    const char* name;
};
// clang-format off
const DestinationName kDestinationNames[] = {
    {12, "两界村"},    {18, "蛇盘村"},    {22, "蛇盘村"},    {23, "观音院"},    {29, "高老庄"},
    {34, "流沙渡"},    {39, "流沙渡"},    {40, "黄风岭"},    {45, "五庄观"},    {50, "平顶山"},
    {56, "白虎村"},    {63, "宝象国"},    {67, "宝象国"},    {68, "黑水河"},    {73, "枯松涧"},
    {78, "陈家庄"},    {83, "乌鸡国"},    {89, "乌鸡国"},    {90, "金兜山"},    {95, "女儿国"},
    {100, "小雷音寺"}, {105, "火焰山"},   {119, "火焰山"},   {120, "祭赛国"},   {125, "朱紫国"},
    {130, "比丘国"},   {135, "黑松林"},   {140, "玉华县"},   {145, "金平府"},   {150, "狮驼岭"},
    {155, "天竺国"},   {160, "车迟国"},   {163, "车迟国"},   {164, "荆棘岭"},   {168, "七绝山"},
    {172, "隐雾山"},   {176, "荒山"},     {180, "盘丝岭"},   {184, "地灵县"},   {188, "灵山"},
    {205, "天宫"},     {210, "西峡"},     {215, "大雪山"},   {220, "阿修罗界"}, {225, "魔界"},
    {250, "乔家庄"},   {255, "东华山"},   {260, "天宫"},     {265, "普陀山"},   {270, "不周山"},
};
// clang-format on

TownRecord& town(std::int32_t row) {
    // Returns a reference, so every pass in buildTownTable writes straight into the game state
    // rather than into a copy.
    return game.towns[row];
}

// Expands the runs of a written list (see kTowns).
Numbers expand(const Numbers& written) {
    // Built fresh on each call, so the field that receives it is replaced, never appended to.
    Numbers out;
    for (const std::int32_t n : written) {
        // Non-negative entries, 0 included, are copied as they stand.
        if (n >= 0) {
            out.append(n);
            continue;
        }
        // A run starts one past the entry written last and ends at -n. The start is read as
        // out[out.length()], with indexes running from 1 as the slot loop in buildTownTable also
        // takes them. So {51, -54} gives 51, 52, 53, 54, and {1, 5, -7, 11} gives 1, 5, 6, 7, 11.
        // A run needs an entry before it, and an end at or below the last entry adds nothing.
        for (std::int32_t k = out[out.length()] + 1; k <= -n; ++k)
            out.append(k);
    }
    return out;
}

// A written list replaces the town's list; an empty one leaves the list as it starts.
void assign(Numbers& field, const Numbers& written) {
    if (!written.empty()) field = expand(written);
}

// A linear search of kDestinationNames, where the first match wins. A page that is not listed
// yields an empty name.
std::string destinationName(std::int32_t page) {
    for (const DestinationName& d : kDestinationNames)
        if (d.page == page) return d.name;
    return {};
}

// A martial hall takes its name and fee from its practice stage: the tens give the tier
// (5 初级 at 300 silver, 6 中级 at 500, 7 高级 at 1000), the units the element.
std::string hallName(std::int32_t stage) {
    // Indexed by stage / 10 - 5: stage 51 gives index 0 (初级), 63 gives 1 (中级) and 75 gives 2 (高级).
    static const char* const tiers[] = {"初级", "中级", "高级"};
    // Indexed by stage % 10 - 1, so units 1 to 5 pick 木, 火, 土, 金 and 水 in turn. For stage 74 that
    // is 高级 with 金, giving 高级金系武场.
    static const char* const elements[] = {"木", "火", "土", "金", "水"};
    return std::string(tiers[stage / 10 - 5]) + elements[stage % 10 - 1] + "系武场";
}
// Uses the same tier index as hallName, so every hall of one tier costs the same: stage 74 gives
// fees[2], which is 1000.
std::int32_t hallFee(std::int32_t stage) {
    static const std::int32_t fees[] = {300, 500, 1000};
    return fees[stage / 10 - 5];
}

// Both fields are written even for a {0, 0} sale. Unlike the list columns, a blank sale therefore
// overwrites what the town held, and row 8's {7, 0} writes piece 7 with no stock.
void writeSale(const Sale& sale, std::int32_t& piece, std::int32_t& stock) {
    piece = sale.piece;
    stock = sale.stock;
}

} // namespace

// Fills game.towns in five passes: the town rows (names, halls, roads and sales), then shop wares,
// arrival texts, placeholder names and finally slot numbers. Each pass writes its own fields, and
// no table has a row for 19, 36, 42 or 43 except the placeholder list. Slots missing from every
// table keep their starting values apart from their number.
void buildTownTable() {
    for (const TownRow& r : kTowns) {
        TownRecord& t = town(r.row);
        t.name = r.name;
        t.greeter = r.greeter;
        t.music = r.music;
        t.temple = r.temple;
        // Deities and hall stages go through assign, so an empty column leaves the town's starting
        // list untouched.
        assign(t.deities, r.deities);
        assign(t.hallStages, r.hallStages);
        // The test is on the written column, not on the expanded field. A town with no halls
        // written therefore keeps its starting names and fees. Otherwise both lists are cleared
        // and rebuilt, so row 11's {51, -54} gives four 初级 halls (木, 火, 土 and 金) at 300 each.
        if (!r.hallStages.empty()) {
            t.hallNames.clear();
            t.hallFees.clear();
            // Iterates the expanded t.hallStages, so the names and fees line up index for index
            // with the stages.
            for (const std::int32_t stage : t.hallStages) {
                t.hallNames.append(hallName(stage));
                t.hallFees.append(hallFee(stage));
            }
        }
        assign(t.destinations, r.destinations);
        // Cleared on every call, even when the written destinations were empty. Running
        // buildTownTable again rebuilds the names rather than appending duplicates, and the names
        // always follow t.destinations one to one.
        t.destinationNames.clear();
        // Reads t.destinations after assign has expanded it, so each page gets its name in page
        // order, with the onward road last.
        for (const std::int32_t page : t.destinations)
            t.destinationNames.append(destinationName(page));
        // Weapon, clothing and ornament sales each pair a piece with its stock, and all three are
        // written for every row in kTowns.
        writeSale(r.weapon, t.saleWeapon, t.saleWeaponStock);
        writeSale(r.clothing, t.saleClothing, t.saleClothingStock);
        writeSale(r.ornament, t.saleOrnament, t.saleOrnamentStock);
    }
    // Runs after the town pass, but the two passes share no fields, so their order does not change
    // the result.
    for (const WaresRow& r : kWares) {
        TownRecord& t = town(r.row);
        assign(t.shopItems, r.items);
        assign(t.shopWeapons, r.weapons);
        assign(t.shopClothing, r.clothing);
        assign(t.shopOrnaments, r.ornaments);
    }
    // Only rows in kArrivals get a text. Rows 37 and 44 receive the same pointer.
    for (const ArrivalRow& r : kArrivals)
        town(r.row).arrivalText = r.text;
    // These four slots get only this name here and their number below. No other table writes them.
    for (const std::int32_t row : kPlaceholderRows)
        town(row).name = "无";

    // Every slot carries its own number, the blank ones too.
    for (std::int32_t i = 1; i <= game.towns.capacity(); ++i)
        game.towns[i].number = i;
}
