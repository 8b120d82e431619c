// The number columns: byte for byte "%Nd" for every value that fits, a letter for the
// leading part of a value too wide, and a reader that undoes both.
#include <gtest/gtest.h>

#include <cstdio>

#include "save/field_codec.h"

namespace {

// Reference text from snprintf's "%*lld", right-aligned and space-padded to `width`; a value wider
// than `width` comes out longer than `width`, and the callers use that to tell when the codec may
// differ from printf.
std::string printfField(std::int64_t v, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*lld", width, static_cast<long long>(v));
    return buf;
}

// Walks every value the codec accepts for widths 1 to 4. Each must encode to exactly `width`
// characters and decode back. Only where printf's text fits must the bytes match it: 10000 at
// width 4 prints five characters, so it is checked by round trip alone.
TEST(FieldCodecTest, EveryValueOfTheNarrowWidthsRoundTripsAndFittingOnesMatchPrintf) {
    for (int width : {1, 2, 3, 4}) {
        for (std::int64_t v = smallestFieldValue(width); v <= largestFieldValue(width); ++v) {
            const std::optional<std::string> f = encodeNumberField(v, width);
            ASSERT_TRUE(f) << v << " in " << width;
            ASSERT_EQ(f->size(), static_cast<std::size_t>(width)) << v;
            if (printfField(v, width).size() == static_cast<std::size_t>(width)) {
                ASSERT_EQ(*f, printfField(v, width));
            }
            ASSERT_EQ(decodeNumberField(*f, width), v) << *f;
        }
    }
}

// Widths 6 and 8 have too many values to walk, so only the edges, zero, -1, a midpoint and the
// step from 999999 to 1000000 are tried. At width 6, 1000000 is the first value whose digits no
// longer fit.
TEST(FieldCodecTest, WideWidthsRoundTripAtTheirEdges) {
    for (int width : {6, 8}) {
        const std::int64_t top = largestFieldValue(width);
        for (std::int64_t v :
             {smallestFieldValue(width), std::int64_t{-1}, std::int64_t{0}, std::int64_t{999999},
              std::int64_t{1000000}, top / 2, top - 1, top}) {
            const std::optional<std::string> f = encodeNumberField(v, width);
            ASSERT_TRUE(f) << v;
            EXPECT_EQ(f->size(), static_cast<std::size_t>(width));
            EXPECT_EQ(decodeNumberField(*f, width), v) << *f;
        }
    }
}

struct FieldCase {
    std::int64_t value;
    int width;
    const char* field; // nullptr: refused
};

// At width 4 the cases run from A for 10 to Z for 35, followed by three digits. So 19998 splits
// into 19 and 998, giving "J998", and 36000 is past Z and refused. Width 2 works the same way: 111
// splits into 11 and 1, giving "B1". Negative values never take a letter: -999 fits in 4, -1000 is
// refused. At width 1 both 10 and -1 are refused.
TEST(FieldCodecTest, WideValuesTakeALetterAndValuesBeyondAreRefused) {
    const FieldCase cases[] = {
        {19998, 4, "J998"},  {111, 2, "B1"},    {10000, 4, "A000"},  {35999, 4, "Z999"},
        {36000, 4, nullptr}, {-999, 4, "-999"}, {-1000, 4, nullptr}, {10, 1, nullptr},
        {-1, 1, nullptr},    {-9, 2, "-9"},     {-10, 2, nullptr},   {100, 3, "100"},
    };
    for (const FieldCase& c : cases) {
        const std::optional<std::string> f = encodeNumberField(c.value, c.width);
        if (c.field) {
            EXPECT_EQ(f, std::optional<std::string>(c.field)) << c.value;
        } else {
            EXPECT_FALSE(f) << c.value;
        }
    }
}

// Decoding gives 0 whenever a field is not a number. A letter field must fill the whole width:
// "J99" is one short and "J9x8" has a bad digit, and "b1" shows that only upper case counts. Plain
// fields skip leading spaces, take a sign and stop at the first non-digit, so " 12a" reads 12.
// Thirteen nines at width 13 saturate at the int32 maximum.
TEST(FieldCodecTest, TheReaderTakesLettersOnlyInTheirExactShape) {
    const struct {
        const char* field;
        int width;
        std::int32_t value;
    } cases[] = {
        {"J998", 4, 19998}, {"J99", 4, 0}, // cut short by the line's end: no number
        {"J9x8", 4, 0},     {"  -5", 4, -5}, {" 12a", 4, 12},
        {"", 4, 0},         {"   ", 3, 0},   {"B1", 2, 111},
        {"b1", 2, 0},       {"+7", 2, 7},    {"9999999999999", 13, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeNumberField(c.field, c.width), c.value) << c.field;
    EXPECT_EQ(decodeNumberText("J998"), 0); // whole-line numbers have no letter form
}

} // namespace
