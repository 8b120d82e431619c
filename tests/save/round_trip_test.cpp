// A game saved in a town or in the middle of a battle continues exactly in a new run:
// loaded with another seed and other variants drawn, every saved value comes back, and
// saving again gives the same 250 lines.
#include "data/data_tables.h"
#include <gtest/gtest.h>

#include "core/basics/text.h"
#include "game/story/story.h"
#include "save/field_codec.h"
#include "save/save_fixture.h"
#include "save/save_lines.h"
#include "save/saved_games.h"
#include "support/battle_fixture.h"

using namespace save_fixture;

namespace {

class RoundTripTest : public SaveTest {};

TEST_F(RoundTripTest, ATownSaveContinuesInTheAlternativeTownWithEverythingItHeld) {
    setUpTownGame();
    const GameState before = game;
    const SaveLineArray linesBefore = currentLines();
    saveAs(townFile);
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"waitall", "save"}));
    ASSERT_EQ(fake.dialogs.size(), 1u);
    EXPECT_TRUE(fake.dialogs[0].save);
    EXPECT_EQ(fake.dialogs[0].filter.title, "保存游戏记录");
    EXPECT_EQ(fake.dialogs[0].filter.defaultExtension, "scfg");
    EXPECT_EQ(fake.dialogs[0].filter.pattern, "");
    const std::string text = fileText(townFile);
    EXPECT_EQ(text.substr(0, 10), "[GAME]\r\n2=");
    EXPECT_EQ(text.substr(text.size() - 8), "\r\n1=\xBC\xD9\r\n"); // 假: the second route
    for (const char* key : {"\r\n31=", "\r\n32=", "\r\n81=", "\r\n101=", "\r\n151="})
        EXPECT_EQ(text.find(key), std::string::npos) << key;

    continueInFreshProgram(townFile);
    EXPECT_EQ(fake.musicStops, 2); // the load's own stop, then the town's music replacing none
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"waitall", "finish"}));
    EXPECT_TRUE(fake.boxes.empty());
    EXPECT_EQ(fake.playingMusic, game.towns[44].music);
    EXPECT_EQ(game.gameMode, GameMode::Town);
    EXPECT_EQ(win().choiceList.rows[0].text.find(game.towns[44].greeter), 0u);
    EXPECT_FALSE(win().menu(MenuItem::NewGame).enabled);
    EXPECT_FALSE(win().menu(MenuItem::Continue).enabled);
    EXPECT_TRUE(win().menu(MenuItem::Save).enabled);
    EXPECT_TRUE(win().menu(MenuItem::MoveInfoPartial).checked);
    EXPECT_FALSE(win().menu(MenuItem::MoveInfoAll).checked);
    EXPECT_FALSE(win().menu(MenuItem::OtherInfo).checked);

    EXPECT_EQ(game.party, before.party);
    EXPECT_EQ(game.items, before.items);
    EXPECT_EQ(game.towns, before.towns);
    EXPECT_EQ(game.plotNodes, before.plotNodes);
    EXPECT_EQ(game.deityJoined, before.deityJoined);
    EXPECT_EQ(game.gameVariants, before.gameVariants);
    // The variants' stage data follows the loaded game, not this run's draw.
    EXPECT_EQ(game.stages[48], before.stages[48]);
    EXPECT_EQ(game.stages[81], before.stages[81]);
    EXPECT_EQ(game.loadingGame, 0);
    EXPECT_EQ(currentLines(), linesBefore);

    // "保存游戏(&S)" now writes the same file silently, and the same text.
    fake.effects.clear();
    onSaveMenu();
    EXPECT_EQ(fake.dialogs.size(), 1u); // the open dialog only
    EXPECT_EQ(fileText(townFile), text);
    EXPECT_EQ(fake.effects, (std::vector<std::string>{"waitall", "save"}));
}

// The battles of the table: seeded units on real stages, saved in a warrior's turn.
struct BattleCase {
    const char* name;
    std::int32_t stage;
    std::int32_t warriors;
    std::int32_t level;
};
// A case shows as its name in the test's listing.
void PrintTo(const BattleCase& c, std::ostream* os) {
    *os << c.name;
}

