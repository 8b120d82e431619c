// Games to save: a town visit and battles on real stages, set up by hand on the built
// tables, and what a test needs to save them, load them into a freshly started program
// and compare.
#pragma once
#include <string>
#include <vector>

#include "battle/units/units.h"
#include "core/basics/random.h"
#include "core/state/codes.h"
#include "core/state/game_state.h"
#include "core/window/window_model.h"
#include "data/campaign/campaign_tables.h"
#include "data/data_tables.h"
#include "data/maps/stage_maps.h"
#include "game/events/connect_game.h"
#include "game/story/story.h"
#include "save/save_lines.h"
#include "save/saved_games.h"
#include "support/game_fixture.h"
#include "support/play/play.h"

namespace save_fixture {

inline constexpr const char* townFile = "/saves/town.scfg";
inline constexpr const char* battleFile = "/saves/battle.scfg";

// A party member as the story makes one: level, then gains written over the catalogue.
using play::addMember;

// Places the party's first members on the stage's deployment slots, its enemies and
// allies at `level`, and opens the first warrior's walk turn, as a battle would.
inline void startBattle(std::int32_t stage, std::int32_t warriorCount, std::int32_t level) {
    game.currentStage = stage;
    buildStageMap(stage);
    const StageRecord& s = game.stages[stage];
    game.warriors.clear();
    for (std::int32_t k = 1; k <= warriorCount; ++k) {
        CharacterRecord w = game.party[k];
        w.fieldSlot = k;
        w.positionX = s.slotX[k];
        w.positionY = s.slotY[k];
        w.turnStartX = w.positionX;
        w.turnStartY = w.positionY;
        game.warriors.append(w);
        MapCell& cell = game.battlefield[w.positionX][w.positionY];
        cell.occupant = w.number;
        cell.occupantSlots[1] = k;
        cell.trail = 4;
    }
    game.enemies.clear();
    for (std::int32_t i = 1; i <= s.enemyCharacters.length(); ++i) {
        game.enemies.append(PartyBattleState::blankUnit);
        const std::int32_t c = s.enemyCharacters[i];
        if (c <= 0) continue;
        createUnit(c, i, level, UnitKind::enemy);
        CharacterRecord& e = game.enemies[i];
        e.name = e.battleName;
        e.positionX = s.enemyX[i];
        e.positionY = s.enemyY[i];
        MapCell& cell = game.battlefield[e.positionX][e.positionY];
        cell.occupant = c;
        cell.occupantSlots[2] = i;
    }
    game.allies.clear();
    for (std::int32_t i = 1; i <= s.allyCharacters.length(); ++i) {
        game.allies.append(PartyBattleState::blankUnit);
        const std::int32_t c = s.allyCharacters[i];
        if (c <= 0) continue;
        createUnit(c, i, level, UnitKind::ally);
        CharacterRecord& a = game.allies[i];
        a.name = a.battleName;
        a.positionX = s.allyX[i];
        a.positionY = s.allyY[i];
        MapCell& cell = game.battlefield[a.positionX][a.positionY];
        cell.occupant = c;
        cell.occupantSlots[3] = i;
    }
    const auto standing = [](const List<CharacterRecord>& l) {
        std::int32_t n = 0;
        for (const CharacterRecord& u : l)
            n += u.number > 0 ? 1 : 0;
        return n;
    };
    game.warriorsAlive = standing(game.warriors);
    game.enemiesAlive = standing(game.enemies);
    game.alliesAlive = standing(game.allies);
    game.turnOrder.clear();
    for (std::int32_t k = 1; k <= game.warriors.length(); ++k)
        game.turnOrder.append(UnitCode::warrior + k);
    for (std::int32_t i = 1; i <= game.enemies.length(); ++i)
        if (game.enemies[i].number > 0) game.turnOrder.append(UnitCode::enemy + i);
    for (std::int32_t i = 1; i <= game.allies.length(); ++i)
        if (game.allies[i].number > 0) game.turnOrder.append(UnitCode::ally + i);
    game.turnIndex = 1;
    game.actingWarrior = 1;
    game.roundNumber = 3;
    game.eventCursor = 2;
    game.battleTalismans = game.talismans;
    game.cursorX = game.warriors[1].positionX;
    game.cursorY = game.warriors[1].positionY;
    game.gameMode = GameMode::Walk;
    game.currentMusic = s.music;
}

// An enemy falls: its slot is blanked and its cell emptied, the list keeps its length.
inline void fell(std::int32_t slot) {
    CharacterRecord& e = game.enemies[slot];
    MapCell& cell = game.battlefield[e.positionX][e.positionY];
    cell.occupant = 0;
    cell.occupantSlots[2] = 0;
    e = PartyBattleState::blankUnit;
    game.enemiesAlive -= 1;
}

class SaveTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        buildDataTables();
        game.party.clear(); // as a new game leaves it
        game.difficulty = Difficulty::beginner;
        game.currentPlotIndex = 1;
        WindowModel& w = win();
        w.menu(MenuItem::Music).checked = true;
        w.menu(MenuItem::SoundEffects).checked = true;
        w.menu(MenuItem::MoveInfoAll).checked = false;
        w.menu(MenuItem::MoveInfoPartial).checked = true;
        w.menu(MenuItem::MoveInfoNone).checked = false;
        w.menu(MenuItem::BattleInfo).checked = true;
        w.menu(MenuItem::OtherInfo).checked = false;
    }

    // A game in the middle of the second route: the alternative town of page 204, a
    // party of five with learnt spells and levelled pieces, goods bought, a special
    // sale sold out, a lesson paid for.
    void setUpTownGame() {
        game.route = Route::demonMonk;
        game.difficulty = Difficulty::intermediate;
        game.gameVariants[1] = 2, game.gameVariants[2] = 5, game.gameVariants[3] = 1;
        applyGameVariantsToStages();
        game.currentPlotIndex = 204;
        game.chapter = 21;
        game.currentStage = 29;
        game.silver = 123456;
        game.potential = 321;
        game.talismans = 7;
        game.battleTalismans = 2;
        game.deityJoined[2] = 1, game.deityJoined[5] = 1;
        for (std::int32_t p = 1; p <= 203; p += 3)
            game.plotNodes[p].done = 1;
        game.items[1].count = 12, game.items[7].count = 9999, game.items[30].count = 1;
        for (TownRecord& t : game.towns)
            if (t.saleWeaponStock > 0) {
                t.saleWeaponStock -= 1; // the first special sale with a stock, sold out
                break;
            }
        CharacterRecord& monk = addMember(1, 45);
        monk.experience = 12345;
        monk.kills = 321, monk.damageDealt = 9876543, monk.appearances = 40;
        CharacterRecord& wukong = addMember(2, 47);
        wukong.constitution = 101; // a question's reward past 100
        wukong.spells.append(game.spells[291]);
        wukong.spells[wukong.spells.length()].level = 3;
        wukong.spells[wukong.spells.length()].experience = 17;
        refreshSpellSlots(2, 0);
        addMember(3, 44);
        addMember(4, 43);
        CharacterRecord& horse = addMember(5, 41);
        equipWeapon(5, 3, 2, 40, 1);
        equipClothing(5, 2, 3, 60, 1);
        horse.ornament = game.ornaments[4];
        game.currentMusic = game.towns[44].music;
        showTownMenu(44);
    }

    // Loads `file` in what stands for a new run of the program: everything blank, the
    // tables built again, another seed and other variants drawn.
    void continueInFreshProgram(const std::string& file) {
        restartProgram();
        fake.fileChoices.push_back(file);
        onContinueMenu();
    }

    void restartProgram() {
        allocateGameState();
        connectGame();
        resetWindowModel();
        fixRandomSeed(77);
        buildDataTables();
        game.gameVariants[1] = 4, game.gameVariants[2] = 1, game.gameVariants[3] = 3;
        applyGameVariantsToStages();
        fake.effects.clear();
        fake.boxes.clear();
        fake.dialogs.clear();
        fake.musicStops = 0;
        fake.playingMusic = "begin";
    }

    // A file dialog answer and the menu command, as the player gives them.
    void saveAs(const std::string& file) {
        fake.fileChoices.push_back(file);
        onSaveAsMenu();
    }

    std::string fileText(const std::string& file) { return fake.files[file].second; }

    SaveLineArray currentLines() {
        const BuiltSave b = buildSaveLineArray();
        EXPECT_EQ(b.error, "");
        return b.lines;
    }
};

} // namespace save_fixture
