// A test that starts from a freshly started program: blank state, a new window
// model, a scripted platform and a fixed random seed.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "support/scripted_platform.h"

class GameTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    ScriptedPlatform fake;
    WindowModel& win() { return window(); }
    // "战斗信息" switched on or off, as the player ticks it in the menu.
    void setBattleInfo(bool on) { win().menu(MenuItem::BattleInfo).checked = on; }
    // The battle log's lines, each as it ended with its line break.
    static std::vector<std::string> logLines();
};

// A freshly started program with every built-in table built, as the window builds them.
class TablesTest : public GameTest {
  protected:
    void SetUp() override;
};
