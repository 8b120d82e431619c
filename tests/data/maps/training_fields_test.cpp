// The martial halls' five training fields and the fifteen practice stages fought on them.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "data/maps/map_data.h"
#include "data/maps/stage_maps.h"
#include "support/game_fixture.h"
#include "support/map_checks.h"

namespace {

using namespace stagemap;

class TrainingFieldsTest : public TablesTest {};

struct Field {
    const StageMap& (*map)();
    std::int32_t beginnerStage;
};
const Field fields[] = {
    {trainingMapWood, 51},  {trainingMapFire, 52},  {trainingMapEarth, 53},
    {trainingMapMetal, 54}, {trainingMapWater, 55},
};

// Counted from the drawn grids.
TEST_F(TrainingFieldsTest, FingerprintsMatchTheDrawnGrids) {
    // Every field is one zone, without traps, gates or renamed cells.
    using Counts = std::map<std::int32_t, std::int32_t>;
    auto oneZone = [](Counts kinds, Counts blocking, std::int64_t sumKindX, std::int64_t sumKindY) {
        return MapFingerprint{kinds, {{0, 64}}, blocking, {}, {}, sumKindX, sumKindY, 0};
    };
    expectFingerprints({
        {trainingMapWood, oneZone({{1, 30}, {2, 20}, {6, 14}}, {{0, 44}, {1, 20}}, 696, 699)},
        {trainingMapFire, oneZone({{1, 36}, {3, 12}, {7, 16}}, {{0, 52}, {1, 12}}, 804, 804)},
        {trainingMapEarth, oneZone({{1, 18}, {3, 18}, {8, 28}}, {{0, 46}, {1, 18}}, 1362, 1348)},
        {trainingMapMetal,
         oneZone({{1, 14}, {2, 6}, {3, 12}, {9, 32}}, {{0, 46}, {1, 18}}, 1575, 1575)},
        {trainingMapWater,
         oneZone({{1, 35}, {2, 11}, {10, 16}, {24, 2}}, {{0, 51}, {1, 13}}, 1190, 1203)},
    });
}

// Each field painted again from its description, plain ground first and then each kind
// over the cells named for it, in order: the grid must be exactly that. The fire and metal
// fields have equal positional sums, so this is also what catches a transposed grid.
TEST_F(TrainingFieldsTest, EachFieldLiesWhereItsDescriptionPutsIt) {
    struct Stroke {
        std::int32_t kind;
        std::vector<CellArea> cells;
    };
    struct Case {
        const StageMap& (*map)();
        std::vector<Stroke> strokes;
    };
    const Case cases[] = {
        {trainingMapWood,
         {{6, {area(3, 6, 3, 6)}},
          {2, {at(4, 5), at(5, 4), area(1, 2, 3, 6), area(6, 8, 7, 8), area(7, 8, 1, 2)}}}},
        {trainingMapFire,
         {{7,
           {area(4, 6, 4, 6), at(2, 4), at(3, 3), at(3, 4), at(3, 5), at(4, 2), at(4, 3),
            at(5, 3)}},
          {3,
           {at(1, 4), at(1, 5), at(2, 5), at(2, 6), at(3, 6), at(3, 7), at(5, 2), at(6, 2),
            at(6, 3), at(7, 3), at(7, 4), at(8, 4)}}}},
        {trainingMapEarth,
         {{8, {area(2, 7, 2, 7)}},
          {3,
           {at(2, 8), at(3, 8), at(4, 8), at(5, 8), at(4, 7), at(8, 7), at(3, 6), at(8, 6),
            at(5, 5), at(8, 5), at(2, 4), at(4, 4), at(6, 4), at(2, 3), at(6, 3), at(3, 1),
            at(4, 1), at(5, 1)}}}},
        {trainingMapMetal,
         {{9, {area(1, 2, 2, 7), area(7, 8, 2, 7), area(3, 6, 4, 5)}},
          {2, {area(2, 4, 1, 1), area(5, 7, 8, 8)}},
          {3, {area(3, 6, 3, 3), area(3, 6, 6, 6), at(3, 2), at(6, 2), at(3, 7), at(6, 7)}}}},
        {trainingMapWater,
         {{10, {area(4, 5, 1, 8)}},
          {24, {at(3, 7), at(6, 2)}},
          {2,
           {at(3, 3), at(3, 4), at(3, 5), at(2, 4), at(2, 5), at(1, 5), at(6, 7), at(6, 8),
            at(7, 5), at(7, 6), at(7, 8)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.map().stage));
        std::vector<std::vector<std::int32_t>> painted(9, std::vector<std::int32_t>(9, 1));
        for (const Stroke& s : c.strokes)
            for (const CellArea& a : s.cells)
                for (std::int32_t x = a.x1; x <= a.x2; ++x)
                    for (std::int32_t y = a.y1; y <= a.y2; ++y)
                        painted[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = s.kind;
        const auto drawn = kindGrid(c.map());
        for (std::size_t x = 1; x <= 8; ++x)
            for (std::size_t y = 1; y <= 8; ++y)
                EXPECT_EQ(drawn[x][y], painted[x][y]) << "(" << x << "," << y << ")";
    }
}

// The three practice stages of an element are fought on one field; no cell of it has a
// field of its own.
TEST_F(TrainingFieldsTest, AnElementsThreeStagesShareOneFieldOfPlainKinds) {
    for (const Field& field : fields) {
        SCOPED_TRACE("stage " + std::to_string(field.beginnerStage));
        EXPECT_EQ(field.map().stage, field.beginnerStage);
        buildStageMap(field.beginnerStage);
        const Battlefield beginner = game.battlefield;
        const auto kinds = kindGrid(field.map());
        for (std::size_t x = 1; x <= 8; ++x)
            for (std::size_t y = 1; y <= 8; ++y)
                EXPECT_EQ(beginner[x][y], game.terrainKinds[kinds[x][y]]) << x << "," << y;
        for (const std::int32_t stage : {field.beginnerStage + 10, field.beginnerStage + 20}) {
            EXPECT_EQ(game.stages[stage].mapWidth, 8);
            EXPECT_EQ(game.stages[stage].mapHeight, 8);
            game.battlefield = Battlefield{};
            buildStageMap(stage);
            for (std::int32_t x = 1; x <= 8; ++x)
                for (std::int32_t y = 1; y <= 8; ++y)
                    EXPECT_EQ(game.battlefield[x][y], beginner[x][y]) << stage;
        }
    }
}

// The one deployment cell (1,1) is plain ground on every field; the enemies of all three
// tiers stand on the field's own ground or on plain ground.
TEST_F(TrainingFieldsTest, PracticeStagesAgreeWithTheirFields) {
    const char* const enemyGround[] = {"平地", "平地", "泥沼", "矿区", "平地"};
    for (std::size_t f = 0; f < std::size(fields); ++f)
        for (const std::int32_t tier : {0, 10, 20}) {
            const std::int32_t stage = fields[f].beginnerStage + tier;
            SCOPED_TRACE("stage " + std::to_string(stage));
            EXPECT_EQ(stageTieFaults(stage), std::vector<std::string>{});
            const StageRecord& record = game.stages[stage];
            ASSERT_EQ(record.slotX.length(), 1);
            EXPECT_EQ(game.battlefield[record.slotX[1]][record.slotY[1]].name, "平地");
            ASSERT_EQ(record.enemyCharacters.length(), 3);
            for (std::int32_t i = 1; i <= 3; ++i)
                EXPECT_EQ(game.battlefield[record.enemyX[i]][record.enemyY[i]].name, enemyGround[f])
                    << "enemy " << i;
        }
}

} // namespace
