// Builders of the rule tables, run once at start-up in this order (see buildDataTables).
#pragma once

void rollGameVariants();
void buildElementTable();
void buildTerrainTable();
void buildSpellTable();
void buildItemTable();
void buildWeaponTables();
void buildClothingTables();
void buildOrnamentTable();
void buildTrapTable();
void buildDeityTable();
