/*
 * Keeps the one installed exit and sends every fatal error through it, a container index out of
 * range included, falling back to printing the message and aborting.
 */
#include "core/basics/fatal.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/basics/containers.h"

namespace {
FatalExit installed = nullptr;
}

void installFatalExit(FatalExit exit) {
    installed = exit;
}

void fatalError(const std::string& message) {
    // An installed exit that returns anyway falls through to the print and abort.
    if (installed) installed(message);
    std::fprintf(stderr, "%s\n", message.c_str());
    std::abort();
}

namespace detail {
void indexOutOfRange(const char* what, std::int64_t index, std::int64_t size) {
    fatalError("内部错误：" + std::string(what) + " 下标 " + std::to_string(index) +
               " 超出范围 1.." + std::to_string(size));
}
} // namespace detail
