// The story graph walked on both routes from page 1: every page is reached, the play
// can go on at every step, and each route ends exactly once, on the blank page after
// its final battle.
//
// A battle goes on at its stage's victory page once the stage table holds its story
// stages; before that, the walk takes the page after the battle page, which passes
// over the stage's event pages as if they were narration.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/story/story.h"
#include "story_tables_fixture.h"

namespace {

using namespace story_tables;

// The page a won battle leads to.
std::int32_t afterBattle(std::int32_t p) {
    if (!storyStagesBuilt()) return p + 1;
    return game.stages[page(p).stage].victoryPage;
}

// The pages of every stage's events, which a battle shows in a box and the story never
// makes current.
std::set<std::int32_t> eventPages() {
    std::set<std::int32_t> pages;
    if (!storyStagesBuilt()) return pages;
    for (const StageRecord& s : game.stages) {
        for (std::int32_t e : s.eventPages)
            if (e > 0) pages.insert(e);
        if (s.triggerCellPage > 0) pages.insert(s.triggerCellPage);
    }
    return pages;
}

std::int32_t townOn(std::int32_t route, const PlotNode& n) {
    return route == Route::demonMonk && n.altTown != 0 ? n.altTown : n.town;
}

// Where the story can go from page p: the next page, a won battle's page, the roads of
// a town (and the town page a fought battle's road leads to instead).
std::vector<std::int32_t> successors(std::int32_t p, std::int32_t route) {
    const PlotNode& n = page(p);
    switch (n.kind) {
    case PlotNodeKind::narration:
    case PlotNodeKind::question:
    case PlotNodeKind::partyJoin:
    case PlotNodeKind::deityJoin:
        return {p + 1};
    case PlotNodeKind::battle:
        return {afterBattle(p)};
    case PlotNodeKind::town: {
        std::vector<std::int32_t> next;
        for (std::int32_t d : game.towns[townOn(route, n)].destinations) {
            next.push_back(d);
            if (page(d).donePage != 0) next.push_back(page(d).donePage);
        }
        return next;
    }
    default:
        return {};
    }
}

struct Reach {
    std::set<std::int32_t> pages;                           // filled pages reached
    std::map<std::int32_t, std::set<std::int32_t>> endings; // blank page -> pages leading there
};

Reach reachFrom1(std::int32_t route) {
    Reach reach;
    std::deque<std::int32_t> todo = {1};
    reach.pages.insert(1);
    while (!todo.empty()) {
        const std::int32_t p = todo.front();
        todo.pop_front();
        for (std::int32_t q : successors(p, route)) {
            EXPECT_TRUE(q >= 1 && q <= game.plotNodes.capacity())
                << "page " << p << " leads to " << q;
            if (q < 1 || q > game.plotNodes.capacity()) continue;
            if (!filled(q)) {
                reach.endings[q].insert(p);
                continue;
            }
            if (reach.pages.insert(q).second) todo.push_back(q);
        }
    }
    return reach;
}

TEST_F(StoryTablesTest, EachRouteReachesItsPagesAndEndsOnceAfterItsFinalBattle) {
    std::map<std::int32_t, Reach> reached;
    std::set<std::int32_t> finals;
    for (std::int32_t route : {Route::holyMonk, Route::demonMonk}) {
        SCOPED_TRACE("route " + std::to_string(route));
        const Reach& r = reached[route] = reachFrom1(route);
        ASSERT_EQ(r.endings.size(), 1u) << "a route ends on more than one blank page";
        const std::set<std::int32_t>& before = r.endings.begin()->second;
        ASSERT_EQ(before.size(), 1u);
        const std::int32_t final = *before.begin();
        EXPECT_EQ(page(final).kind, PlotNodeKind::battle) << "the story ends without a battle";
        finals.insert(final);
        // The final battle is the last page of the route: nothing else leads past it.
        for (std::int32_t p : r.pages)
            for (std::int32_t q : successors(p, route))
                EXPECT_TRUE(filled(q) || p == final);
    }
    EXPECT_EQ(finals.size(), 2u) << "the routes share their final battle";

    // Together the routes reach every filled page but the event pages, which only
    // their battles show.
    const std::set<std::int32_t> events = eventPages();
    std::set<std::int32_t> seen = events;
    for (auto& [route, r] : reached) {
        for (std::int32_t p : r.pages) {
            EXPECT_FALSE(events.contains(p)) << "event page " << p << " reached on route " << route;
            seen.insert(p);
        }
    }
    const std::vector<std::int32_t> all = filledPages();
    EXPECT_EQ(seen, std::set<std::int32_t>(all.begin(), all.end()));

    // The routes share what comes before the parting and nothing after it.
    std::set<std::int32_t> shared;
    for (std::int32_t p : reached[Route::holyMonk].pages)
        if (reached[Route::demonMonk].pages.contains(p)) shared.insert(p);
    EXPECT_TRUE(shared.contains(204));
    for (std::int32_t p : shared)
        EXPECT_LE(p, 204) << "page " << p << " serves both routes";
    for (std::int32_t p : reached[Route::holyMonk].pages)
        if (p > 204) {
            EXPECT_TRUE(page(p).altText.empty()) << "page " << p;
        }
}

// A player on one route: reads on, answers every question, fights each battle a town
// offers before taking its last road, and tracks who joins by the join rule.
class RoutePlay {
  public:
    explicit RoutePlay(std::int32_t route) : route_(route) {}

