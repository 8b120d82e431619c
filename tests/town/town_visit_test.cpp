// Whole visits: one town visit by keys from its story page to the road out, compared with
// its transcript; and a seeded walk of random keys and box answers through the screens of
// every town on both routes, with the party's counts checked after every key.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/state/codes.h"
#include "game/events/events.h"
#include "support/test_seed.h"
#include "support/transcript_file.h"
#include "town/town_test_support.h"

namespace {

using battle_fixture::addMember;
using battle_fixture::choiceKey;
using battle_fixture::selectRow;
using battle_fixture::textKey;

class TownVisitTest : public TownTest {
  protected:
    void SetUp() override {
        TownTest::SetUp();
        addMember(1, 5);
        addMember(2, 5);
        game.silver = 1000;
        game.potential = 300;
    }
};

// 宝象国 from its page: the shop and a weapon bought for 孙悟空, the party list and his
// details, the equipment screen and a swap, and the road out to the next battle.
TEST_F(TownVisitTest, AVisitToBaoXiangByKeys) {
    // Each key, then what the player met because of it; the window has spoken what was
    // marked by then.
    const auto heard = [&] {
        fake.transcriptSoFar();
        window().toSpeak.clear();
    };
    const auto select = [&](int row) {
        selectRow(row);
        heard();
    };
    const auto key = [&](int k) {
        choiceKey(k);
        heard();
    };
    runHandler(stepOf<showPlotNode>(67));
    textKey(Key::Space); // into the town
    heard();
    select(rowOf(ChoiceCode::shop.base));
    key(Key::Space);
    select(rowOf(51221)); // 哨棒
    key(Key::Space);
    select(2); // 孙悟空
    key(Key::Space);
    key(Key::Escape);
    select(rowOf(ChoiceCode::viewMembers.base));
    key(Key::Space);
    select(2);
    key(Key::Space);
    select(3); // his spare weapon, just bought
    select(window().choiceList.count() - 1);
    key(Key::Space); // back to the party list
    key(Key::Escape);
    select(rowOf(ChoiceCode::inventory.base));
    key(Key::Space);
    select(rowOf(57202));
    key(Key::Enter);
    key(Key::Escape);
    select(rowOf(ChoiceCode::leaveTown.base));
    key(Key::Space);
    select(1);
    key(Key::Space);
    EXPECT_EQ(game.gameMode, GameMode::Story);
    EXPECT_EQ(game.currentPlotIndex, 68);
    expectTranscript(fake.transcriptSoFar(), "town_visit_by_keys.txt");
}

// What must hold after any key in any town.
struct Watch {
    std::map<std::int32_t, std::int32_t> saleStocks; // per town x 10 + kind

    void sales(const TownRecord& town, std::int32_t t, bool first) {
        const std::int32_t stocks[] = {town.saleWeaponStock, town.saleClothingStock,
                                       town.saleOrnamentStock};
        for (std::int32_t kind = 0; kind < 3; ++kind) {
            const std::int32_t key = t * 10 + kind;
            EXPECT_GE(stocks[kind], 0);
            if (!first) {
                EXPECT_LE(stocks[kind], saleStocks[key]) << "a sale stock rose";
            }
            saleStocks[key] = stocks[kind];
        }
    }
    void check(std::int32_t t) {
        EXPECT_GE(game.silver, 0);
        EXPECT_GE(game.potential, 0);
        EXPECT_GE(game.talismans, 0);
        EXPECT_LE(game.talismans, 3 * game.chapter / 2 + 2);
        for (const ItemRecord& item : game.items) {
            EXPECT_GE(item.count, 0);
            EXPECT_LE(item.count, 9999);
        }
        for (const CharacterRecord& member : game.party) {
            std::vector<std::int32_t> known;
            for (const SpellRecord& s : member.spells) {
                EXPECT_EQ(std::count(known.begin(), known.end(), s.number), 0)
                    << member.name << " knows " << s.name << " twice";
                known.push_back(s.number);
            }
        }
        sales(game.towns[t], t, false);
    }
};

TEST_F(TownVisitTest, SeededKeysThroughEveryTownOnBothRoutesKeepThePartysCountsSound) {
    for (const std::int32_t row : {3, 4, 5})
        addMember(row, 20);
    fixChosenTestSeed();
    std::mt19937 draw(static_cast<std::mt19937::result_type>(soakSeed(20261212)));
    const auto pick = [&](int n) { return static_cast<int>(draw() % static_cast<unsigned>(n)); };
    const std::vector<std::optional<std::string>> typed = {
        "1",    "2",          "3",           "12",         "0",           "-5",           "",
        "abc",  std::nullopt, "99999999999", "2147483647", "-2147483648", "\xEF\xBC\x99", " 4 ",
        "5000", "53687092"};
    const std::int32_t silverStarts[] = {0, 250, 5000, 100000, 2147483647 - 100};
    // A page of the walk's own places the party in each town in turn.
    constexpr std::int32_t walkPage = 500;
    PlotNode& page = game.plotNodes[walkPage];
    page.kind = PlotNodeKind::town;
    page.text = "进城";
    Watch watch;
    for (std::int32_t t = 1; t <= game.towns.capacity(); ++t)
        watch.sales(game.towns[t], t, true);
    int towns = 0;
    for (const std::int32_t route : {Route::holyMonk, Route::demonMonk}) {
        game.route = route;
        for (std::int32_t t = 1; t <= 48; ++t) {
            // Rows 19, 36, 42 and 43 stand between the volumes; no page or road leads there.
            if (game.towns[t].name == "无") continue;
            SCOPED_TRACE(testing::Message() << "town " << t << " route " << route);
            ++towns;
            page.town = t;
            game.chapter = pick(7);
            game.talismans = pick(3 * game.chapter / 2 + 3);
            game.battleTalismans = pick(2 * game.chapter + 2);
            game.silver = silverStarts[pick(5)];
            game.potential = pick(3000);
            game.items[1 + pick(60)].count = 9990 + pick(10);
            const auto arrive = [&] {
                game.currentPlotIndex = walkPage;
                runHandler(stepOf<enterTown>(t));
            };
            arrive();
            for (int step = 0; step < 200; ++step) {
                fake.answers = {pick(3) == 0 ? Answer::Cancel : Answer::Ok};
                fake.inputs = {
                    typed[static_cast<std::size_t>(pick(static_cast<int>(typed.size())))]};
                const ListBoxModel& list = window().choiceList;
                switch (pick(10)) {
                case 0:
                case 1:
                case 2:
                case 3:
                    if (list.count() > 0) selectRow(pick(list.count()));
                    break;
                case 4:
                    selectRow(list.selected + 1);
                    break;
                case 5:
                    selectRow(list.selected - 1);
                    break;
                case 6:
                case 7:
                    choiceKey(Key::Space);
                    break;
                case 8:
                    choiceKey(Key::Enter);
                    break;
                default:
                    choiceKey(Key::Escape);
                    break;
                }
                watch.check(t);
                // Travel and practice take the party out of town: it comes back.
                if (game.gameMode != GameMode::Town) arrive();
            }
        }
    }
    EXPECT_EQ(towns, 88);
}

} // namespace
