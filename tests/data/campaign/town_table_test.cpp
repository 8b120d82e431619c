// The town table: which rows hold a town, counts and sums of their services and wares
// worked out apart from the table, the rules the readers rely on, and the stocks as a
// saved game writes them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "story_tables_fixture.h"

namespace {

using namespace story_tables;

const TownRecord& town(std::int32_t t) {
    return game.towns[t];
}

bool isPlaceholder(std::int32_t t) {
    return t == 19 || t == 36 || t == 42 || t == 43;
}

// The towns the story enters: every named row but the placeholders.
std::vector<std::int32_t> realTowns() {
    std::vector<std::int32_t> rows;
    for (std::int32_t t = 1; t <= 48; ++t)
        if (!isPlaceholder(t)) rows.push_back(t);
    return rows;
}

TEST_F(StoryTablesTest, NamedRowsAndTheirNumbers) {
    for (std::int32_t t = 1; t <= 50; ++t) {
        EXPECT_EQ(town(t).number, t);
        EXPECT_EQ(town(t).name.empty(), t > 48) << "town " << t;
        EXPECT_EQ(town(t).name == "无", isPlaceholder(t)) << "town " << t;
    }
    // Placeholders and the two spare rows hold nothing but their name and number.
    for (std::int32_t t : {19, 36, 42, 43, 49, 50}) {
        TownRecord expected;
        expected.name = town(t).name;
        expected.number = t;
        EXPECT_EQ(town(t), expected) << "town " << t;
    }
}

// How many towns carry a value in each field; a list counts when its first entry is set,
// which is what the town menu tests.
TEST_F(StoryTablesTest, TownsCarryingEachField) {
    struct Case {
        const char* field;
        std::function<bool(const TownRecord&)> holds;
        int towns;
    };
    const Case cases[] = {
        {"greeter", [](const TownRecord& t) { return !t.greeter.empty(); }, 44},
        {"arrivalText", [](const TownRecord& t) { return !t.arrivalText.empty(); }, 44},
        {"arrivalSound", [](const TownRecord& t) { return !t.arrivalSound.empty(); }, 0},
        {"music", [](const TownRecord& t) { return !t.music.empty(); }, 44},
        {"destinations", [](const TownRecord& t) { return t.destinations[1] > 0; }, 44},
        {"deities (skill school)", [](const TownRecord& t) { return t.deities[1] > 0; }, 25},
        {"shopItems (shop)", [](const TownRecord& t) { return t.shopItems[1] > 0; }, 44},
        {"shopWeapons", [](const TownRecord& t) { return t.shopWeapons[1] > 0; }, 44},
        {"shopClothing", [](const TownRecord& t) { return t.shopClothing[1] > 0; }, 44},
        {"shopOrnaments", [](const TownRecord& t) { return t.shopOrnaments[1] > 0; }, 33},
        {"hallStages (martial hall)", [](const TownRecord& t) { return t.hallStages[1] > 0; }, 19},
        {"temple", [](const TownRecord& t) { return t.temple != 0; }, 40},
        {"saleWeapon", [](const TownRecord& t) { return t.saleWeapon != 0; }, 20},
        {"saleWeaponStock", [](const TownRecord& t) { return t.saleWeaponStock != 0; }, 20},
        {"saleClothing", [](const TownRecord& t) { return t.saleClothing != 0; }, 15},
        {"saleClothingStock", [](const TownRecord& t) { return t.saleClothingStock != 0; }, 15},
        {"saleOrnament", [](const TownRecord& t) { return t.saleOrnament != 0; }, 22},
        {"saleOrnamentStock", [](const TownRecord& t) { return t.saleOrnamentStock != 0; }, 21},
    };
    for (const Case& c : cases) {
        int towns = 0;
        for (const TownRecord& t : game.towns)
            if (c.holds(t)) ++towns;
        EXPECT_EQ(towns, c.towns) << c.field;
    }
}

// Entries and sums of the lists over the towns the story enters.
TEST_F(StoryTablesTest, TownListEntriesAndSums) {
    struct Case {
        const char* field;
        std::function<const List<std::int32_t>&(const TownRecord&)> list;
        int entries;
        std::int32_t sum;
    };
    const Case cases[] = {{"destinations", [](const TownRecord& t) -> auto& {return t.destinations;
}
, 174, 21385
} // namespace
, {"deities", [](const TownRecord& t) -> auto& {return t.deities;
}
, 92, 245
}
, {"shopItems", [](const TownRecord& t) -> auto& {return t.shopItems;
}
, 598, 7814
}
, {"shopWeapons", [](const TownRecord& t) -> auto& {return t.shopWeapons;
}
, 494, 14908
}
, {"shopClothing", [](const TownRecord& t) -> auto& {return t.shopClothing;
}
, 224, 2497
}
, {"shopOrnaments", [](const TownRecord& t) -> auto& {return t.shopOrnaments;
}
, 193, 986
}
, {"hallStages", [](const TownRecord& t) -> auto& {return t.hallStages;
}
, 70, 4431
}
, {"hallFees", [](const TownRecord& t) -> auto& {return t.hallFees;
}
, 70, 41400
}
,
}
;
for (const Case& c : cases) {
    int entries = 0;
    std::int32_t total = 0;
    for (std::int32_t t : realTowns())
        for (std::int32_t v : c.list(town(t)))
            if (v > 0) {
                ++entries;
                total += v;
            }
    EXPECT_EQ(entries, c.entries) << c.field;
    EXPECT_EQ(total, c.sum) << c.field;
}
}

TEST_F(StoryTablesTest, SpecialSalesAndTheirStocks) {
    struct Case {
        const char* what;
        std::function<std::int32_t(const TownRecord&)> value;
        std::int32_t sum;
    };
    const Case cases[] = {
        {"saleWeapon", [](const TownRecord& t) { return t.saleWeapon; }, 756},
        {"saleWeaponStock", [](const TownRecord& t) { return t.saleWeaponStock; }, 22},
        {"saleClothing", [](const TownRecord& t) { return t.saleClothing; }, 193},
        {"saleClothingStock", [](const TownRecord& t) { return t.saleClothingStock; }, 18},
        {"saleOrnament", [](const TownRecord& t) { return t.saleOrnament; }, 252},
        {"saleOrnamentStock", [](const TownRecord& t) { return t.saleOrnamentStock; }, 21},
    };
    for (const Case& c : cases) {
        std::int32_t total = 0;
        for (const TownRecord& t : game.towns)
            total += c.value(t);
        EXPECT_EQ(total, c.sum) << c.what;
    }
    // A stock is saved as one digit, and a sale without a piece has no stock.
    for (const TownRecord& t : game.towns) {
        for (std::int32_t stock : {t.saleWeaponStock, t.saleClothingStock, t.saleOrnamentStock}) {
            EXPECT_GE(stock, 0);
            EXPECT_LE(stock, 9);
        }
        EXPECT_TRUE(t.saleWeaponStock == 0 || t.saleWeapon > 0) << t.name;
        EXPECT_TRUE(t.saleClothingStock == 0 || t.saleClothing > 0) << t.name;
        EXPECT_TRUE(t.saleOrnamentStock == 0 || t.saleOrnament > 0) << t.name;
    }
}

// The stock digits a game saved before any purchase holds: three per named row.
TEST_F(StoryTablesTest, StocksAsASavedGameWritesThem) {
    std::string line;
    for (const TownRecord& t : game.towns)
        if (!t.name.empty())
            line += std::to_string(t.saleWeaponStock) + std::to_string(t.saleClothingStock) +
                    std::to_string(t.saleOrnamentStock);
    EXPECT_EQ(line, "000000000001000000000000200010111100121100221100121110000110101100"
                    "101001000010100111100011111100111000011000011001000001001000000011"
                    "101001001000");
}

TEST_F(StoryTablesTest, GreetersAndMusic) {
    std::set<std::string> greeters, music;
    for (std::int32_t t : realTowns()) {
        greeters.insert(town(t).greeter);
        music.insert(town(t).music);
    }
    EXPECT_EQ(greeters.size(), 30u);
    std::set<std::string> cities;
    for (int i = 1; i <= 8; ++i)
        cities.insert("city" + std::to_string(i));
    EXPECT_EQ(music, cities);
}

// The readers walk one list and take its companions at the same positions; the shop
// and travel lists run in ascending order.
TEST_F(StoryTablesTest, CompanionListsRunInStep) {
    for (std::int32_t t : realTowns()) {
        const TownRecord& r = town(t);
        SCOPED_TRACE(r.name + " (" + std::to_string(t) + ")");
        EXPECT_EQ(r.destinationNames.length(), r.destinations.length());
        EXPECT_EQ(r.hallNames.length(), r.hallStages.length());
        EXPECT_EQ(r.hallFees.length(), r.hallStages.length());
        EXPECT_GE(r.destinations.length(), 1);
        EXPECT_LE(r.destinations.length(), 9);
        for (const List<std::int32_t>* list :
             {&r.destinations, &r.deities, &r.shopItems, &r.shopWeapons, &r.shopClothing,
              &r.shopOrnaments, &r.hallStages}) {
            for (std::int32_t i = 2; i <= list->length(); ++i)
                if ((*list)[i] != 0) {
                    EXPECT_LT((*list)[i - 1], (*list)[i]);
                }
        }
    }
}

// A hall's name and fee follow its practice stage, the same wherever it is offered.
TEST_F(StoryTablesTest, HallsAreNamedAndPricedByTheirStage) {
    std::map<std::int32_t, std::pair<std::string, std::int32_t>> halls;
    for (std::int32_t t : realTowns()) {
        const TownRecord& r = town(t);
        for (std::int32_t i = 1; i <= r.hallStages.length(); ++i) {
            const std::int32_t stage = r.hallStages[i];
            if (stage == 0) continue;
            const auto [at, fresh] = halls.try_emplace(stage, r.hallNames[i], r.hallFees[i]);
            EXPECT_EQ(at->second, std::make_pair(r.hallNames[i], r.hallFees[i]))
                << "stage " << stage << " in " << r.name;
            EXPECT_NE(r.hallNames[i].find("系武场"), std::string::npos);
        }
    }
    std::set<std::int32_t> stages;
    for (std::int32_t tier : {50, 60, 70})
        for (std::int32_t element = 1; element <= 5; ++element)
            stages.insert(tier + element);
    std::set<std::int32_t> offered;
    std::set<std::string> names;
    for (const auto& [stage, hall] : halls) {
        offered.insert(stage);
        names.insert(hall.first);
    }
    EXPECT_EQ(offered, stages);
    EXPECT_EQ(names.size(), 15u);
    EXPECT_EQ(halls.at(63), std::make_pair(std::string("中级土系武场"), 500));
    EXPECT_EQ(halls.at(51).second, 300);
    EXPECT_EQ(halls.at(75), std::make_pair(std::string("高级水系武场"), 1000));
}

// A page bears one name wherever a town lists it, and every road has a name.
TEST_F(StoryTablesTest, RoadsBearOneNameEach) {
    std::map<std::int32_t, std::string> names;
    for (std::int32_t t : realTowns()) {
        const TownRecord& r = town(t);
        for (std::int32_t i = 1; i <= r.destinations.length(); ++i) {
            EXPECT_FALSE(r.destinationNames[i].empty()) << r.name << " road " << i;
            const auto [at, fresh] = names.try_emplace(r.destinations[i], r.destinationNames[i]);
            EXPECT_EQ(at->second, r.destinationNames[i]) << "page " << r.destinations[i];
        }
    }
    EXPECT_EQ(names.size(), 50u);
}

// Every town the story enters is named by exactly one page, on one route or the other,
// and its roads lead to filled pages of the kinds a traveller can arrive at.
TEST_F(StoryTablesTest, PagesAndRoadsLinkTownsAndStory) {
    std::map<std::int32_t, int> entered;
    for (const PlotNode& n : game.plotNodes) {
        if (n.town != 0) ++entered[n.town];
        if (n.altTown != 0) ++entered[n.altTown];
    }
    for (std::int32_t t = 1; t <= 50; ++t) {
        const bool real = t <= 48 && !isPlaceholder(t);
        EXPECT_EQ(entered[t], real ? 1 : 0) << "town " << t;
    }
    for (std::int32_t t : realTowns())
        for (std::int32_t d : town(t).destinations) {
            ASSERT_TRUE(d >= 1 && d <= game.plotNodes.capacity());
            EXPECT_TRUE(filled(d)) << "town " << t << " road " << d;
            const std::int32_t k = page(d).kind;
            EXPECT_TRUE(k == PlotNodeKind::battle || k == PlotNodeKind::town ||
                        k == PlotNodeKind::question || k == PlotNodeKind::narration)
                << "page " << d;
        }
}

TEST_F(StoryTablesTest, ArrivalTextsAreOneParagraph) {
    for (std::int32_t t : realTowns()) {
        const std::string& text = town(t).arrivalText;
        EXPECT_TRUE(text.rfind("这里是", 0) == 0 || text.rfind("这是", 0) == 0) << text;
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    }
}

// The two 长安 rows, where the routes part, differ only in their road.
TEST_F(StoryTablesTest, BothChangAnRowsDifferOnlyInTheirRoad) {
    TownRecord first = town(37), second = town(44);
    EXPECT_NE(first.destinations, second.destinations);
    first.destinations = second.destinations;
    first.destinationNames = second.destinationNames;
    first.number = second.number;
    EXPECT_EQ(first, second);
}

} // namespace
