/*
 * Copies one stage's line and block into game.stages[stage], turning each list of structs in the
 * block into parallel integer columns, one per field. The line's fields, the block's scalar
 * fields, slotCharacters, the slot cells and the enemy columns are always overwritten. Each other
 * list is written only when it is non-empty, so an empty one keeps whatever the record already
 * held.
 */
#include "data/campaign/stages_rows.h"

#include "core/basics/fatal.h"
#include "core/state/game_state.h"

namespace stage_rows {
namespace {

// Builds one value per row, in row order, so index i of every column taken from the same list
// describes the same row. Empty rows give an empty column.
template <class T, class F> List<std::int32_t> column(const List<T>& rows, F field) {
    List<std::int32_t> values;
    for (const T& row : rows)
        values.append(field(row));
    return values;
}

} // namespace

void writeStage(const StageLine& line, const StageBlock& block) {
    // The check runs before any field is written, so a mismatched pair leaves the record
    // unchanged.
    if (line.stage != block.stage) fatalError("stage line and block out of step");
    StageRecord& s = game.stages[line.stage];

    s.title = line.title;
    s.place = line.place;
    s.mapWidth = line.width;
    s.mapHeight = line.height;
    s.victoryText = line.victoryText;
    s.defeatText = line.defeatText;
    s.targetCount = line.targetCount;
    s.surviveRounds = line.surviveRounds;
    s.goalKind = line.goalKind;
    s.goalX = line.goalX;
    s.goalY = line.goalY;
    s.roundLimit = line.roundLimit;
    s.music = line.music;
    s.rewardSilver = line.silver;
    s.rewardExperience = line.experience;
    s.rewardPotential = line.potential;
    s.victoryPage = line.victoryPage;
    s.altEnemyVoices = block.altEnemyVoices;
    s.triggerCellPage = block.triggerCellPage;

    if (!block.protectedCharacters.empty()) s.protectedCharacters = block.protectedCharacters;
    if (!block.bannedDeities.empty()) s.bannedDeities = block.bannedDeities;
    // questItemCounts is copied only together with questItems, even if only the counts are given.
    if (!block.questItems.empty()) {
        s.questItems = block.questItems;
        s.questItemCounts = block.questItemCounts;
    }

    // slotCharacters is assigned even when empty, unlike slotFixed just below.
    s.slotCharacters = block.slotCharacters;
    if (!block.slotFixed.empty()) s.slotFixed = block.slotFixed;
    s.slotX = column(block.slots, [](const Cell& c) { return c.x; });
    s.slotY = column(block.slots, [](const Cell& c) { return c.y; });

    // Enemies are always replaced, so an empty enemies list clears the stage's enemies.
    s.enemyCharacters = column(block.enemies, [](const Placed& u) { return u.row; });
    s.enemyX = column(block.enemies, [](const Placed& u) { return u.x; });
    s.enemyY = column(block.enemies, [](const Placed& u) { return u.y; });
    if (!block.allies.empty()) {
        s.allyCharacters = column(block.allies, [](const Placed& u) { return u.row; });
        s.allyX = column(block.allies, [](const Placed& u) { return u.x; });
        s.allyY = column(block.allies, [](const Placed& u) { return u.y; });
    }

    if (!block.locations.empty()) {
        s.locationX = column(block.locations, [](const Location& l) { return l.x; });
        s.locationY = column(block.locations, [](const Location& l) { return l.y; });
        s.locationOnSpot = column(block.locations, [](const Location& l) { return l.onSpot; });
    }
    if (!block.locationOdds.empty()) s.locationOdds = block.locationOdds;

    if (!block.events.empty()) {
        s.eventPages = column(block.events, [](const Event& e) { return e.page; });
        // The trigger-cell event has no round; every other event list states its round,
        // 0 where the event waits for a warrior's position instead.
        if (block.triggerCellPage == 0)
            s.eventRounds = column(block.events, [](const Event& e) { return e.round; });
        // If any event has a character of 1 or more, all three position columns are written for
        // every event, with 0 for events that wait on a round. For example, events {10, round 2}
        // and {11, round 0, character 3, maxX 5, maxY 4} give eventCharacters {0, 3} and eventMaxX
        // {0, 5}.
        bool byPosition = false;
        for (const Event& e : block.events)
            byPosition = byPosition || e.character >= 1;
        if (byPosition) {
            s.eventCharacters = column(block.events, [](const Event& e) { return e.character; });
            s.eventMaxX = column(block.events, [](const Event& e) { return e.maxX; });
            s.eventMaxY = column(block.events, [](const Event& e) { return e.maxY; });
        }
    }
}

} // namespace stage_rows
