#include "save/key_file_text.h"

#include <cstddef>

namespace {

std::string upperLatin(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool isBlank(const std::string& s) {
    return trimIni(s).empty();
}

bool matchesHeader(const std::string& line, const std::string& section) {
    return upperLatin(line) == upperLatin("[" + section + "]");
}

bool isSectionHeader(const std::string& line) {
    const std::string t = trimIni(line);
    return !t.empty() && t.front() == '[' && t.back() == ']';
}

// A line of the text from `pos`: up to the next CR LF, or the rest of the text.
struct Line {
    std::size_t start;
    std::size_t next; // past the CR LF
    std::string text;
};
Line readLine(const std::string& text, std::size_t pos) {
    const std::size_t end = text.find("\r\n", pos);
    if (end == std::string::npos) return {pos, text.size(), text.substr(pos)};
    return {pos, end + 2, text.substr(pos, end - pos)};
}

// The position just past the section's header line, or npos when no line matches.
std::size_t findSection(const std::string& text, const std::string& section) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        const Line line = readLine(text, pos);
        pos = line.next;
        if (matchesHeader(line.text, section)) return pos;
    }
    return std::string::npos;
}

} // namespace

std::string trimIni(const std::string& text) {
    std::size_t b = 0, e = text.size();
    for (;;) {
        if (b < e && text[b] == ' ') {
            ++b;
        } else if (e - b >= 2 && text.compare(b, 2, fullWidthSpace) == 0) {
            b += 2;
        } else {
            break;
        }
    }
    for (;;) {
        if (e > b && text[e - 1] == ' ') {
            --e;
        } else if (e - b >= 2 && text.compare(e - 2, 2, fullWidthSpace) == 0) {
            e -= 2;
        } else {
            break;
        }
    }
    return text.substr(b, e - b);
}

bool writeIniValueInText(std::string& text, const std::string& section, const std::string& key,
                         const std::string& value) {
    if (isBlank(section) || isBlank(key) || isBlank(value)) return false;
    const std::string keyLine = key + "=" + value + "\r\n";
    std::size_t pos = findSection(text, section);
    if (pos == std::string::npos) {
        text += "[" + section + "]\r\n" + keyLine;
        return true;
    }
    std::size_t lastLineStart = std::string::npos;
    while (pos < text.size()) {
        const Line line = readLine(text, pos);
        lastLineStart = line.start;
        if (isSectionHeader(line.text)) break;
        // The key's line is replaced whatever follows its first "=" (three parts too).
        const std::size_t eq = line.text.find('=');
        if (eq != std::string::npos) {
            const std::string keyPart = line.text.substr(0, eq);
            if (trimIni(keyPart) == key) {
                text.replace(line.start, line.next - line.start, keyPart + "=" + value + "\r\n");
                return true;
            }
        }
        pos = line.next;
    }
    // The new key goes in before the last line read: the next section's header, or the
    // section's own last line when the text ends.
    text.insert(lastLineStart == std::string::npos ? text.size() : lastLineStart, keyLine);
    return true;
}

std::string readIniValueInText(const std::string& text, const std::string& section,
                               const std::string& key, const std::string& defaultValue) {
    const IniSection found = readIniSectionInText(text, section);
    const auto it = found.values.find(key);
    return it == found.values.end() ? defaultValue : it->second;
}

IniSection readIniSectionInText(const std::string& text, const std::string& section) {
    IniSection result;
    std::size_t pos = findSection(text, section);
    if (pos == std::string::npos) return result;
    result.found = true;
    while (pos < text.size()) {
        const Line line = readLine(text, pos);
        if (isSectionHeader(line.text)) break;
        const std::size_t eq = line.text.find('=');
        // Exactly two parts; the first line of a key wins, as a reader scanning from the
        // top would find it.
        if (eq != std::string::npos && line.text.find('=', eq + 1) == std::string::npos)
            result.values.emplace(trimIni(line.text.substr(0, eq)), line.text.substr(eq + 1));
        pos = line.next;
    }
    return result;
}
