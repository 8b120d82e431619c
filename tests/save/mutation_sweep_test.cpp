// One real battle save, damaged in every small way: each line deleted, cut at every
// column, each digit changed. Every outcome is a refusal that changes nothing or a load
// that runs through without a fatal error.
#include <gtest/gtest.h>

#include "save/save_fixture.h"
#include "save/save_lines.h"

using namespace save_fixture;

namespace {

// The keys damaged by one shard of the sweep, first to last.
struct KeyRange {
    std::size_t first, last;
};
// A shard shows as its keys in the test's listing.
void PrintTo(const KeyRange& r, std::ostream* os) {
    *os << "keys " << r.first << " to " << r.last;
}

class MutationSweepTest : public SaveTest, public ::testing::WithParamInterface<KeyRange> {};

TEST_P(MutationSweepTest, EveryDamagedSaveIsRefusedOrLoadsCleanly) {
    for (std::int32_t row : {1, 2, 3})
        addMember(row, 30);
    startBattle(9, 3, 12);
    fell(2);
    const SaveLineArray good = currentLines();
    restartProgram();
    const GameState fresh = game;

    int refused = 0, loaded = 0;
    const auto attempt = [&](const SaveLineArray& lines, const std::string& what) {
        const CheckedSave checked = checkSaveFileText(saveFileText(lines));
        if (!checked.record) {
            ++refused;
            return;
        }
        ++loaded;
        // Each load starts from what a fresh start has where the checks look (the
        // built stocks); the rest a load writes whole.
        game.towns = fresh.towns;
        try {
            game.loadingGame = 1;
            applySaveRecord(*checked.record);
            game.loadingGame = 0;
        } catch (const FatalErrorThrown& e) {
            ADD_FAILURE() << what << ": " << e.what();
        }
    };

    for (std::size_t k = GetParam().first - 1; k < GetParam().last; ++k) {
        if (good[k].empty()) continue;
        const std::string where = "key " + std::to_string(k + 1);
        SaveLineArray lines = good;
        lines[k].clear();
        attempt(lines, where + " deleted");
        for (std::size_t cut = 1; cut < good[k].size(); ++cut) {
            lines[k] = good[k].substr(0, cut);
            attempt(lines, where + " cut at " + std::to_string(cut));
        }
        for (std::size_t i = 0; i < good[k].size(); ++i) {
            const char c = good[k][i];
            if (c < '0' || c > '9') continue;
            lines[k] = good[k];
            lines[k][i] = static_cast<char>('0' + (c - '0' + 5) % 10);
            attempt(lines, where + " digit " + std::to_string(i + 1));
        }
    }
    // A refusal is decided before the game is touched: the checks only read.
    game = fresh;
    SaveLineArray empty;
    EXPECT_FALSE(checkSaveFileText(saveFileText(empty)).record);
    EXPECT_TRUE(game == fresh);
    EXPECT_GT(refused + loaded, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, MutationSweepTest,
                         ::testing::Values(KeyRange{1, 32}, KeyRange{33, 33}, KeyRange{34, 40},
                                           KeyRange{41, 80}, KeyRange{81, 100}, KeyRange{101, 105},
                                           KeyRange{106, 110}, KeyRange{111, 150},
                                           KeyRange{151, 157}, KeyRange{158, 250}),
                         [](const auto& info) {
                             return "Keys" + std::to_string(info.param.first) + "To" +
                                    std::to_string(info.param.last);
                         });

} // namespace
