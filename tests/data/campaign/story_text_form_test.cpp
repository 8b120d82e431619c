// The form of the story's texts: every page, town arrival and question is written, in
// the shape and length its place in the story asks, and names characters as the
// catalogue spells them. No test here holds the prose itself.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/basics/text.h"
#include "story_tables_fixture.h"

namespace {

// Pages that stages show as battle events; their length bounds apply whatever the page's kind.
constexpr std::int32_t eventPages[] = {7,   24,  25,  26,  51,  69,  74,  96,  110, 121,
                                       136, 146, 151, 156, 193, 198, 212, 222, 277};
// Volume header pages, short fixed texts that skip the length check.
constexpr std::int32_t headerPages[] = {2, 38, 118, 189};

bool isEventPage(std::int32_t p) {
    for (std::int32_t e : eventPages)
        if (e == p) return true;
    return false;
}
bool isHeaderPage(std::int32_t p) {
    for (std::int32_t h : headerPages)
        if (h == p) return true;
    return false;
}
// The same filled ranges the plot table tests expect, 265 pages.
bool filledPage(std::int32_t p) {
    return (p >= 1 && p <= 231) || (p >= 250 && p <= 283);
}
// A placeholder is any text that begins with this fixed marker; rfind at 0 tests only the prefix.
bool isPlaceholder(const std::string& text) {
    return text.rfind("（第", 0) == 0;
}

struct Bounds {
    int shortest, longest;
};
// Lengths in characters by what the page does.
Bounds boundsFor(std::int32_t p, std::int32_t kind) {
    // The event check comes first, so an event page gets 30 to 400 characters even when its kind
    // has other bounds.
    if (isEventPage(p)) return {30, 400};
    switch (kind) {
    case PlotNodeKind::town:
        return {10, 250};
    case PlotNodeKind::question:
        return {50, 450};
    case PlotNodeKind::battle:
        return {100, 700};
    case PlotNodeKind::partyJoin:
        return {60, 600};
    case PlotNodeKind::deityJoin:
        return {120, 700};
    // Narration and any other kind get the widest range, 30 to 900.
    default:
        return {30, 900};
    }
}

// Texts that still hold the placeholder of an unwritten page are reported apart, so
// this test speaks of the form of the written ones.
void checkForm(const std::string& where, const std::string& text) {
    EXPECT_FALSE(text.empty()) << where;
    // rfind at position 0 matches only a leading CR LF.
    EXPECT_NE(text.rfind("\r\n", 0), 0u) << where << " starts with a line break";
    EXPECT_EQ(text.find("\r\n\r\n"), std::string::npos) << where << " holds an empty line";
    // Every line break is CR LF.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            // A LF at index 0 fails too, since no CR can come before it.
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << where << " has a bare LF";
        }
    }
}

class StoryTextTest : public StoryTablesTest {};

TEST_F(StoryTextTest, EveryFilledPageIsWrittenInFormAndLength) {
    int placeholders = 0;
    for (std::int32_t p = 1; p <= 500; ++p) {
        const PlotNode& node = story_tables::page(p);
        if (!filledPage(p)) {
            EXPECT_TRUE(node.text.empty() && node.altText.empty()) << "page " << p;
            continue;
        }
        const std::string where = "page " + std::to_string(p);
        checkForm(where, node.text);
        // A placeholder is counted instead of length-checked, and the count must end at zero, so
        // the failure tells how many pages are left.
        if (isPlaceholder(node.text)) {
            ++placeholders;
            continue;
        }
        // Page 1 and the headers are short fixed texts checked whole in the next test.
        if (p == 1 || isHeaderPage(p)) continue;
        const Bounds b = boundsFor(p, node.kind);
        // characterCount gives the length in characters, the unit the bounds are written in.
        const int length = characterCount(node.text);
        EXPECT_GE(length, b.shortest) << where;
        EXPECT_LE(length, b.longest) << where;
    }
    EXPECT_EQ(placeholders, 0) << "pages still waiting for their text";
}

