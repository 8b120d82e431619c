#include "platform/qt/start_program.h"

#include <cstdio>

int startProgram(int, char**) {
    std::puts("云峰伏妖记");
    return 0;
}
