// The rule tables built the way start-up builds them (see buildDataTables), for tests
// that read the rules without the catalogue or the campaign.
#pragma once

// Elements, terrain, spells, items, weapons, clothing, ornaments, traps and deities, in
// their binding order. The game variants stay the caller's: rolled first, or set.
void buildRuleTables();
