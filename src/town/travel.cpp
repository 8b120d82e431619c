// Leaving the town: the places its roads lead to, and the story page of the one chosen.
#include <cstdint>
#include <string>

#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/story_way.h"
#include "core/window/platform.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

// The road that leads on is held back while a battle on another road of the town
// still waits to be fought.
bool battleWaitsBefore(const TownRecord& town, std::int32_t last) {
    for (std::int32_t i = 1; i < last; ++i) {
        const PlotNode& page = game.plotNodes[town.destinations[i]];
        if (page.kind == PlotNodeKind::battle && page.done == 0) return true;
    }
    return false;
}

void showDestinations() {
    const TownRecord& town = townHere();
    ListBoxModel& list = startList("请选择要前往的地方：");
    const std::int32_t n = town.destinations.length();
    for (std::int32_t i = 1; i <= n; ++i) {
        if (n == 1 || i < n) {
            list.addRow(num(i) + "、" + town.destinationNames[i], ChoiceCode::leaveTown.value(i));
            continue;
        }
        if (town.destinations[n] < 1)
            list.addRow("您已完成此版本的所有任务，敬请期待最新版本的‘云峰伏妖记’出炉！");
        else if (!battleWaitsBefore(town, n))
            list.addRow(num(n) + "、" + town.destinationNames[n], ChoiceCode::leaveTown.value(n));
    }
    showList();
}

void travelTo(std::int32_t k) {
    const TownRecord& town = townHere();
    if (showMessage("你确定要离开" + town.name + "，前往" + town.destinationNames[k] + "吗？",
                    Buttons::OkCancel) != Answer::Ok)
        return;
    const std::int32_t p = town.destinations[k];
    const PlotNode& page = game.plotNodes[p];
    continueStoryAt(page.done != 0 ? page.donePage : p);
}

} // namespace

void chooseDestination(std::int32_t k) {
    if (k == 0) return showDestinations();
    travelTo(k);
}
