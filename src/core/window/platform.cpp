/*
 * Keeps the platform in use in one pointer: setPlatform stores it and hooks up its fatalExit,
 * while platform() hands it out or aborts when none is set.
 */
#include "core/window/platform.h"

#include <cstdio>
#include <cstdlib>

#include "core/basics/fatal.h"

namespace {
Platform* current = nullptr;
}

Platform& platform() {
    if (!current) {
        std::fputs("internal error: no platform\n", stderr);
        std::abort();
    }
    return *current;
}

void setPlatform(Platform* p) {
    current = p;
    // The lambda reads current when it is called, not when it is installed.
    installFatalExit(p ? [](const std::string& message) { current->fatalExit(message); }
                       : FatalExit{nullptr});
}
bool hasPlatform() {
    return current != nullptr;
}

Answer showMessage(const std::string& text, Buttons buttons) {
    return platform().messageBox(text, defaultBoxTitle, buttons);
}
