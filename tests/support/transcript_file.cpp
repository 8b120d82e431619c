/*
 * Checks a scripted play's entries against a kept transcript file, or rewrites that file when
 * YUNFENG_WRITE_TRANSCRIPTS is exactly "1". Each entry is flattened to one line by oneLine before
 * either step, so the written file and the comparison see the same text.
 */
#include "support/transcript_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
std::string oneLine(std::string entry) {
    std::string out;
    for (std::size_t i = 0; i < entry.size(); ++i) {
        // A "\r\n" pair becomes a single " / ", not two: "a\r\nb" gives "a / b", while a lone "\r"
        // is kept as it is.
        if (entry.compare(i, 2, "\r\n") == 0) {
            out += " / ";
            ++i;
        } else if (entry[i] == '\n') {
            out += " / ";
        } else {
            out += entry[i];
        }
    }
    return out;
}
} // namespace

void expectTranscript(const std::vector<std::string>& entries, const std::string& name) {
    const std::string path = std::string(TRANSCRIPT_DIR) + "/" + name;
    std::vector<std::string> lines;
    for (const std::string& e : entries)
        lines.push_back(oneLine(e));
    const char* write = std::getenv("YUNFENG_WRITE_TRANSCRIPTS");
    if (write && std::string(write) == "1") {
        std::ofstream out(path, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\n";
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no transcript file " << path;
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);)
        expected.push_back(line);
    // Entries are compared up to the shorter list first, so a difference is reported at its own
    // entry before any mismatch in counts.
    const std::size_t n = std::min(lines.size(), expected.size());
    for (std::size_t i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], expected[i]) << "entry " << i + 1 << " of " << name;
    ASSERT_EQ(lines.size(), expected.size())
        << name << ": entries " << lines.size() << " vs " << expected.size();
}
