// Texts are UTF-8. Where the game counts characters it counts characters, not bytes;
// fixed-width columns count display columns, a CJK character taking two.
#pragma once
#include <optional>
#include <string>

int characterCount(const std::string& text);
// The first n characters (all of them when n is larger).
std::string firstCharacters(const std::string& text, int n);
int displayWidth(const std::string& text);
// Right-aligns text in a column of `width` display columns, as "%4s" does; a longer
// text is left whole.
std::string padLeft(const std::string& text, int width);
// Left-aligns text in a column of `width` display columns, as "%-4s" does.
std::string padRight(const std::string& text, int width);

// The saved-game file's encoding. Nothing when the text cannot be converted.
std::optional<std::string> utf8ToGbk(const std::string& text);
std::optional<std::string> gbkToUtf8(const std::string& bytes);
