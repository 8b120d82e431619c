// The question table: which rows hold a question, the answers and reward codes counted
// and summed apart from the table, and each reward's wording against its code.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "story_tables_fixture.h"

namespace {

// Reads game.questions at q as given; the tests here pass rows 1 to 50.
const QuestionRecord& question(std::int32_t q) {
    return game.questions[q];
}

struct Reward {
    std::int32_t member, kind, value;
};
// The millions give the member, the hundred-thousands digit the kind and the last five digits the
// value: 1203015 gives member 1, kind 2, value 3015.
Reward decode(std::int32_t code) {
    return {code / 1000000, code % 1000000 / 100000, code % 100000};
}

TEST_F(StoryTablesTest, AnswersAndRewardSumsOfEachQuestion) {
    struct Case {
        std::int32_t question;
        std::int32_t answers;
        std::int32_t rewardSum;
    };
    // Each sum adds every answer's whole code, so a change to any field of one answer moves it;
    // the largest, 26405112, fits an int32.
    const Case cases[] = {
        {1, 5, 5100134}, {2, 3, 4500231}, {3, 3, 4500231},  {4, 5, 20100404}, {5, 4, 16000104},
        {6, 4, 8000104}, {7, 3, 3601800}, {8, 5, 15101308}, {9, 5, 1303471},  {10, 6, 26405112},
        {11, 3, 600171}, {12, 4, 903119}, {13, 3, 2809400}, {14, 6, 1304213},
    };
    for (const Case& c : cases) {
        const QuestionRecord& q = question(c.question);
        SCOPED_TRACE("question " + std::to_string(c.question));
        // Answers, reward codes and reward texts are parallel lists, one entry of each per answer.
        EXPECT_EQ(q.answers.length(), c.answers);
        EXPECT_EQ(q.rewardCodes.length(), c.answers);
        EXPECT_EQ(q.rewardTexts.length(), c.answers);
        std::int32_t total = 0;
        for (std::int32_t code : q.rewardCodes)
            total += code;
        EXPECT_EQ(total, c.rewardSum);
    }
}

TEST_F(StoryTablesTest, OnlyTheFourteenQuestionsAreFilled) {
    for (std::int32_t q = 1; q <= 50; ++q) {
        if (q <= 14) {
            EXPECT_TRUE(question(q).asker.empty()) << "question " << q;
            EXPECT_FALSE(question(q).question.empty()) << "question " << q;
            EXPECT_FALSE(question(q).reply.empty()) << "question " << q;
        } else {
            // Rows 15 to 50 must equal a default-built record, so no field of them may be written.
            EXPECT_EQ(question(q), QuestionRecord{}) << "question " << q;
        }
    }
}

TEST_F(StoryTablesTest, RewardKindsOverAllAnswers) {
    // Counted by each code's kind digit; 26 + 9 + 14 + 5 + 5 makes 59, the total of the answers
    // column above.
    std::map<std::int32_t, int> kinds;
    for (std::int32_t q = 1; q <= 14; ++q)
        for (std::int32_t code : question(q).rewardCodes)
            ++kinds[decode(code).kind];
    const std::map<std::int32_t, int> expected = {
        {QuestionRewardKind::innateAttribute, 26},
        {QuestionRewardKind::experience, 9},
        {QuestionRewardKind::item, 14},
        {QuestionRewardKind::silver, 5},
        {QuestionRewardKind::potential, 5},
    };
    EXPECT_EQ(kinds, expected);
}

// What the player reads follows what the code gives: an aptitude's points and name, an
// amount of experience, silver or potential, or one piece of an item.
TEST_F(StoryTablesTest, RewardTextsSayWhatTheCodesGive) {
    const char* const aptitudes[] = {"先天体格", "先天灵性", "先天悟性", "先天身法"};
    for (std::int32_t q = 1; q <= 14; ++q) {
        const QuestionRecord& r = question(q);
        for (std::int32_t n = 1; n <= r.rewardCodes.length(); ++n) {
            const Reward w = decode(r.rewardCodes[n]);
            const std::string& text = r.rewardTexts[n];
            SCOPED_TRACE("question " + std::to_string(q) + " answer " + std::to_string(n));
            switch (w.kind) {
            case QuestionRewardKind::innateAttribute:
                // The tens digit picks one of the four aptitude names and the ones digit gives the
                // points, so 23 reads as 3 points of aptitudes[1]; the assertion stops a value
                // that would index past the array.
                ASSERT_TRUE(w.value >= 11 && w.value <= 49 && w.value % 10 != 0);
                EXPECT_GE(w.member, 1);
                EXPECT_EQ(text, std::to_string(w.value % 10) + "点" + aptitudes[w.value / 10 - 1]);
                break;
            case QuestionRewardKind::experience:
                EXPECT_GE(w.member, 1);
                EXPECT_EQ(text, std::to_string(w.value) + "点经验值");
                break;
            case QuestionRewardKind::item:
                EXPECT_EQ(w.member, 0);
                EXPECT_TRUE(w.value >= 1 && w.value <= 100);
                // rfind from position 0 matches only at the start, so this is a prefix test for
                // either opening.
                EXPECT_TRUE(text.rfind("一枚", 0) == 0 || text.rfind("一颗", 0) == 0) << text;
                break;
            case QuestionRewardKind::silver:
                EXPECT_EQ(w.member, 0);
                EXPECT_EQ(text, std::to_string(w.value) + "两银子");
                break;
            case QuestionRewardKind::potential:
                EXPECT_EQ(w.member, 0);
                EXPECT_EQ(text, std::to_string(w.value) + "点潜能");
                break;
            default:
                ADD_FAILURE() << "reward kind " << w.kind;
            }
        }
    }
}

// An answer's choice code, 2000 + 10 x question + answer, must split back by div and
// mod 10; the texts keep their lines.
TEST_F(StoryTablesTest, QuestionsFitTheirChoiceCodesAndLines) {
    for (std::int32_t q = 1; q <= 14; ++q) {
        const QuestionRecord& r = question(q);
        SCOPED_TRACE("question " + std::to_string(q));
        // Up to nine answers keeps each answer one digit, so mod 10 of its choice code gives it
        // back.
        EXPECT_GE(r.answers.length(), 3);
        EXPECT_LE(r.answers.length(), 9);
        EXPECT_EQ(r.question.find('\n'), std::string::npos);
        for (const std::string& a : r.answers) {
            EXPECT_FALSE(a.empty());
            EXPECT_EQ(a.find('\n'), std::string::npos);
        }
        // Lines are the newline count plus one, so a reply holds at most two line breaks.
        int lines = 1;
        for (char ch : r.reply)
            if (ch == '\n') ++lines;
        EXPECT_LE(lines, 3);
    }
}

TEST_F(StoryTablesTest, BothOathsGiveTheSameRewards) {
    // Sharing answers, codes and texts is why questions 2 and 3 carry the same count and sum
    // above.
    EXPECT_EQ(question(2).answers, question(3).answers);
    EXPECT_EQ(question(2).rewardCodes, question(3).rewardCodes);
    EXPECT_EQ(question(2).rewardTexts, question(3).rewardTexts);
    EXPECT_NE(question(2).question, question(3).question);
    EXPECT_NE(question(2).reply, question(3).reply);
}

} // namespace
