/*
 * Fills the built-in tables in one fixed sequence: the game variants are rolled first, then the
 * rule tables, then the character table, and finally the stage, plot, town and question tables.
 */
#include "data/data_tables.h"

#include "data/campaign/campaign_tables.h"
#include "data/characters/character_table.h"
#include "data/rules/rule_tables.h"

void buildRuleTables() {
    buildElementTable();
    buildTerrainTable();
    buildSpellTable();
    buildItemTable();
    buildWeaponTables();
    buildClothingTables();
    buildOrnamentTable();
    buildTrapTable();
    buildDeityTable();
}

void buildDataTables() {
    rollGameVariants();
    buildRuleTables();
    buildCharacterTable();
    buildStageTable();
    buildPlotTable();
    buildTownTable();
    buildQuestionTable();
}
