/*
 * Lists and reads a source tree for the code-checking tests. Every entry under a root that is not
 * a directory, plus every symlink, is returned as a sorted path relative to the root with "/"
 * separators, and filesUnder pairs each path with its bytes.
 */
#include "support/source_scan/files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace source_scan {

namespace fs = std::filesystem;

std::vector<std::string> pathsUnder(const std::string& root) {
    std::vector<std::string> paths;
    // The iterator does not follow directory links by default, so a linked folder is listed as one
    // entry and its contents are not.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_symlink() || !entry.is_directory())
            paths.push_back(entry.path().lexically_relative(root).generic_string());
    // Sorting makes the order independent of how the file system lists entries.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps line endings as stored. A file that cannot be opened gives an empty text.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<SourceFile> filesUnder(const std::string& root) {
    std::vector<SourceFile> files;
    for (const std::string& path : pathsUnder(root))
        files.push_back({path, readFile((fs::path(root) / path).string())});
    return files;
}

} // namespace source_scan
