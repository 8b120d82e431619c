#include "support/game_fixture.h"

#include "shell/base/random.h"
#include "shell/base/step_queue.h"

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
