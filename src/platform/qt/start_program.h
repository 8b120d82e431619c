// Starts the platform, the game state and the main window, and runs until it closes.
#pragma once

int startProgram(int argc, char** argv);
