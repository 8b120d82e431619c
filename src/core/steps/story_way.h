// The way on to the story for everything that stands below it: a battle won, a
// practice in a martial hall ended, a town left, a saved game loaded. The story engine
// stands above them all; connectGame installs its doors here when the program starts,
// and nothing below it names the story's own functions.
#pragma once
#include <cstdint>

struct StoryWay {
    void (*showPlotNode)(std::int32_t node) = nullptr; // the page of a plot node
    void (*enterTown)(std::int32_t town) = nullptr;    // arriving: the town's sound, music,
                                                       // greeting box and menu
    void (*showTownMenu)(std::int32_t town) = nullptr; // the town's menu
};
void installStoryWay(const StoryWay& way);

// Goes on with the story at plot node `node`.
void continueStoryAt(std::int32_t node);
// The party arrives in town `town`.
void arriveInTown(std::int32_t town);
// Back to the menu of town `town`.
void returnToTownMenu(std::int32_t town);
