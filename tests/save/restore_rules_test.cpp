// How a load rebuilds each list: the level-5 gate re-applied to the player's pieces,
// empty places by list, the unable-to-attack state by stage, the slots and cells.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include "save/save_fixture.h"
#include "save/save_lines.h"

using namespace save_fixture;

namespace {

class RestoreRulesTest : public SaveTest {
  protected:
    // The monk, 二郎神 and 猪八戒, a battle on `stage` with the first three as warriors.
    void battle(std::int32_t stage = 12) {
        for (std::int32_t row : {1, 15, 3})
            addMember(row, 40);
        startBattle(stage, 3, 20);
    }
    // Saves, then loads the (possibly edited) lines in a fresh program.
    void reload(const std::function<void(SaveLineArray&)>& edit = {}) {
        SaveLineArray lines = currentLines();
        if (edit) edit(lines);
        restartProgram();
        game.loadingGame = 1;
        applySaveRecord(parseSaveLines(lines));
        game.loadingGame = 0;
    }
    static void put(SaveLineArray& lines, int key, std::size_t col, const std::string& bytes) {
        std::string& line = lines[static_cast<std::size_t>(key - 1)];
        line.replace(col - 1, bytes.size(), bytes);
    }
};

struct ClampCase {
    const char* name;
    std::int32_t unitCode; // 1: party member, 101: warrior, 201: enemy
    bool clothing;
    std::int32_t wearerMax; // hpMax for a weapon, mpMax for a garment
    std::int32_t level, experience;
};
// A case shows as its name in the test's listing.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class LevelFiveClampTest : public RestoreRulesTest,
                           public ::testing::WithParamInterface<ClampCase> {};

TEST_P(LevelFiveClampTest, ALevelFivePieceComesBackByItsWearersMaximum) {
    const ClampCase& c = GetParam();
    battle();
    CharacterRecord& u = *findUnit(c.unitCode);
    if (c.clothing) {
        u.mpMax = c.wearerMax;
        equipClothing(c.unitCode, 11, 5, 0, 0);
        equipClothing(c.unitCode, 12, 5, 0, 1);
    } else {
        u.hpMax = c.wearerMax;
        equipWeapon(c.unitCode, 11, 5, 0, 0);
        equipWeapon(c.unitCode, 12, 5, 0, 1);
    }
    reload();
    const CharacterRecord& r = *findUnit(c.unitCode);
    for (const auto& [level, experience] :
         {c.clothing ? std::pair{r.clothing.level, r.clothing.experience}
                     : std::pair{r.weapon.level, r.weapon.experience},
          c.clothing ? std::pair{r.spareClothing.level, r.spareClothing.experience}
                     : std::pair{r.spareWeapon.level, r.spareWeapon.experience}}) {
        EXPECT_EQ(level, c.level);
        EXPECT_EQ(experience, c.experience);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Edges, LevelFiveClampTest, ::testing::Values(
    ClampCase{"MemberWeapon999", 1, false, 999, 4, 250},
    ClampCase{"MemberWeapon1000", 1, false, 1000, 5, 0},
    ClampCase{"MemberGarment799", 1, true, 799, 4, 250},
    ClampCase{"MemberGarment800", 1, true, 800, 5, 0},
    ClampCase{"WarriorWeapon999", 101, false, 999, 4, 250},
    ClampCase{"WarriorWeapon1000", 101, false, 1000, 5, 0},
    ClampCase{"WarriorGarment799", 101, true, 799, 4, 250},
    ClampCase{"WarriorGarment800", 101, true, 800, 5, 0},
    ClampCase{"EnemyWeaponNoClamp", 201, false, 600, 5, 0},
    ClampCase{"EnemyGarmentNoClamp", 201, true, 600, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(RestoreRulesTest, EmptyPlacesBlankAPlayersPieceButLeaveAComputerUnitsOwn) {
    battle();
    // 二郎神's catalogue row gives him a spare weapon; saved without one he has none.
    ASSERT_GT(game.catalogue[15].spareWeapon.number, 0);
    game.party[2].spareWeapon = PartyBattleState::blankWeapon;
    game.party[2].ornament = PartyBattleState::blankOrnament;
    game.warriors[2].spareWeapon = PartyBattleState::blankWeapon;
    const std::int32_t enemyWeapon = game.enemies[1].weapon.number;
    ASSERT_GT(enemyWeapon, 0);
    reload([](SaveLineArray& lines) {
        put(lines, 101, 72, " 0 3 77"); // the enemy's worn weapon: number 0, level 3, 77
        put(lines, 101, 93, " 0");      // and no ornament
    });
    EXPECT_EQ(game.party[2].spareWeapon, PartyBattleState::blankWeapon);
    EXPECT_EQ(game.party[2].ornament, PartyBattleState::blankOrnament);
    EXPECT_EQ(game.warriors[2].spareWeapon, PartyBattleState::blankWeapon);
    const CharacterRecord& e = game.enemies[1];
    EXPECT_EQ(e.weapon.number, 0);
    EXPECT_EQ(e.weapon.level, 3);
    EXPECT_EQ(e.weapon.experience, 77);
    EXPECT_EQ(e.weapon.name, game.weapons[enemyWeapon].name); // createUnit's piece stays
}

TEST_F(RestoreRulesTest, UnableToAttackHoldsOnlyOnTheMonksOwnStages) {
    ASSERT_TRUE(game.catalogue[1].cannotAttackStages.contains(11));
    ASSERT_FALSE(game.catalogue[1].cannotAttackStages.contains(12));
    for (const auto& [stage, expected] : {std::pair{11, 1}, std::pair{12, 0}}) {
        allocateGameState();
        buildDataTables();
        game.party.clear();
        game.difficulty = 1, game.currentPlotIndex = 1;
        battle(stage);
        game.warriors[1].cannotAttack = 1;
        game.warriors[2].invincible = 1;
        reload();
        EXPECT_EQ(game.warriors[1].cannotAttack, expected) << stage;
        EXPECT_EQ(game.warriors[2].invincible, 1);
    }
}

TEST_F(RestoreRulesTest, SlotsCountsAndCellsComeBackAsTheLinesSay) {
    battle();
    game.warriors[1].hp = 57;
    game.warriors[1].deitiesSummoned[3] = 1;
    game.party[1].hp = 1;
    const std::int32_t enemy1 = game.enemies[1].number;
    const std::int32_t x = game.warriors[1].positionX, y = game.warriors[1].positionY;
    const SaveLineArray lines = currentLines();
    EXPECT_EQ(lines[80].size(), 229u);
    EXPECT_EQ(lines[80].substr(217, 2), "\xD5\xE6"); // 真 in columns 218-219
    EXPECT_EQ(lines[81].size(), 213u);

    reload([&](SaveLineArray& l) {
        put(l, 82, 135, " 7");            // a fieldSlot the loader does not trust
        put(l, 83, 1, "  0");             // the third warrior's slot saved blank
        l[21] = "2";                      // and two standing
        put(l, 150 + x, 9 * y - 3, " 1"); // the first warrior's cell names enemy 1 too
        l[29] = "2", l[23] = "0";         // two ally slots, none standing
    });
    EXPECT_EQ(game.warriors[1].hp, 57);
    EXPECT_EQ(game.party[1].hp, game.party[1].hpMax); // a member comes back whole
    EXPECT_EQ(game.warriors[1].deitiesSummoned, (List<std::int32_t>{0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(game.warriors[2].fieldSlot, 2);
    ASSERT_EQ(game.warriors.length(), 3);
    EXPECT_EQ(game.warriors[3], PartyBattleState::blankUnit);
    EXPECT_EQ(game.allies.length(), 2);
    EXPECT_EQ(game.allies[1], PartyBattleState::blankUnit);
    EXPECT_EQ(game.battlefield[x][y].occupant, enemy1); // the enemy's slot wins
}

} // namespace

namespace {

// The settings come back as check marks only; the move-info radio items follow "真",
// "中" and "假" and stay as they are for any other text.
TEST_F(RestoreRulesTest, SettingsSetOnlyTheirCheckMarks) {
    const struct {
        const char* key38;
        bool all, partial, none;
    } cases[] = {
        {"\xD5\xE6", true, false, false},
        {"\xD6\xD0", false, true, false},
        {"\xBC\xD9", false, false, true},
        {"xx", false, false, true}, // left as the fresh program had them below
    };
    battle();
    for (const auto& c : cases) {
        reload([&](SaveLineArray& l) {
            l[37] = c.key38;
            l[35] = "\xBC\xD9"; // music off: the saved music does not start
        });
        if (std::string(c.key38) == "xx") {
            // The fresh program's own marks: set them and load again to see them kept.
            win().menu(MenuItem::MoveInfoAll).checked = false;
            win().menu(MenuItem::MoveInfoPartial).checked = false;
            win().menu(MenuItem::MoveInfoNone).checked = true;
            game.loadingGame = 1;
            SaveLineArray lines = currentLines();
            lines[37] = c.key38;
            applySaveRecord(parseSaveLines(lines));
            game.loadingGame = 0;
        }
        EXPECT_EQ(win().menu(MenuItem::MoveInfoAll).checked, c.all) << c.key38;
        EXPECT_EQ(win().menu(MenuItem::MoveInfoPartial).checked, c.partial) << c.key38;
        EXPECT_EQ(win().menu(MenuItem::MoveInfoNone).checked, c.none) << c.key38;
        EXPECT_FALSE(win().menu(MenuItem::Music).checked);
        EXPECT_TRUE(fake.musicPlays.empty());
    }
}

} // namespace
