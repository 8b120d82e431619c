// A broken internal rule (an index outside a table, say) ends the game with a message,
// through the exit installed here whenever a platform is set (setPlatform installs the
// platform's own: the window shows the message, the tests turn it into an exception);
// without one, the message goes to the error output and the program aborts.
#pragma once
#include <string>

[[noreturn]] void fatalError(const std::string& message);

// The platform's way out: shows the message and ends the program, never returning.
using FatalExit = void (*)(const std::string& message);
void installFatalExit(FatalExit exit);
