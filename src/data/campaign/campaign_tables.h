// Builders of the campaign tables: stages, story nodes, towns and questions.
#pragma once

void buildStageTable();
// Derives again the stage data that the per-game variants decide (stage 48's trigger
// cells, stage 81's true boss) from gameVariants as it stands: the stage table does it
// when it is built, and a load does it after restoring the variants of the saved game.
void applyGameVariantsToStages();
void buildPlotTable();
void buildTownTable();
void buildQuestionTable();
