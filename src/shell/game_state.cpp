/*
 * Defines the program-wide game object. Allocating and freeing both reset it to a default-built
 * GameState, and buildDataTables fills the data tables in a fixed dependency order.
 */
#include "shell/game_state.h"

#include "data/campaign/campaign_tables.h"
#include "data/characters/character_table.h"
#include "data/rules/rule_tables.h"

GameState game;

void allocateGameState() { game = GameState{}; }

void freeGameState() { game = GameState{}; }

// Later tables copy rows of earlier ones, so the order is binding.
void buildDataTables() {
    rollGameVariants();
    buildElementTable();
    buildTerrainTable();
    buildSpellTable();
    buildItemTable();
    buildWeaponTables();
    buildClothingTables();
    buildOrnamentTable();
    buildTrapTable();
    buildDeityTable();
    buildCharacterTable();
    buildStageTable();
    buildPlotTable();
    buildTownTable();
    buildQuestionTable();
}
