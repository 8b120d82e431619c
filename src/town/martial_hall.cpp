// The martial hall: for a fee one member trains alone on a practice field against the
// hall's masters, and comes back to the same town, won or lost.
#include <cstdint>
#include <string>

#include "battle/flow/battle_flow.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/platform.h"
#include "core/window/sound.h"
#include "town/town.h"
#include "town/town_screens.h"

using namespace town_screens;

namespace {

void showHalls() {
    const TownRecord& town = townHere();
    ListBoxModel& list = startList("请选择一处武馆进行操练");
    for (std::int32_t i = 1; i <= town.hallStages.length(); ++i) {
        if (town.hallStages[i] < 1) continue;
        list.addRow(num(i) + "、" + town.hallNames[i] + "：收费" + num(town.hallFees[i]) + "两银子",
                    ChoiceCode::martialHall.value(ChoiceCode::training.value(i, 0)));
    }
    showList();
}

// The fee is asked of the party when a hall is chosen, and paid when the member is.
void listTrainees(std::int32_t h) {
    if (game.silver < townHere().hallFees[h]) {
        playSound("empty2");
        return;
    }
    ListBoxModel& list = startList("请选择在武馆训练的人物：");
    for (std::int32_t i = 1; i <= game.party.length(); ++i)
        list.addRow(num(i) + "、" + game.party[i].name,
                    ChoiceCode::martialHall.value(ChoiceCode::training.value(h, i)));
    list.addRow("返回", ChoiceCode::martialHall.base);
    showList();
}

void practise(std::int32_t h, std::int32_t m) {
    const TownRecord& town = townHere();
    const std::int32_t fee = town.hallFees[h];
    // Nothing spends silver while the member list is up; should anything ever, the
    // party does not go into debt for a lesson.
    if (game.silver < fee) {
        playSound("empty2");
        return;
    }
    const CharacterRecord& trainee = game.party[m];
    game.silver -= fee;
    showMessage(trainee.name + "花了" + num(fee) + "两银子，准备接受" + town.hallNames[h] +
                "的训练！");
    game.currentStage = town.hallStages[h];
    prepareBattle(game.currentStage, m);
}

} // namespace

void openMartialHall(std::int32_t k) {
    const auto [h, m] = ChoiceCode::training.split(k);
    if (k == 0) return showHalls();
    if (h < 1) return;
    if (m == 0) return listTrainees(h);
    practise(h, m);
}
