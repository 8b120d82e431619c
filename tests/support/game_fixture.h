// A test that starts from a freshly started program: blank state, a new window
// model, a scripted platform and a fixed random seed.
#pragma once
#include <gtest/gtest.h>

#include "shell/base/game_state.h"
#include "shell/base/window_model.h"
#include "support/scripted_platform.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedPlatform fake;
    WindowModel& win() { return window(); }
};
