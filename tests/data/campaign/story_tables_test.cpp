// The plot table: which pages are filled, what each kind of page carries, counts and
// sums worked out apart from the table, and the fixed pages as the player sees them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "core/window/window_model.h"
#include "data/campaign/route_rule.h"
#include "game/story/story.h"
#include "story_tables_fixture.h"

namespace {

using namespace story_tables;

// A list that the builder wrote: anything but the three zeros a node starts with.
bool written(const List<std::int32_t>& list) {
    // A list counts as written unless it is exactly three zeros, so a builder list {0} of length 1
    // still counts as written, while three real rows such as {2, 5, 3} count because they are not
    // all zero.
    return !(list.length() == 3 && allZero(list));
}

TEST_F(StoryTablesTest, ExactlyTheStoryPagesAreFilled) {
    for (std::int32_t p = 1; p <= 500; ++p) {
        // The two filled ranges hold 231 and 34 pages, 265 in all, the total checked after the
        // loop.
        const bool story = (p >= 1 && p <= 231) || (p >= 250 && p <= 283);
        EXPECT_EQ(filled(p), story) << "page " << p;
        // A page may have a main text alone or both texts, but never a second-route text without a
        // main one.
        EXPECT_FALSE(page(p).text.empty() && !page(p).altText.empty()) << "page " << p;
    }
    // filledPages scans up to the table's capacity, so this count also catches a filled page past
    // 500 that the loop above never reaches.
    EXPECT_EQ(filledPages().size(), 265u);
}

TEST_F(StoryTablesTest, EverySlotCarriesItsOwnNumber) {
    // Blank slots carry their number too, so a page is always found by its index alone.
    for (std::int32_t p = 1; p <= 500; ++p)
        EXPECT_EQ(page(p).number, p);
}

TEST_F(StoryTablesTest, BlankSlotsKeepTheirStartingState) {
    // Slots just past each filled range and at the end of the table are compared whole against a
    // default node with only its number set, so a stray write to any field fails here.
    for (std::int32_t p : {232, 240, 249, 284, 290, 500}) {
        PlotNode expected;
        expected.number = p;
        EXPECT_EQ(page(p), expected) << "page " << p;
    }
}

TEST_F(StoryTablesTest, KindsOverTheFilledPages) {
    std::map<std::int32_t, int> kinds;
    for (std::int32_t p : filledPages())
        ++kinds[page(p).kind];
    // The six counts add up to 265, the filled-page total, so every filled page has one of these
    // six kinds.
    const std::map<std::int32_t, int> expected = {
        {PlotNodeKind::narration, 128}, {PlotNodeKind::town, 43},      {PlotNodeKind::question, 13},
        {PlotNodeKind::battle, 51},     {PlotNodeKind::partyJoin, 24}, {PlotNodeKind::deityJoin, 6},
    };
    EXPECT_EQ(kinds, expected);
}

// How many pages carry a value in each field (a number not 0, a text not empty, a list
// other than the one a node starts with).
TEST_F(StoryTablesTest, PagesCarryingEachField) {
    struct Case {
        const char* field;
        std::function<bool(const PlotNode&)> holds;
        int pages;
    };
    // Counts of town, stage, question and deity match the town, battle, question and deity-join
    // kind counts above, one value per page of that kind; reinforcement lists count as set when
    // their lengths differ from 40 and 20, the lengths an untouched node has here.
    const Case cases[] = {
        {"altText", [](const PlotNode& n) { return !n.altText.empty(); }, 32},
        {"kindMark", [](const PlotNode& n) { return n.kindMark != 0; }, 2},
        {"done", [](const PlotNode& n) { return n.done != 0; }, 0},
        {"donePage", [](const PlotNode& n) { return n.donePage != 0; }, 25},
        {"town", [](const PlotNode& n) { return n.town != 0; }, 43},
        {"altTown", [](const PlotNode& n) { return n.altTown != 0; }, 1},
        {"deity", [](const PlotNode& n) { return n.deity != 0; }, 6},
        {"stage", [](const PlotNode& n) { return n.stage != 0; }, 51},
        {"altStage", [](const PlotNode& n) { return n.altStage != 0; }, 0},
        {"question", [](const PlotNode& n) { return n.question != 0; }, 13},
        {"altQuestion", [](const PlotNode& n) { return n.altQuestion != 0; }, 1},
        {"joiners", [](const PlotNode& n) { return written(n.joiners); }, 18},
        {"altJoiners", [](const PlotNode& n) { return written(n.altJoiners); }, 13},
        {"enemyReinforcements",
         [](const PlotNode& n) { return n.enemyReinforcements.length() != 40; }, 7},
        {"allyReinforcements",
         [](const PlotNode& n) { return n.allyReinforcements.length() != 20; }, 11},
        {"sound", [](const PlotNode& n) { return !n.sound.empty(); }, 124},
        {"altSound", [](const PlotNode& n) { return !n.altSound.empty(); }, 20},
        {"music", [](const PlotNode& n) { return !n.music.empty(); }, 104},
        {"altMusic", [](const PlotNode& n) { return !n.altMusic.empty(); }, 0},
    };
    for (const Case& c : cases) {
        int pages = 0;
        // The count runs over every slot, blank ones included, which is why an untouched list must
        // not count as set: blank slots still hold their starting lists.
        for (const PlotNode& n : game.plotNodes)
            if (c.holds(n)) ++pages;
        EXPECT_EQ(pages, c.pages) << c.field;
    }
}

TEST_F(StoryTablesTest, SumsOverThePages) {
    struct Case {
        const char* what;
        std::function<std::int32_t(std::int32_t p, const PlotNode&)> value;
        std::int32_t sum;
    };
    // ifSet turns a yes/no into the page number, so the sum checks which pages hold a value, not
    // just how many: moving a sound from page 10 to page 11 keeps the count but raises the sum by
    // 1.
    const auto ifSet = [](bool set, std::int32_t p) { return set ? p : 0; };
    const Case cases[] = {
        {"donePage", [](std::int32_t, const PlotNode& n) { return n.donePage; }, 2819},
        {"town", [](std::int32_t, const PlotNode& n) { return n.town; }, 992},
        {"altTown", [](std::int32_t, const PlotNode& n) { return n.altTown; }, 44},
        {"stage", [](std::int32_t, const PlotNode& n) { return n.stage; }, 1388},
        {"question", [](std::int32_t, const PlotNode& n) { return n.question; }, 102},
        {"altQuestion", [](std::int32_t, const PlotNode& n) { return n.altQuestion; }, 3},
        {"deity", [](std::int32_t, const PlotNode& n) { return n.deity; }, 21},
        {"joiners", [](std::int32_t, const PlotNode& n) { return sum(n.joiners); }, 210},
        {"joiner entries",
         [](std::int32_t, const PlotNode& n) {
             // Only written lists add their length, so the three starting zeros of other pages add
             // nothing; 20 entries over 18 written lists means at least one page brings more than
             // one joiner.
             return written(n.joiners) ? n.joiners.length() : 0;
         },
         20},
        {"altJoiners", [](std::int32_t, const PlotNode& n) { return sum(n.altJoiners); }, 376},
        {"altJoiner entries",
         [](std::int32_t, const PlotNode& n) {
             return written(n.altJoiners) ? n.altJoiners.length() : 0;
         },
         15},
        {"enemy units",
         [](std::int32_t, const PlotNode& n) {
             // An untouched enemy list, of length 40, adds nothing; any other length is the number
             // of arriving units, here 14 over the 7 pages counted above.
             return n.enemyReinforcements.length() == 40 ? 0 : n.enemyReinforcements.length();
         },
         14},
        {"enemy rows", [](std::int32_t, const PlotNode& n) { return sum(n.enemyReinforcements); },
         1716},
        {"enemy x", [](std::int32_t, const PlotNode& n) { return sum(n.enemyReinforcementX); },
         153},
        {"enemy y", [](std::int32_t, const PlotNode& n) { return sum(n.enemyReinforcementY); },
         228},
        {"ally units",
         [](std::int32_t, const PlotNode& n) {
             // Same rule with the untouched length 20: 21 ally units over 11 pages.
             return n.allyReinforcements.length() == 20 ? 0 : n.allyReinforcements.length();
         },
         21},
        {"ally rows", [](std::int32_t, const PlotNode& n) { return sum(n.allyReinforcements); },
         781},
        {"ally x", [](std::int32_t, const PlotNode& n) { return sum(n.allyReinforcementX); }, 281},
        {"ally y", [](std::int32_t, const PlotNode& n) { return sum(n.allyReinforcementY); }, 238},
        {"pages with a sound",
         [&](std::int32_t p, const PlotNode& n) { return ifSet(!n.sound.empty(), p); }, 15094},
        {"pages with a second-route sound",
         [&](std::int32_t p, const PlotNode& n) { return ifSet(!n.altSound.empty(), p); }, 3248},
        {"pages with music",
         [&](std::int32_t p, const PlotNode& n) { return ifSet(!n.music.empty(), p); }, 14051},
    };
    for (const Case& c : cases) {
        std::int32_t total = 0;
        // The sums read pages 1 to 500 through page(), while the field counts above walk every
        // slot of the table.
        for (std::int32_t p = 1; p <= 500; ++p)
            total += c.value(p, page(p));
        EXPECT_EQ(total, c.sum) << c.what;
    }
}

// Each field belongs to the kinds that read it, and a kind's page carries what it needs.
TEST_F(StoryTablesTest, EveryPageCarriesWhatItsKindReads) {
    for (std::int32_t p : filledPages()) {
        const PlotNode& n = page(p);
        const std::int32_t k = n.kind;
        SCOPED_TRACE("page " + std::to_string(p));
        // EXPECT_EQ on two bools makes the rule two-way: a town page must name a town and any page
        // naming a town must be a town page; the alt fields are checked one way only, since most
        // pages of a kind have no second-route value.
        EXPECT_EQ(n.town != 0, k == PlotNodeKind::town);
        EXPECT_TRUE(n.altTown == 0 || k == PlotNodeKind::town);
        EXPECT_EQ(n.question != 0, k == PlotNodeKind::question);
        EXPECT_TRUE(n.altQuestion == 0 || k == PlotNodeKind::question);
        EXPECT_EQ(n.stage != 0, k == PlotNodeKind::battle);
        // A done page may only sit on a battle page, but a battle page need not have one.
        EXPECT_TRUE(n.donePage == 0 || k == PlotNodeKind::battle);
        EXPECT_EQ(n.deity != 0, k == PlotNodeKind::deityJoin);
        // A question page asks a filled question on either route.
        for (std::int32_t q : {n.question, n.altQuestion})
            if (q != 0) {
                // game.questions is indexed by question number, so a question named on either
                // route must point at a record with text and at least one answer.
                EXPECT_FALSE(game.questions[q].question.empty()) << "question " << q;
                EXPECT_GE(game.questions[q].answers.length(), 1) << "question " << q;
            }
        // A join page needs a written list on at least one route, and every other kind keeps both
        // lists at their starting state.
        if (k == PlotNodeKind::partyJoin) {
            EXPECT_TRUE(written(n.joiners) || written(n.altJoiners));
        } else {
            EXPECT_FALSE(written(n.joiners));
            EXPECT_FALSE(written(n.altJoiners));
        }
        // A written list holds rows only; zeros would be taken for catalogue rows.
        for (const List<std::int32_t>* list : {&n.joiners, &n.altJoiners})
            if (written(*list)) {
                for (std::int32_t c : *list)
                    EXPECT_GE(c, 1);
            }
        // Reinforcements arrive only on narration pages, found by the same untouched-length test
        // as the field counts.
        const bool enemies = n.enemyReinforcements.length() != 40;
        const bool allies = n.allyReinforcements.length() != 20;
        if (enemies || allies) {
            EXPECT_EQ(k, PlotNodeKind::narration);
        }
        // X and Y run parallel to the unit list, so unit i arrives at the cell held at index i of
        // each.
        EXPECT_EQ(n.enemyReinforcementX.length(), n.enemyReinforcements.length());
        EXPECT_EQ(n.enemyReinforcementY.length(), n.enemyReinforcements.length());
        EXPECT_EQ(n.allyReinforcementX.length(), n.allyReinforcements.length());
        EXPECT_EQ(n.allyReinforcementY.length(), n.allyReinforcements.length());
        if (enemies)
            for (std::int32_t i = 1; i <= n.enemyReinforcements.length(); ++i) {
                EXPECT_GE(n.enemyReinforcements[i], 1);
                EXPECT_GE(n.enemyReinforcementX[i], 1);
                EXPECT_GE(n.enemyReinforcementY[i], 1);
            }
        if (allies)
            for (std::int32_t i = 1; i <= n.allyReinforcements.length(); ++i) {
                EXPECT_GE(n.allyReinforcements[i], 1);
                EXPECT_GE(n.allyReinforcementX[i], 1);
                EXPECT_GE(n.allyReinforcementY[i], 1);
            }
    }
}

// Every battle, town, question and deity has exactly one page of its own.
TEST_F(StoryTablesTest, EachArgumentIsNamedOnOnePage) {
    struct Case {
        const char* what;
        std::function<std::int32_t(const PlotNode&)> value;
        std::set<std::int32_t> values;
    };
    // Expected values: stages 1 to 49 plus 81 and 82 make 51, one per battle page; towns 1 to 48
    // less five make 43; questions 1, 2 and 4 to 14 make 13, with 3 named only as a second-route
    // question and 44 only as a second-route town.
    std::set<std::int32_t> stages = {81, 82}, towns, questions = {1, 2}, deities;
    for (std::int32_t s = 1; s <= 49; ++s)
        stages.insert(s);
    for (std::int32_t t = 1; t <= 48; ++t)
        if (t != 19 && t != 36 && t != 42 && t != 43 && t != 44) towns.insert(t);
    for (std::int32_t q = 4; q <= 14; ++q)
        questions.insert(q);
    for (std::int32_t d = 1; d <= 6; ++d)
        deities.insert(d);
    const Case cases[] = {
        {"stage", [](const PlotNode& n) { return n.stage; }, stages},
        {"town", [](const PlotNode& n) { return n.town; }, towns},
        {"altTown", [](const PlotNode& n) { return n.altTown; }, {44}},
        {"question", [](const PlotNode& n) { return n.question; }, questions},
        {"altQuestion", [](const PlotNode& n) { return n.altQuestion; }, {3}},
        {"deity", [](const PlotNode& n) { return n.deity; }, deities},
    };
    for (const Case& c : cases) {
        std::multiset<std::int32_t> named;
        for (const PlotNode& n : game.plotNodes)
            if (c.value(n) != 0) named.insert(c.value(n));
        // The set comparison catches a missing or extra value; the multiset size then catches a
        // value named on two pages, which the set would hide.
        EXPECT_EQ(std::set<std::int32_t>(named.begin(), named.end()), c.values) << c.what;
        EXPECT_EQ(named.size(), c.values.size()) << c.what << " named twice";
    }
}

TEST_F(StoryTablesTest, SoundAndMusicKeys) {
    std::set<std::string> sounds, altSounds, music;
    for (const PlotNode& n : game.plotNodes) {
        if (!n.sound.empty()) sounds.insert(n.sound);
        if (!n.altSound.empty()) altSounds.insert(n.altSound);
        if (!n.music.empty()) music.insert(n.music);
    }
    // 82 distinct sound keys over 124 pages means some sounds repeat; music uses exactly the 14
    // names built below.
    EXPECT_EQ(sounds.size(), 82u);
    EXPECT_EQ(altSounds.size(), 20u);
    std::set<std::string> family = {"start", "battle7", "friend1", "friend2", "friend3"};
    for (int i = 1; i <= 9; ++i)
        family.insert("relax" + std::to_string(i));
    EXPECT_EQ(music, family);
    for (const std::set<std::string>* keys : {&sounds, &altSounds})
        for (const std::string& key : *keys) {
            // Sound keys hold no space, dot or slash of either kind, so each is a bare name
            // without a path or file extension.
            EXPECT_FALSE(key.find_first_of(" ./\\") != std::string::npos) << key;
        }
}

// The form of a page: no text begins with a line break or holds an empty line, and no
// text has more than eight paragraphs.
TEST_F(StoryTablesTest, PageTextsKeepTheirForm) {
    for (std::int32_t p : filledPages()) {
        for (const std::string* t : {&page(p).text, &page(p).altText}) {
            if (t->empty()) continue;
            SCOPED_TRACE("page " + std::to_string(p) + ": " + *t);
            // rfind at position 0 matches only at the start, so this checks that the text does not
            // begin with CR LF.
            EXPECT_NE(t->rfind("\r\n", 0), 0u);
            EXPECT_EQ(t->find("\r\n\r\n"), std::string::npos);
            int paragraphs = 1;
            // A CR LF followed by more text starts a paragraph and a trailing break does not, so
            // "a\r\nb\r\n" counts two paragraphs: the break at 1 counts and the one at 4 ends the
            // text.
            for (std::size_t at = t->find("\r\n"); at != std::string::npos;
                 at = t->find("\r\n", at + 2))
                if (at + 2 < t->size()) ++paragraphs;
            EXPECT_LE(paragraphs, 8);
            // Lines are joined with CR LF only.
            for (std::size_t i = 0; i < t->size(); ++i)
                if ((*t)[i] == '\n') {
                    EXPECT_TRUE(i > 0 && (*t)[i - 1] == '\r');
                }
        }
    }
}

// The fixed pages, as the text box shows them on each route.
TEST_F(StoryTablesTest, CreditsAndVolumeHeadersOnBothRoutes) {
    struct Case {
        std::int32_t page;
        std::int32_t route;
        const char* shown; // the text, or for page 1 how it begins
    };
    const Case cases[] = {
        {1, Route::holyMonk, "云峰伏妖记\r\n制作者：墨筠\r\n"},
        {1, Route::demonMonk, "云峰伏妖记\r\n制作者：墨筠\r\n"},
        {2, Route::holyMonk, "第一卷\r\n大唐边境"},
        {38, Route::demonMonk, "第二卷\r\n西域奇遇"},
        {118, Route::holyMonk, "第三卷\r\n天竺诸国"},
        {189, Route::holyMonk, "第四卷\r\n佛法无边"},
        {189, Route::demonMonk, "第四卷\r\n魔界至尊"},
    };
    for (const Case& c : cases) {
        // The route is set before the page is shown, since the shown text, sound and music follow
        // the current route.
        game.route = c.route;
        showPlotNode(c.page);
        SCOPED_TRACE("page " + std::to_string(c.page) + " route " + std::to_string(c.route));
        if (c.page == 1) {
            // Page 1 is checked by its start only: the first two lines must match and exactly one
            // more line follows, with no break after it.
            EXPECT_EQ(window().text.rfind(c.shown, 0), 0u);
            // A third line, the game's source, follows the maker.
            EXPECT_GT(window().text.size(), std::string(c.shown).size());
            EXPECT_EQ(window().text.find("\r\n", std::string(c.shown).size()), std::string::npos);
            // Showing page 1 also makes start the current music.
            EXPECT_EQ(game.currentMusic, "start");
        } else {
            EXPECT_EQ(window().text, c.shown);
        }
    }
    // The music of the other volume pages is read from the table rather than from the current
    // music after showing them.
    EXPECT_EQ(game.plotNodes[38].music, "relax2");
    EXPECT_EQ(game.plotNodes[118].music, "relax1");
}

// A page's sound and music by route, as the player hears them.
TEST_F(StoryTablesTest, SoundsAndMusicFollowTheRoute) {
    struct Case {
        std::int32_t page;
        std::int32_t route;
        const char* sound; // "" plays nothing
        const char* music; // the music playing afterwards
    };
    const Case cases[] = {
        {97, Route::holyMonk, "jjplaugh", "relax1"},   {97, Route::demonMonk, "ejlaugh", "relax1"},
        {54, Route::holyMonk, "", "relax1"},           {54, Route::demonMonk, "klslaugh", "relax1"},
        {205, Route::holyMonk, "", "relax3"},          {250, Route::demonMonk, "", "relax3"},
        {151, Route::holyMonk, "jumlaugh", "battle7"}, {24, Route::holyMonk, "", "relax1"},
        {283, Route::demonMonk, "ejsigh", "relax1"},
    };
    for (const Case& c : cases) {
        game.route = c.route;
        // Music is reset to relax1 before each page, so a relax1 case shows the page left the
        // music alone and any other value shows the page changed it.
        game.currentMusic = "relax1";
        // Effects are cleared so only the sounds of this page are compared.
        fake.effects.clear();
        showPlotNode(c.page);
        SCOPED_TRACE("page " + std::to_string(c.page) + " route " + std::to_string(c.route));
        EXPECT_EQ(fake.effects,
                  c.sound[0] ? std::vector<std::string>{c.sound} : std::vector<std::string>{});
        EXPECT_EQ(game.currentMusic, c.music);
    }
}

// Page 204 is where the routes part: each enters its own 长安, whose one road leads on.
TEST_F(StoryTablesTest, TheRoutesPartAtPage204) {
    struct Case {
        std::int32_t route;
        std::int32_t town;
        std::int32_t road;
    };
    // The first route enters town 37, whose one road is page 205; the second enters town 44, the
    // only second-route town, whose road is page 250, the first page of the second filled range.
    for (const Case& c : {Case{Route::holyMonk, 37, 205}, Case{Route::demonMonk, 44, 250}}) {
        game.route = c.route;
        showPlotNode(204);
        // Advancing from page 204 leaves the story for the town, which sets Town mode and the
        // current town.
        advanceStory();
        EXPECT_EQ(game.gameMode, GameMode::Town);
        EXPECT_EQ(currentTown(), c.town);
        EXPECT_NE(window().choiceList.rows.at(0).text.find("长安"), std::string::npos);
        const TownRecord& town = game.towns[c.town];
        EXPECT_EQ(town.destinations.length(), 1);
        EXPECT_EQ(town.destinations[1], c.road);
    }
}

// Page 16 asks the oath question of its route.
TEST_F(StoryTablesTest, Page16AsksTheQuestionOfItsRoute) {
    // Question 2 on the first route and 3 on the second, matching 3 as the only second-route
    // question.
    for (const auto& [route, question] : {std::pair{Route::holyMonk, 2}, {Route::demonMonk, 3}}) {
        game.route = route;
        showPlotNode(16);
        advanceStory();
        EXPECT_EQ(game.gameMode, GameMode::Question);
        const auto& rows = window().choiceList.rows;
        // Two rows come before the answers, so answer 1 sits at row 2, and the row count is two
        // plus the number of answers.
        ASSERT_EQ(static_cast<int>(rows.size()), 2 + game.questions[question].answers.length());
        // The first row is the question text after a fixed prefix and line break.
        EXPECT_EQ(rows[0].text, "：\r\n" + game.questions[question].question);
        // The answer row carries a code built from the question number and answer 1, not its text.
        EXPECT_EQ(rows[2].value, ChoiceCode::answer.value(question, 1));
    }
}

} // namespace
