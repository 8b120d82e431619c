#include "core/steps/step_queue.h"

#include <deque>

#include "core/window/window_model.h"

namespace {
std::deque<Step> waiting;
bool running = false;

// Whatever way the run ends, the queue is left empty and ready for the next handler.
struct RunGuard {
    RunGuard() { running = true; }
    ~RunGuard() {
        waiting.clear();
        running = false;
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;
};
} // namespace

void handOff(Step next) {
    waiting.push_back(next);
}

void runHandler(Step handler) {
    if (running) {
        handOff(handler);
        return;
    }
    const RunGuard guard;
    handler();
    while (!waiting.empty() && !window().closeRequested) {
        const Step next = waiting.front();
        waiting.pop_front();
        next();
    }
}

bool handlerRunning() {
    return running;
}

void clearHandOffs() {
    waiting.clear();
    running = false;
}