class BattleRoundTripTest : public SaveTest, public ::testing::WithParamInterface<BattleCase> {
  protected:
    void setUpBattleGame(const BattleCase& c) {
        game.route = Route::holyMonk;
        game.difficulty = Difficulty::advanced;
        game.gameVariants[1] = 3, game.gameVariants[2] = 6, game.gameVariants[3] = 2;
        applyGameVariantsToStages();
        game.currentPlotIndex = 150;
        game.chapter = 30;
        game.talismans = 9;
        for (std::int32_t row : {1, 2, 3, 4, 5, 6})
            addMember(row, std::min(c.level, 99));
        game.party[1].deitiesSummoned[3] = 1;
        startBattle(c.stage, c.warriors, c.level);
        // A fallen enemy keeps its slot; the first warrior has walked and been hurt.
        if (game.enemies.length() >= 2) fell(2);
        CharacterRecord& w = game.warriors[1];
        w.hp = 57;
        w.martialBonus = -5;
        w.poisonStrength = 30, w.poisonTurns = 3;
        game.battlefield[w.positionX][w.positionY].trail = 3;
        game.stages[c.stage].locationDone[1] = 1;
    }
};

TEST_P(BattleRoundTripTest, AWarriorsTurnContinuesWithEveryUnitCellAndCounter) {
    setUpBattleGame(GetParam());
    const GameState before = game;
    const SaveLineArray linesBefore = currentLines();
    saveAs(battleFile);
    ASSERT_EQ(fake.effects, (std::vector<std::string>{"waitall", "save"})) << fake.boxTexts()[0];

    continueInFreshProgram(battleFile);
    ASSERT_TRUE(fake.boxes.empty()) << fake.boxTexts()[0];
    // Between them, the resumed walk's own step onto the cursor cell.
    ASSERT_GE(fake.effects.size(), 2u);
    EXPECT_EQ(fake.effects.front(), "waitall");
    EXPECT_EQ(fake.effects.back(), "finish");
    EXPECT_EQ(game.warriors, before.warriors);
    EXPECT_EQ(game.enemies, before.enemies);
    EXPECT_EQ(game.allies, before.allies);
    EXPECT_EQ(game.turnOrder, before.turnOrder);
    EXPECT_EQ(game.battlefield, before.battlefield);
    EXPECT_EQ(game.stages, before.stages);
    EXPECT_EQ(game.party.length(), before.party.length());
    for (const auto field :
         {&GameState::warriorsAlive, &GameState::enemiesAlive, &GameState::alliesAlive,
          &GameState::actingWarrior, &GameState::turnIndex, &GameState::roundNumber,
          &GameState::eventCursor, &GameState::cursorX, &GameState::cursorY,
          &GameState::savedCursorX, &GameState::savedCursorY, &GameState::battleTalismans,
          &GameState::targetsDefeated})
        EXPECT_EQ(game.*field, before.*field);
    EXPECT_EQ(game.currentStage, before.currentStage);
    // What the loader leaves for the walk turn to open.
    for (MenuItem m :
         {MenuItem::File, MenuItem::Save, MenuItem::SaveAs, MenuItem::View, MenuItem::Control})
        EXPECT_TRUE(win().menu(m).enabled);
    EXPECT_EQ(fake.playingMusic, before.currentMusic);
    EXPECT_EQ(currentLines(), linesBefore);
}

