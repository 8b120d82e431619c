/*
 * Writes each group of built-in catalogue rows in turn, then runs the closing pass, which can only
 * complete the rows written before it.
 */
#include "data/characters/character_table.h"

#include "data/characters/catalogue_rows.h"

void buildCharacterTable() {
    using namespace catalogue_rows;
    writePilgrims();
    writeFirstRouteGods();
    writeSecondRouteDemons();
    writeGuestFighters();
    writeGenericEnemies();
    writeStoryEnemies101To143();
    writeStoryEnemies144To175();
    writeStoryEnemies176To196();
    writeLateEnemies201To212();
    writeLateEnemies213To237();
    writeLateGods();
    completeCatalogue();
}
