// Seeds for the store's fuzz target: each saved game's text of the seed folder sealed
// into a store file, with the fuzz build's key derivation.
//   make_store_seeds TEXT_FOLDER STORE_FOLDER
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/keyfile/key_file.h"
#include "save/save_store.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s TEXT_FOLDER STORE_FOLDER\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    fs::create_directories(argv[2]);
    int made = 0;
    for (const auto& entry : fs::directory_iterator(argv[1])) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.size() > largestSaveText) text.resize(largestSaveText);
        const std::string out = (fs::path(argv[2]) / entry.path().filename()).string();
        const std::string error = keyfile::writeProtectedFile(out, savePassword, text);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        ++made;
    }
    std::printf("%d store seeds\n", made);
    return 0;
}
