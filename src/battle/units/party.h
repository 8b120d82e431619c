// What the whole party shares, for the story, the questions, the towns and the battle:
// its average level and its stock of items.
#pragma once
#include <cstdint>

// The average level, truncated. Mode 0: of every party member (a joining character's
// base). Mode 1: of the warriors still fighting: every warrior slot counts, a fallen one
// with level 0, divided by the warriors standing; 0 when none stands.
std::int32_t computeAverageLevel(std::int32_t mode);

// One more piece of the item in the party's stock.
void addOneItem(std::int32_t item);
