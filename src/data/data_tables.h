// The built-in tables, filled once when the window opens. Later tables copy rows of
// earlier ones (a character's element, weapon and clothing are copies of rule rows),
// so the order is binding.
#pragma once

// Every table: the game variants, the rule tables, the catalogue, the campaign tables.
void buildDataTables();
// Elements, terrain, spells, items, weapons, clothing, ornaments, traps and deities, in
// their binding order. The game variants stay the caller's: rolled first, or set.
void buildRuleTables();
