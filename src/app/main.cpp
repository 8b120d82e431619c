// The program's entry: the window, sound and store of this desktop, then the game.
#include "platform/qt/start_program.h"

int main(int argc, char** argv) {
    return startProgram(argc, argv);
}
