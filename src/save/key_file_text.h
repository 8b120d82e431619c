// The key file as the store keeps it in plain text: GBK lines ended by CR LF, sections
// opened by "[name]" header lines, key lines "key=value". These functions work on the
// whole text in memory, with the file's own matching rules:
//   - a header line matches a section with Latin letters upper-cased and nothing
//     trimmed (" [GAME]" is no header of GAME);
//   - a section ends at the next line that, trimmed, begins with "[" and ends with "]";
//   - keys are compared trimmed (half-width and full-width spaces at both ends), byte by
//     byte, with case;
//   - a value is read only from a line of exactly two "="-separated parts, and comes
//     back untrimmed.
#pragma once
#include <map>
#include <string>
#include <string_view>

// The full-width space of GBK text, "　".
inline constexpr std::string_view fullWidthSpace = "\xA1\xA1";

// Stores key=value in the section of `text`: replaces the key's line in place (keeping
// the spaces around the key as they stood), or inserts a new key line before the last
// line read of the section, or appends the section and the line when the section is
// missing. False, with the text unchanged, when the section, key or value is blank.
bool writeIniValueInText(std::string& text, const std::string& section, const std::string& key,
                         const std::string& value);
// The value of the key in the section of `text`, or `defaultValue` when the section or
// the key is missing.
std::string readIniValueInText(const std::string& text, const std::string& section,
                               const std::string& key, const std::string& defaultValue);

// Every key the section holds with the value readIniValueInText would give for it, in
// one pass over the text; `found` tells whether the section was there at all.
struct IniSection {
    bool found = false;
    std::map<std::string, std::string> values; // by trimmed key
};
IniSection readIniSectionInText(const std::string& text, const std::string& section);

// Trimmed: without half-width and full-width (GBK A1A1) spaces at both ends.
std::string trimIni(const std::string& text);
