// Transcript files: what a scripted play showed, one entry a line (a line break inside
// an entry written " / "), kept in tests/transcripts/ and compared as a whole. Run a
// test with YUNFENG_WRITE_TRANSCRIPTS=1 to write its file afresh, then read the change
// before committing it.
#pragma once
#include <string>
#include <vector>

// Compares the entries with the named file; adds a test failure naming the first
// entry that differs.
void expectTranscript(const std::vector<std::string>& entries, const std::string& name);
