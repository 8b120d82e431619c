// Hand-offs. A step that ends by starting the next one (an action's end starting the
// next turn, a computer turn ending its action) queues it here instead of calling it,
// and the outermost handler runs the queue dry: a battle of any length, played out by
// the computer, never deepens the stack.
//
// A step is a plain value: a game function and up to two whole-number arguments, so a
// queued step never holds on to anything that may be gone when it runs.
#pragma once
#include <cstdint>

struct Step {
    void (*run)(std::int32_t, std::int32_t) = nullptr;
    std::int32_t first = 0;
    std::int32_t second = 0;

    void operator()() const { run(first, second); }
    bool operator==(const Step&) const = default;
};

// The step that calls F with the given arguments: stepOf<startRound>(),
// stepOf<beginTurn>(code), stepOf<onTextBoxKey>(key, modifiers).
template <void (*F)()> Step stepOf() {
    return {[](std::int32_t, std::int32_t) { F(); }};
}
template <void (*F)(std::int32_t)> Step stepOf(std::int32_t a) {
    return {[](std::int32_t x, std::int32_t) { F(x); }, a};
}
template <void (*F)(std::int32_t, std::int32_t)> Step stepOf(std::int32_t a, std::int32_t b) {
    return {F, a, b};
}

// Queues a step to run once the running step has returned. Its caller returns at once
// and does nothing more: the hand-off is its last act.
void handOff(Step next);
// Runs `handler`, then every step handed off while it ran, in order, until the queue is
// empty or the game has asked the window to close (the rest is dropped). Called while
// a handler runs (a modal box's loop), it queues `handler` behind the running one.
// A step that does not return (a fatal error) leaves the queue empty and not running.
void runHandler(Step handler);
// Whether a handler is running now.
bool handlerRunning();
// Drops every waiting step (a test starting clean).
void clearHandOffs();
