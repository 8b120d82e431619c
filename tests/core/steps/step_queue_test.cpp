// The hand-off queue: steps run after the handler, in order, nested handlers queue
// behind, a close request drops the rest, and a step that throws leaves it ready.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/steps/step_queue.h"
#include "core/window/window_model.h"
#include "support/game_fixture.h"

namespace {

std::vector<int> ran;

void record(std::int32_t n) {
    ran.push_back(n);
}
void recordPair(std::int32_t a, std::int32_t b) {
    ran.push_back(a * 10 + b);
}
void recordAndHandOff(std::int32_t n) {
    ran.push_back(n);
    handOff(stepOf<record>(n + 1));
    handOff(stepOf<record>(n + 2));
}
void handOffThenClose(std::int32_t n) {
    ran.push_back(n);
    handOff(stepOf<record>(99));
    window().closeRequested = true;
}
void nestedHandler(std::int32_t n) {
    ran.push_back(n);
    // A handler reached from inside a running one (a modal box's loop) waits its turn.
    runHandler(stepOf<record>(n + 100));
    ran.push_back(n + 1);
}
void throwing(std::int32_t) {
    throw std::runtime_error("致命错误");
}
void outerStep() {
    ran.push_back(0);
}

class StepQueueTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ran.clear();
    }
};

TEST_F(StepQueueTest, HandedOffStepsRunAfterTheHandlerInOrder) {
    runHandler(stepOf<recordAndHandOff>(1));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(handlerRunning());
}

TEST_F(StepQueueTest, StepsCarryTheirArgumentsAsValues) {
    runHandler(stepOf<recordPair>(4, 2));
    runHandler(stepOf<outerStep>());
    EXPECT_EQ(ran, (std::vector<int>{42, 0}));
    EXPECT_EQ(stepOf<record>(5), stepOf<record>(5));
    EXPECT_NE(stepOf<record>(5), stepOf<record>(6));
}

TEST_F(StepQueueTest, AHandlerInsideAHandlerQueuesBehindIt) {
    runHandler(stepOf<nestedHandler>(1));
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 101}));
}

TEST_F(StepQueueTest, ACloseRequestDropsTheStepsStillWaiting) {
    runHandler(stepOf<handOffThenClose>(7));
    EXPECT_EQ(ran, (std::vector<int>{7}));
    window().closeRequested = false;
    runHandler(stepOf<record>(8));
    EXPECT_EQ(ran, (std::vector<int>{7, 8}));
}

TEST_F(StepQueueTest, AThrowingStepLeavesTheQueueEmptyAndReady) {
    handOff(stepOf<record>(5));
    EXPECT_THROW(runHandler(stepOf<throwing>(0)), std::runtime_error);
    EXPECT_FALSE(handlerRunning());
    runHandler(stepOf<record>(6));
    EXPECT_EQ(ran, (std::vector<int>{6}));
}

// A long chain of hand-offs, each step queueing the next, runs at one stack depth.
std::int32_t chainLeft = 0;
const char* chainStackTop = nullptr;
std::ptrdiff_t deepest = 0;
void chainStep() {
    const char here = 0;
    const std::ptrdiff_t depth = chainStackTop - &here;
    if (depth > deepest) deepest = depth;
    if (--chainLeft > 0) handOff(stepOf<chainStep>());
}
void chainStart() {
    const char top = 0;
    chainStackTop = &top;
    chainStep();
}

TEST_F(StepQueueTest, AChainOfHandOffsKeepsTheStackFlat) {
    chainLeft = 100000;
    deepest = 0;
    runHandler(stepOf<chainStart>());
    EXPECT_EQ(chainLeft, 0);
    EXPECT_LT(deepest, 4096);
}

} // namespace
