/*
 * Gives each test a freshly started program: SetUp installs the scripted platform and fixes the
 * seed before allocating state and connecting the game, and TearDown undoes the hand-offs,
 * platform and seed.
 */
#include "support/game_fixture.h"

#include "core/basics/random.h"
#include "core/steps/step_queue.h"
#include "data/data_tables.h"
#include "game/events/connect_game.h"

void GameTest::SetUp() {
    setPlatform(&fake);
    fixRandomSeed(20261212);
    resetWindowModel();
    clearHandOffs();
    allocateGameState();
    connectGame();
}

void GameTest::TearDown() {
    clearHandOffs();
    setPlatform(nullptr);
    unfixRandomSeed();
}

void TablesTest::SetUp() {
    GameTest::SetUp();
    buildDataTables();
}

std::vector<std::string> GameTest::logLines() {
    std::vector<std::string> lines;
    std::string::size_type start = 0, end;
    // Only text ended by "\r\n" becomes a line, and the break itself is left out; any trailing
    // text without a break is dropped, and an empty log gives no lines.
    while ((end = game.battleLog.find("\r\n", start)) != std::string::npos) {
        lines.push_back(game.battleLog.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}
