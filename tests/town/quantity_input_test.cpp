// The number read from what a player types into a quantity box.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "town/town.h"

namespace {

TEST(QuantityTypedTest, OnlyAPlainWholeNumberIn32BitsIsAQuantity) {
    struct Case {
        std::optional<std::string> typed;
        std::int32_t quantity;
    };
    const Case cases[] = {
        {"1", 1},
        {"25", 25},
        {"007", 7},
        {"+3", 3},
        {"-3", -3},
        {"  12 ", 12},
        {"\t4", 4},
        {"\xE3\x80\x80"
         "5\xE3\x80\x80",
         5},                              // ideographic spaces around
        {"\xEF\xBC\x91\xEF\xBC\x92", 12}, // １２ in full-width digits
        {"\xEF\xBC\x8B"
         "8",
         8}, // ＋8
        {"\xEF\xBC\x8D"
         "8",
         -8}, // －8
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        // Not a quantity: 0, as a cancelled box.
        {std::nullopt, 0},
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"3件", 0},
        {"3 4", 0},
        {"1.5", 0},
        {"1e3", 0},
        {"0x10", 0},
        {"+", 0},
        {"-", 0},
        {"+-3", 0},
        {"2147483648", 0},
        {"-2147483649", 0},
        {"99999999999999999999999", 0},
        {"\xEF\xBC", 0}, // a cut-off character
        {"\xE3\x80", 0},
        {std::string("1\0", 2), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.value_or("(cancelled)"));
        EXPECT_EQ(quantityTyped(c.typed), c.quantity);
    }
}

} // namespace
