// The story engine: pages (read by the route rule), joins, towns, questions and a new
// game.
#pragma once
#include <cstdint>

void showPlotNode(std::int32_t index);
void advanceStory();
void skipStoryPages();
void enterTown(std::int32_t town);
void showTownMenu(std::int32_t town);

void askQuestion(std::int32_t question);
void answerQuestion(std::int32_t question, std::int32_t answer);

void onNewGameMenu();
void setUpNewGame();
void startStory();
