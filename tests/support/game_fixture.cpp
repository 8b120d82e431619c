#include "support/game_fixture.h"

#include "shell/random.h"
#include "shell/step_queue.h"

void GameTest::SetUp() {
    setPlatform(&fake);
    fixRandomSeed(20261212);
    resetWindowModel();
    clearHandOffs();
    allocateGameState();
}

void GameTest::TearDown() {
    clearHandOffs();
    setPlatform(nullptr);
    unfixRandomSeed();
}
