/*
 * Walks UTF-8 text one character at a time to count characters, cut a prefix and measure display
 * columns, and converts whole texts between UTF-8 and GBK through iconv. forEachCharacter is the
 * shared walk: it takes each sequence's length from its lead byte, decodes it and hands the
 * offset, length and code point to a callback, which stops the walk by returning false.
 */
#include "core/basics/text.h"

#include <cerrno>
#include <iconv.h>
#include <vector>

namespace {
// Length in bytes of the UTF-8 sequence that starts with `lead`.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    // Lead bits 110 give two bytes, 1110 three and 11110 four; for example 0xE4 >> 4 is 0xE, so
    // three.
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1; // a stray byte counts as one character
}

// Continuation bytes are not checked for the 10 pattern; only their low six bits are taken.
char32_t decodeAt(const std::string& s, std::size_t i, int len) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[i + k]); };
    switch (len) {
    case 2:
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
        return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 4:
        return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    default:
        return b(0);
    }
}

bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

template <class F> void forEachCharacter(const std::string& s, F f) {
    for (std::size_t i = 0; i < s.size();) {
        int len = sequenceLength(static_cast<unsigned char>(s[i]));
        // A sequence cut off by the end of the string shrinks to its lead byte alone, so decodeAt
        // never reads past the end and the walk always advances.
        if (i + static_cast<std::size_t>(len) > s.size()) len = 1;
        if (!f(i, len, decodeAt(s, i, len))) return;
        i += static_cast<std::size_t>(len);
    }
}

std::optional<std::string> convert(const char* to, const char* from, const std::string& in) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    std::string out;
    std::vector<char> buffer(4096);
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    bool ok = true;
    while (srcLeft > 0) {
        char* dst = buffer.data();
        std::size_t dstLeft = buffer.size();
        const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        // Output converted before an error or a full buffer is kept; on E2BIG the loop goes round
        // again with the buffer emptied.
        out.append(buffer.data(), buffer.size() - dstLeft);
        // Any other error, such as an invalid or incomplete sequence, fails the whole conversion.
        if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
            ok = false;
            break;
        }
    }
    iconv_close(cd);
    if (!ok) return std::nullopt;
    return out;
}
} // namespace

int characterCount(const std::string& text) {
    int n = 0;
    forEachCharacter(text, [&](std::size_t, int, char32_t) { return ++n, true; });
    return n;
}

std::string firstCharacters(const std::string& text, int n) {
    std::size_t end = 0;
    int taken = 0;
    forEachCharacter(text, [&](std::size_t i, int len, char32_t) {
        // For "a", a two-byte "é" and "c" with n = 2, end becomes 1 and then 3, the third call
        // sees taken == 2 and stops, and substr keeps 3 bytes.
        if (taken == n) return false;
        ++taken;
        end = i + static_cast<std::size_t>(len);
        return true;
    });
    return text.substr(0, end);
}

int displayWidth(const std::string& text) {
    int w = 0;
    forEachCharacter(text,
                     [&](std::size_t, int, char32_t c) { return w += isWide(c) ? 2 : 1, true; });
    return w;
}

std::string padLeft(const std::string& text, int width) {
    const int w = displayWidth(text);
    // Widths are display columns, so one wide character in a width of 4 gets two spaces, not
    // three.
    return w >= width ? text : std::string(static_cast<std::size_t>(width - w), ' ') + text;
}

std::string padRight(const std::string& text, int width) {
    const int w = displayWidth(text);
    return w >= width ? text : text + std::string(static_cast<std::size_t>(width - w), ' ');
}

std::optional<std::string> utf8ToGbk(const std::string& text) {
    return convert("GBK", "UTF-8", text);
}

std::optional<std::string> gbkToUtf8(const std::string& bytes) {
    return convert("UTF-8", "GBK", bytes);
}
