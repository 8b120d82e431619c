/*
 * Keeps one installed action-ending routine and forwards to it; endActionTelling either ends the
 * action now or leaves the ending to the busy timer.
 */
#include "battle/action_end.h"

#include "battle/battle_info.h"
#include "core/basics/fatal.h"
#include "core/window/input_lock.h"
#include "core/window/platform.h"

namespace {
void (*installed)() = nullptr;
} // namespace

void installActionEnd(void (*end)()) {
    installed = end;
}

void endAction() {
    // Calling before installActionEnd is a fatal error, not a silent no-op.
    if (!installed) fatalError("内部错误：行动的结束没有接上");
    installed();
}

void endActionTelling(const std::string& box, int periodMs) {
    if (battleInfoOn()) {
        if (!box.empty()) showMessage(box);
        endAction();
    } else {
        lockInput();
        setBusyTimer(periodMs);
    }
}
