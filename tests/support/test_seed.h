// The seeded soaks (battles the computer plays on both sides, random walks through the
// game and its towns) run with one fixed seed, so that a run repeats. The environment
// variable YUNFENG_TEST_SEED (a decimal number) runs them with another, so that a long
// soak can try many: YUNFENG_TEST_SEED=7 build/test/tests/game_tests --gtest_filter=...
#pragma once
#include <cstdint>
#include <optional>

// The seed YUNFENG_TEST_SEED chooses; nothing when it is not set. A value that is not a
// number fails the test that asks.
std::optional<std::uint64_t> chosenTestSeed();
// The chosen seed, else the soak's own fixed one.
std::uint64_t soakSeed(std::uint64_t fixed);
// The game's generator fixed to the chosen seed, when one is chosen; else it stays as the
// test fixed it.
void fixChosenTestSeed();
