// The fixed-width number fields of a saved game. A value that fits its N columns is
// written as "%Nd" writes it. A value too wide for N >= 2 columns keeps the width: its
// leading part (the value divided by 10^(N-1), 10 to 35) becomes one capital letter,
// A = 10 ... Z = 35, followed by its N-1 low digits ("J998" is 19998 in four columns,
// "B1" is level 111 in two). Nothing else is ever written, so the fields after it stay
// in their columns.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

// The field for `value` in `width` columns; nothing when even the letter form cannot
// hold it (or, in one column, outside 0 to 9).
std::optional<std::string> encodeNumberField(std::int64_t value, int width);
// The largest and smallest value a field of `width` columns can carry.
std::int64_t largestFieldValue(int width);
std::int64_t smallestFieldValue(int width);

// Reads a number field of `width` columns as cut from its line (shorter at a line's
// end): the letter form when it is exactly a capital letter and width-1 digits; otherwise leading
// blanks skipped, an optional sign, the digits up to the first other character, 0 when there are
// none. Values beyond the 32-bit range saturate at its ends (a later check refuses them).
std::int32_t decodeNumberField(const std::string& field, int width);
// The same for a whole line's plain decimal text (no letter form).
std::int32_t decodeNumberText(const std::string& text);
