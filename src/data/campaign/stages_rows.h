// The stage rows as the stage files give them: one line per stage with its title,
// place, size, goals, limits, music, prize and victory page, and one block per stage
// with its deployment places, the units on the field at the start, its locations and
// its events. writeStage turns a line and its block into the stage's row.
#pragma once
#include <cstdint>

#include "core/basics/containers.h"

namespace stage_rows {

struct StageLine {
    std::int32_t stage = 0;
    const char* title = "";
    const char* place = "";
    std::int32_t width = 0;
    std::int32_t height = 0;
    const char* victoryText = "";
    const char* defeatText = "";
    std::int32_t targetCount = 0;
    std::int32_t surviveRounds = 0;
    std::int32_t goalKind = 0; // with the goal cell
    std::int32_t goalX = 0;
    std::int32_t goalY = 0;
    std::int32_t roundLimit = 0;
    const char* music = "";
    std::int32_t silver = 0;
    std::int32_t experience = 0;
    std::int32_t potential = 0;
    std::int32_t victoryPage = 0;
};

struct Cell {
    std::int32_t x;
    std::int32_t y;
};

// A unit on the field at the start: its catalogue row and its cell.
struct Placed {
    std::int32_t row;
    std::int32_t x;
    std::int32_t y;
};

struct Location {
    std::int32_t x;
    std::int32_t y;
    std::int32_t onSpot;
};

// An event fires at the start of round `round` (0: no round trigger), or when the
// warrior of `character` stands in the zone x <= maxX, y <= maxY.
struct Event {
    std::int32_t page;
    std::int32_t round;
    std::int32_t character = 0;
    std::int32_t maxX = 0;
    std::int32_t maxY = 0;
};

// An empty list is a field the stage leaves as it is.
struct StageBlock {
    std::int32_t stage = 0;
    List<Cell> slots = {};
    List<std::int32_t> slotCharacters = {};
    List<std::int32_t> slotFixed = {};
    List<Placed> enemies = {};
    List<Placed> allies = {};
    List<Location> locations = {};
    List<std::int32_t> locationOdds = {};
    List<Event> events = {};
    std::int32_t triggerCellPage = 0; // the trigger-cell event, one of `events`
    List<std::int32_t> protectedCharacters = {};
    List<std::int32_t> bannedDeities = {};
    List<std::int32_t> questItems = {};
    List<std::int32_t> questItemCounts = {};
    std::int32_t altEnemyVoices = 0;
};

// Writes stage line.stage from its line and its block (which must be the same stage).
void writeStage(const StageLine& line, const StageBlock& block);

} // namespace stage_rows

// The groups of stages, each written in stage order.
void writeStoryStages1To24();
void writeStoryStages25To49(); // stage 48 takes its trigger cells from gameVariants[1]
void writeFinalStages();       // stage 81 takes its true boss from gameVariants[3]
// The stage data drawn from the per-game variants, each from the variant as it stands.
void chooseStage48Stone();    // stage 48's trigger cells, from gameVariants[1]
void chooseStage81TrueBoss(); // which of stage 81's three 无天 is row 237, from gameVariants[3]
void writePracticeStages();
