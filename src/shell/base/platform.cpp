/*
 * Keeps the single installed Platform and routes message boxes and fatal errors through it.
 * platform() aborts if setPlatform has not installed one yet.
 */
#include "shell/base/platform.h"

#include <cstdio>
#include <cstdlib>

#include "shell/base/containers.h"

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
}
bool hasPlatform() {
    return current != nullptr;
}

Answer showMessage(const std::string& text, Buttons buttons) {
    return platform().messageBox(text, defaultBoxTitle, buttons);
}

void fatalError(const std::string& message) {
    // The platform's fatalExit gets the message first; should it return, the message goes to
    // stderr and the program aborts anyway.
    if (current) current->fatalExit(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

namespace detail {
void indexOutOfRange(const char* what, std::int64_t index, std::int64_t size) {
    fatalError("内部错误：" + std::string(what) + " 下标 " + std::to_string(index) +
               " 超出范围 1.." + std::to_string(size));
}
} // namespace detail