    void playToTheEnd() {
        std::int32_t p = 1;
        for (int steps = 0; steps < 10000; ++steps) {
            ASSERT_TRUE(p >= 1 && p <= game.plotNodes.capacity()) << "page " << p;
            while (done_.contains(p)) {
                ASSERT_NE(page(p).donePage, 0) << "fought battle page " << p << " leads nowhere";
                p = page(p).donePage;
            }
            if (!filled(p)) {
                ending_ = p;
                return;
            }
            shown_.push_back(p);
            p = act(p);
            if (::testing::Test::HasFatalFailure()) return;
        }
        FAIL() << "the story does not end";
    }

    std::int32_t ending() const { return ending_; }
    const std::vector<std::int32_t>& shown() const { return shown_; }
    const std::vector<std::int32_t>& party() const { return party_; }
    const std::set<std::int32_t>& fought() const { return done_; }
    std::int32_t partyAfter37() const { return partyAfter37_; }

  private:
    std::int32_t act(std::int32_t p) {
        const PlotNode& n = page(p);
        switch (n.kind) {
        case PlotNodeKind::narration:
            return p + 1;
        case PlotNodeKind::question:
            checkRewards(route_ == Route::demonMonk && n.altQuestion != 0 ? n.altQuestion
                                                                          : n.question);
            return p + 1;
        case PlotNodeKind::partyJoin:
            join(n);
            if (p == 37) partyAfter37_ = static_cast<std::int32_t>(party_.size());
            return p + 1;
        case PlotNodeKind::deityJoin:
            return p + 1;
        case PlotNodeKind::battle:
            done_.insert(p);
            return afterBattle(p);
        case PlotNodeKind::town:
            return travel(game.towns[townOn(route_, n)]);
        default:
            ADD_FAILURE() << "page " << p << " does nothing";
            return p;
        }
    }

    // The join rule: the first join brings the monk; route 1 takes joiners whenever set,
    // either route takes them while the party is short of five, and route 0 then takes
    // the second list.
    void join(const PlotNode& n) {
        if (party_.empty()) {
            party_.push_back(1);
            return;
        }
        const List<std::int32_t>* list = nullptr;
        if ((route_ == Route::holyMonk && n.joiners[1] > 0) || party_.size() < 5)
            list = &n.joiners;
        else if (route_ == Route::demonMonk && n.altJoiners[1] > 0)
            list = &n.altJoiners;
        if (!list) return;
        for (std::int32_t c : *list) {
            EXPECT_GE(c, 1) << "a join takes catalogue row " << c;
            party_.push_back(c);
        }
    }

    // A reward names a party slot that is filled when the question is asked.
    void checkRewards(std::int32_t q) {
        for (std::int32_t code : game.questions[q].rewardCodes) {
            const std::int32_t member = code / 1000000;
            const std::int32_t kind = code % 1000000 / 100000;
            EXPECT_LE(member, static_cast<std::int32_t>(party_.size()))
                << "question " << q << " rewards an empty slot";
            if (kind <= QuestionRewardKind::experience) {
                EXPECT_GE(member, 1)
                    << "question " << q << " gives the whole party a personal reward";
            }
        }
    }

