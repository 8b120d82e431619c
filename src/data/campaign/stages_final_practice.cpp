// The two final battles (81 ends the holy monk's route, 82 the demon monk's) and the
// fifteen practice fields of the martial halls: three tiers of five, one field per
// element, each fought by one party member alone.
#include <iterator>
#include <string>

#include "core/state/game_state.h"
#include "data/campaign/stages_rows.h"

using namespace stage_rows;

namespace {

// clang-format off
// Per stage: number, title, place, map width and height;
//            victory text, special defeat text;
//            target count, rounds to survive, goal kind, goal x and y, round limit,
//            music, silver, experience and potential won, victory page.
const StageLine kFinalLines[] = {
    {81, "最终战役", "魔窟", 15, 15,
         "打败无天！", "",
         1, 0, 0, 0, 0, 0, "battle12", 0, 0, 0, 240},
    {82, "最终战役", "神殿", 15, 15,
         "打败如来！", "",
         1, 0, 0, 0, 0, 0, "battle12", 0, 0, 0, 290},
};

const StageBlock kFinalBlocks[] = {
    // Three 无天 on the north edge; gameVariants[3] decides which of them is the true one.
    {.stage = 81,
     .slots = {{8, 1}, {8, 2}, {4, 1}, {6, 1}, {10, 1}, {12, 1}, {4, 2}, {6, 2}, {10, 2}, {12, 2}},
     .slotCharacters = {1, 2, 0, 0, 0, 0, 0, 0, 0, 0},
     .slotFixed      = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0},
     .enemies = {{220, 7, 15}, {220, 8, 15}, {220, 9, 15}}},
    // 如来 in the centre, the monk and the free places south of him, the three
    // disciples fixed north of him; 猪八戒 must take part but is placed by the player.
    {.stage = 82,
     .slots = {{8, 3}, {6, 4}, {10, 4}, {4, 3}, {12, 3}, {3, 5}, {13, 5}, {8, 13}, {6, 12},
               {10, 12}},
     .slotCharacters = {1, 3, 0, 0, 0, 0, 0, 2, 4, 5},
     .slotFixed      = {1, 0, 0, 0, 0, 0, 0, 1, 1, 1},
     .enemies = {{236, 8, 8}},
     .bannedDeities = {1, 2, 5}},
};

// The tiers of the martial halls: their stage rows start at `firstStage`, their five
// soldier rows (one per element, in the order 金, 水, 土, 火, 木) at `firstSoldier`.
struct Tier {
    std::int32_t firstStage;
    const char* prefix;
    const char* music;
    std::int32_t firstSoldier;
    std::int32_t silver;
    std::int32_t experience;
    std::int32_t potential;
};
const Tier kTiers[] = {
    {51, "初级", "exercise",  66, 100, 100, 30},
    {61, "中级", "exercise2", 76, 100, 200, 50},
    {71, "高级", "exercise3", 86, 200, 400, 80},
};

// The halls by element, in the order of the units digit of their stage: first the
// soldier of the hall's own element, then the next two soldier rows of the tier
// (offsets from its first soldier), on the same three cells in every tier.
struct Hall {
    const char* element;
    std::int32_t soldiers[3];
    Cell cells[3];
};
const Hall kHalls[] = {
    {"木", {4, 0, 1}, {{5, 7}, {7, 6}, {7, 3}}},
    {"火", {3, 4, 0}, {{2, 7}, {7, 7}, {7, 2}}},
    {"土", {2, 3, 4}, {{4, 5}, {5, 4}, {4, 3}}},
    {"金", {0, 1, 2}, {{7, 2}, {8, 4}, {7, 7}}},
    {"水", {1, 2, 3}, {{6, 6}, {8, 5}, {8, 3}}},
};
// clang-format on

} // namespace

void chooseStage81TrueBoss() {
    // Both 无天 rows bear the same name; only row 237 is the one whose fall wins.
    List<std::int32_t>& enemies = game.stages[81].enemyCharacters;
    for (std::int32_t i = 1; i <= 3; ++i)
        enemies[i] = 220;
    enemies[game.gameVariants[3]] = 237;
}

void writeFinalStages() {
    for (std::size_t i = 0; i < std::size(kFinalLines); ++i) {
        writeStage(kFinalLines[i], kFinalBlocks[i]);
        if (kFinalLines[i].stage == 81) chooseStage81TrueBoss();
    }
}

void writePracticeStages() {
    for (const Tier& tier : kTiers) {
        for (std::int32_t h = 0; h < static_cast<std::int32_t>(std::size(kHalls)); ++h) {
            const Hall& hall = kHalls[h];
            const std::int32_t stage = tier.firstStage + h;
            const std::string place = std::string(hall.element) + "系武场";
            const std::string title = tier.prefix + place;
            const StageLine line = {.stage = stage,
                                    .title = title.c_str(),
                                    .place = place.c_str(),
                                    .width = 8,
                                    .height = 8,
                                    .victoryText = "打败所有敌人。",
                                    .music = tier.music,
                                    .silver = tier.silver,
                                    .experience = tier.experience,
                                    .potential = tier.potential};
            StageBlock block = {.stage = stage, .slots = {{1, 1}}, .slotCharacters = {0}};
            for (std::int32_t k = 0; k < 3; ++k)
                block.enemies.append(
                    {tier.firstSoldier + hall.soldiers[k], hall.cells[k].x, hall.cells[k].y});
            writeStage(line, block);
        }
    }
}
