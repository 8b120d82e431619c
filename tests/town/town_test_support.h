// Towns for tests: the real tables, a party made from catalogue rows and the party
// standing in the town of a story page with the town menu up; rows chosen as the player
// chooses them.
#pragma once
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "core/steps/step_queue.h"
#include "data/campaign/route_rule.h"
#include "game/story/story.h"
#include "support/battle_fixture.h"
#include "support/play/play.h"

// The index of the first row carrying the value; -1 when there is none.
using play::rowOf;

class TownTest : public BattleTest {
  protected:
    // The party arrives in the town of story page `page`; what arriving showed and played
    // is forgotten.
    void arriveAt(std::int32_t page) {
        game.currentPlotIndex = page;
        runHandler(stepOf<enterTown>(currentTown()));
        forget();
    }
    void forget() {
        fake.boxes.clear();
        fake.effects.clear();
        fake.inputPrompts.clear();
        fake.clearTranscript();
    }
    // Selects the row as the player would, then presses the key.
    static void press(std::int32_t value, int key) {
        battle_fixture::selectRow(rowOf(value));
        battle_fixture::choiceKey(key);
    }
    static void space(std::int32_t value) { press(value, Key::Space); }
    static std::vector<std::int32_t> rowValues() {
        std::vector<std::int32_t> out;
        for (const ListRow& row : window().choiceList.rows)
            out.push_back(row.value);
        return out;
    }
};
