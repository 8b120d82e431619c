// A stage: one battle with its map size, goals and limits, deployment slots, the
// units placed at its start, its operable locations, its events and its prize.
// The battle code reads stages[currentStage] in place; only locationDone changes.
//
// Lists run in groups with a common index, the first list of each group driving the
// loop: enemyCharacters/enemyX/enemyY, allyCharacters/allyX/allyY, slotX/slotY,
// slotCharacters/slotFixed, locationX and the other location lists, eventPages and
// the other event lists, questItems/questItemCounts, triggerCellsX/triggerCellsY.
#pragma once
#include <cstdint>
#include <string>

#include "core/basics/containers.h"

// The values of StageRecord::goalKind. Any value from characterReachesGoal up is the
// character number that must reach the goal.
namespace StageGoalKind {
inline constexpr std::int32_t anyWarriorReachesGoal = -1;
inline constexpr std::int32_t holdQuestItems = 0;
inline constexpr std::int32_t characterReachesGoal = 1;
} // namespace StageGoalKind

struct StageRecord {
    std::string title;
    std::string place;
    std::int32_t number = 0; // the stage's own row in stages
    std::int32_t mapWidth = 0;
    std::int32_t mapHeight = 0;
    std::int32_t practice = 0;       // a martial-hall training battle
    std::int32_t altEnemyVoices = 0; // enemies speak with their alternative voices
    std::int32_t targetCount = 0;    // won once this many target enemies fell; 0 = none
    std::string victoryText;
    std::string defeatText;    // special defeat condition; empty on most stages
    std::int32_t goalKind = 0; // StageGoalKind
    List<std::int32_t> protectedCharacters = List<std::int32_t>(1); // their fall loses
    std::int32_t goalX = 0;                                         // goal cell; 0 = none
    std::int32_t goalY = 0;
    // Goal zone of a character goal; a bound of 0 is unbounded.
    std::int32_t goalZoneMaxX = 0;
    std::int32_t goalZoneMinX = 0;
    std::int32_t goalZoneMaxY = 0;
    std::int32_t goalZoneMinY = 0;
    std::int32_t surviveRounds = 0; // won once the round reaches this; 0 = none
    List<std::int32_t> questItems = List<std::int32_t>(1);
    List<std::int32_t> questItemCounts = List<std::int32_t>(1);
    std::int32_t roundLimit = 0; // lost once the round passes this; 0 = none
    List<std::int32_t> bannedDeities = List<std::int32_t>(1);
    // Operable locations; an x below 1 is no location.
    List<std::int32_t> locationX = List<std::int32_t>(10);
    List<std::int32_t> locationY = List<std::int32_t>(10);
    List<std::int32_t> locationOnSpot = List<std::int32_t>(10); // see locationReachable
    List<std::int32_t> locationDone = List<std::int32_t>(10);   // set when operated
    List<std::int32_t> locationOdds = List<std::int32_t>(10);   // n: works on random(1, n) = 1
    // Cells that must all hold a warrior for the event page triggerCellPage to fire.
    List<std::int32_t> triggerCellsX = List<std::int32_t>(1);
    List<std::int32_t> triggerCellsY = List<std::int32_t>(1);
    std::int32_t triggerCellPage = 0;
    // Deployment: the number of slots is the length of slotX.
    List<std::int32_t> slotCharacters = List<std::int32_t>(10); // member who must deploy
    List<std::int32_t> slotFixed = List<std::int32_t>(10);      // and is put on this slot
    List<std::int32_t> slotX = List<std::int32_t>(10);
    List<std::int32_t> slotY = List<std::int32_t>(10);
    // Units placed at battle start; a catalogue row below 1 is skipped.
    List<std::int32_t> enemyCharacters = List<std::int32_t>(40);
    List<std::int32_t> enemyX = List<std::int32_t>(40);
    List<std::int32_t> enemyY = List<std::int32_t>(40);
    List<std::int32_t> allyCharacters = List<std::int32_t>(10);
    List<std::int32_t> allyX = List<std::int32_t>(10);
    List<std::int32_t> allyY = List<std::int32_t>(10);
    std::int32_t victoryPage = 0; // plot node after a won story battle
    // Events in firing order; eventPages[1] below 1 = none. Per event: a character
    // on a cell or inside a zone (bounds of 0 unbounded), or a round reached.
    List<std::int32_t> eventPages = List<std::int32_t>(10);
    List<std::int32_t> eventCharacters = List<std::int32_t>(10);
    List<std::int32_t> eventX = List<std::int32_t>(10);
    List<std::int32_t> eventY = List<std::int32_t>(10);
    List<std::int32_t> eventMaxX = List<std::int32_t>(10);
    List<std::int32_t> eventMinX = List<std::int32_t>(10);
    List<std::int32_t> eventMaxY = List<std::int32_t>(10);
    List<std::int32_t> eventMinY = List<std::int32_t>(10);
    List<std::int32_t> eventRounds = List<std::int32_t>(10);
    std::string music;
    std::int32_t rewardSilver = 0;
    std::int32_t rewardExperience = 0; // to each warrior still standing
    std::int32_t rewardPotential = 0;
    List<std::int32_t> rewardItems = List<std::int32_t>(10);

    bool operator==(const StageRecord&) const = default;
};

// Whether any bound of the stage's goal zone is set.
bool hasGoalZone(const StageRecord& stage);
// Whether (x, y) lies inside the stage's goal zone; a bound of 0 does not limit.
bool insideGoalZone(const StageRecord& stage, std::int32_t x, std::int32_t y);
// Whether any zone bound of event i is set. A list that stops short of the event sets
// no bound of it.
bool hasEventZone(const StageRecord& stage, std::int32_t i);
// Whether (x, y) lies inside the trigger zone of event i, by the goal zone's rule.
bool insideEventZone(const StageRecord& stage, std::int32_t i, std::int32_t x, std::int32_t y);
// Whether location i can be operated from (x, y): on its cell when it is an on-spot
// location, else on its cell or one of the four next to it.
bool locationReachable(const StageRecord& stage, std::int32_t i, std::int32_t x, std::int32_t y);
