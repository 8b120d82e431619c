// The rule tables' rows arrive with their own files; until then the builders add none.
#include "data/rules/rule_tables.h"

void rollGameVariants() {}
void buildElementTable() {}
void buildTerrainTable() {}
void buildSpellTable() {}
void buildItemTable() {}
void buildWeaponTables() {}
void buildClothingTables() {}
void buildOrnamentTable() {}
void buildTrapTable() {}
void buildDeityTable() {}
