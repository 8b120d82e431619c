// The ways up from the lower layers: unconnected, each ends the game with an internal
// error rather than silently doing nothing; connected, each reaches the handler above.
#include <gtest/gtest.h>

#include "battle/action_end.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/steps/story_way.h"
#include "core/window/window_model.h"
#include "game/events/connect_game.h"
#include "support/game_fixture.h"

namespace {

class ConnectGameTest : public TablesTest {
  protected:
    void disconnect() {
        installChoiceRowSelected(nullptr);
        installStoryWay({});
        installActionEnd(nullptr);
    }
    // GameTest connects the game for every test; these put it back as they found it.
    void TearDown() override {
        connectGame();
        TablesTest::TearDown();
    }
    void listTwoRows() {
        ListBoxModel& list = win().choiceList;
        list.clear();
        list.addRow("甲");
        list.addRow("乙");
    }
};

TEST_F(ConnectGameTest, AWayThatWasNeverConnectedEndsTheGameWithAnInternalError) {
    disconnect();
    listTwoRows();
    EXPECT_THROW(selectChoiceRow(1), FatalErrorThrown);
    EXPECT_THROW(continueStoryAt(1), FatalErrorThrown);
    EXPECT_THROW(arriveInTown(1), FatalErrorThrown);
    EXPECT_THROW(returnToTownMenu(1), FatalErrorThrown);
    EXPECT_THROW(endAction(), FatalErrorThrown);
}

TEST_F(ConnectGameTest, ConnectedEachWayReachesTheHandlerAbove) {
    disconnect();
    connectGame();
    // The row event describes the row; in a town a heading row empties the text box.
    game.gameMode = GameMode::Town;
    listTwoRows();
    win().text = "旧的文字";
    selectChoiceRow(1);
    EXPECT_EQ(win().choiceList.selected, 1);
    EXPECT_EQ(win().text, "");
    // The story shows the node's page, and a town's menu.
    continueStoryAt(1);
    EXPECT_EQ(game.currentPlotIndex, 1);
    EXPECT_EQ(game.gameMode, GameMode::Story);
    returnToTownMenu(1);
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(win().choiceList.rows[0].text.find(game.towns[1].greeter), 0u);
}

} // namespace
