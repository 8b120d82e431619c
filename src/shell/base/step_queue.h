// Hand-offs. A step that ends by starting the next one (an action's end starting the
// next turn, a computer turn ending its action) queues it here instead of calling it,
// and the outermost handler runs the queue dry: a battle of any length, played out by
// the computer, never deepens the stack.
#pragma once
#include <functional>

void handOff(std::function<void()> next);
// Runs `handler`, then every step handed off while it ran, in order.
void runHandler(const std::function<void()>& handler);
// Drops every waiting step (a test starting clean).
void clearHandOffs();
