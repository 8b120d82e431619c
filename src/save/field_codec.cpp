/*
 * Reads and writes a saved game's fixed-width number fields. Encoding chooses plain decimal when
 * the value fits the width and the letter form otherwise. Decoding tries the letter form first and
 * falls back to reading plain decimal text. Every decoded value is clamped to the 32-bit range.
 */
#include "save/field_codec.h"

#include <limits>

namespace {
std::int64_t powerOf10(int n) {
    std::int64_t p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

std::int32_t saturate(std::int64_t v) {
    if (v > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
} // namespace

std::int64_t largestFieldValue(int width) {
    if (width < 2) return 9;
    // For example, width 4 gives 36·1000−1 = 35999, written "Z999"; width 1 gives 9.
    return 36 * powerOf10(width - 1) - 1; // "Z" and width-1 nines
}

std::int64_t smallestFieldValue(int width) {
    if (width < 2) return 0;
    // The minus sign takes one column, so width 3 gives −99. Width 1 leaves no room for a sign, so
    // its smallest value is 0.
    return -(powerOf10(width - 1) - 1);
}

std::optional<std::string> encodeNumberField(std::int64_t value, int width) {
    if (width < 1 || value < smallestFieldValue(width) || value > largestFieldValue(width))
        return std::nullopt;
    std::string field;
    // Negative values within range also take this branch, since they are below 10^width.
    if (value < powerOf10(width)) {
        const std::string digits = std::to_string(value); // "%Nd"
        field.assign(static_cast<std::size_t>(width) - digits.size(), ' ');
        field.append(digits);
        return field;
    }
    const std::int64_t low = powerOf10(width - 1);
    const std::string rest = std::to_string(value % low);
    // For example, 19998 in width 4: low is 1000, 19998/1000−10 = 9 gives 'J', and "998" needs no
    // padding, so the field is "J998". 10005 gives 'A', padded "005", so "A005".
    field.push_back(static_cast<char>('A' + (value / low - 10)));
    field.append(static_cast<std::size_t>(width) - 1 - rest.size(), '0');
    field.append(rest);
    return field;
}

std::int32_t decodeNumberField(const std::string& field, int width) {
    if (width >= 2 && field.size() == static_cast<std::size_t>(width) && field[0] >= 'A' &&
        field[0] <= 'Z') {
        bool digits = true;
        for (std::size_t i = 1; i < field.size(); ++i)
            digits = digits && isDigit(field[i]);
        if (digits) {
            // For example, "B1" in width 2 is 11·10+1 = 111.
            std::int64_t v = field[0] - 'A' + 10;
            for (std::size_t i = 1; i < field.size(); ++i)
                v = v * 10 + (field[i] - '0');
            return saturate(v);
        }
    }
    // Short fields, lowercase letters and letters followed by non-digits fall back to plain text
    // reading.
    return decodeNumberText(field);
}

std::int32_t decodeNumberText(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t v = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        v = v * 10 + (text[i] - '0');
        // Capping at 2^40 keeps v·10 from overflowing int64 on long digit runs. The cap is still
        // beyond the int32 range, so saturate returns the range's end.
        if (v > (std::int64_t{1} << 40)) v = std::int64_t{1} << 40; // saturates below
    }
    // Empty text or a lone sign has no digits and gives 0.
    return saturate(negative ? -v : v);
}
