// The character catalogue's builder.
#pragma once

void buildCharacterTable();
