/*
 * Builds each rule table once, in the fixed order below, elements first and deities last. No other
 * part of the state is set.
 */
#include "support/rule_table_builders.h"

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