    // The travel list holds the last road back while a battle listed before it is not
    // fought; the player takes the first battle not yet fought, else the last road.
    std::int32_t travel(const TownRecord& town) {
        const List<std::int32_t>& roads = town.destinations;
        EXPECT_GE(roads.length(), 1);
        for (std::int32_t i = 1; i < roads.length(); ++i) {
            const std::int32_t d = roads[i];
            if (page(d).kind == PlotNodeKind::battle && !done_.contains(d)) return d;
        }
        return roads[roads.length()];
    }

    std::int32_t route_;
    std::set<std::int32_t> done_;
    std::vector<std::int32_t> party_;
    std::vector<std::int32_t> shown_;
    std::int32_t ending_ = 0;
    std::int32_t partyAfter37_ = 0;
};

TEST_F(StoryTablesTest, APlayerCanFollowEachRouteToItsEnd) {
    struct Case {
        std::int32_t route;
        std::size_t partySize;  // everyone who has joined by the end
        std::int32_t partyRows; // the sum of their catalogue rows
    };
    for (const Case& c : {Case{Route::holyMonk, 20, 210}, Case{Route::demonMonk, 20, 391}}) {
        SCOPED_TRACE("route " + std::to_string(c.route));
        RoutePlay play(c.route);
        play.playToTheEnd();
        if (HasFatalFailure()) return;

        // Every battle that the route can reach is fought, and the play ends on the
        // blank page the final battle leads to.
        const Reach reach = reachFrom1(c.route);
        std::set<std::int32_t> battles;
        for (std::int32_t p : reach.pages)
            if (page(p).kind == PlotNodeKind::battle) battles.insert(p);
        EXPECT_EQ(play.fought(), battles);
        ASSERT_EQ(reach.endings.size(), 1u);
        EXPECT_EQ(play.ending(), reach.endings.begin()->first);
        EXPECT_EQ(play.shown().back(), *reach.endings.begin()->second.begin());

        // The five pilgrims are together after page 37 on both routes, and slot 12 (the
        // one slot past five that a question names) holds 牛魔王 on both.
        EXPECT_EQ(play.partyAfter37(), 5);
        std::vector<std::int32_t> pilgrims(play.party().begin(), play.party().begin() + 5);
        EXPECT_EQ(pilgrims, (std::vector<std::int32_t>{1, 2, 5, 3, 4}));
        ASSERT_GE(play.party().size(), 12u);
        EXPECT_EQ(play.party()[11], page(113).joiners[1]);
        EXPECT_EQ(play.party().size(), c.partySize);
        std::int32_t rows = 0;
        for (std::int32_t m : play.party())
            rows += m;
        EXPECT_EQ(rows, c.partyRows);
        EXPECT_EQ(std::set<std::int32_t>(play.party().begin(), play.party().end()).size(),
                  play.party().size())
            << "someone joins twice";
    }
}

// A town offers a battle page again after its battle only when that page names the town
// page it leads to; the only exceptions are the single roads of towns the story leaves.
TEST_F(StoryTablesTest, FoughtBattlesOnTheRoadsLeadIntoTowns) {
    for (std::int32_t t = 1; t <= game.towns.capacity(); ++t) {
        const TownRecord& town = game.towns[t];
        for (std::int32_t d : town.destinations) {
            if (d == 0 || page(d).kind != PlotNodeKind::battle) continue;
            SCOPED_TRACE("town " + std::to_string(t) + " road " + std::to_string(d));
            if (town.destinations.length() == 1) continue;
            ASSERT_NE(page(d).donePage, 0);
            EXPECT_EQ(page(page(d).donePage).kind, PlotNodeKind::town);
        }
    }
    // And every page named as a done page is a town page.
    for (std::int32_t p : filledPages())
        if (page(p).donePage != 0) {
            EXPECT_EQ(page(page(p).donePage).kind, PlotNodeKind::town);
        }
}

} // namespace