TEST_F(StoryTextTest, TheFixedTextsStandAsTheyAre) {
    const std::string& credits = story_tables::page(1).text;
    EXPECT_EQ(credits.rfind("云峰伏妖记\r\n制作者：墨筠\r\n", 0), 0u);
    // Two line breaks in all: the two shown lines end in one each and the third line ends the
    // text.
    EXPECT_EQ(std::count(credits.begin(), credits.end(), '\n'), 2);
    EXPECT_EQ(story_tables::page(2).text, "第一卷\r\n大唐边境");
    EXPECT_EQ(story_tables::page(38).text, "第二卷\r\n西域奇遇");
    EXPECT_EQ(story_tables::page(118).text, "第三卷\r\n天竺诸国");
    EXPECT_EQ(story_tables::page(189).text, "第四卷\r\n佛法无边");
    EXPECT_EQ(story_tables::page(189).altText, "第四卷\r\n魔界至尊");
}

TEST_F(StoryTextTest, SecondRouteTextsStandOnExactlyTheirPages) {
    const std::set<std::int32_t> expected = {3,   10,  13,  31,  48,  54,  55,  60,  71,  76,  80,
                                             92,  93,  97,  103, 107, 108, 112, 116, 123, 128, 133,
                                             138, 142, 148, 153, 158, 188, 189, 200, 201, 203};
    std::set<std::int32_t> found;
    for (std::int32_t p = 1; p <= 500; ++p) {
        const std::string& alt = story_tables::page(p).altText;
        if (alt.empty()) continue;
        found.insert(p);
        checkForm("second-route page " + std::to_string(p), alt);
        // Page 189's second text is its volume header, so it is kept out of the 7 to 700 range.
        if (!isPlaceholder(alt) && p != 189) {
            const int length = characterCount(alt);
            EXPECT_GE(length, 7) << p;
            EXPECT_LE(length, 700) << p;
        }
    }
    EXPECT_EQ(found, expected);
}

TEST_F(StoryTextTest, JoinPagesNameTheirJoinersAsTheCatalogueSpellsThem) {
    // The catalogue is built only here, since the fixture builds just the campaign tables and the
    // names come from catalogue rows.
    buildDataTables(); // the catalogue, for the names
    for (std::int32_t p = 1; p <= 500; ++p) {
        const PlotNode& node = story_tables::page(p);
        if (node.kind != PlotNodeKind::partyJoin || isPlaceholder(node.text)) continue;
        for (std::int32_t c : node.joiners)
            if (c > 0) {
                const std::string& name = game.catalogue[c].name;
                EXPECT_NE(node.text.find(name), std::string::npos) << "page " << p << " " << name;
            }
        // Second-route joiners are looked for in the second-route text, or in the main text when
        // the page has only one.
        const std::string& second = node.altText.empty() ? node.text : node.altText;
        for (std::int32_t c : node.altJoiners)
            if (c > 0) {
                const std::string& name = game.catalogue[c].name;
                EXPECT_NE(second.find(name), std::string::npos) << "page " << p << " " << name;
            }
    }
}

TEST_F(StoryTextTest, TownsAndQuestionsAreWritten) {
    for (std::int32_t t = 1; t <= 50; ++t) {
        const TownRecord& town = game.towns[t];
        // Towns with no name or with this fixed name are skipped, as they have no arrival text to
        // check.
        if (town.name.empty() || town.name == "无") continue;
        const std::string where = "town " + std::to_string(t);
        checkForm(where, town.arrivalText);
        // An arrival text is one paragraph, so it holds no line break at all.
        EXPECT_EQ(town.arrivalText.find("\r\n"), std::string::npos) << where << ": one paragraph";
        // Any text opening with the full-width bracket is rejected, not only the placeholder
        // prefix.
        EXPECT_FALSE(isPlaceholder(town.arrivalText) || town.arrivalText.rfind("（", 0) == 0)
            << where;
    }
    for (std::int32_t q = 1; q <= 14; ++q) {
        const QuestionRecord& question = game.questions[q];
        const std::string where = "question " + std::to_string(q);
        checkForm(where, question.question);
        checkForm(where, question.reply);
        // Question and reply may not begin with the bracket that opens a placeholder.
        EXPECT_NE(question.question.rfind("（", 0), 0u) << where << " still a placeholder";
        EXPECT_NE(question.reply.rfind("（", 0), 0u) << where << " reply still a placeholder";
        for (const std::string& answer : question.answers) {
            // Every answer must hold text and must not begin with that bracket.
            EXPECT_FALSE(answer.empty()) << where;
            EXPECT_NE(answer.rfind("（", 0), 0u) << where << " answer still a placeholder";
        }
    }
}

} // namespace
