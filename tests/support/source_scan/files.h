// The files of a source tree, as the tests that check the code itself read them.
#pragma once
#include <string>
#include <vector>

namespace source_scan {

struct SourceFile {
    std::string path; // from the tree's root, as the test names it: "battle/units/defeat.cpp"
    std::string text;
};

// Every file under a folder, whatever its ending, with its path from there, in order. A
// link is listed as it stands, not followed.
std::vector<std::string> pathsUnder(const std::string& root);
// A file's whole text, empty where it cannot be read.
std::string readFile(const std::string& path);
// Every file under a folder with its text.
std::vector<SourceFile> filesUnder(const std::string& root);

} // namespace source_scan
