/*
 * Runs handed-off steps from a queue so that chained steps never nest. Only the outermost
 * runHandler drains the queue; a nested call just queues its handler behind it.
 */
#include "shell/base/step_queue.h"

#include <deque>

#include "shell/base/window_model.h"

namespace {
std::deque<std::function<void()>> waiting;
bool running = false;
} // namespace

void handOff(std::function<void()> next) {
    waiting.push_back(std::move(next));
}

void runHandler(const std::function<void()>& handler) {
    if (running) { // a handler inside a handler (a modal box's loop): queue behind it
        handOff(handler);
        return;
    }
    running = true;
    handler();
    // Draining stops as soon as the window asks to close, and any steps still waiting are dropped.
    while (!waiting.empty() && !window().closeRequested) {
        auto next = std::move(waiting.front());
        waiting.pop_front();
        next();
    }
    waiting.clear();
    running = false;
}

void clearHandOffs() {
    waiting.clear();
    running = false;
}
