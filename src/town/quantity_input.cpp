// Reading the number a player types into a quantity box. The box hands back whatever was
// typed; only a plain whole number in 32 bits is a quantity.
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "town/town.h"

namespace {

// One typed character as the reader sees it.
enum class Typed { space, digit, plus, minus, other, end };

struct Reader {
    const std::string& text;
    std::size_t at = 0;
    int digit = 0;

    // What stands at the reading place, and how many bytes it takes.
    Typed peek(std::size_t& width) {
        width = 1;
        if (at >= text.size()) return Typed::end;
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (c == ' ' || c == '\t') return Typed::space;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
            return Typed::digit;
        }
        if (c == '+') return Typed::plus;
        if (c == '-') return Typed::minus;
        // The full-width forms a Chinese input method types: the ideographic space
        // (E3 80 80), the digits ０-９ (EF BC 90-99), ＋ (EF BC 8B) and － (EF BC 8D).
        if (at + 2 >= text.size()) return Typed::other;
        const unsigned char c1 = static_cast<unsigned char>(text[at + 1]);
        const unsigned char c2 = static_cast<unsigned char>(text[at + 2]);
        width = 3;
        if (c == 0xE3 && c1 == 0x80 && c2 == 0x80) return Typed::space;
        if (c == 0xEF && c1 == 0xBC) {
            if (c2 >= 0x90 && c2 <= 0x99) {
                digit = c2 - 0x90;
                return Typed::digit;
            }
            if (c2 == 0x8B) return Typed::plus;
            if (c2 == 0x8D) return Typed::minus;
        }
        return Typed::other;
    }
    Typed next() {
        std::size_t width = 1;
        const Typed t = peek(width);
        if (t != Typed::end) at += width;
        return t;
    }
    void skipSpaces() {
        std::size_t width = 1;
        while (peek(width) == Typed::space)
            at += width;
    }
};

} // namespace

std::int32_t quantityTyped(const std::optional<std::string>& typed) {
    if (!typed) return 0;
    Reader r{*typed};
    r.skipSpaces();
    std::size_t width = 1;
    bool negative = false;
    const Typed first = r.peek(width);
    if (first == Typed::plus || first == Typed::minus) {
        negative = first == Typed::minus;
        r.next();
    }
    // Past 2^31 the number no longer fits, whatever digits follow.
    constexpr std::int64_t limit = std::int64_t{1} << 31;
    std::int64_t value = 0;
    int digits = 0;
    while (r.peek(width) == Typed::digit) {
        r.next();
        ++digits;
        if (value <= limit) value = value * 10 + r.digit;
    }
    r.skipSpaces();
    if (digits == 0 || r.peek(width) != Typed::end) return 0;
    if (negative) value = -value;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}
