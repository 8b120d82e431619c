// Towns and the party screens.
#pragma once

// The player selected a row of the choice list: describe what it names.
void onChoiceListSelect();
