/*
 * Clears the upper halves of the wide vector registers where the processor has them; elsewhere it
 * does nothing.
 */
#include "platform/cpu/vector_state.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void zeroUpper() {
    _mm256_zeroupper();
}

bool hasWideRegisters() {
    // Asked once and kept, so that each clearing costs only a test before the instruction.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return has;
}

} // namespace

void clearUpperVectorState() {
    if (hasWideRegisters()) zeroUpper();
}
#else
void clearUpperVectorState() {}
#endif
