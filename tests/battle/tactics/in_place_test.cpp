// The scorers run some eleven thousand times in the largest turn: they read the units
// where they stand and build nothing. A copy of a unit, or a blank one made for a code
// past the lists, would take dozens of allocations; rating takes none.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "battle/tactics/tactics.h"
#include "battle/tactics/tactics_fixture.h"

namespace {
std::atomic<long> allocations{0};
}

// Every allocation of the test program is counted.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using namespace tactics_fixture;

TEST_F(TacticsTest, RatingATargetAllocatesNothing) {
    openField(12, 10);
    const std::int32_t monk = warrior(monkRow, 40, 5, 5);
    const std::int32_t monkey = warrior(monkeyRow, 40, 6, 6);
    const std::int32_t snake = enemy(snakeRow, 40, 6, 5);
    const std::int32_t dog = enemy(dogRow, 40, 7, 5);
    unit(monkey).hp = 1;
    unit(dog).hp = 1;
    ASSERT_GE(unit(monk).spells.length(), 5);
    std::int32_t action = 0, total = 0;
    const long before = allocations.load();
    for (std::int32_t x = 1; x <= 12; ++x)
        for (const std::int32_t actor : {monk, monkey, snake, dog})
            for (const std::int32_t target : {monk, monkey, snake, dog, 450}) {
                total += scoreHostileAction(x, 5, actor, target, action);
                total += scoreFriendlyAction(x, 5, actor, target, action);
            }
    EXPECT_EQ(allocations.load() - before, 0);
    EXPECT_GT(total, 0);
}

} // namespace
