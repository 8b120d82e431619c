// The decrypted text of a saved game through size, encoding, section, parse and checks.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_platform.h"
#include "save/save_lines.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    startFuzzedProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CheckedSave checked = checkSaveFileText(text);
    if (checked.record.has_value() == !checked.problem.empty()) std::abort();
    return 0;
}
