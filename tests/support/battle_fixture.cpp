#include "support/battle_fixture.h"

#include "battle/flow/battle_flow.h"
#include "battle/units/units.h"
#include "data/data_tables.h"
#include "shell/base/codes.h"
#include "shell/base/game_state.h"
#include "shell/base/step_queue.h"
#include "shell/window/events.h"

namespace battle_fixture {

void addMember(std::int32_t row, std::int32_t level) {
    game.loadingGame = 1; // no joining box
    createUnit(row, game.party.length() + 1, level, UnitKind::partyMember);
    game.loadingGame = 0;
}

void prepareStoryBattle(std::int32_t stage) {
    game.chapter += 1;
    game.currentStage = stage;
    runHandler(stepOf<prepareBattle>(stage, 0));
}

void preparePractice(std::int32_t stage, std::int32_t trainee) {
    game.currentStage = stage;
    runHandler(stepOf<prepareBattle>(stage, trainee));
}

void freezeEnemies() {
    for (CharacterRecord& enemy : game.enemies)
        if (enemy.hp > 0) enemy.paralysisTurns = 99;
}

void actionKey(int key) { events::actionListKey(key, Modifier::none); }
void choiceKey(int key) { events::choiceListKey(key, Modifier::none); }
void textKey(int key) { events::textBoxKey(key, Modifier::none); }
void menu(MenuItem item) { events::menu(item); }

void selectRow(int row) { events::choiceListSelect(row); }

void chooseValue(std::int32_t value) {
    const auto& rows = window().choiceList.rows;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == value) {
            selectRow(static_cast<int>(i));
            choiceKey(Key::Space);
            return;
        }
    ADD_FAILURE() << "no row of value " << value;
}

std::vector<std::string> choiceRows() {
    std::vector<std::string> out;
    for (const ListRow& row : window().choiceList.rows) out.push_back(row.text);
    return out;
}

std::vector<std::string> actionRows() {
    std::vector<std::string> out;
    for (const ListRow& row : window().actionList.rows) out.push_back(row.text);
    return out;
}

} // namespace battle_fixture

void BattleTest::SetUp() {
    GameTest::SetUp();
    buildDataTables();
    game.route = Route::holyMonk;
    game.difficulty = 1;
    game.party.clear();
}
