// The story engine: pages, the route rule, joins, towns, questions and a new game.
#pragma once
#include <cstdint>
#include <string>

#include "shell/records/campaign.h"

// The route rule: on the second route a node's alternative replaces the plain field
// wherever it is set.
const std::string& routeText(const PlotNode& node);
const std::string& routeSound(const PlotNode& node);
const std::string& routeMusic(const PlotNode& node);
std::int32_t routeTown(const PlotNode& node);
// The node's town on the given route (a Route value) rather than the game's.
std::int32_t routeTown(const PlotNode& node, std::int32_t route);
std::int32_t routeStage(const PlotNode& node);
std::int32_t routeQuestion(const PlotNode& node);
// The town of the current story node, by the route rule.
std::int32_t currentTown();

void showPlotNode(std::int32_t index);
void advanceStory();
void skipStoryPages();
void enterTown(std::int32_t town);
void showTownMenu(std::int32_t town);

void askQuestion(std::int32_t question);
void answerQuestion(std::int32_t question, std::int32_t answer);

void onNewGameMenu();
void setUpNewGame();
void startStory();
