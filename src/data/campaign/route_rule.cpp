/*
 * Chooses each plot-node field by route. When the route is Route::demonMonk and the node's
 * alternative is set (a non-empty string or a non-zero number), the alternative is used; otherwise
 * the plain field is. Overloads without a route argument read game.route, and currentTown applies
 * the rule to the node at game.currentPlotIndex.
 */
#include "data/campaign/route_rule.h"

#include "core/state/codes.h"
#include "core/state/game_state.h"

namespace {
bool secondRoute(std::int32_t route) {
    return route == Route::demonMonk;
}
bool secondRoute() {
    return secondRoute(game.route);
}

// An empty alternative counts as unset, so the plain string is returned even on the second route.
const std::string& pick(const std::string& plain, const std::string& alt) {
    return secondRoute() && !alt.empty() ? alt : plain;
}
// A zero alternative means none is set: with town 5 and altTown 0, route demonMonk still gives 5.
std::int32_t pick(std::int32_t plain, std::int32_t alt, std::int32_t route) {
    return secondRoute(route) && alt != 0 ? alt : plain;
}
std::int32_t pick(std::int32_t plain, std::int32_t alt) {
    return pick(plain, alt, game.route);
}
} // namespace

const std::string& routeText(const PlotNode& n) {
    return pick(n.text, n.altText);
}
const std::string& routeSound(const PlotNode& n) {
    return pick(n.sound, n.altSound);
}
const std::string& routeMusic(const PlotNode& n) {
    return pick(n.music, n.altMusic);
}
std::int32_t routeTown(const PlotNode& n) {
    return routeTown(n, game.route);
}
std::int32_t routeTown(const PlotNode& n, std::int32_t route) {
    return pick(n.town, n.altTown, route);
}
std::int32_t routeStage(const PlotNode& n) {
    return pick(n.stage, n.altStage);
}
std::int32_t routeQuestion(const PlotNode& n) {
    return pick(n.question, n.altQuestion);
}
std::int32_t currentTown() {
    return routeTown(game.plotNodes[game.currentPlotIndex]);
}