INSTANTIATE_TEST_SUITE_P(Stages, BattleRoundTripTest,
                         ::testing::Values(BattleCase{"Stage9", 9, 5, 12},
                                           BattleCase{"Stage43FortyEnemies", 43, 6, 60},
                                           BattleCase{"Stage81", 81, 6, 80},
                                           BattleCase{"Practice", 51, 1, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

class BattleResumeTest : public SaveTest {};

// A game saved while the map view was open resumes in the walk with the cursor at the
// kept position.
TEST_F(BattleResumeTest, ResumesIntoTheActingWarriorsWalkTurn) {
    for (std::int32_t row : {1, 2, 3})
        addMember(row, 30);
    startBattle(9, 3, 12);
    game.gameMode = GameMode::View;
    game.savedCursorX = game.warriors[2].positionX, game.savedCursorY = game.warriors[2].positionY;
    saveAs(battleFile);
    continueInFreshProgram(battleFile);
    EXPECT_EQ(game.gameMode, GameMode::Walk);
    EXPECT_EQ(game.cursorX, game.warriors[2].positionX);
    EXPECT_EQ(game.cursorY, game.warriors[2].positionY);
    EXPECT_EQ(game.savedCursorX, 0);
    EXPECT_EQ(game.savedCursorY, 0);
    EXPECT_TRUE(win().actionList.enabled);
    EXPECT_EQ(win().focus, Control::ActionList);
    EXPECT_FALSE(win().actionList.rows.empty());
}

class WideValuesTest : public SaveTest {};

// 无天's voice is one byte wider than its column, and 如来佛 in demon-god form can pass
// 9999 hit points and level 99: the columns after them must stay where they are.
TEST_F(WideValuesTest, AWideVoiceAndAFormAbove9999HpComeBackWithoutShiftingTheirLine) {
    for (std::int32_t row : {1, 2, 3, 4, 5})
        addMember(row, 99);
    startBattle(82, 5, 99);
    createUnit(236, 1, 111, UnitKind::enemy);
    CharacterRecord& buddha = game.enemies[1];
    buddha.name = buddha.formNames[3];
    buddha.voice = buddha.formVoice;
    buddha.formStage = 3;
    buddha.hpMax = 19998, buddha.hp = 19876;
    buddha.positionX = game.stages[82].enemyX[1], buddha.positionY = game.stages[82].enemyY[1];
    buddha.reviveTurns = 0;
    game.enemies.append(PartyBattleState::blankUnit);
    createUnit(220, 2, 70, UnitKind::enemy);
    CharacterRecord& boss = game.enemies[2];
    boss.reviveTurns = 0;
    boss.positionX = 1, boss.positionY = 15;
    game.battlefield[1][15].occupantSlots[2] = 2;
    game.battlefield[1][15].occupant = 220;
    game.enemiesAlive = 2;
    ASSERT_EQ(boss.voice, "vqt4813");
    const GameState before = game;

    const SaveLineArray lines = currentLines();
    EXPECT_EQ(lines[100].size(), 213u);
    EXPECT_EQ(lines[100].substr(0, 5), "236B1");  // level 111
    EXPECT_EQ(lines[100].substr(11, 4), "J998");  // hpMax 19998
    EXPECT_EQ(lines[100].substr(149, 4), "J876"); // hp 19876
    EXPECT_EQ(lines[101].size(), 213u);
    EXPECT_EQ(lines[101].substr(205, 8), "vqt481 0"); // cut voice, revive 0 after it

    saveAs(battleFile);
    EXPECT_EQ(checkSaveFileText(fileText(battleFile)).problem, "");
    continueInFreshProgram(battleFile);
    ASSERT_TRUE(fake.boxes.empty()) << fake.boxTexts()[0];
    EXPECT_EQ(game.enemies, before.enemies);
    EXPECT_EQ(game.enemies[2].voice, "vqt4813");
    EXPECT_EQ(game.enemies[2].reviveTurns, 0);
    EXPECT_EQ(game.enemies[1].hpMax, 19998);
    EXPECT_EQ(game.enemies[1].level, 111);
}

TEST_F(WideValuesTest, AValueNoColumnCanHoldRefusesTheSaveAndWritesNothing) {
    for (std::int32_t row : {1, 2})
        addMember(row, 30);
    startBattle(9, 2, 12);
    game.enemies[1].hpMax = 36000; // past "Z999"
    saveAs(battleFile);
    EXPECT_EQ(fake.files.count(battleFile), 0u);
    EXPECT_EQ(fake.effects, std::vector<std::string>{});
    ASSERT_EQ(fake.boxes.size(), 1u);
    EXPECT_EQ(fake.boxes[0].text.find("无法保存游戏"), 0u);
    EXPECT_TRUE(win().actionList.enabled);
    EXPECT_EQ(game.saveFileName, "");
}

// Every text the lines carry comes back from GBK as it went in.
TEST_F(WideValuesTest, EveryCatalogueNameFitsItsColumnAndSurvivesGbk) {
    for (const CharacterRecord& row : game.catalogue) {
        if (!holdsCharacter(row)) continue;
        for (const std::string* name : {&row.name, &row.battleName, &row.formNames[1],
                                        &row.formNames[2], &row.formNames[3]}) {
            const std::optional<std::string> gbk = utf8ToGbk(*name);
            ASSERT_TRUE(gbk) << *name;
            EXPECT_LE(gbk->size(), 14u) << *name;
            EXPECT_EQ(gbkToUtf8(*gbk), *name);
        }
    }
}

} // namespace

namespace {

// Battles begun by the battle code itself, saved in the first warrior's walk turn.
class PlayedBattleSaveTest : public SaveTest {};

TEST_F(PlayedBattleSaveTest, APracticeAndStageFourSaveAndContinueAsTheyStood) {
    using namespace battle_fixture;
    for (const bool practice : {true, false}) {
        allocateGameState();
        resetWindowModel();
        buildDataTables();
        game.party.clear();
        game.route = Route::holyMonk;
        game.difficulty = 1;
        game.currentPlotIndex = 23;
        for (std::int32_t row : {1, 2, 5})
            addMember(row, 20);
        if (practice) {
            preparePractice(51, 1);
        } else {
            prepareStoryBattle(4);
            for (std::int32_t i = 1; i <= 3; ++i) {
                chooseValue(ChoiceCode::deployMember.value(i));
                for (std::int32_t j = 1; j < i; ++j)
                    actionKey(Key::PageDown);
                actionKey(Key::Space);
            }
            chooseValue(ChoiceCode::startBattle);
        }
        fake.boxes.clear();
        ASSERT_EQ(game.gameMode, GameMode::Walk) << practice;
        ASSERT_TRUE(win().usable(MenuItem::SaveAs)) << practice;
        const GameState before = game;
        const SaveLineArray lines = currentLines();
        fake.fileChoices.push_back(battleFile);
        menu(MenuItem::SaveAs);
        ASSERT_TRUE(fake.boxes.empty()) << fake.boxTexts()[0];

        continueInFreshProgram(battleFile);
        ASSERT_TRUE(fake.boxes.empty()) << fake.boxTexts()[0];
        EXPECT_EQ(game.gameMode, GameMode::Walk);
        // The deployment's must-deploy marks are read only before the battle starts and
        // are not saved.
        List<CharacterRecord> expected = before.warriors;
        for (std::int32_t i = 1; i <= std::min(expected.length(), game.warriors.length()); ++i)
            expected[i].mustDeploy = game.warriors[i].mustDeploy;
        EXPECT_EQ(game.warriors, expected);
        // Enemies have no spell line: their spells come back at their levels, with the
        // experience an enemy's cast may have given them starting again.
        List<CharacterRecord> expectedEnemies = before.enemies;
        for (std::int32_t i = 1; i <= std::min(expectedEnemies.length(), game.enemies.length());
             ++i)
            for (std::int32_t k = 1;
                 k <= std::min(expectedEnemies[i].spells.length(), game.enemies[i].spells.length());
                 ++k)
                expectedEnemies[i].spells[k].experience = game.enemies[i].spells[k].experience;
        EXPECT_EQ(game.enemies, expectedEnemies);
        EXPECT_EQ(game.battlefield, before.battlefield);
        EXPECT_EQ(game.turnOrder, before.turnOrder);
        EXPECT_EQ(currentLines(), lines);
        EXPECT_TRUE(win().actionList.enabled);
        EXPECT_EQ(win().focus, Control::ActionList);
    }
}

// The slots of the enemy and the ally that acted last are the last battle's until this
// battle's enemies and allies act; a battle saved before they do must load all the same,
// whether the last battle had more units than this one or allies where this has none.
TEST_F(PlayedBattleSaveTest, ABattleSavedBeforeItsEnemiesActLoadsAfterABiggerBattle) {
    using namespace battle_fixture;
    for (const bool practice : {true, false}) {
        SCOPED_TRACE(practice ? "practice" : "stage 3");
        allocateGameState();
        resetWindowModel();
        buildDataTables();
        game.party.clear();
        game.route = Route::holyMonk;
        game.difficulty = 1;
        game.currentPlotIndex = practice ? 11 : 18;
        for (std::int32_t row : {1, 2})
            addMember(row, 5);
        // As stage 1 leaves them, its hunter the last ally to act; and a host of enemies.
        game.actingEnemy = 30;
        game.actingAlly = 1;
        if (practice) {
            preparePractice(51, 2);
        } else {
            prepareStoryBattle(3);
            for (std::int32_t i = 1; i <= 2; ++i) {
                if (game.party[i].positionX != 0) continue;
                chooseValue(ChoiceCode::deployMember.value(i));
                while (game.battlefield[game.cursorX][game.cursorY].occupant != 0)
                    actionKey(Key::PageDown);
                actionKey(Key::Space);
            }
            chooseValue(ChoiceCode::startBattle);
        }
        ASSERT_EQ(game.gameMode, GameMode::Walk);
        fake.boxes.clear();
        fake.fileChoices.push_back(battleFile);
        menu(MenuItem::SaveAs);
        ASSERT_EQ(fake.boxTexts(), std::vector<std::string>{});
        ASSERT_EQ(fake.files.count(battleFile), 1u);
        continueInFreshProgram(battleFile);
        EXPECT_EQ(fake.boxTexts(), std::vector<std::string>{});
        EXPECT_EQ(game.gameMode, GameMode::Walk);
        EXPECT_EQ(game.currentStage, practice ? 51 : 3);
        EXPECT_TRUE(win().actionList.enabled);
    }
}

} // namespace

namespace {

// After the load, both games play on alike: the same keys with the same seed show the
// same texts and make the same sounds, turn after turn, the computer's turns included.
TEST_F(PlayedBattleSaveTest, TheLoadedGamePlaysOnAsTheSavedOneWould) {
    using namespace battle_fixture;
    game.route = Route::holyMonk;
    game.currentPlotIndex = 23;
    for (std::int32_t row : {1, 2, 5})
        addMember(row, 20);
    prepareStoryBattle(4);
    for (std::int32_t i = 1; i <= 3; ++i) {
        chooseValue(ChoiceCode::deployMember.value(i));
        for (std::int32_t j = 1; j < i; ++j)
            actionKey(Key::PageDown);
        actionKey(Key::Space);
    }
    chooseValue(ChoiceCode::startBattle);
    ASSERT_EQ(game.gameMode, GameMode::Walk);
    fake.fileChoices.push_back(battleFile);
    menu(MenuItem::SaveAs);
    const GameState saved = game;
    const WindowModel savedWindow = win();

    const auto playOn = [&] {
        fixRandomSeed(99);
        fake.clearTranscript();
        const std::initializer_list<int> turns[] = {{Key::Up, Key::Up},    {Key::Left},
                                                    {Key::Right, Key::Up}, {Key::Down, Key::Down},
                                                    {Key::Up, Key::Left},  {Key::Right}};
        for (const auto& turn : turns) {
            for (const int key : turn)
                actionKey(key);
            menu(MenuItem::FinishAction);
        }
        return fake.transcriptSoFar();
    };

    continueInFreshProgram(battleFile);
    ASSERT_TRUE(fake.boxes.empty()) << fake.boxTexts()[0];
    const auto loaded = playOn();

    game = saved;
    window() = savedWindow;
    const auto original = playOn();
    EXPECT_EQ(loaded, original);
    EXPECT_GT(original.size(), 20u);
}

} // namespace
