// Battles the computer plays on both sides (the warriors charmed for good, or played by
// its tactics for their own side), battle boxes off, the busy timer ticked by hand, and
// the field checked between any two events. They play with the test's fixed seed, or
// with the one YUNFENG_TEST_SEED chooses (support/test_seed.h).
#pragma once
#include <cstdint>
#include <string>

namespace battle_soak {

// How the computer plays the warriors: charmed for good, against their own side; or at
// each of their turns, by its tactics for the player's side.
enum class Warriors { charmed, forTheirSide };

struct SoakResult {
    bool over = false;        // decided within the tick limit
    std::int32_t actions = 0; // unit turns played
    std::int32_t rounds = 0;
    std::string broken;   // the first invariant broken, with its round
    bool stalled = false; // the timer stopped with the battle undecided
};

// Starts the story battle of `stage` with its must-deploy characters and the five
// pilgrims at `level` (the rest of the start cells filled automatically), makes them ten
// times as hardy (so the battle runs many rounds), and ticks the busy timer until the
// battle is decided (or the round limit passes: a stage whose enemies sit behind gates
// only the player opens is never decided by the computer), checking the field at every
// tick. Charmed warriors whose charm a friend cures get their turn ended at once and are
// charmed again.
SoakResult soakStoryBattle(std::int32_t stage, std::int32_t level,
                           Warriors warriors = Warriors::charmed, int tickLimit = 200000,
                           std::int32_t roundLimit = 300);
// The same for a martial hall's practice of one pilgrim.
SoakResult soakPractice(std::int32_t stage, std::int32_t level,
                        Warriors warriors = Warriors::charmed, int tickLimit = 200000,
                        std::int32_t roundLimit = 300);

} // namespace battle_soak
