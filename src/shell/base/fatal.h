// A broken internal rule (an index outside a table, say) ends the game with a message.
#pragma once
#include <string>

[[noreturn]] void fatalError(const std::string& message);
