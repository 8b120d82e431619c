// Joins the game's layers where a lower one hands back to a higher one: the choice
// list's row event to the description of the row (the towns' and the battle views'),
// the story's way on to the story engine, and every action's end to the battle's turn
// cycle. The program calls it once when it starts, before the window's first event, and
// so does every test that plays.
#pragma once

void connectGame();
