#include "data/characters/character_table.h"

void buildCharacterTable() {}
