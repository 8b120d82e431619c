// The route rule: on the second route a plot node's alternative replaces the plain
// field wherever it is set. The story reads every node through it; the battle, the
// towns and the saved games ask it which town the story stands in.
#pragma once
#include <cstdint>
#include <string>

#include "core/records/campaign.h"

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
