// The character catalogue: 400 slots of `game.catalogue`, 245 of them holding the
// game's built-in characters. Slot i holds character number i.
#pragma once

// Writes every built-in row, then completes them (completeCatalogue). Runs once at
// start-up, after the element, weapon, clothing and ornament tables, whose rows the
// characters copy, and before the stage table, which names characters by number.
void buildCharacterTable();

// The closing pass over all 400 slots. Each slot with a name gets its number, level 1
// for a worn weapon or garment left at level 0, its name in an empty battle name,
// alias or nickname, its aggression (constitution plus its element's bonus), the
// demon-god form for rows 3 to 33, and, from row 34 on when it raises its hit points
// as an enemy, a toughness of twice its enemy level offset. Empty slots stay blank.
void completeCatalogue();
