// The key file's matching rules, on the text in memory.
#include <gtest/gtest.h>

#include "save/key_file_text.h"
#include "save/save_record.h"

namespace {

// One write case: the text before, the key and value stored into section GAME, whether the writer
// reports a write, and the text it must leave.
struct WriteCase {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    bool written;
    std::string after;
};
// A case shows as its name in the test's listing.
void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

class WriteIniValueTest : public ::testing::TestWithParam<WriteCase> {};

// Checks both the returned flag and the resulting text. A refused write, such as an empty or
// all-space value or a blank key, must therefore leave the text unchanged.
TEST_P(WriteIniValueTest, StoresTheKeyLineByTheFilesRules) {
    const WriteCase& c = GetParam();
    std::string text = c.before;
    EXPECT_EQ(writeIniValueInText(text, "GAME", c.key, c.value), c.written);
    EXPECT_EQ(text, c.after);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, WriteIniValueTest, ::testing::Values(
    WriteCase{"NewFileGetsHeaderAndLine", "", "1", "a", true, "[GAME]\r\n1=a\r\n"},
    WriteCase{"NewKeyGoesBeforeTheSectionsLastLine", "[GAME]\r\n2=b\r\n1=a\r\n", "3", "c", true,
              "[GAME]\r\n2=b\r\n3=c\r\n1=a\r\n"},
    WriteCase{"ReplacedInPlaceKeepingTheSpacesAroundTheKey",
              "[GAME]\r\n 7 =old\r\n8=x\r\n", "7", "new", true, "[GAME]\r\n 7 =new\r\n8=x\r\n"},
    WriteCase{"ALineOfThreePartsIsReplaced", "[GAME]\r\n7=a=b\r\n", "7", "c", true,
              "[GAME]\r\n7=c\r\n"},
    WriteCase{"NewKeyGoesBeforeTheNextSection", "[GAME]\r\n1=a\r\n[OTHER]\r\n2=z\r\n", "2", "b",
              true, "[GAME]\r\n1=a\r\n2=b\r\n[OTHER]\r\n2=z\r\n"},
    WriteCase{"LowerCaseHeaderMatches", "[game]\r\n1=a\r\n", "1", "b", true, "[game]\r\n1=b\r\n"},
    WriteCase{"HeaderWithALeadingSpaceIsAnotherSection", " [GAME]\r\n1=a\r\n", "1", "b", true,
              " [GAME]\r\n1=a\r\n[GAME]\r\n1=b\r\n"},
    WriteCase{"HeaderWithoutLinesGetsTheLineAtTheEnd", "[GAME]\r\n", "5", "e", true,
              "[GAME]\r\n5=e\r\n"},
    WriteCase{"EmptyValueWritesNothing", "[GAME]\r\n1=a\r\n", "1", "", false, "[GAME]\r\n1=a\r\n"},
    WriteCase{"AllSpaceValueWritesNothing", "", "1", "  \xA1\xA1 ", false, ""},
    WriteCase{"BlankKeyWritesNothing", "", " ", "a", false, ""},
    WriteCase{"LeadingSpacesOfAValueAreKept", "", "1", "  0", true, "[GAME]\r\n1=  0\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ReadCase {
    // `expected` is compared with a read that defaults to "dflt". That value therefore marks both
    // a missing key and a line that is never read, such as one with three parts.
    const char* name;
    std::string text;
    const char* key;
    std::string expected;
};
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

class ReadIniValueTest : public ::testing::TestWithParam<ReadCase> {};

// Each case also runs through the one-pass section reader. A key absent from its map is treated as
// "dflt". Both readers must therefore share every rule, including first line wins, header matching
// and trimming.
TEST_P(ReadIniValueTest, FindsTheValueByTheFilesRules) {
    const ReadCase& c = GetParam();
    EXPECT_EQ(readIniValueInText(c.text, "GAME", c.key, "dflt"), c.expected);
    // The one-pass reader of a whole section agrees with the key-by-key one.
    const IniSection section = readIniSectionInText(c.text, "GAME");
    // The key is looked up exactly as given. This is why "K" misses a line stored as "k".
    const auto it = section.values.find(c.key);
    EXPECT_EQ(it == section.values.end() ? std::string("dflt") : it->second, c.expected);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, ReadIniValueTest, ::testing::Values(
    ReadCase{"SpacesAroundTheKeyAreTrimmed", "[GAME]\r\n 7 =abc\r\n", "7", "abc"},
    ReadCase{"FullWidthSpacesToo", "[GAME]\r\n\xA1\xA1" "7=abc\r\n", "7", "abc"},
    ReadCase{"ThreePartsAreNeverRead", "[GAME]\r\n7=a=b\r\n", "7", "dflt"},
    ReadCase{"LeadingSpacesOfTheValueStay", "[GAME]\r\n1=   0\r\n", "1", "   0"},
    ReadCase{"MissingKeyGivesTheDefault", "[GAME]\r\n1=a\r\n", "2", "dflt"},
    ReadCase{"MissingSectionGivesTheDefault", "[OTHER]\r\n1=a\r\n", "1", "dflt"},
    ReadCase{"TheSectionEndsAtTheNextHeader", "[GAME]\r\n[X]\r\n1=a\r\n", "1", "dflt"},
    ReadCase{"ATrimmedHeaderEndsItToo", "[GAME]\r\n  [X]  \r\n1=a\r\n", "1", "dflt"},
    ReadCase{"TheFirstLineOfAKeyWins", "[GAME]\r\n1=a\r\n1=b\r\n", "1", "a"},
    ReadCase{"LowerCaseHeader", "[Game]\r\n1=a\r\n", "1", "a"},
    ReadCase{"KeysKeepTheirCase", "[GAME]\r\nk=a\r\n", "K", "dflt"},
    ReadCase{"ALastLineWithoutItsLineEnd", "[GAME]\r\n1=a", "1", "a"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// The saved file is exactly what writing the 250 lines one key at a time into a new file
// would leave, whichever line comes first.
TEST(SaveFileTextTest, EqualsWritingEveryKeyInTurnIntoANewFile) {
    // Every third line is filled, starting at 0, 1 or 40, so the first stored key differs between
    // runs. The writer puts each new key before the section's last line. Written in turn, keys 1,
    // 2 and 3 end up as 2, 3, 1. saveFileText must produce that same order rather than a plain
    // ascending one.
    for (const std::size_t firstFilled : {0u, 1u, 40u}) {
        SaveLineArray lines;
        for (std::size_t k = firstFilled; k < lines.size(); k += 3)
            lines[k] = "v" + std::to_string(k);
        // All-space values are never stored, as the writer tests above show.
        lines[5] = "  "; // blank: not stored
        // Leading spaces of a value are kept, so "  7" must appear verbatim after "7=".
        lines[6] = "  7";
        std::string written;
        for (std::size_t k = 0; k < lines.size(); ++k)
            writeIniValueInText(written, "GAME", std::to_string(k + 1), lines[k]);
        EXPECT_EQ(saveFileText(lines), written) << firstFilled;
    }
}

} // namespace
